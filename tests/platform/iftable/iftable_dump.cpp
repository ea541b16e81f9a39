// Prints the interface table as one JSON line per read, so that a test can read the table of
// another network namespace (started there with `ip netns exec`). Reads once, then once more for
// every line that arrives on standard input, until it closes.
#include "system/network/iftable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cstring>
#include <iostream>
#include <string>

namespace {

QString hexBytes(const uint8_t* bytes, uint32_t length) {
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bytes), int(length)).toHex());
}

QJsonObject rowObject(const sys::MIB_IFROW& row) {
    QJsonObject o;
    o["name"] = QString::fromUtf16(row.wszName);
    o["descr"] =
        QString::fromUtf8(reinterpret_cast<const char*>(row.bDescr), int(std::min<uint32_t>(row.dwDescrLen, 256)));
    o["index"] = double(row.dwIndex);
    o["type"] = double(row.dwType);
    o["mtu"] = double(row.dwMtu);
    o["speed"] = double(row.dwSpeed);
    o["address"] = hexBytes(row.bPhysAddr, std::min<uint32_t>(row.dwPhysAddrLen, 8));
    o["admin"] = double(row.dwAdminStatus);
    o["oper"] = double(row.dwOperStatus);
    o["lastChange"] = double(row.dwLastChange);
    o["inOctets"] = double(row.dwInOctets);
    o["outOctets"] = double(row.dwOutOctets);
    o["outQLen"] = double(row.dwOutQLen);
    return o;
}

void printTable() {
    QJsonObject out;
    uint32_t size = 0;
    uint32_t result = sys::GetIfTable(nullptr, &size, false);
    std::vector<uint8_t> buffer(size);
    if (result == sys::ERROR_INSUFFICIENT_BUFFER) result = sys::GetIfTable(buffer.data(), &size, false);
    out["result"] = double(result);
    QJsonArray rows;
    if (result == sys::NO_ERROR && size >= sys::IFTABLE_HEADER_SIZE) {
        uint32_t count = 0;
        std::memcpy(&count, buffer.data(), sizeof count);
        const std::size_t fitting = (size - sys::IFTABLE_HEADER_SIZE) / sizeof(sys::MIB_IFROW);
        for (std::size_t k = 0; k < std::min<std::size_t>(count, fitting); ++k) {
            sys::MIB_IFROW row;
            std::memcpy(&row, buffer.data() + sys::IFTABLE_HEADER_SIZE + k * sizeof row, sizeof row);
            rows.append(rowObject(row));
        }
    }
    out["rows"] = rows;
    std::cout << QJsonDocument(out).toJson(QJsonDocument::Compact).toStdString() << std::endl;
}

}  // namespace

int main() {
    printTable();
    for (std::string line; std::getline(std::cin, line);) printTable();
    return 0;
}
