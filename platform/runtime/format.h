#pragma once
// Number formatting with the digit patterns the windows use:
//   "#.0"              one decimal, no leading zero (1 -> "1.0", 0.5 -> ".5")
//   "###"              whole number, nothing for 0 (0.4 -> "")
//   "0#", "00"         at least two digits (7 -> "07", 100 -> "100")
//   "### ### ###", "### ### ### ###"
//                      groups of three digits separated by blanks; digits beyond the
//                      pattern's groups stay in the leftmost group; 0 -> ""
// '0' places always show a digit, '#' places only a significant one; rounding is half to even.
#include <QString>

namespace rt {
QString Format(double value, const QString& pattern);
}  // namespace rt
