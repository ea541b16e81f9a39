#include "zzslider/slider_rules.h"

#include "runtime/errors.h"

#include <charconv>
#include <cmath>
#include <string>

namespace sliderrules {

namespace {

// Adds one unit in the last place of a string of decimal digits; true when it grew a digit.
bool incrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

}  // namespace

float roundToPlaces(float v, int16_t places) {
    if (places < 0) rt::raise(rt::ErrInvalidCall);
    if (!std::isfinite(v) || v == 0) return v;

    // The shortest decimal form that reads back as v: "d.ddde±x" -> digits "dddd", exponent x.
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, std::fabs(v), std::chars_format::scientific);
    const std::string form(text, written.ptr);
    const auto e = form.find('e');
    std::string digits = form.substr(0, e);
    if (digits.size() > 1) digits.erase(1, 1);  // drop the decimal point
    const int exponent = std::stoi(form.substr(e + 1));

    // Digit k weighs 10^(exponent - k); the kept ones weigh at least 10^-places.
    const int keep = exponent + places + 1;
    if (keep >= static_cast<int>(digits.size())) return v;  // nothing beyond the places

    std::string kept = keep > 0 ? digits.substr(0, keep) : std::string();
    const char next = keep >= 0 ? digits[keep] : '0';
    const bool restZero = keep < 0 || digits.find_first_not_of('0', keep + 1) == std::string::npos;
    const bool lastOdd = !kept.empty() && (kept.back() - '0') % 2 == 1;
    const bool up = next > '5' || (next == '5' && (!restZero || lastOdd));
    if (up) {
        if (kept.empty())
            kept = "1";  // the first kept place is the one beyond the digits
        else
            incrementDigits(kept);
    }
    if (kept.empty() || kept.find_first_not_of('0') == std::string::npos) return 0.0f;

    // kept is the whole number of units of 10^-places.
    const std::string result = kept + "e" + std::to_string(-static_cast<int>(places));
    float rounded = 0;
    std::from_chars(result.data(), result.data() + result.size(), rounded);
    return v < 0 ? -rounded : rounded;
}

float assignedValue(float v, float minValue, float maxValue, int16_t places) {
    float clamped = v;
    if (v < minValue)
        clamped = minValue;
    else if (v > maxValue)
        clamped = maxValue;
    return roundToPlaces(clamped, places);
}

std::optional<FillRect> fillFor(float v, float minValue, float maxValue, int32_t style, float trackWidth,
                                float trackHeight, const FillRect& current) {
    if (minValue > maxValue) return std::nullopt;
    if (style != Horizontal && style != Vertical) return std::nullopt;
    // An empty range has no ratio; its only value is its lower end, so the fill stays empty.
    const float range = maxValue - minValue;
    const float ratio = range == 0 ? 0.0f : (v - minValue) / range;
    FillRect fill = current;
    if (style == Horizontal) {
        fill.height = trackHeight;
        fill.width = ratio * trackWidth;
    } else {
        fill.width = trackWidth;
        fill.top = trackHeight - ratio * trackHeight;
        fill.height = trackHeight - fill.top;
    }
    return fill;
}

std::optional<float> mouseValue(int32_t style, float x, float y, const TrackMetrics& track, float minValue,
                                float maxValue) {
    if (style == Horizontal) {
        const float p = track.twipsPerPixelX, w = track.width;
        if (p < x && x <= w) return (maxValue - minValue) * x / w + minValue;
        if (x <= p) return minValue;  // at or left of the first pixel, also dragged past the edge
        if (x > w) return maxValue;   // dragged past the right edge
        return std::nullopt;
    }
    if (style == Vertical) {
        const float q = track.twipsPerPixelY, h = track.height;
        if (q < y && y <= h) return (h - y) / h * (maxValue - minValue) + minValue;
        if (y <= track.top) return maxValue;  // at or above the top edge
        if (y > h) return minValue;           // below the bottom edge
        return std::nullopt;                  // within the first pixel row
    }
    return std::nullopt;
}

std::optional<float> keyValue(int keyCode, float value, float smallChange, float largeChange) {
    switch (keyCode) {
    case Up:
    case Right: return smallChange + value;
    case Down:
    case Left: return value - smallChange;
    case PageUp: return largeChange + value;
    case PageDown: return value - largeChange;
    default: return std::nullopt;
    }
}

}  // namespace sliderrules
