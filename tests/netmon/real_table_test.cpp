// CIpHelper over this machine's real interface table.
#include "CIpHelper.h"
#include "loopback_traffic.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testing_support::interfaceFacts;
using testing_support::loopbackIsUp;
using testing_support::sendOverLoopback;

// Finds the interface named "lo" by a linear search over the list and returns null when none
// matches, so callers must check the result before dereferencing it.
std::shared_ptr<CInterface> loopbackOf(const CInterfaces& list) {
    const auto found = std::find_if(list.begin(), list.end(), [](const auto& i) { return i->InterfaceName() == "lo"; });
    return found == list.end() ? nullptr : *found;
}

TEST(IpHelperRealTable, LoopbackIsThereWithItsIndexAndMtu) {
    // These facts come from the system and not from CIpHelper, so the index and MTU checked below
    // are compared against a second source.
    const auto facts = interfaceFacts("lo");
    ASSERT_TRUE(facts);
    CIpHelper helper;
    const auto list = helper.Interfaces();
    ASSERT_GE(list->Count(), 1);
    const auto lo = loopbackOf(*list);
    ASSERT_NE(lo, nullptr) << "no loopback in the table";
    EXPECT_EQ(lo->InterfaceIndex(), facts->index);
    EXPECT_EQ(lo->MaximumTransmissionUnit(), uint32_t(facts->mtu));
    EXPECT_EQ(lo->InterfaceType(), 24);
    EXPECT_EQ(lo->InterfaceDescription(), "lo");
    EXPECT_TRUE(lo->LastChange().isValid());
    EXPECT_LE(lo->LastChange(), QDateTime::currentDateTime());
}

TEST(IpHelperRealTable, LoopbackTrafficRaisesTheReceivedTotal) {
    // Skips rather than fails where loopback is down, since no traffic could reach it.
    if (!loopbackIsUp()) GTEST_SKIP() << "loopback is down here";
    CIpHelper helper;
    const auto before = helper.Interfaces();
    const uint64_t receivedBefore = helper.BytesReceived();
    const uint32_t loBefore = loopbackOf(*before)->OctetsReceived();

    constexpr std::size_t bytes = 400000;
    ASSERT_TRUE(sendOverLoopback(bytes));
    const auto after = helper.Interfaces();
    EXPECT_GT(helper.BytesReceived(), receivedBefore);
    // The difference is taken in uint32_t so a counter that wrapped between the two reads still
    // measures correctly: a reading of 4294967000 followed by 400000 gives 400296.
    EXPECT_GE(uint32_t(loopbackOf(*after)->OctetsReceived() - loBefore), bytes) << "as a wrapping 32-bit counter";
    EXPECT_EQ(loopbackOf(*before)->OctetsReceived(), loBefore) << "the first list is a snapshot";
}

}  // namespace
