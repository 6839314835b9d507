#pragma once
// The numbers board's arithmetic, apart from its window: which texts the
// whole-number box draws, the text of a multiplication table and the
// result of an exercise row.

#include <QChar>
#include <QString>
#include <cstdint>
#include <optional>

namespace zib {

// A whole number the board draws digit by digit: one to four decimal
// digits and nothing else.
bool MatIsWholeNumber(const QString& text);

// The tile that draws a digit of a whole number: 1..9 for '1'..'9', 10
// (the tile of the 0) for '0'.
int16_t MatNumberDigitTile(QChar digit);

// The multiplication table of the leading number of `text` (0 when there is
// none): twenty lines "n X i = i*n", each ended by CR LF. Nothing when a
// number does not fit a double.
std::optional<QString> MatTableText(const QString& text);

// The operator of an exercise row, by the Index of its picture.
enum MatOperator : int16_t { MatAdd = 11, MatSubtract = 12, MatMultiply = 13, MatDivide = 14, MatPercent = 15 };

// What the board shows after an exercise: the operand box to mark red (16
// the first, 18 the second, 0 none), a message ("Enter Number",
// "Infinity" or none) and the result text (empty when nothing could be
// computed: an operand that is not a number, 0 / 0, a result beyond a double).
struct MatExercise {
    int16_t RedBox = 0;
    QString Message;
    QString Result;
};

// a + b, a - b, a x b, a / b or a per cent of b for the operand texts.
MatExercise MatExerciseResult(int16_t op, const QString& first, const QString& second);

} // namespace zib
