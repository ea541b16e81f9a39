/*
 * Turns the system's interface table into a CInterfaces list. Interfaces makes a new list and
 * calls GetInterfaces. That asks for the table size first, reads the table into a byte buffer and
 * copies each row out. Each row is converted through InterfaceOf while its octet counters are
 * added into the two totals. Three helpers decode the row's text fields, each bounding its read by
 * the field's size.
 */
#include "CIpHelper.h"

#include "runtime/msgbox.h"
#include "system/network/iftable.h"

#include <QStringList>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The hardware address: its bytes (at most 8) as two upper-case hex digits each, joined by "-".
QString AdapterAddressOf(const sys::MIB_IFROW& row) {
    // Clamped so that a stated length beyond the array is never read. A byte 10 gives "0A", and a
    // zero length gives an empty text.
    const uint32_t length = std::min<uint32_t>(row.dwPhysAddrLen, sys::MAXLEN_PHYSADDR);
    QStringList bytes;
    for (uint32_t i = 0; i < length; ++i)
        bytes << QStringLiteral("%1").arg(row.bPhysAddr[i], 2, 16, QLatin1Char('0')).toUpper();
    return bytes.join(QLatin1Char('-'));
}

// The description: its first dwDescrLen bytes (at most 256) in the system's 8-bit encoding.
QString DescriptionOf(const sys::MIB_IFROW& row) {
    // Clamped to the field size the same way; a length of 0 gives an empty text.
    const uint32_t length = std::min<uint32_t>(row.dwDescrLen, sys::MAXLEN_IFDESCR);
    return QString::fromLocal8Bit(reinterpret_cast<const char*>(row.bDescr), static_cast<qsizetype>(length));
}

// The name: the UTF-16 characters up to the first NUL, at most the whole field.
QString NameOf(const sys::MIB_IFROW& row) {
    // When no NUL is present, find returns the array's end, so the name is the whole field.
    const auto* end = std::find(std::begin(row.wszName), std::end(row.wszName), u'\0');
    return QString::fromUtf16(row.wszName, end - std::begin(row.wszName));
}

// Each call makes a new object, so lists from earlier reads never see these values.
std::shared_ptr<CInterface> InterfaceOf(const sys::MIB_IFROW& row) {
    auto objInterface = std::make_shared<CInterface>();
    objInterface->setInterfaceDescription(DescriptionOf(row));
    objInterface->setOutputQueueLength(row.dwOutQLen);
    objInterface->setOutgoingErrors(row.dwOutErrors);
    objInterface->setDiscardedOutgoingPackets(row.dwOutDiscards);
    objInterface->setNonunicastPacketsSent(row.dwOutNUcastPkts);
    objInterface->setUnicastPacketsSent(row.dwOutUcastPkts);
    objInterface->setOctetsSent(row.dwOutOctets);
    objInterface->setUnknownProtocolPackets(row.dwInUnknownProtos);
    objInterface->setIncomingErrors(row.dwInErrors);
    objInterface->setDiscardedIncomingPackets(row.dwInDiscards);
    objInterface->setNonunicastPacketsReceived(row.dwInNUcastPkts);
    objInterface->setMaximumTransmissionUnit(row.dwMtu);
    objInterface->setUnicastPacketsReceived(row.dwInUcastPkts);
    objInterface->setOctetsReceived(row.dwInOctets);
    objInterface->setLastChange(sys::ifLastChangeTime(row.dwLastChange));
    objInterface->setOperationalStatus(static_cast<int32_t>(row.dwOperStatus));
    objInterface->setAdminStatus(static_cast<int32_t>(row.dwAdminStatus));
    objInterface->setAdapterAddress(AdapterAddressOf(row));
    objInterface->setSpeed(row.dwSpeed);
    objInterface->setInterfaceType(static_cast<int32_t>(row.dwType));
    objInterface->setInterfaceIndex(row.dwIndex);
    objInterface->setInterfaceName(NameOf(row));
    return objInterface;
}

}  // namespace

std::shared_ptr<CInterfaces> CIpHelper::Interfaces() {
    // The member is replaced before the read. A list returned earlier keeps its own owner and
    // values, and when GetInterfaces returns early this new list stays empty.
    objInterfaces = std::make_shared<CInterfaces>();
    GetInterfaces();
    return objInterfaces;
}

void CIpHelper::GetInterfaces() {
    // Reset first, so any early return below leaves both totals at 0.
    lngBytesReceived = 0;
    lngBytesSent = 0;

    uint32_t lngSize = 0;
    // The call with a null buffer only reports the needed size in lngSize. Any result other than
    // ERROR_NOT_SUPPORTED goes on to allocate that many bytes.
    if (sys::GetIfTable(nullptr, &lngSize, false) == sys::ERROR_NOT_SUPPORTED) {
        rt::MsgBox(QStringLiteral("IP Helper is not supported by this system."), rt::MsgBoxOkOnly);
        return;
    }
    std::vector<uint8_t> arrBuffer(lngSize);
    // Any failure of the real read leaves the list empty and the totals at 0.
    if (sys::GetIfTable(arrBuffer.data(), &lngSize, false) != sys::NO_ERROR) return;

    // The count is only what the table says: rows are read as far as the buffer the call filled
    // really holds them, never beyond.
    const std::size_t filled = std::min<std::size_t>(lngSize, arrBuffer.size());
    // Too small even for the row count: no rows are read.
    if (filled < sys::IFTABLE_HEADER_SIZE) return;
    uint32_t lngRows = 0;
    std::memcpy(&lngRows, arrBuffer.data(), sizeof lngRows);
    // With filled holding the header plus two and a half rows' bytes, rowsHeld is 2 and the
    // partial row is skipped.
    const std::size_t rowsHeld = (filled - sys::IFTABLE_HEADER_SIZE) / sizeof(sys::MIB_IFROW);
    const std::size_t rowsRead = std::min<std::size_t>(lngRows, rowsHeld);

    for (std::size_t k = 0; k < rowsRead; ++k) {
        sys::MIB_IFROW row;
        // Copied into a local rather than cast in place, so the row is read whole from any byte
        // offset of the buffer.
        std::memcpy(&row, arrBuffer.data() + sys::IFTABLE_HEADER_SIZE + k * sizeof row, sizeof row);
        auto objInterface = InterfaceOf(row);
        // Summed in 64 bits: two rows of 4000000000 octets give 8000000000, which a 32-bit total
        // could not hold.
        lngBytesReceived += row.dwInOctets;
        lngBytesSent += row.dwOutOctets;
        objInterfaces->Add(objInterface);
    }
}
