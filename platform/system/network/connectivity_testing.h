#pragma once
// Test-only (tw_system_testing): steer the forced connection check to loopback servers. The
// program never links it.
#include <QString>
#include <cstdint>

namespace sys::testing {

// While it lives, the forced connection check resolves `host` to 127.0.0.1 and connects to
// `port` there, whatever port the address names.
class HostRedirect {
public:
    HostRedirect(const QString& host, uint16_t port);
    ~HostRedirect();
    HostRedirect(const HostRedirect&) = delete;
    HostRedirect& operator=(const HostRedirect&) = delete;

private:
    QString host_;
};

}  // namespace sys::testing
