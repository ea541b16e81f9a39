#pragma once
// Reading the interface table the way its callers do, for the table's tests.
#include "system/network/iftable.h"

#include <QString>

#include <cstring>
#include <optional>
#include <vector>

namespace iftable_test {

// The rows of a table read through the size query and the fill call; nothing when either fails.
inline std::optional<std::vector<sys::MIB_IFROW>> readRows(bool bOrder = false) {
    uint32_t size = 0;
    if (sys::GetIfTable(nullptr, &size, bOrder) != sys::ERROR_INSUFFICIENT_BUFFER) return std::nullopt;
    std::vector<uint8_t> buffer(size);
    if (sys::GetIfTable(buffer.data(), &size, bOrder) != sys::NO_ERROR) return std::nullopt;
    uint32_t count = 0;
    std::memcpy(&count, buffer.data(), sizeof count);
    if (sys::IFTABLE_HEADER_SIZE + std::size_t(count) * sizeof(sys::MIB_IFROW) != size) return std::nullopt;
    std::vector<sys::MIB_IFROW> rows(count);
    if (count) std::memcpy(rows.data(), buffer.data() + sys::IFTABLE_HEADER_SIZE, count * sizeof(sys::MIB_IFROW));
    return rows;
}

inline QString nameOf(const sys::MIB_IFROW& row) { return QString::fromUtf16(row.wszName); }

inline std::optional<sys::MIB_IFROW> rowNamed(const std::vector<sys::MIB_IFROW>& rows, const QString& name) {
    for (const auto& row : rows)
        if (nameOf(row) == name) return row;
    return std::nullopt;
}

}  // namespace iftable_test
