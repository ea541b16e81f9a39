#pragma once
// The station tests' own hosts file: every station host of the built-in tables names 127.0.0.1,
// so a station's address reaches a loopback server started by the test on the row's port.
#include "StationEntry.h"

#include <QString>
#include <QStringList>
#include <span>

namespace station_testing {

// The host of each row's address (scheme://host[:port][path], blanks around it allowed).
QStringList hostsOf(std::span<const StationEntry> rows);

// Puts the hosts file in place for this process (see private_hosts.h: first thing in main,
// before any thread starts); false when it cannot.
bool usePrivateStationHosts();

// Empty when the hosts file is in place; otherwise why it is not (tests that need it skip).
const QString& privateHostsProblem();

}  // namespace station_testing
