// The driver's {"report": ...} line: the step report as JSON.
#pragma once

#include <nlohmann/json.hpp>

#include "postup/Postup.h"

namespace driver {

// The conclusion as the report and the check of a student's work print it.
nlohmann::ordered_json SolutionJson(const zorvik::TZaverPostupu& zaver);

nlohmann::ordered_json ReportJson(const zorvik::TPostup& p);

} // namespace driver
