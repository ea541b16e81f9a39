#include "runtime/numbers.h"

#include "runtime/errors.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace rt {

double roundHalfEven(double value) {
    // nearbyint honours the current rounding mode, which is round-to-nearest-even by default.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    std::fesetround(saved);
    return r;
}

namespace {
template <typename Int>
Int toInteger(double value) {
    if (std::isnan(value)) raise(ErrOverflow);
    const double r = roundHalfEven(value);
    if (r < static_cast<double>(std::numeric_limits<Int>::min()) ||
        r > static_cast<double>(std::numeric_limits<Int>::max()))
        raise(ErrOverflow);
    return static_cast<Int>(r);
}

QString numberText(double value, int digits) {
    if (value == 0) return QStringLiteral("0");  // also turns -0 into "0"
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*G", digits, value);
    // %G drops trailing zeros and writes the exponent with at least two digits ("1E+20",
    // "1.5E-05"), as the platform does.
    return QString::fromLatin1(buffer);
}
}  // namespace

int16_t CInt(double value) { return toInteger<int16_t>(value); }
int32_t CLng(double value) { return toInteger<int32_t>(value); }

int twipsToPixels(double twips) { return static_cast<int>(roundHalfEven(twips / TwipsPerPixel)); }
double pixelsToTwips(double pixels) { return pixels * TwipsPerPixel; }

QString CStr(float value) { return numberText(static_cast<double>(value), 7); }
QString CStr(double value) { return numberText(value, 15); }
QString CStr(long long value) { return QString::number(value); }

}  // namespace rt
