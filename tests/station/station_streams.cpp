/*
 * Finds a Tamil row by its exact button name, throwing invalid_argument with that name when none
 * matches, and builds the server setup: four ports, each with a path aliased to the mount, and an
 * .asx at /hi2.asx whose Ref names the mount.
 */
#include "station_streams.h"

#include <QByteArray>
#include <stdexcept>

namespace station_testing {

const StationEntry& tamilRow(const char* name) {
    for (const StationEntry& row : TamilStations)
        if (row.ButtonName == QLatin1String(name)) return row;
    throw std::invalid_argument(name);
}

testing_support::StreamServer::Setup tamilStreamSetup() {
    const QByteArray asx = "<ASX Version=\"3.0\">\n<Entry>\n  <Ref href=\"http://hi-fm.stations.invalid" +
                           QByteArray(testing_support::StreamServer::Mount) + "\"/>\n</Entry>\n</ASX>\n";
    return {.ports = {80, 7564, 9342, 8000},
            .aliases = {{80, "/reliveradio/reliveradio.mp3"}, {7564, "/"}, {9342, "/"}, {8000, "/"}},
            .files = {{"/hi2.asx", asx}}};
}

}  // namespace station_testing
