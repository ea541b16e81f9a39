// CIpHelper over this machine's real interface table.
#include "CIpHelper.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace {

struct LoopbackFacts {
    uint32_t index;
    uint32_t mtu;
    bool running;
};

// The loopback interface as the classic socket calls see it.
std::optional<LoopbackFacts> loopbackFacts() {
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return std::nullopt;
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    const bool mtuOk = ioctl(fd, SIOCGIFMTU, &request) == 0;
    const uint32_t mtu = uint32_t(request.ifr_mtu);
    const bool flagsOk = ioctl(fd, SIOCGIFFLAGS, &request) == 0;
    close(fd);
    if (!mtuOk || !flagsOk) return std::nullopt;
    return LoopbackFacts{if_nametoindex("lo"), mtu, (request.ifr_flags & IFF_UP) && (request.ifr_flags & IFF_RUNNING)};
}

// Sends `bytes` bytes to ourselves through UDP on 127.0.0.1 and receives them.
bool echoOverLoopback(std::size_t bytes) {
    const int receiver = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const int sender = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bool ok = receiver >= 0 && sender >= 0 &&
              bind(receiver, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
              getsockname(receiver, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    std::vector<char> datagram(8192, 'n');
    for (std::size_t done = 0; ok && done < bytes; done += datagram.size()) {
        ok = sendto(sender, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&address),
                    sizeof address) == ssize_t(datagram.size()) &&
             recv(receiver, datagram.data(), datagram.size(), 0) == ssize_t(datagram.size());
    }
    if (receiver >= 0) close(receiver);
    if (sender >= 0) close(sender);
    return ok;
}

std::shared_ptr<CInterface> loopbackOf(const CInterfaces& list) {
    const auto found = std::find_if(list.begin(), list.end(),
                                    [](const auto& i) { return i->InterfaceName() == "lo"; });
    return found == list.end() ? nullptr : *found;
}

TEST(IpHelperRealTable, LoopbackIsThereWithItsIndexAndMtu) {
    const auto facts = loopbackFacts();
    ASSERT_TRUE(facts);
    CIpHelper helper;
    const auto list = helper.Interfaces();
    ASSERT_GE(list->Count(), 1);
    const auto lo = loopbackOf(*list);
    ASSERT_NE(lo, nullptr) << "no loopback in the table";
    EXPECT_EQ(lo->InterfaceIndex(), facts->index);
    EXPECT_EQ(lo->MaximumTransmissionUnit(), facts->mtu);
    EXPECT_EQ(lo->InterfaceType(), 24);
    EXPECT_EQ(lo->InterfaceDescription(), "lo");
    EXPECT_TRUE(lo->LastChange().isValid());
    EXPECT_LE(lo->LastChange(), QDateTime::currentDateTime());
}

TEST(IpHelperRealTable, LoopbackTrafficRaisesTheReceivedTotal) {
    const auto facts = loopbackFacts();
    if (!facts || !facts->running) GTEST_SKIP() << "loopback is down here";
    CIpHelper helper;
    const auto before = helper.Interfaces();
    const uint64_t receivedBefore = helper.BytesReceived();
    const uint32_t loBefore = loopbackOf(*before)->OctetsReceived();

    constexpr std::size_t bytes = 400000;
    ASSERT_TRUE(echoOverLoopback(bytes));
    const auto after = helper.Interfaces();
    EXPECT_GT(helper.BytesReceived(), receivedBefore);
    EXPECT_GE(uint32_t(loopbackOf(*after)->OctetsReceived() - loBefore), bytes) << "as a wrapping 32-bit counter";
    EXPECT_EQ(loopbackOf(*before)->OctetsReceived(), loBefore) << "the first list is a snapshot";
}

}  // namespace
