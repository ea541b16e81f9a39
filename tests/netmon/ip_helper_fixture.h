#pragma once
// A table built in the test, answered by GetIfTable in place of the system's.
#include "system/network/iftable.h"

#include <gtest/gtest.h>

#include <QString>

#include <cstring>
#include <deque>
#include <functional>
#include <vector>

namespace netmon_test {

inline sys::MIB_IFROW namedRow(const QString& name, uint32_t index) {
    sys::MIB_IFROW row{};
    std::memcpy(row.wszName, name.utf16(), std::size_t(name.size()) * sizeof(char16_t));
    const QByteArray description = name.toUtf8();
    std::memcpy(row.bDescr, description.constData(), std::size_t(description.size()));
    row.dwDescrLen = uint32_t(description.size());
    row.dwIndex = index;
    return row;
}

// Every GetIfTable call takes the next scripted answer, or the table when the script is empty.
class BuiltTable : public ::testing::Test {
protected:
    void SetUp() override {
        sys::setIfTableSource([this] {
            ++calls;
            if (onRead) onRead();
            if (!script.empty()) {
                sys::IfTableAnswer next = script.front();
                script.pop_front();
                return next;
            }
            return sys::IfTableAnswer{sys::NO_ERROR, sys::packIfTable(rows)};
        });
    }
    void TearDown() override { sys::setIfTableSource({}); }

    // The table's bytes with another row count in its header than the rows it holds.
    static std::vector<uint8_t> withCount(std::vector<uint8_t> table, uint32_t count) {
        std::memcpy(table.data(), &count, sizeof count);
        return table;
    }

    std::vector<sys::MIB_IFROW> rows;
    std::deque<sys::IfTableAnswer> script;
    int calls = 0;
    std::function<void()> onRead;  // runs at every call, before it is answered
};

}  // namespace netmon_test
