#pragma once
// The loopback radio of the station tests: one icecast2 server, in the test's own network, that
// answers the Tamil rows the tests play on their own ports and paths (every station host is
// 127.0.0.1 in the tests' hosts file, station_hosts.h):
//   s42  http, port 80, a path that is a stream              -> the live mount
//   s1   http, port 80, "/hi2.asx", an .asx naming the mount  -> plays the mount
//   S17, s46  port 7564, no path; s31 port 9342; s27 "Jey Fm " port 8000 "/"  -> the live mount
// Rows left unserved: mms and rtsp rows (nothing answers them) and S19 (port 8006, closed).
#include "TamilStations.h"
#include "stream_server.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace station_testing {

// The row of TamilStations named `name` (the case counts).
const StationEntry& tamilRow(const char* name);

// The server for the rows above, not started yet.
testing_support::StreamServer::Setup tamilStreamSetup();

// Runs the event loop (and `step`, e.g. a tick of the hand-driven clock) until `done` holds or
// `ms` have passed; returns whether it held.
template <typename Done, typename Step>
bool waitFor(Done done, Step step, int ms) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        step();
        QThread::msleep(5);
    }
    return true;
}

template <typename Done>
bool waitFor(Done done, int ms) {
    return waitFor(
        done, [] {}, ms);
}

}  // namespace station_testing
