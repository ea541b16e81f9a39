/*
 * Carries one interface's values from the table read that fills them to the monitor window that
 * shows them. The reader creates a fresh object per table row and sets every property once. The
 * window then only calls the getters, and keeps the previously shown object to compare against,
 * property by property. No setter checks or converts its value, so each getter returns exactly
 * what was last stored.
 */
#pragma once
// One row of the interface table as an object: 22 properties, each a Get and a Let over a private
// field. A new object holds empty texts, zeros and the zero date-time (a null QDateTime).
#include <QDateTime>
#include <QString>

#include <cstdint>

// The properties are independent of one another: no setter touches another field, so they may be
// set in any order and a partly filled object is still consistent.
class CInterface {
public:
    const QString& InterfaceDescription() const { return m_InterfaceDescription; }
    void setInterfaceDescription(const QString& strNewValue) { m_InterfaceDescription = strNewValue; }

    // The counters are unsigned 32-bit, the width the table row gives them, so one counter never
    // exceeds 4294967295. Totals over several interfaces therefore have to be summed in a wider
    // type, as the reader does.
    uint32_t OutputQueueLength() const { return m_OutputQueueLength; }
    void setOutputQueueLength(uint32_t lngNewValue) { m_OutputQueueLength = lngNewValue; }

    uint32_t OutgoingErrors() const { return m_OutgoingErrors; }
    void setOutgoingErrors(uint32_t lngNewValue) { m_OutgoingErrors = lngNewValue; }

    uint32_t DiscardedOutgoingPackets() const { return m_DiscardedOutgoingPackets; }
    void setDiscardedOutgoingPackets(uint32_t lngNewValue) { m_DiscardedOutgoingPackets = lngNewValue; }

    uint32_t NonunicastPacketsSent() const { return m_NonunicastPacketsSent; }
    void setNonunicastPacketsSent(uint32_t lngNewValue) { m_NonunicastPacketsSent = lngNewValue; }

    uint32_t UnicastPacketsSent() const { return m_UnicastPacketsSent; }
    void setUnicastPacketsSent(uint32_t lngNewValue) { m_UnicastPacketsSent = lngNewValue; }

    uint32_t OctetsSent() const { return m_OctetsSent; }
    void setOctetsSent(uint32_t lngNewValue) { m_OctetsSent = lngNewValue; }

    uint32_t UnknownProtocolPackets() const { return m_UnknownProtocolPackets; }
    void setUnknownProtocolPackets(uint32_t lngNewValue) { m_UnknownProtocolPackets = lngNewValue; }

    uint32_t IncomingErrors() const { return m_IncomingErrors; }
    void setIncomingErrors(uint32_t lngNewValue) { m_IncomingErrors = lngNewValue; }

    uint32_t DiscardedIncomingPackets() const { return m_DiscardedIncomingPackets; }
    void setDiscardedIncomingPackets(uint32_t lngNewValue) { m_DiscardedIncomingPackets = lngNewValue; }

    uint32_t NonunicastPacketsReceived() const { return m_NonunicastPacketsReceived; }
    void setNonunicastPacketsReceived(uint32_t lngNewValue) { m_NonunicastPacketsReceived = lngNewValue; }

    uint32_t MaximumTransmissionUnit() const { return m_MaximumTransmissionUnit; }
    void setMaximumTransmissionUnit(uint32_t lngNewValue) { m_MaximumTransmissionUnit = lngNewValue; }

    uint32_t UnicastPacketsReceived() const { return m_UnicastPacketsReceived; }
    void setUnicastPacketsReceived(uint32_t lngNewValue) { m_UnicastPacketsReceived = lngNewValue; }

    uint32_t OctetsReceived() const { return m_OctetsReceived; }
    void setOctetsReceived(uint32_t lngNewValue) { m_OctetsReceived = lngNewValue; }

    // When the operational status last changed; null when unknown (a new object).
    const QDateTime& LastChange() const { return m_LastChange; }
    // A null value stored here is written by the detail list as an empty cell rather than as a
    // date.
    void setLastChange(const QDateTime& datNewValue) { m_LastChange = datNewValue; }

    // The three codes are signed although the table row holds them unsigned: the reader casts them
    // to int32_t. The name tables widen them to 64 bits, so a code missing from its table is
    // written as this signed number.
    int32_t OperationalStatus() const { return m_OperationalStatus; }
    void setOperationalStatus(int32_t NewValue) { m_OperationalStatus = NewValue; }

    int32_t AdminStatus() const { return m_AdminStatus; }
    void setAdminStatus(int32_t NewValue) { m_AdminStatus = NewValue; }

    // Already formatted text, hyphen-joined upper-case hex pairs built by the reader, not raw
    // bytes; it is empty when the row has no address bytes.
    const QString& AdapterAddress() const { return m_AdapterAddress; }
    void setAdapterAddress(const QString& strNewValue) { m_AdapterAddress = strNewValue; }

    uint32_t Speed() const { return m_Speed; }
    void setSpeed(uint32_t lngNewValue) { m_Speed = lngNewValue; }

    int32_t InterfaceType() const { return m_InterfaceType; }
    void setInterfaceType(int32_t NewValue) { m_InterfaceType = NewValue; }

    uint32_t InterfaceIndex() const { return m_InterfaceIndex; }
    void setInterfaceIndex(uint32_t lngNewValue) { m_InterfaceIndex = lngNewValue; }

    // The characters up to the first NUL of the row's name field.
    const QString& InterfaceName() const { return m_InterfaceName; }
    void setInterfaceName(const QString& strNewValue) { m_InterfaceName = strNewValue; }

private:
    // Every field has a default member initializer, so the implicit constructor gives the empty
    // state. The monitor compares its first interface against such a fresh object, so a new field
    // needs an initializer too.
    QString m_InterfaceDescription;
    uint32_t m_OutputQueueLength = 0;
    uint32_t m_OutgoingErrors = 0;
    uint32_t m_DiscardedOutgoingPackets = 0;
    uint32_t m_NonunicastPacketsSent = 0;
    uint32_t m_UnicastPacketsSent = 0;
    uint32_t m_OctetsSent = 0;
    uint32_t m_UnknownProtocolPackets = 0;
    uint32_t m_IncomingErrors = 0;
    uint32_t m_DiscardedIncomingPackets = 0;
    uint32_t m_NonunicastPacketsReceived = 0;
    uint32_t m_MaximumTransmissionUnit = 0;
    uint32_t m_UnicastPacketsReceived = 0;
    uint32_t m_OctetsReceived = 0;
    QDateTime m_LastChange;
    int32_t m_OperationalStatus = 0;
    int32_t m_AdminStatus = 0;
    QString m_AdapterAddress;
    uint32_t m_Speed = 0;
    int32_t m_InterfaceType = 0;
    uint32_t m_InterfaceIndex = 0;
    QString m_InterfaceName;
};
