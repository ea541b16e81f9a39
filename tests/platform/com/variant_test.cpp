/*
 * Checks the Variant value type against the platform's rules: which VarType each constructor
 * gives, how values convert to whole numbers, floats, booleans, text and colours, which runtime
 * error each failed conversion raises, and how sameValue compares values stored at different
 * widths. Each case builds a fresh Variant, so no state passes between tests. Failures are caught
 * through errorOf, which returns the error number raised inside the lambda.
 */
#include "com/variant.h"
#include "runtime/errors.h"
#include "test_support.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

using com::Variant;
using com::VarType;
using testing_support::errorOf;

// The C++ argument type picks the VarType: int16_t gives Integer, a plain int gives Long, float
// gives Single and double gives Double.
TEST(Variant, KeepsItsType) {
    EXPECT_EQ(Variant().type(), VarType::Empty);
    EXPECT_EQ(Variant::null().type(), VarType::Null);
    EXPECT_EQ(Variant(int16_t(1)).type(), VarType::Integer);
    EXPECT_EQ(Variant(1).type(), VarType::Long);
    EXPECT_EQ(Variant(1.5f).type(), VarType::Single);
    EXPECT_EQ(Variant(1.5).type(), VarType::Double);
    EXPECT_EQ(Variant(true).type(), VarType::Boolean);
    EXPECT_EQ(Variant("x").type(), VarType::String);
    EXPECT_EQ(Variant::fromColor(0x8000000F).type(), VarType::Color);
    EXPECT_EQ(Variant(QFont()).type(), VarType::Font);
}

TEST(Variant, ConvertsNumbersAsThePlatformDoes) {
    // Whole numbers round half to even.
    EXPECT_EQ(Variant(2.5).toInt16(), 2);
    // 3.5 lies halfway between 3 and 4, and 4 is even, so it rounds up while 2.5 rounds down to 2.
    EXPECT_EQ(Variant(3.5).toInt16(), 4);
    // Rounding to even holds for negatives too: -2.5 goes to -2, not -3.
    EXPECT_EQ(Variant(-2.5f).toInt32(), -2);
    // Boolean True is -1 as a number, any non-zero number is True.
    EXPECT_EQ(Variant(true).toInt16(), -1);
    EXPECT_EQ(Variant(false).toInt32(), 0);
    EXPECT_TRUE(Variant(0.1).toBool());
    EXPECT_FALSE(Variant(int16_t(0)).toBool());
    // Text reads as a number, with blanks around it; True/False as -1/0.
    EXPECT_EQ(Variant(" 42 ").toInt32(), 42);
    EXPECT_EQ(Variant("True").toInt16(), -1);
    EXPECT_TRUE(Variant("true").toBool());
    EXPECT_DOUBLE_EQ(Variant("1.25").toDouble(), 1.25);
    // Empty is 0 and "".
    EXPECT_EQ(Variant().toInt32(), 0);
    EXPECT_EQ(Variant().toString(), "");
    // 2000 fits a float exactly, so the Long widens with no loss.
    EXPECT_FLOAT_EQ(Variant(2000).toFloat(), 2000.0f);
}

TEST(Variant, WritesTextAsThePlatformDoes) {
    EXPECT_EQ(Variant(int16_t(-5)).toString(), "-5");
    EXPECT_EQ(Variant(80).toString(), "80");
    // A Single is written at its own precision, so 0.1f gives "0.1" rather than the longer digits
    // of its widened double.
    EXPECT_EQ(Variant(0.1f).toString(), "0.1");
    // A Double is written with fifteen significant digits.
    EXPECT_EQ(Variant(1.0 / 3).toString(), "0.333333333333333");
    EXPECT_EQ(Variant(true).toString(), "True");
    EXPECT_EQ(Variant(false).toString(), "False");
}

TEST(Variant, ColoursAreThirtyTwoBitPatterns) {
    // A system colour reads as a negative Long and back; positive numbers up to &HFFFFFFFF too.
    const Variant buttonFace = Variant::fromColor(0x8000000F);
    // 0x8000000F read as a signed 32-bit value is -2147483648 + 15 = -2147483633.
    EXPECT_EQ(buttonFace.toInt32(), -2147483633);
    EXPECT_EQ(Variant(-2147483633).toColor(), 0x8000000Fu);
    // 2147483663 is 2^31 + 15, the same bit pattern taken as unsigned, so a Double above the Long
    // range still converts to a colour.
    EXPECT_EQ(Variant(2147483663.0).toColor(), 0x8000000Fu);
    EXPECT_EQ(Variant(0x404040).toColor(), 0x404040u);
    // Text converts through its number: 4210752 = 0x40*65536 + 0x40*256 + 0x40 = 0x404040.
    EXPECT_EQ(Variant("4210752").toColor(), 0x404040u);
}

TEST(Variant, FailsWithThePlatformsErrors) {
    // Each value lies just outside its target range: 40000 is above 32767, 3e9 is above
    // 2147483647, 1e300 is above the largest float, and 5e9 is above 0xFFFFFFFF.
    EXPECT_EQ(errorOf([] { Variant(40000).toInt16(); }), rt::ErrOverflow);
    EXPECT_EQ(errorOf([] { Variant(3e9).toInt32(); }), rt::ErrOverflow);
    EXPECT_EQ(errorOf([] { Variant(1e300).toFloat(); }), rt::ErrOverflow);
    EXPECT_EQ(errorOf([] { Variant(5e9).toColor(); }), rt::ErrOverflow);
    // NaN has no whole value.
    EXPECT_EQ(errorOf([] { Variant(std::nan("")).toInt16(); }), rt::ErrOverflow);
    EXPECT_EQ(errorOf([] { Variant(std::nanf("")).toInt32(); }), rt::ErrOverflow);
    EXPECT_EQ(errorOf([] { Variant(std::nan("")).toColor(); }), rt::ErrOverflow);
    EXPECT_EQ(errorOf([] { Variant("abc").toInt32(); }), rt::ErrTypeMismatch);
    EXPECT_EQ(errorOf([] { Variant("").toDouble(); }), rt::ErrTypeMismatch);
    EXPECT_EQ(errorOf([] { Variant("nan").toDouble(); }), rt::ErrTypeMismatch);
    EXPECT_EQ(errorOf([] { Variant(1).toFont(); }), rt::ErrTypeMismatch);
    EXPECT_EQ(errorOf([] { Variant(1).toObject(); }), rt::ErrTypeMismatch);
    EXPECT_EQ(errorOf([] { Variant::null().toInt32(); }), 94);
    EXPECT_EQ(errorOf([] { Variant::null().toString(); }), 94);
}

TEST(Variant, SameValueComparesNumbersAcrossWidths) {
    const struct {
        Variant a, b;
        bool same;
    } cases[] = {
        {Variant(int16_t(50)), Variant(50), true},
        {Variant(50), Variant(50.0f), true},
        {Variant(true), Variant(-1), true},
        {Variant::fromColor(0x8000000F), Variant(-2147483633), true},
        {Variant::fromColor(0xC8C8), Variant(0xC8C8), true},
        {Variant(0.5f), Variant(0.5), true},
        {Variant(0.1f), Variant(0.1), false},  // a single is not the double it came from
        {Variant("50"), Variant(50), false},   // text is text
        {Variant("a"), Variant("a"), true},
        {Variant("a"), Variant("A"), false},
        {Variant(), Variant(), true},
        {Variant(), Variant(0), false},
    };
    // On a mismatch the two values' texts are printed, so the failing pair can be read off the
    // output.
    for (const auto& c : cases)
        EXPECT_EQ(c.a.sameValue(c.b), c.same) << c.a.toString().toStdString() << " / " << c.b.toString().toStdString();
}

}  // namespace
