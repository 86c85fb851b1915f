// The driver's {"report": ...} line: the step report as JSON.
#pragma once

#include <nlohmann/json.hpp>

#include "postup/Postup.h"

namespace driver {

nlohmann::ordered_json ReportJson(const zorvik::TPostup& p);

} // namespace driver
