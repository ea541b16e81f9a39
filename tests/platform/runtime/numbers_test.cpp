/*
 * Checks the numeric conversions: half-to-even rounding, twips-to-pixel scaling, the range checks
 * in CInt and CLng that raise Overflow, and the text CStr gives for single, double and integer
 * values.
 */
#include "runtime/numbers.h"
#include "runtime/errors.h"

#include "test_support.h"

#include <gtest/gtest.h>

namespace {

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    const struct {
        double in, out;
    } cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {2.5001, 3}, {-0.4, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::roundHalfEven(c.in), c.out) << c.in;
}

TEST(Rounding, TwipsToPixelsRoundsHalfToEven) {
    // Fifteen twips make one pixel, as 15 → 1 and 2415 → 161 show. Fractional pixels then round
    // half to even.
    EXPECT_EQ(rt::twipsToPixels(15), 1);
    EXPECT_EQ(rt::twipsToPixels(22.5), 2);  // 1.5 px
    EXPECT_EQ(rt::twipsToPixels(37.5), 2);  // 2.5 px
    EXPECT_EQ(rt::twipsToPixels(2415), 161);
}

TEST(IntegerConversion, RoundsAndRaisesOverflowInsteadOfWrapping) {
    // CInt rounds half to even before checking the range -32768 to 32767. So 32767.4 fits, but
    // 32767.5 rounds to 32768 and raises error 6.
    EXPECT_EQ(rt::CInt(32767.4), 32767);
    EXPECT_EQ(rt::CInt(-32768), -32768);
    EXPECT_EQ(rt::CInt(2.5), 2);
    EXPECT_EQ(rt::CLng(2147483647.0), 2147483647);
    for (double bad : {32767.5, -32768.6, 40000.0}) {
        try {
            rt::CInt(bad);
            ADD_FAILURE() << bad << " did not overflow";
        } catch (const rt::RuntimeError& e) {
            EXPECT_EQ(e.number(), 6);
            EXPECT_EQ(e.description(), "Overflow");
        }
    }
    // CLng checks the 32-bit range the same way.
    EXPECT_THROW(rt::CLng(2147483648.0), rt::RuntimeError);
    EXPECT_THROW(rt::CLng(-2147483649.0), rt::RuntimeError);
}

// Single keeps seven significant digits and Double fifteen. A value that needs more switches to
// exponent form with a signed exponent of at least two digits. For example, 12345678 as Single
// gives 1.234568E+07 and 1e15 as Double gives 1E+15, and negative zero prints as "0".
TEST(NumberText, SingleKeepsSevenDigitsDoubleFifteen) {
    const struct {
        float in;
        const char* out;
    } singles[] = {
        {0.1f, "0.1"},    {1.0f / 3, "0.3333333"}, {-2.5f, "-2.5"}, {100.0f, "100"}, {12345678.0f, "1.234568E+07"},
        {1e20f, "1E+20"}, {1.5e-5f, "1.5E-05"},    {0.0f, "0"},     {-0.0f, "0"},
    };
    for (const auto& c : singles) EXPECT_EQ(rt::CStr(c.in), c.out) << c.out;

    const struct {
        double in;
        const char* out;
    } doubles[] = {
        {0.1, "0.1"},      {1.0 / 3, "0.333333333333333"}, {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},   {-1234.5, "-1234.5"},           {2.5e-10, "2.5E-10"},
        {1e100, "1E+100"},
    };
    for (const auto& c : doubles) EXPECT_EQ(rt::CStr(c.in), c.out) << c.out;

    EXPECT_EQ(rt::CStr(-42), "-42");
}

}  // namespace
