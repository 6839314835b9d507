#pragma once
// Number and text rules of the program. Every figure the program computes
// (layouts, plotted points, stored records) depends on these, so they live in
// one place and everything uses them.

#include <QString>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace zib {

// A run-time failure: overflow, a bad conversion, a file that cannot be
// opened, read or written. Handlers that trap failures catch this type at the
// point their rules name; primitives and stroke routines never catch.
class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(const std::string& what) : std::runtime_error(what) {}
};

// Round half to even into a 32-bit or 16-bit integer; a value outside the
// target's range (or not a number) is a run-time failure.
int32_t Rounded(double value);
int16_t Rounded16(double value);
uint8_t Rounded8(double value);

// Reads the leading number of a text: blanks are skipped, then an optional
// sign, digits, a fraction and an exponent are taken as far as they go.
// "" and "abc" read 0, "12abc" reads 12, " -3.5e1x" reads -35; a number
// beyond the double range ("1e400") is a run-time failure.
double Val(const QString& text);

// True when the whole text (surrounding blanks allowed) is a number: an
// optional sign, digits with an optional fraction, an optional exponent.
// An empty or blank text is not a number, nor is one beyond the double range.
bool IsNumeric(const QString& text);

// True when the whole text has the form of a number, whatever its size:
// "1e400" has it (and is no number IsNumeric takes), "1e400x" has not.
bool HasNumberForm(const QString& text);

// Converts a text that passed IsNumeric to a double; a text that does not
// pass is a run-time failure.
double ToDouble(const QString& text);

// Rounds a double to the nearest single-precision value (plotted points are
// placed at such positions).
inline double ToSingle(double value) { return static_cast<double>(static_cast<float>(value)); }

// Removes leading and trailing blanks (spaces only, as the old runtime did).
QString Trim(const QString& text);

// The shortest decimal text of a double with a decimal point, whatever the
// locale: 0.004, 1, 0.01.
QString NumberText(double value);

// A double as the program shows a computed number: up to 15 significant
// digits, an exponent from 1E+15 and below 1E-04 ("1E+20", "1E-05"), and
// "0" for a negative zero.
QString DoubleText(double value);

} // namespace zib
