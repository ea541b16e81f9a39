#pragma once
// The 21 detail rows the network monitor shows for one interface: each row's label, the
// CInterface property it shows and the form its value is written in. Values compare by value, so
// that a refresh rewrites only the cells whose value changed since the interface shown before.
#include "CInterface.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>
#include <variant>

// How a row writes its value.
enum class DetailForm {
    Text,             // the text unchanged
    Decimal,          // the decimal digits, no grouping
    GroupedThree,     // "### ### ###": 100000000 -> "100 000 000", 0 -> ""
    GroupedFour,      // "### ### ### ###"
    TypeName,         // InterfaceType through its name table
    AdminName,        // AdminStatus through its name table
    OperationalName,  // OperationalStatus through its name table
    DateTime,         // the user's short date and the time in hours and minutes (24-hour)
};

// A property's value: a text, a number or code (every one fits in 64 bits), or a date-time.
using DetailValue = std::variant<QString, int64_t, QDateTime>;

struct DetailRow {
    const char* label;
    DetailValue (*value)(const CInterface&);
    DetailForm form;
};

// The rows in the order the list shows them.
extern const std::array<DetailRow, 21> InterfaceDetailRows;

// The text a row's cell shows for the value.
QString detailText(const DetailValue& value, DetailForm form);

// The name tables of the interface record's codes. A code outside its table is written in
// decimal: leaving the cell alone would go on showing the previous interface's name.
QString interfaceTypeName(int64_t code);
QString adminStatusName(int64_t code);
QString operationalStatusName(int64_t code);
