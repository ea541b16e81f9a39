/*
 * Formats result codes as hex text for error messages.
 */
#include "com/hresult.h"

namespace com {

QString hresultText(HRESULT hr) {
    // The cast to unsigned makes failure codes print as eight hex digits, so E_FAIL prints as
    // "0x80004005".
    return QStringLiteral("0x") +
           QStringLiteral("%1").arg(static_cast<uint32_t>(hr), 8, 16, QLatin1Char('0')).toUpper();
}

}  // namespace com
