// The driver's check of the student's own work: the actions check start
// GOAL, check "BLOCK" and check undo, each printed as {"check": ...}.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Script.h"
#include "forms/Kontrola.h"

namespace driver {

// Plays one check action (t[0] is "check"); throws ScriptError for a malformed line.
void PlayCheck(zorvik::TKontrola& kontrola, const std::vector<Token>& t);

nlohmann::ordered_json CheckJson(const zorvik::TKontrola& kontrola);

} // namespace driver
