/*
 * Opens a route netlink socket, asks the kernel for a dump of all links and walks the reply
 * datagrams, turning each RTM_NEWLINK message into LinkFacts and then into an interface row. The
 * codes come from iftable_codes and the speed from sysfs. readLinkRows owns the socket and repeats
 * the dump when the kernel flags it as interrupted. Each attempt runs dumpLinks, which sends the
 * request, receives with receiveFromKernel and parses each message with parseLink. dumpLinks
 * clears the rows first, so only the last attempt's rows remain.
 */
#include "system/network/iftable_netlink.h"

#include "system/network/iftable_codes.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <linux/if.h>
#include <linux/if_link.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sys {
namespace {

// A dump that the kernel reports as changed under way is asked again this many times.
constexpr int DumpAttempts = 3;

// Owns the netlink descriptor and closes it once on destruction, which is why copying is deleted;
// fd_ is negative when socket fails, and readLinkRows reads errno right after.
class NetlinkSocket {
public:
    NetlinkSocket() : fd_(socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE)) {}
    ~NetlinkSocket() {
        if (fd_ >= 0) close(fd_);
    }
    NetlinkSocket(const NetlinkSocket&) = delete;
    NetlinkSocket& operator=(const NetlinkSocket&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// operState starts as IF_OPER_UNKNOWN, so a message without IFLA_OPERSTATE falls to the
// IFF_RUNNING rule of operStatusFromLink; stats starts zeroed for links that send no counters.
struct LinkFacts {
    unsigned linkType = 0;
    unsigned flags = 0;
    int index = 0;
    QByteArray name;
    QByteArray address;
    uint32_t mtu = 0;
    uint32_t txQueueLength = 0;
    unsigned operState = IF_OPER_UNKNOWN;
    rtnl_link_stats64 stats{};
};

// Copies at most four bytes; a shorter payload leaves the upper bytes 0 instead of reading past
// the attribute.
uint32_t attributeU32(const rtattr* attribute) {
    uint32_t value = 0;
    std::memcpy(&value, RTA_DATA(attribute), std::min<std::size_t>(sizeof value, RTA_PAYLOAD(attribute)));
    return value;
}

void readStats64(const rtattr* attribute, rtnl_link_stats64& stats) {
    // Older kernels send a shorter record; the fields they lack stay 0.
    std::memcpy(&stats, RTA_DATA(attribute), std::min<std::size_t>(sizeof stats, RTA_PAYLOAD(attribute)));
}

// Widens the 32-bit record field by field; the fields copied are exactly those rowOf reads.
void readStats32(const rtattr* attribute, rtnl_link_stats64& stats) {
    rtnl_link_stats small{};
    std::memcpy(&small, RTA_DATA(attribute), std::min<std::size_t>(sizeof small, RTA_PAYLOAD(attribute)));
    stats.rx_packets = small.rx_packets;
    stats.tx_packets = small.tx_packets;
    stats.rx_bytes = small.rx_bytes;
    stats.tx_bytes = small.tx_bytes;
    stats.rx_errors = small.rx_errors;
    stats.tx_errors = small.tx_errors;
    stats.rx_dropped = small.rx_dropped;
    stats.tx_dropped = small.tx_dropped;
    stats.multicast = small.multicast;
    stats.rx_nohandler = small.rx_nohandler;
}

LinkFacts parseLink(const nlmsghdr* message) {
    LinkFacts facts;
    const auto* info = static_cast<const ifinfomsg*>(NLMSG_DATA(message));
    facts.linkType = info->ifi_type;
    facts.flags = info->ifi_flags;
    facts.index = info->ifi_index;

    bool haveStats64 = false;
    // Bytes left after the fixed ifinfomsg; dumpLinks passes only messages at least that long, and
    // RTA_OK stops before any attribute that would run past them.
    int remaining = static_cast<int>(message->nlmsg_len) - static_cast<int>(NLMSG_LENGTH(sizeof(ifinfomsg)));
    for (const rtattr* attribute = IFLA_RTA(info); RTA_OK(attribute, remaining);
         attribute = RTA_NEXT(attribute, remaining)) {
        const auto* data = static_cast<const char*>(RTA_DATA(attribute));
        const int length = static_cast<int>(RTA_PAYLOAD(attribute));
        switch (attribute->rta_type) {
        case IFLA_IFNAME: facts.name = QByteArray(data, static_cast<int>(strnlen(data, length))); break;
        case IFLA_ADDRESS: facts.address = QByteArray(data, length); break;
        case IFLA_MTU: facts.mtu = attributeU32(attribute); break;
        case IFLA_TXQLEN: facts.txQueueLength = attributeU32(attribute); break;
        case IFLA_OPERSTATE:
            if (length >= 1) facts.operState = static_cast<unsigned char>(data[0]);
            break;
        case IFLA_STATS64:
            readStats64(attribute, facts.stats);
            haveStats64 = true;
            break;
        case IFLA_STATS:
            // IFLA_STATS64 wins in either order: a later IFLA_STATS is skipped, and an earlier one
            // is overwritten as far as the 64-bit record reaches.
            if (!haveStats64) readStats32(attribute, facts.stats);
            break;
        default: break;
        }
    }
    return facts;
}

long long sysfsSpeedMbps(const QByteArray& name) {
    // Virtual links and links without carrier refuse the read; that is an unknown speed.
    QFile file(QStringLiteral("/sys/class/net/%1/speed").arg(QString::fromUtf8(name)));
    if (!file.open(QIODevice::ReadOnly)) return -1;
    bool ok = false;
    // trimmed drops the trailing newline so toLongLong accepts the digits; text that is not a
    // whole number counts as unknown, like a failed open.
    const long long mbps = file.readAll().trimmed().toLongLong(&ok);
    return ok ? mbps : -1;
}

// No terminating NUL is written; rowOf zeroed the row, so zeros follow a shorter text. A 300-byte
// name keeps 256 bytes and a length of 256.
void copyText(const QByteArray& text, uint8_t (&field)[MAXLEN_IFDESCR], uint32_t& length) {
    length = static_cast<uint32_t>(std::min<qsizetype>(text.size(), MAXLEN_IFDESCR));
    std::memcpy(field, text.constData(), length);
}

MIB_IFROW rowOf(const LinkFacts& link) {
    MIB_IFROW row{};
    const QString name = QString::fromUtf8(link.name);
    // One unit is kept back for the terminator that the zeroed row already holds: a 300-unit name
    // keeps 255.
    const auto nameLength = std::min<qsizetype>(name.size(), MAX_INTERFACE_NAME_LEN - 1);
    std::memcpy(row.wszName, name.utf16(), static_cast<std::size_t>(nameLength) * sizeof(char16_t));
    // The kernel has no adapter description; the interface name is what the user knows it by.
    copyText(link.name, row.bDescr, row.dwDescrLen);

    row.dwIndex = static_cast<uint32_t>(link.index);
    row.dwType = ifTypeFromLinkType(link.linkType);
    row.dwMtu = link.mtu;
    row.dwSpeed = speedFromMbps(sysfsSpeedMbps(link.name));
    // A longer hardware address is cut to eight bytes; a link without IFLA_ADDRESS gets length 0.
    row.dwPhysAddrLen = static_cast<uint32_t>(std::min<qsizetype>(link.address.size(), MAXLEN_PHYSADDR));
    std::memcpy(row.bPhysAddr, link.address.constData(), row.dwPhysAddrLen);
    row.dwAdminStatus = adminStatusFromFlags(link.flags);
    row.dwOperStatus = operStatusFromLink(link.flags, link.operState);

    // The kernel's counters are 64 bits wide; the row holds their low 32 bits, as a 32-bit counter
    // that wraps would. It counts multicast on receive only, and no non-unicast sends.
    const rtnl_link_stats64& s = link.stats;
    const auto cut = [](uint64_t value) { return static_cast<uint32_t>(value); };
    row.dwInOctets = cut(s.rx_bytes);
    // Multicast is taken out of all received packets, floored at 0 if the counters disagree: 1000
    // packets with 40 multicast give 960.
    row.dwInUcastPkts = cut(s.rx_packets >= s.multicast ? s.rx_packets - s.multicast : 0);
    row.dwInNUcastPkts = cut(s.multicast);
    row.dwInDiscards = cut(s.rx_dropped);
    row.dwInErrors = cut(s.rx_errors);
    row.dwInUnknownProtos = cut(s.rx_nohandler);
    row.dwOutOctets = cut(s.tx_bytes);
    row.dwOutUcastPkts = cut(s.tx_packets);
    row.dwOutNUcastPkts = 0;
    row.dwOutDiscards = cut(s.tx_dropped);
    row.dwOutErrors = cut(s.tx_errors);
    // The kernel's "qlen": the length of the link's transmit queue in packets.
    row.dwOutQLen = link.txQueueLength;
    return row;
}

// nl_pid 0 in the destination addresses the kernel; AF_UNSPEC with NLM_F_DUMP asks for every link
// at once. A short send counts as failure.
bool sendDumpRequest(int fd, uint32_t sequence) {
    struct {
        nlmsghdr header;
        ifinfomsg info;
    } request{};
    request.header.nlmsg_len = NLMSG_LENGTH(sizeof(ifinfomsg));
    request.header.nlmsg_type = RTM_GETLINK;
    request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    request.header.nlmsg_seq = sequence;
    request.info.ifi_family = AF_UNSPEC;
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    return sendto(fd, &request, request.header.nlmsg_len, 0, reinterpret_cast<sockaddr*>(&kernel), sizeof kernel) ==
           static_cast<ssize_t>(request.header.nlmsg_len);
}

enum class DumpOutcome { Complete, Interrupted, Failed };

// Receives one reply datagram of any size; false on an error. Replies from anything but the
// kernel (port 0) are dropped: another process could send to this socket.
bool receiveFromKernel(int fd, std::vector<char>& buffer, ssize_t& received) {
    for (;;) {
        // MSG_PEEK with MSG_TRUNC returns the whole datagram's length without consuming it, so the
        // buffer is sized before the real read.
        const ssize_t needed = recv(fd, nullptr, 0, MSG_PEEK | MSG_TRUNC);
        if (needed < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        buffer.resize(std::max<std::size_t>(static_cast<std::size_t>(needed), 1));
        sockaddr_nl from{};
        iovec part{buffer.data(), buffer.size()};
        msghdr header{};
        header.msg_name = &from;
        header.msg_namelen = sizeof from;
        header.msg_iov = &part;
        header.msg_iovlen = 1;
        received = recvmsg(fd, &header, 0);
        if (received < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A datagram still cut short would lose part of the dump, so the whole read fails rather
        // than give a partial list.
        if (header.msg_flags & MSG_TRUNC) return false;
        // A datagram from any other sender is consumed and dropped, and the loop waits for the
        // next.
        if (from.nl_pid == 0) return true;
    }
}

DumpOutcome dumpLinks(int fd, uint32_t sequence, std::vector<MIB_IFROW>& rows) {
    rows.clear();
    if (!sendDumpRequest(fd, sequence)) return DumpOutcome::Failed;
    bool interrupted = false;
    std::vector<char> buffer;
    for (;;) {
        ssize_t received = 0;
        if (!receiveFromKernel(fd, buffer, received)) return DumpOutcome::Failed;
        std::size_t offset = 0;
        // Each header is checked before use: a length below a header or past the received bytes
        // ends the dump as Failed, so a bad length cannot loop forever or read outside the buffer.
        while (offset + sizeof(nlmsghdr) <= static_cast<std::size_t>(received)) {
            nlmsghdr header;
            std::memcpy(&header, buffer.data() + offset, sizeof header);
            if (header.nlmsg_len < sizeof(nlmsghdr) || offset + header.nlmsg_len > static_cast<std::size_t>(received))
                return DumpOutcome::Failed;
            const auto* message = reinterpret_cast<const nlmsghdr*>(buffer.data() + offset);
            // Messages start on 4-byte boundaries: one of 1037 bytes is followed by the next 1040
            // bytes on.
            offset += NLMSG_ALIGN(header.nlmsg_len);
            if (header.nlmsg_seq != sequence) continue;
            // The interrupt flag is remembered until NLMSG_DONE, so one flagged message marks the
            // whole dump.
            if (header.nlmsg_flags & NLM_F_DUMP_INTR) interrupted = true;
            if (header.nlmsg_type == NLMSG_DONE) return interrupted ? DumpOutcome::Interrupted : DumpOutcome::Complete;
            if (header.nlmsg_type == NLMSG_ERROR) return DumpOutcome::Failed;
            if (header.nlmsg_type != RTM_NEWLINK || header.nlmsg_len < NLMSG_LENGTH(sizeof(ifinfomsg))) continue;
            rows.push_back(rowOf(parseLink(message)));
        }
    }
}

}  // namespace

LinkRows readLinkRows() {
    LinkRows result;
    NetlinkSocket link;
    if (link.fd() < 0) {
        // A kernel without netlink routing fails with EAFNOSUPPORT or EPROTONOSUPPORT, which reads
        // as unsupported; any other failure is general.
        result.result = (errno == EAFNOSUPPORT || errno == EPROTONOSUPPORT) ? ERROR_NOT_SUPPORTED : ERROR_GEN_FAILURE;
        return result;
    }
    // Each read has its own socket, so the attempt number tells its replies apart.
    for (int attempt = 1; attempt <= DumpAttempts; ++attempt) {
        // The attempt number, 1 to 3, is the sequence number, so replies left from an earlier
        // attempt are skipped by dumpLinks.
        switch (dumpLinks(link.fd(), static_cast<uint32_t>(attempt), result.rows)) {
        case DumpOutcome::Complete: return result;
        case DumpOutcome::Interrupted:
            if (attempt == DumpAttempts) return result;  // the links keep changing: take the last view
            break;
        case DumpOutcome::Failed:
            result.rows.clear();
            result.result = ERROR_GEN_FAILURE;
            return result;
        }
    }
    return result;
}

}  // namespace sys
