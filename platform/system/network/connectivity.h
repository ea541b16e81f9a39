#pragma once
// Whether the machine is online: a forced check against one server, and the connected state of
// the machine's interfaces. Results are the platform's Booleans: 1 true, 0 false.
#include <sys/socket.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace sys {

constexpr uint32_t FLAG_ICC_FORCE_CONNECTION = 1;

constexpr uint32_t INTERNET_CONNECTION_LAN = 0x02;

// With FLAG_ICC_FORCE_CONNECTION: resolves the host of `url` ("http://host[:port]/...", the port
// taken from the scheme when absent: http 80, https 443, ftp 21) and opens a TCP connection to
// it, giving up after 5 seconds in all; 1 when the connection opened. An address that does not
// parse, an unknown host or scheme, a refused or silent server all give 0.
// Without the flag no server is asked: the answer is InternetGetConnectedStateEx's.
// Blocks the calling thread for as long as the check takes.
int32_t InternetCheckConnectionA(const char* url, uint32_t flags, uint32_t reserved);

// 1 when an interface other than loopback is up and running with an address that reaches
// beyond its own link (IPv4 or IPv6, link-local addresses do not count). *flags (if given)
// becomes INTERNET_CONNECTION_LAN then, 0 otherwise; `name` (if given, `nameLength` bytes)
// gets that interface's name, cut to fit and NUL-terminated ("" when offline).
int32_t InternetGetConnectedStateEx(uint32_t* flags, char* name, uint32_t nameLength, uint32_t reserved);

// While set, the forced check asks `lookup` for a host's address before the system's resolver;
// nullopt leaves the host to the resolver. The tests send hosts to loopback servers this way
// (system/network/connectivity_testing.h); an empty function restores the resolver alone.
// Called on the thread that runs the check.
using HostLookup = std::function<std::optional<sockaddr_storage>(const std::string& host)>;
void setHostLookup(HostLookup lookup);

}  // namespace sys
