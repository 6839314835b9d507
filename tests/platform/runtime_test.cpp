/*
 * Tests for the runtime's number and text helpers. Rounded and its 16- and 8-bit forms round half
 * to even and throw RuntimeError when the result leaves the target width or the input is NaN. Val
 * reads only the leading number of a text, while IsNumeric and HasNumberForm need the whole text,
 * outer blanks aside, to be a number. Trim, NumberText and ToSingle are checked on single values.
 * The tests share no state.
 */
#include "platform/runtime.h"

#include <gtest/gtest.h>

using namespace zib;

TEST(Rounding, HalfToEvenIntoTheTargetWidth)
{
    const struct {
        double in;
        // Only exact halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -0.5 gives 0.
        // 76.725 and 59.94 are not halves, so they round to the nearest whole number.
        int32_t out;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {3052.5, 3052}, {76.725, 77}, {59.94, 60}, {-0.5, 0}, {1.4999, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(Rounded(c.in), c.out) << c.in;
    // 32767.4 rounds down to 32767, the largest 16-bit value, so it still fits.
    EXPECT_EQ(Rounded16(32767.4), 32767);
    EXPECT_THROW(Rounded16(32767.5), RuntimeError); // rounds to 32768
    // The tie 2147483647.5 goes to the even 2147483648, one past INT32_MAX, so it throws.
    EXPECT_THROW(Rounded(2147483647.5), RuntimeError);
    // -2147483648.4 rounds to INT32_MIN itself, the lowest value still in range.
    EXPECT_EQ(Rounded(-2147483648.4), INT32_MIN);
    EXPECT_THROW(Rounded(std::nan("")), RuntimeError);
    // -1 lies outside the range Rounded8 accepts.
    EXPECT_THROW(Rounded8(-1), RuntimeError);
}

TEST(Numbers, LeadingNumberAndNumberCheck)
{
    // Val stops at the first character that cannot continue a number. "12abc" reads 12 and "1 2"
    // reads 1, yet neither is numeric. In "1e" the exponent has no digits, so Val gives 1 and the
    // form is rejected.
    const struct {
        const char* text;
        double val;
        bool numeric;
    } cases[] = {
        {"", 0, false},        {"   ", 0, false},     {"abc", 0, false},   {"12abc", 12, false},
        {" 12 ", 12, true},    {"-3.5", -3.5, true},  {"+7", 7, true},     {"1e3", 1000, true},
        {"2.5E-1", 0.25, true}, {".5", 0.5, true},    {"5.", 5, true},     {"1e", 1, false},
        {"?...", 0, false},    {"1 2", 1, false},     {"-", 0, false},     {"12.5", 12.5, true},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Val(QString::fromLatin1(c.text)), c.val) << c.text;
        EXPECT_EQ(IsNumeric(QString::fromLatin1(c.text)), c.numeric) << c.text;
        // HasNumberForm agrees with IsNumeric on every row of the table. They differ only on
        // overflow, below.
        EXPECT_EQ(HasNumberForm(QString::fromLatin1(c.text)), c.numeric) << c.text;
    }
    EXPECT_THROW(ToDouble(QStringLiteral("x1")), RuntimeError);
    // 1e400 is past the double range. IsNumeric rejects it, HasNumberForm accepts its shape, and
    // Val throws instead of giving infinity.
    EXPECT_FALSE(IsNumeric(QStringLiteral("1e400")));
    // A number too large for a double still has the form of one.
    EXPECT_TRUE(HasNumberForm(QStringLiteral(" -1e400 ")));
    EXPECT_FALSE(HasNumberForm(QStringLiteral("1e400x")));
    EXPECT_THROW(Val(QStringLiteral("1e400")), RuntimeError);
    EXPECT_EQ(Val(QStringLiteral("1e-400")), 0.0); // underflow reads as 0
}

TEST(Text, TrimAndStepTexts)
{
    EXPECT_EQ(Trim(QStringLiteral("  a b  ")), QStringLiteral("a b"));
    EXPECT_EQ(Trim(QStringLiteral("\ta\t")), QStringLiteral("\ta\t")); // only blanks are trimmed
    // Small values come back in plain decimal form, with no trailing zeros.
    EXPECT_EQ(NumberText(0.004), QStringLiteral("0.004"));
    EXPECT_EQ(NumberText(1), QStringLiteral("1"));
    EXPECT_EQ(NumberText(0.01), QStringLiteral("0.01"));
    // ToSingle narrows to float precision, so 0.1 comes back as the float nearest 0.1 widened
    // again, not as the double 0.1.
    EXPECT_EQ(ToSingle(0.1), static_cast<double>(0.1f));
}
