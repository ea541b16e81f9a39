// How the kernel's link facts become the row's type, status and speed codes.
#include "system/network/iftable_codes.h"
#include "system/network/iftable.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <linux/if.h>
#include <linux/if_arp.h>

namespace {

// Several link types share a code: both SLIP variants give 28, the IPv6 tunnel and GRE give 131,
// and none, wireless and InfiniBand all give 1.
TEST(IfTableCodes, InterfaceTypes) {
    const struct {
        unsigned linkType;
        uint32_t type;
    } cases[] = {
        {ARPHRD_ETHER, 6},   {ARPHRD_LOOPBACK, 24}, {ARPHRD_PPP, 23},      {ARPHRD_IEEE802_TR, 9},
        {ARPHRD_FDDI, 15},   {ARPHRD_SLIP, 28},     {ARPHRD_CSLIP6, 28},   {ARPHRD_TUNNEL6, 131},
        {ARPHRD_IPGRE, 131}, {ARPHRD_NONE, 1},      {ARPHRD_IEEE80211, 1}, {ARPHRD_INFINIBAND, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(sys::ifTypeFromLinkType(c.linkType), c.type) << "link type " << c.linkType;
}

TEST(IfTableCodes, AdminAndOperationalStatus) {
    // running holds both IFF_UP and IFF_RUNNING; up holds IFF_UP alone.
    const unsigned up = IFF_UP, running = IFF_UP | IFF_RUNNING;
    const struct {
        unsigned flags;
        unsigned operState;
        uint32_t admin;
        uint32_t oper;
    } cases[] = {
        {running, IF_OPER_UP, 1, 5}, {running, IF_OPER_UNKNOWN, 1, 5},    // loopback and tunnels report no state
        {up, IF_OPER_UNKNOWN, 1, 2}, {up, IF_OPER_LOWERLAYERDOWN, 1, 2},  // veth whose peer is down
        {up, IF_OPER_DOWN, 1, 2},                                         // cable out
        {up, IF_OPER_DORMANT, 1, 3}, {up, IF_OPER_NOTPRESENT, 1, 0},     {up, IF_OPER_TESTING, 1, 0},
        {0, IF_OPER_DOWN, 2, 0},     {IFF_RUNNING, IF_OPER_UP, 2, 0},  // switched off wins over a live lower layer
    };
    // Admin status depends only on IFF_UP, so IFF_RUNNING without it still gives 2; a running
    // interface is 5 even with no kernel state, while up but not running gives 2 for unknown,
    // lower-layer-down and down alike.
    for (const auto& c : cases) {
        EXPECT_EQ(sys::adminStatusFromFlags(c.flags), c.admin) << c.flags << "/" << c.operState;
        EXPECT_EQ(sys::operStatusFromLink(c.flags, c.operState), c.oper) << c.flags << "/" << c.operState;
    }
}

// Mbit/s scale by 1,000,000: 4294 gives 4,294,000,000, under the limit 4,294,967,295, while 4295
// would give 4,295,000,000 and is clamped to it; negative and zero give 0.
TEST(IfTableCodes, SpeedInBitsPerSecondSaturatesAt32Bits) {
    const struct {
        long long mbps;
        uint32_t speed;
    } cases[] = {
        {-1, 0},
        {0, 0},
        {10, 10000000},
        {100, 100000000},
        {1000, 1000000000},
        {4294, 4294000000u},
        {4295, 4294967295u},
        {10000, 4294967295u},
        {400000, 4294967295u},
    };
    for (const auto& c : cases) EXPECT_EQ(sys::speedFromMbps(c.mbps), c.speed) << c.mbps << " Mbit/s";
}

}  // namespace
