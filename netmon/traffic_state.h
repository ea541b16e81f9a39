#pragma once
// What the network monitor makes of the traffic totals: the state its picture and tray icon show,
// and the tip of its tray icon.
#include <QByteArray>

#include <cstdint>

// The state between two refreshes: 1 nothing received or sent, 2 received only, 3 sent only,
// 4 both. A total that did not grow counts as no traffic on its side, also one that shrank
// because an interface went away.
int trafficState(uint64_t received, uint64_t sent, uint64_t lastReceived, uint64_t lastSent);

// "Bytes received: N Bytes sent: M", the totals in decimal without groups.
QByteArray trafficTip(uint64_t received, uint64_t sent);

// Puts a tip into a notification record's tip field: cut to the field's 63 characters and
// always ended with NUL.
void setTipField(char (&szTip)[64], const QByteArray& tip);
