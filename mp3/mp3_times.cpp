#include "mp3_times.h"

#include "runtime/format.h"

namespace mp3times {

// The count is the time written with the digits-only pattern and read back: an empty text
// (below half a second) reads as 0.
int32_t wholeSeconds(double seconds) {
    const QString digits = rt::Format(seconds, QStringLiteral("###"));
    return digits.isEmpty() ? 0 : digits.toInt();
}

QString minutesAndSeconds(int32_t seconds) {
    if (seconds >= 60)
        return rt::Format(seconds / 60, QStringLiteral("0#")) + QLatin1Char(':') +
               rt::Format(seconds % 60, QStringLiteral("00"));
    return QStringLiteral("00:") + rt::Format(seconds, QStringLiteral("0#"));
}

}  // namespace mp3times
