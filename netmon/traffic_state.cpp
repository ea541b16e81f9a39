/*
 * Turns received and sent byte totals into a display state and a tip text, and copies that tip
 * into a fixed 64-byte record field.
 */
#include "traffic_state.h"

#include <algorithm>
#include <cstring>

int trafficState(uint64_t received, uint64_t sent, uint64_t lastReceived, uint64_t lastSent) {
    const bool hasReceived = received > lastReceived;
    const bool hasSent = sent > lastSent;
    // Example: received 500 against 400 and sent 30 against 30 gives 2.
    if (hasReceived && hasSent) return 4;
    if (hasSent) return 3;
    if (hasReceived) return 2;
    return 1;
}

QByteArray trafficTip(uint64_t received, uint64_t sent) {
    return "Bytes received: " + QByteArray::number(qulonglong(received)) +
           " Bytes sent: " + QByteArray::number(qulonglong(sent));
}

void setTipField(char (&szTip)[64], const QByteArray& tip) {
    // A 70-byte tip is cut to 63 bytes, followed by one zero byte. A 10-byte tip is followed by 54
    // zero bytes, so nothing from an earlier tip is left in the field.
    const std::size_t length = std::min<std::size_t>(std::size_t(tip.size()), sizeof szTip - 1);
    std::memcpy(szTip, tip.constData(), length);
    std::memset(szTip + length, 0, sizeof szTip - length);
}
