/*
 * Computes the numbers board's arithmetic apart from its window: whether a text is a whole number
 * of one to four ASCII digits, the tile for each digit, a twenty-line multiplication table and an
 * exercise row's result. The functions share no state, and the board checks a text with
 * MatIsWholeNumber before mapping its characters with MatNumberDigitTile.
 */
#include "numbers/maths.h"

#include "platform/runtime.h"

#include <cmath>

namespace zib {

bool MatIsWholeNumber(const QString& text)
{
    // An empty text is not a number, and the limit of four characters caps a number at 9999.
    if (text.isEmpty() || text.size() > 4)
        return false;
    // Only '0'..'9' pass, so a sign, a space or a point fails: "12.5" is rejected.
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

int16_t MatNumberDigitTile(QChar digit)
{
    const int16_t d = static_cast<int16_t>(digit.unicode() - u'0');
    // '7' gives 7, and '0' gives 0, which is moved to 10, the tile of the 0.
    return d == 0 ? 10 : d;
}

std::optional<QString> MatTableText(const QString& text)
{
    try {
        const double n = Val(text);
        QString s;
        for (int i = 1; i <= 20; ++i) {
            const double product = i * n;
            // One product that does not fit a double discards the whole table rather than leaving
            // part of it.
            if (!std::isfinite(product))
                return std::nullopt;
            s = Trim(s) + DoubleText(n) + QStringLiteral(" X ") + QString::number(i) + QStringLiteral(" = ")
                + Trim(DoubleText(product)) + QStringLiteral("\r\n");
        }
        return Trim(s);
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

MatExercise MatExerciseResult(int16_t op, const QString& first, const QString& second)
{
    MatExercise r;
    // The first operand is checked before the second, so when both are bad only box 16 is marked
    // red.
    if (!IsNumeric(first)) {
        r.RedBox = 16;
        r.Message = QStringLiteral("Enter Number");
        return r;
    }
    const double a = ToDouble(first);
    if (!IsNumeric(second)) {
        r.RedBox = 18;
        r.Message = QStringLiteral("Enter Number");
        return r;
    }
    const double b = ToDouble(second);
    double v = 0;
    switch (op) {
    case MatAdd: v = a + b; break;
    case MatSubtract: v = a - b; break;
    case MatMultiply: v = a * b; break;
    case MatDivide:
        // Only a nonzero number over zero reports Infinity; 0 / 0 goes on to the division and
        // yields no result.
        if (a != 0 && b == 0) {
            r.Message = QStringLiteral("Infinity");
            return r;
        }
        v = a / b;
        break;
    // Take a = 20 and b = 50: 20 × 0.01 × 50 = 10.
    case MatPercent: v = a * 0.01 * b; break;
    // An op outside 11..15 returns no red box, no message and no result.
    default: return r;
    }
    // 0 / 0 and a result beyond a double show nothing.
    if (!std::isfinite(v))
        return r;
    r.Result = DoubleText(v);
    return r;
}

} // namespace zib
