/*
 * Sets only the LC_NUMERIC category to the C locale, leaving the other categories as they are.
 */
#include "runtime/numeric_locale.h"

#include <clocale>

namespace rt {

void useDecimalPointNumbers() { std::setlocale(LC_NUMERIC, "C"); }

}  // namespace rt
