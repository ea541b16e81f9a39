/*
 * Supplies the monitor list's row table and the text conversions of its cells. Each row pairs a
 * label with a valueOf instance that reads one CInterface getter into a DetailValue. The window
 * compares the current and previous values and, when they differ, passes the new one with the
 * row's form to detailText. Codes become names through three small tables searched linearly.
 */
#include "interface_details.h"

#include "runtime/format.h"

#include <QLocale>

namespace {

// Searches in table order and returns the first match; an unlisted code such as 2 comes back as
// "2".
template <std::size_t N>
QString nameOf(const std::array<std::pair<int64_t, const char*>, N>& table, int64_t code) {
    for (const auto& [known, name] : table)
        if (known == code) return QString::fromLatin1(name);
    return QString::number(code);
}

// Type codes missing here are written as digits.
constexpr std::array<std::pair<int64_t, const char*>, 7> TypeNames{{
    {1, "Other"},
    {6, "Ethernet"},
    {9, "TokenRing"},
    {15, "FDDI"},
    {23, "PPP"},
    {24, "Loopback"},
    {28, "SLIP"},
}};

constexpr std::array<std::pair<int64_t, const char*>, 3> AdminNames{{{1, "Up"}, {2, "Down"}, {3, "Testing"}}};

constexpr std::array<std::pair<int64_t, const char*>, 6> OperationalNames{{
    {0, "Non operational"},
    {1, "Unreachable"},
    {2, "Disconnected"},
    {3, "Connecting"},
    {4, "Connected"},
    {5, "Operational"},
}};

// The value of a property, for a row.
template <auto Getter>
DetailValue valueOf(const CInterface& i) {
    // Calls the getter through the member pointer on a copy of its result. Integral results of any
    // width and sign are widened to int64_t, so a uint32_t 4294967295 stays positive; texts and
    // date-times go into the variant as they are.
    const auto value = (i.*Getter)();
    if constexpr (std::is_integral_v<decltype(value)>)
        return int64_t(value);
    else
        return value;
}

// The user's short date and the time to the minute on the 24-hour clock, in local time. It fits
// the 1600-twip column where a locale's own date-time form may not: some carry the seconds, some
// spell out the half of the day in a long word.
QString dateTimeText(const QDateTime& moment) {
    // Never reached with a null moment, because detailText checks isValid first.
    const QDateTime local = moment.toLocalTime();
    // A default QLocale is the application's default locale, which is the system locale unless the
    // program sets another.
    const QLocale locale;
    return locale.toString(local.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(local.time(), QStringLiteral("HH:mm"));
}

}  // namespace

// Entry k is list item k+1: the window adds the labels in this order at Load and addresses cells
// by that position, so inserting a row shifts every later cell.
const std::array<DetailRow, 21> InterfaceDetailRows{{
    {"Name of the interface", valueOf<&CInterface::InterfaceName>, DetailForm::Text},
    {"Index of the interface", valueOf<&CInterface::InterfaceIndex>, DetailForm::Decimal},
    {"Type of interface", valueOf<&CInterface::InterfaceType>, DetailForm::TypeName},
    {"Max transmission unit", valueOf<&CInterface::MaximumTransmissionUnit>, DetailForm::Decimal},
    {"Speed of the interface", valueOf<&CInterface::Speed>, DetailForm::GroupedThree},
    {"Physical address of adapter", valueOf<&CInterface::AdapterAddress>, DetailForm::Text},
    {"Administrative status", valueOf<&CInterface::AdminStatus>, DetailForm::AdminName},
    {"Operational status", valueOf<&CInterface::OperationalStatus>, DetailForm::OperationalName},
    {"Last time operational status changed", valueOf<&CInterface::LastChange>, DetailForm::DateTime},
    {"Octets received", valueOf<&CInterface::OctetsReceived>, DetailForm::GroupedFour},
    {"Unicast packets received", valueOf<&CInterface::UnicastPacketsReceived>, DetailForm::Decimal},
    {"Non-unicast packets received", valueOf<&CInterface::NonunicastPacketsReceived>, DetailForm::Decimal},
    {"Received packets discarded", valueOf<&CInterface::DiscardedIncomingPackets>, DetailForm::Decimal},
    {"Erroneous packets received", valueOf<&CInterface::IncomingErrors>, DetailForm::Decimal},
    {"Unknown protocol packets received", valueOf<&CInterface::UnknownProtocolPackets>, DetailForm::Decimal},
    {"Octets sent", valueOf<&CInterface::OctetsSent>, DetailForm::GroupedFour},
    {"Unicast packets sent", valueOf<&CInterface::UnicastPacketsSent>, DetailForm::Decimal},
    {"Non-unicast packets sent", valueOf<&CInterface::NonunicastPacketsSent>, DetailForm::Decimal},
    {"Outgoing packets discarded", valueOf<&CInterface::DiscardedOutgoingPackets>, DetailForm::Decimal},
    {"Erroneous packets sent", valueOf<&CInterface::OutgoingErrors>, DetailForm::Decimal},
    {"Output queue length", valueOf<&CInterface::OutputQueueLength>, DetailForm::Decimal},
}};

QString interfaceTypeName(int64_t code) { return nameOf(TypeNames, code); }
QString adminStatusName(int64_t code) { return nameOf(AdminNames, code); }
QString operationalStatusName(int64_t code) { return nameOf(OperationalNames, code); }

QString detailText(const DetailValue& value, DetailForm form) {
    // A text is written unchanged whatever the form; the form only matters for numbers.
    if (const auto* text = std::get_if<QString>(&value)) return *text;
    // A null date-time, such as the one a new object holds, gives an empty cell.
    if (const auto* date = std::get_if<QDateTime>(&value)) return date->isValid() ? dateTimeText(*date) : QString();
    // Only the number alternative is left, so std::get cannot throw here.
    const int64_t number = std::get<int64_t>(value);
    switch (form) {
    case DetailForm::GroupedThree: return rt::Format(double(number), QStringLiteral("### ### ###"));
    case DetailForm::GroupedFour: return rt::Format(double(number), QStringLiteral("### ### ### ###"));
    case DetailForm::TypeName: return interfaceTypeName(number);
    case DetailForm::AdminName: return adminStatusName(number);
    case DetailForm::OperationalName: return operationalStatusName(number);
    // Decimal and any other form give plain digits, so 1500 gives "1500", and a negative signed
    // code keeps its minus sign.
    default: return QString::number(number);
    }
}
