#pragma once
// The loopback radio of the regional window tests: one icecast2 server, in the test's own network
// (every station host is 127.0.0.1 in the tests' hosts file), answering at "/" on the ports of
// the rows that end at their port or in a slash:
//   Telugu s6 and S16 (8232), s7 "AAsai Fm" (8032); Malayalam s3 and s27 (8000);
//   Kannada s1 (8070) and s27 (8000)
// Every other row is left unserved (nothing listens on its port, or its scheme is mms or rtsp).
#include "StationEntry.h"
#include "station_streams.h"
#include "stream_server.h"

#include <span>

namespace station_testing {

testing_support::StreamServer::Setup regionalStreamSetup();

// The row named `name` (the case counts) of a table.
const StationEntry& rowOf(std::span<const StationEntry> rows, const char* name);

}  // namespace station_testing
