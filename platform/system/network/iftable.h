#pragma once
// The network-interface table in its published layout: a 32-bit row count followed, from byte 4,
// by that many 860-byte interface rows. GetIfTable builds it from the kernel's link list
// (rtnetlink, no privileges needed) and sysfs, so callers that walk the bytes of the table work
// unchanged.
#include <QDateTime>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace sys {

// Results of GetIfTable.
constexpr uint32_t NO_ERROR = 0;
constexpr uint32_t ERROR_GEN_FAILURE = 31;           // the kernel could not be asked
constexpr uint32_t ERROR_NOT_SUPPORTED = 50;         // no link list on this system at all
constexpr uint32_t ERROR_INVALID_PARAMETER = 87;     // no size variable
constexpr uint32_t ERROR_INSUFFICIENT_BUFFER = 122;  // the size variable now holds the size needed

constexpr int MAX_INTERFACE_NAME_LEN = 256;
constexpr int MAXLEN_PHYSADDR = 8;
constexpr int MAXLEN_IFDESCR = 256;

// Interface type codes of the row (the common ones; others read as IF_TYPE_OTHER).
constexpr uint32_t IF_TYPE_OTHER = 1;
constexpr uint32_t IF_TYPE_ETHERNET_CSMACD = 6;
constexpr uint32_t IF_TYPE_ISO88025_TOKENRING = 9;
constexpr uint32_t IF_TYPE_FDDI = 15;
constexpr uint32_t IF_TYPE_PPP = 23;
constexpr uint32_t IF_TYPE_SOFTWARE_LOOPBACK = 24;
constexpr uint32_t IF_TYPE_SLIP = 28;
constexpr uint32_t IF_TYPE_ATM = 37;
constexpr uint32_t IF_TYPE_TUNNEL = 131;
constexpr uint32_t IF_TYPE_IEEE1394 = 144;

// Administrative status codes.
constexpr uint32_t MIB_IF_ADMIN_STATUS_UP = 1;
constexpr uint32_t MIB_IF_ADMIN_STATUS_DOWN = 2;
constexpr uint32_t MIB_IF_ADMIN_STATUS_TESTING = 3;

// Operational status codes.
constexpr uint32_t MIB_IF_OPER_STATUS_NON_OPERATIONAL = 0;
constexpr uint32_t MIB_IF_OPER_STATUS_UNREACHABLE = 1;
constexpr uint32_t MIB_IF_OPER_STATUS_DISCONNECTED = 2;
constexpr uint32_t MIB_IF_OPER_STATUS_CONNECTING = 3;
constexpr uint32_t MIB_IF_OPER_STATUS_CONNECTED = 4;
constexpr uint32_t MIB_IF_OPER_STATUS_OPERATIONAL = 5;

// One row of the table. The natural layout of these fields has no padding; the asserts below pin
// every offset, so the struct can be copied to and from the table's bytes as it is.
struct MIB_IFROW {
    char16_t wszName[MAX_INTERFACE_NAME_LEN];  // the interface name, NUL-terminated UTF-16
    uint32_t dwIndex;
    uint32_t dwType;
    uint32_t dwMtu;
    uint32_t dwSpeed;  // bits per second, 4294967295 for anything faster
    uint32_t dwPhysAddrLen;
    uint8_t bPhysAddr[MAXLEN_PHYSADDR];
    uint32_t dwAdminStatus;
    uint32_t dwOperStatus;
    uint32_t dwLastChange;  // hundredths of a second since the system started
    uint32_t dwInOctets;    // counters: the kernel's 64-bit ones cut to 32 bits
    uint32_t dwInUcastPkts;
    uint32_t dwInNUcastPkts;
    uint32_t dwInDiscards;
    uint32_t dwInErrors;
    uint32_t dwInUnknownProtos;
    uint32_t dwOutOctets;
    uint32_t dwOutUcastPkts;
    uint32_t dwOutNUcastPkts;
    uint32_t dwOutDiscards;
    uint32_t dwOutErrors;
    uint32_t dwOutQLen;
    uint32_t dwDescrLen;             // bytes of bDescr in use, no terminating NUL counted
    uint8_t bDescr[MAXLEN_IFDESCR];  // description in the local 8-bit encoding (UTF-8)
};

static_assert(sizeof(MIB_IFROW) == 860);
static_assert(offsetof(MIB_IFROW, dwIndex) == 512);
static_assert(offsetof(MIB_IFROW, dwPhysAddrLen) == 528);
static_assert(offsetof(MIB_IFROW, bPhysAddr) == 532);
static_assert(offsetof(MIB_IFROW, dwAdminStatus) == 540);
static_assert(offsetof(MIB_IFROW, dwLastChange) == 548);
static_assert(offsetof(MIB_IFROW, dwInOctets) == 552);
static_assert(offsetof(MIB_IFROW, dwOutOctets) == 576);
static_assert(offsetof(MIB_IFROW, dwOutQLen) == 596);
static_assert(offsetof(MIB_IFROW, dwDescrLen) == 600);
static_assert(offsetof(MIB_IFROW, bDescr) == 604);

// The table's header: dwNumEntries, then the rows back to back.
constexpr std::size_t IFTABLE_HEADER_SIZE = 4;

// Fills pIfTable with the table. A null pIfTable or a *pdwSize too small for the table answers
// ERROR_INSUFFICIENT_BUFFER and sets *pdwSize to the size needed; on success *pdwSize is set to
// the bytes written. bOrder sorts the rows by dwIndex; otherwise they come in the kernel's order.
uint32_t GetIfTable(void* pIfTable, uint32_t* pdwSize, bool bOrder);

// The table's bytes for these rows: the count, then the rows.
std::vector<uint8_t> packIfTable(const std::vector<MIB_IFROW>& rows);

// The moment dwLastChange counts from, and the date-time a row's dwLastChange stands for.
// dwLastChange is the time since the system started at which the interface entered its current
// operational status; a status that was already in place at this process's first table read is
// dated 0, the system's start (the kernel keeps no date for it).
QDateTime systemStartTime();
QDateTime ifLastChangeTime(uint32_t dwLastChange);

// Tests: every GetIfTable call asks `source` instead of the system. A result other than NO_ERROR
// is returned as it is; otherwise `table` is the whole table (copied byte for byte, bOrder
// ignored), with the size handling above. An empty function restores the system's table.
struct IfTableAnswer {
    uint32_t result = NO_ERROR;
    std::vector<uint8_t> table;
};
using IfTableSource = std::function<IfTableAnswer()>;
void setIfTableSource(IfTableSource source);

}  // namespace sys
