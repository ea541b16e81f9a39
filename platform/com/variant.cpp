#include "com/variant.h"

#include "runtime/errors.h"
#include "runtime/numbers.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

namespace com {
namespace {

constexpr int ErrInvalidUseOfNull = 94;

[[noreturn]] void typeMismatch() { rt::raise(rt::ErrTypeMismatch); }

// A number written as text: blanks around it allowed; "True"/"False" read as -1/0 as the
// platform's conversions do.
double numberFromText(const QString& text) {
    const QString t = text.trimmed();
    // The words match in any case, so " TRUE " also gives -1; other text must parse to a finite
    // number, so "12abc" is a type mismatch.
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return -1;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return 0;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) typeMismatch();
    return v;
}

// The number a whole-number conversion starts from. NaN has no whole value: like a number out
// of range it is an overflow (and would be undefined behaviour in the cast).
double wholeNumberSource(double v) {
    if (std::isnan(v)) rt::raise(rt::ErrOverflow);
    return v;
}

}  // namespace

// VarType lists its members in the same order as the std::variant alternatives, so the active
// index is the type; the two orders must change together, and varTypeName's table with them.
VarType Variant::type() const { return static_cast<VarType>(v_.index()); }

bool Variant::isNumeric() const {
    switch (type()) {
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double:
    case VarType::Boolean:
    case VarType::Color: return true;
    default: return false;
    }
}

double Variant::toDouble() const {
    switch (type()) {
    case VarType::Empty: return 0;
    case VarType::Null: rt::raise(ErrInvalidUseOfNull);
    case VarType::Integer: return std::get<int16_t>(v_);
    case VarType::Long: return std::get<int32_t>(v_);
    case VarType::Single: return std::get<float>(v_);
    case VarType::Double: return std::get<double>(v_);
    case VarType::String: return numberFromText(std::get<QString>(v_));
    case VarType::Boolean: return std::get<bool>(v_) ? -1 : 0;
    // A colour reads as the 32-bit signed number with the same bits (&H8000000F is negative).
    case VarType::Color: return static_cast<int32_t>(std::get<ColorValue>(v_).value);
    // Objects and fonts have no numeric value and leave the switch for the type mismatch below.
    case VarType::Object:
    case VarType::Font: break;
    }
    typeMismatch();
}

int16_t Variant::toInt16() const {
    // Only a stored Integer skips conversion; a Double 2.5 goes through rt::CInt, which the
    // header's rules round half to even, giving 2.
    if (type() == VarType::Integer) return std::get<int16_t>(v_);
    return rt::CInt(wholeNumberSource(toDouble()));
}

int32_t Variant::toInt32() const {
    if (type() == VarType::Long) return std::get<int32_t>(v_);
    // A 16-bit value always fits in 32 bits, so it widens without rounding or a range check.
    if (type() == VarType::Integer) return std::get<int16_t>(v_);
    return rt::CLng(wholeNumberSource(toDouble()));
}

float Variant::toFloat() const {
    if (type() == VarType::Single) return std::get<float>(v_);
    const double v = toDouble();
    // A double beyond float's finite range raises overflow rather than becoming infinity.
    if (std::fabs(v) > FLT_MAX) rt::raise(rt::ErrOverflow);
    return static_cast<float>(v);
}

bool Variant::toBool() const {
    if (type() == VarType::Boolean) return std::get<bool>(v_);
    // Any non-zero number is true, so Long -1 and the text "0.5" both give True; Empty, 0 and the
    // text "False" give False.
    return toDouble() != 0;
}

QString Variant::toString() const {
    switch (type()) {
    case VarType::Empty: return QString();
    case VarType::Null: rt::raise(ErrInvalidUseOfNull);
    case VarType::Integer: return rt::CStr(static_cast<long long>(std::get<int16_t>(v_)));
    case VarType::Long: return rt::CStr(static_cast<long long>(std::get<int32_t>(v_)));
    case VarType::Single: return rt::CStr(std::get<float>(v_));
    case VarType::Double: return rt::CStr(std::get<double>(v_));
    case VarType::String: return std::get<QString>(v_);
    case VarType::Boolean: return std::get<bool>(v_) ? QStringLiteral("True") : QStringLiteral("False");
    case VarType::Color: return rt::CStr(static_cast<long long>(static_cast<int32_t>(std::get<ColorValue>(v_).value)));
    case VarType::Font: return std::get<QFont>(v_).family();  // a font's default member: its name
    case VarType::Object: break;
    }
    typeMismatch();
}

rt::OleColor Variant::toColor() const {
    if (type() == VarType::Color) return std::get<ColorValue>(v_).value;
    // Colours come as signed 32-bit numbers (system colours negative) or, written as positive
    // numbers, up to &HFFFFFFFF.
    const double v = rt::roundHalfEven(wholeNumberSource(toDouble()));
    // Both spellings of a colour are accepted: -1 and 4294967295 both end as &HFFFFFFFF, while
    // 4294967296 overflows. Negative values pass through int32_t so their bit pattern carries into
    // the colour.
    if (v < INT32_MIN || v > UINT32_MAX) rt::raise(rt::ErrOverflow);
    return v < 0 ? static_cast<rt::OleColor>(static_cast<int32_t>(v)) : static_cast<rt::OleColor>(v);
}

QFont Variant::toFont() const {
    if (type() != VarType::Font) typeMismatch();
    return std::get<QFont>(v_);
}

Ptr<IUnknown> Variant::toObject() const {
    // Empty reads as no object, an empty pointer, so an unset value can be passed where an object
    // is expected.
    if (type() == VarType::Empty) return {};
    if (type() != VarType::Object) typeMismatch();
    return std::get<Ptr<IUnknown>>(v_);
}

bool operator==(const Variant& a, const Variant& b) { return a.v_ == b.v_; }

bool Variant::sameValue(const Variant& other) const {
    // Numbers compare across kinds before types are checked: Integer 1 equals Double 1.0, and
    // Boolean True equals Long -1.
    if (isNumeric() && other.isNumeric()) return toDouble() == other.toDouble();
    if (type() != other.type()) return false;
    if (type() == VarType::Object) {
        const Ptr<IUnknown>& a = std::get<Ptr<IUnknown>>(v_);
        const Ptr<IUnknown>& b = std::get<Ptr<IUnknown>>(other.v_);
        // Two objects match when identityOf gives the same result for both pointers.
        return identityOf(a.get()) == identityOf(b.get());
    }
    // Strings, fonts, Empty and Null compare by exact equality of the stored alternative.
    return *this == other;
}

QString varTypeName(VarType type) {
    static const char* const names[] = {"Empty",  "Null",   "Integer", "Long",      "Single", "Double",
                                        "String", "Object", "Boolean", "OLE_COLOR", "Font"};
    return QString::fromLatin1(names[static_cast<int>(type)]);
}

}  // namespace com
