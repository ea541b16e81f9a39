/*
 * Builds the loopback stream server's setup and looks up station rows by button name, throwing
 * when a name is absent.
 */
#include "regional_streams.h"

#include <stdexcept>

namespace station_testing {

testing_support::StreamServer::Setup regionalStreamSetup() {
    return {.ports = {8000, 8032, 8232, 8070}, .aliases = {{0, "/"}}, .files = {}};
}

const StationEntry& rowOf(std::span<const StationEntry> rows, const char* name) {
    for (const StationEntry& row : rows)
        if (row.ButtonName == QLatin1String(name)) return row;
    // No row matched: the name becomes the exception's message, and the table tests' EXPECT_THROW
    // for the Kannada hidden copies depends on this exception type.
    throw std::invalid_argument(name);
}

}  // namespace station_testing
