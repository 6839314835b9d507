// The numbers board's arithmetic: exercise results, the multiplication
// table's text and the texts the whole-number box draws.

#include "numbers/maths.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace zib;

// red names the operand box flagged for text that is not a number: 16 for the first operand and 18
// for the second, with the first checked first. An empty message or result means none is given.
TEST(Maths, ExerciseResults)
{
    const struct {
        int16_t op;
        const char *a, *b;
        int16_t red;
        const char *message, *result;
    } cases[] = {
        {MatAdd, "abc", "5", 16, "Enter Number", ""},
        {MatAdd, "5", "x", 18, "Enter Number", ""},
        {MatSubtract, "", "5", 16, "Enter Number", ""},
        {MatAdd, "2", "3", 0, "", "5"},
        {MatAdd, " 1e3 ", "-0.5", 0, "", "999.5"},
        {MatSubtract, "2", "7", 0, "", "-5"},
        {MatMultiply, "2.5", "4", 0, "", "10"},
        {MatMultiply, "0", "-5", 0, "", "0"},
        {MatMultiply, "1e200", "1e200", 0, "", ""},
        {MatMultiply, "1e10", "1e10", 0, "", "1E+20"},
        {MatDivide, "7", "0", 0, "Infinity", ""},
        {MatDivide, "0", "7", 0, "", "0"},
        {MatDivide, "0", "-7", 0, "", "0"},
        {MatDivide, "0", "0", 0, "", ""},
        {MatDivide, "1", "3", 0, "", "0.333333333333333"},
        {MatDivide, "1", "1e-310", 0, "", ""},
        {MatPercent, "50", "200", 0, "", "100"},
        {MatPercent, "12.5", "8", 0, "", "1"},
        {0, "1", "2", 0, "", ""},
    };
    // The cases fix several rules. Spaces around a number are accepted. Overflow (1e200 × 1e200),
    // 1 / 1e-310 and 0 / 0 give neither message nor result, and only a non-zero number over 0 says
    // Infinity. Percentage is a × b / 100, e.g. 12.5 × 8 / 100 = 1, and op 0 gives nothing.
    for (const auto& c : cases) {
        const MatExercise r = MatExerciseResult(c.op, QString::fromLatin1(c.a), QString::fromLatin1(c.b));
        const QString what = QStringLiteral("%1 %2 %3").arg(c.a).arg(c.op).arg(c.b);
        EXPECT_EQ(r.RedBox, c.red) << what.toStdString();
        EXPECT_EQ(r.Message, QString::fromLatin1(c.message)) << what.toStdString();
        EXPECT_EQ(r.Result, QString::fromLatin1(c.result)) << what.toStdString();
    }
}

// Each line reads "n X i = product" and ends with CRLF, twenty in all. Text that is not a number
// reads as 0, "-0" is written as 0, and "12abc" takes its leading 12.
TEST(Maths, MultiplicationTables)
{
    const struct {
        const char *number, *first, *last;
    } cases[] = {
        {"7", "7 X 1 = 7", "7 X 20 = 140"},
        {"2.5", "2.5 X 1 = 2.5", "2.5 X 20 = 50"},
        {"abc", "0 X 1 = 0", "0 X 20 = 0"},
        {"-0", "0 X 1 = 0", "0 X 20 = 0"},
        {"12abc", "12 X 1 = 12", "12 X 20 = 240"},
    };
    for (const auto& c : cases) {
        const auto text = MatTableText(QString::fromLatin1(c.number));
        ASSERT_TRUE(text) << c.number;
        ASSERT_TRUE(text->endsWith(QStringLiteral("\r\n"))) << c.number;
        // chopped(2) drops the final CRLF, so the split yields exactly twenty lines rather than an
        // empty twenty-first.
        const QStringList lines = text->chopped(2).split(QStringLiteral("\r\n"));
        ASSERT_EQ(lines.size(), 20) << c.number;
        EXPECT_EQ(lines.front(), QString::fromLatin1(c.first));
        EXPECT_EQ(lines.back(), QString::fromLatin1(c.last));
    }
    // The whole table of 7, line by line.
    QString seven;
    for (int i = 1; i <= 20; ++i)
        seven += QStringLiteral("7 X %1 = %2\r\n").arg(i).arg(7 * i);
    EXPECT_EQ(MatTableText(QStringLiteral("7")), seven);
    // A number beyond a double, or one whose products are, writes nothing.
    EXPECT_FALSE(MatTableText(QStringLiteral("1e400")));
    // 1e308 is itself a double, but 1e308 × 2 already exceeds the largest double (about 1.8e308),
    // so no table is written.
    EXPECT_FALSE(MatTableText(QStringLiteral("1e308")));
}

// Only one to four plain digits count, with no sign, point, exponent or surrounding spaces. So
// "10000" (five digits) and " 15" are refused, while "0" and "9999" pass.
TEST(Maths, WholeNumbers)
{
    const struct {
        const char* text;
        bool drawn;
    } cases[] = {{"7", true},     {"30", true},  {"1000", true}, {"0", true},  {"9999", true},
                 {"", false},     {"10000", false}, {"1e10", false}, {"-5", false}, {"1.5", false},
                 {" 15", false},  {"15 ", false}, {"abc", false}};
    for (const auto& c : cases)
        EXPECT_EQ(MatIsWholeNumber(QString::fromLatin1(c.text)), c.drawn) << '"' << c.text << '"';
    // Digit characters map to tile indices, and '0' maps to tile 10 since tiles start at 1.
    EXPECT_EQ(MatNumberDigitTile(u'1'), 1);
    EXPECT_EQ(MatNumberDigitTile(u'9'), 9);
    EXPECT_EQ(MatNumberDigitTile(u'0'), 10);
}
