#include "system/network/iftable_codes.h"

#include "system/network/iftable.h"

#include <limits>
#include <linux/if.h>
#include <linux/if_arp.h>

namespace sys {

uint32_t ifTypeFromLinkType(unsigned linkType) {
    switch (linkType) {
    case ARPHRD_ETHER:
    case ARPHRD_EETHER: return IF_TYPE_ETHERNET_CSMACD;
    case ARPHRD_LOOPBACK: return IF_TYPE_SOFTWARE_LOOPBACK;
    case ARPHRD_PPP: return IF_TYPE_PPP;
    case ARPHRD_IEEE802_TR: return IF_TYPE_ISO88025_TOKENRING;
    case ARPHRD_FDDI: return IF_TYPE_FDDI;
    case ARPHRD_SLIP:
    case ARPHRD_CSLIP:
    case ARPHRD_SLIP6:
    case ARPHRD_CSLIP6: return IF_TYPE_SLIP;
    case ARPHRD_ATM: return IF_TYPE_ATM;
    case ARPHRD_TUNNEL:
    case ARPHRD_TUNNEL6:
    case ARPHRD_SIT:
    case ARPHRD_IPGRE:
    case ARPHRD_IP6GRE: return IF_TYPE_TUNNEL;
    case ARPHRD_IEEE1394: return IF_TYPE_IEEE1394;
    default: return IF_TYPE_OTHER;
    }
}

uint32_t adminStatusFromFlags(unsigned flags) {
    return (flags & IFF_UP) ? MIB_IF_ADMIN_STATUS_UP : MIB_IF_ADMIN_STATUS_DOWN;
}

uint32_t operStatusFromLink(unsigned flags, unsigned operState) {
    // A link switched off by its administrator carries nothing, whatever its lower layer says.
    if (!(flags & IFF_UP)) return MIB_IF_OPER_STATUS_NON_OPERATIONAL;
    switch (operState) {
    case IF_OPER_UP: return MIB_IF_OPER_STATUS_OPERATIONAL;
    case IF_OPER_UNKNOWN:
        // Loopback and many virtual links never report a state; whether they run tells.
        return (flags & IFF_RUNNING) ? MIB_IF_OPER_STATUS_OPERATIONAL : MIB_IF_OPER_STATUS_DISCONNECTED;
    case IF_OPER_DORMANT:
        // Up but waiting for something outside (an authentication, a dial-up peer).
        return MIB_IF_OPER_STATUS_CONNECTING;
    case IF_OPER_DOWN:
    case IF_OPER_LOWERLAYERDOWN:
        // No carrier: the cable is out or the other end is down.
        return MIB_IF_OPER_STATUS_DISCONNECTED;
    default:  // IF_OPER_NOTPRESENT, IF_OPER_TESTING
        return MIB_IF_OPER_STATUS_NON_OPERATIONAL;
    }
}

uint32_t speedFromMbps(long long mbps) {
    constexpr long long maxMbps = std::numeric_limits<uint32_t>::max() / 1000000;
    if (mbps <= 0) return 0;
    if (mbps > maxMbps) return std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(mbps * 1000000);
}

}  // namespace sys
