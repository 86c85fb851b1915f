// What a screen reader says where the windows show no text of their own: the
// cell being edited, a matrix of the step report read row by row, and the two
// "Vykonať" keys, whose captions alone do not say which operation they do.
#pragma once

namespace zorvik::qt::TextyPristupnosti {

// %1 row, %2 column, 1-based
inline constexpr const char* Bunka = "riadok %1, stĺpec %2";
// %1 row, 1-based; the row's values follow, separated by OddelovacHodnot
inline constexpr const char* RiadokMatice = "riadok %1: ";
inline constexpr const char* OddelovacHodnot = ", ";
inline constexpr const char* VykonatRiadkovu = "Vykonať riadkovú operáciu";
inline constexpr const char* VykonatStlpcovu = "Vykonať stĺpcovú operáciu";

} // namespace zorvik::qt::TextyPristupnosti
