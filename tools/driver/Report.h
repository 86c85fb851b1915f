// The driver's {"report": ...} line: the step report as JSON.
#pragma once

#include <string>

#include "postup/Postup.h"

namespace driver {

std::string ReportJson(const zorvik::TPostup& p);

} // namespace driver
