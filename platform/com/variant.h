#pragma once
// The value type of dispatch calls, events and property bags: empty, null, 16- and 32-bit
// integers, single, double, Boolean (True is -1 when read as a number), string, OLE colour, font
// and object.
//
// Conversions follow the platform's rules: whole numbers are made by rounding half to even and
// fail with error 6 (overflow) out of range; a value that cannot convert fails with error 13 (type
// mismatch); a null one with error 94. Numbers become text as the platform writes them.
#include "com/unknown.h"
#include "runtime/colors.h"

#include <QFont>
#include <QString>
#include <cstdint>
#include <variant>

namespace com {

enum class VarType {
    Empty,
    Null,
    Integer,  // 16-bit
    Long,     // 32-bit
    Single,
    Double,
    String,
    Object,
    Boolean,
    Color,  // OLE colour: &H00BBGGRR or a system colour &H800000nn
    Font,
};

class Variant {
public:
    Variant() = default;
    Variant(int16_t v) : v_(v) {}
    Variant(int32_t v) : v_(v) {}
    Variant(float v) : v_(v) {}
    Variant(double v) : v_(v) {}
    Variant(bool v) : v_(v) {}
    Variant(const QString& v) : v_(v) {}
    Variant(const char* v) : v_(QString::fromUtf8(v)) {}
    Variant(const QFont& v) : v_(v) {}
    Variant(Ptr<IUnknown> v) : v_(std::move(v)) {}

    static Variant null() { return Variant(NullTag{}); }
    static Variant fromColor(rt::OleColor c) { return Variant(ColorValue{c}); }

    VarType type() const;
    bool isEmpty() const { return type() == VarType::Empty; }
    bool isNull() const { return type() == VarType::Null; }
    bool isNumeric() const;  // Integer, Long, Single, Double, Boolean, Color

    int16_t toInt16() const;
    int32_t toInt32() const;
    float toFloat() const;
    double toDouble() const;
    bool toBool() const;
    QString toString() const;
    rt::OleColor toColor() const;
    QFont toFont() const;
    Ptr<IUnknown> toObject() const;  // null for Empty

    // Same type and value.
    friend bool operator==(const Variant& a, const Variant& b);
    // The comparison a property bag uses to skip defaults: numbers (Booleans and colours
    // included) by value whatever their width, text exactly, fonts and objects by identity.
    bool sameValue(const Variant& other) const;

private:
    struct NullTag {
        bool operator==(const NullTag&) const = default;
    };
    struct ColorValue {
        rt::OleColor value;
        bool operator==(const ColorValue&) const = default;
    };
    explicit Variant(NullTag t) : v_(t) {}
    explicit Variant(ColorValue c) : v_(c) {}

    std::variant<std::monostate, NullTag, int16_t, int32_t, float, double, QString, Ptr<IUnknown>, bool, ColorValue,
                 QFont>
        v_;
};

QString varTypeName(VarType type);  // "Integer", "Long", ... for messages

}  // namespace com
