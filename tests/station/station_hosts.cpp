/*
 * Gathers the host names of the Tamil, Telugu, Malayalam and Kannada stream addresses, each once,
 * and hands them to usePrivateHosts; the outcome stays in a file-level string, empty on success
 * and otherwise the reason given.
 */
#include "station_hosts.h"

#include "KannadaStations.h"
#include "MalayalamStations.h"
#include "TamilStations.h"
#include "TeluguStations.h"
#include "private_hosts.h"

#include <QRegularExpression>

namespace station_testing {
namespace {
// Stays this text until usePrivateStationHosts runs, so a test that asks first sees the hosts file
// as missing.
QString problem = QStringLiteral("the private hosts file was not set up");
}

QStringList hostsOf(std::span<const StationEntry> rows) {
    static const QRegularExpression host(QStringLiteral("^\\s*\\w+://([^/:?\\s]+)"));
    QStringList hosts;
    for (const StationEntry& row : rows) {
        const auto match = host.match(QString(row.StreamUrl));
        if (match.hasMatch() && !hosts.contains(match.captured(1))) hosts << match.captured(1);
    }
    return hosts;
}

bool usePrivateStationHosts() {
    QString reason;
    QStringList hosts = hostsOf(TamilStations);
    for (const QString& host : hostsOf(TeluguStations) + hostsOf(MalayalamStations) + hostsOf(KannadaStations))
        if (!hosts.contains(host)) hosts << host;
    const bool ok = testing_support::usePrivateHosts(hosts, &reason);
    problem = ok ? QString() : reason;
    return ok;
}

const QString& privateHostsProblem() { return problem; }

}  // namespace station_testing
