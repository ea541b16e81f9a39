#pragma once
// Units, rounding and the number conversions the platform makes.
#include <QString>
#include <cstdint>

namespace rt {

constexpr int TwipsPerPixel = 15;

// Rounds to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double value);

// Conversions to 16- and 32-bit integers: round half to even, error 6 on overflow.
int16_t CInt(double value);
int32_t CLng(double value);

int twipsToPixels(double twips);  // rounded half to even
double pixelsToTwips(double pixels);

// Numbers as text, as the platform writes them: up to 7 significant digits for single
// precision, 15 for double, exponent form "1E+20" / "1.5E-05" where the digits do not fit,
// no leading blank.
QString CStr(float value);
QString CStr(double value);
QString CStr(long long value);
inline QString CStr(int value) { return CStr(static_cast<long long>(value)); }

}  // namespace rt
