/*
 * Sends chosen hosts to loopback ports during tests through a process-wide map of lowercased host
 * names to ports. Each redirect installs loopbackFor as the host lookup, and the lookup is cleared
 * once the map is empty. Lookups of hosts that are not in the map fall through to the resolver.
 */
#include "system/network/connectivity_testing.h"

#include "system/network/connectivity.h"

#include <QHash>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstring>

namespace sys::testing {
namespace {

QHash<QString, uint16_t>& redirects() {
    static QHash<QString, uint16_t> map;
    return map;
}

std::optional<sockaddr_storage> loopbackFor(const std::string& host) {
    const auto redirect = redirects().constFind(QString::fromStdString(host).toLower());
    if (redirect == redirects().constEnd()) return std::nullopt;
    sockaddr_in loopback{};
    loopback.sin_family = AF_INET;
    loopback.sin_port = htons(*redirect);
    loopback.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    sockaddr_storage stored{};
    std::memcpy(&stored, &loopback, sizeof loopback);
    return stored;
}

}  // namespace

HostRedirect::HostRedirect(const QString& host, uint16_t port) : host_(host.toLower()) {
    redirects().insert(host_, port);
    setHostLookup(loopbackFor);
}

// Two redirects for the same host share one entry, so destroying either one removes the redirect.
HostRedirect::~HostRedirect() {
    redirects().remove(host_);
    if (redirects().isEmpty()) setHostLookup({});
}

}  // namespace sys::testing
