#pragma once
// How the kernel's facts about a link become the codes of an interface row.
#include <cstdint>

namespace sys {

// dwType from the link's hardware type (ARPHRD_*).
uint32_t ifTypeFromLinkType(unsigned linkType);

// dwAdminStatus from the link's flags (IFF_UP).
uint32_t adminStatusFromFlags(unsigned flags);

// dwOperStatus from the link's flags and its RFC 2863 operational state (IF_OPER_*).
uint32_t operStatusFromLink(unsigned flags, unsigned operState);

// dwSpeed from the speed sysfs reports in Mbit/s: unknown (negative) gives 0, and a speed beyond
// 32 bits gives the largest value, as interface tables do for fast links.
uint32_t speedFromMbps(long long mbps);

}  // namespace sys
