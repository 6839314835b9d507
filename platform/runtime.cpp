#include "platform/runtime.h"

#include <cmath>
#include <limits>
#include <utility>

namespace zib {

namespace {

template <typename T>
T roundInto(double value, const char* what)
{
    if (!std::isfinite(value))
        throw RuntimeError(std::string("Overflow: ") + what);
    const double r = std::nearbyint(value); // the default rounding mode is half to even
    if (r < static_cast<double>(std::numeric_limits<T>::min())
        || r > static_cast<double>(std::numeric_limits<T>::max()))
        throw RuntimeError(std::string("Overflow: ") + what);
    return static_cast<T>(r);
}

// Scans a number at the start of s (from position i); returns the length of
// the longest prefix that forms a number, or 0 when there is none.
qsizetype scanNumber(const QString& s, qsizetype i)
{
    const qsizetype start = i;
    const qsizetype n = s.size();
    if (i < n && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) { ++i; ++digits; }
    if (i < n && s[i] == u'.') {
        ++i;
        while (i < n && s[i].isDigit() && s[i].unicode() < 128) { ++i; ++digits; }
    }
    if (digits == 0)
        return 0;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (s[j] == u'+' || s[j] == u'-'))
            ++j;
        qsizetype expDigits = 0;
        while (j < n && s[j].isDigit() && s[j].unicode() < 128) { ++j; ++expDigits; }
        if (expDigits > 0)
            i = j;
    }
    return i - start;
}

qsizetype skipBlanks(const QString& s, qsizetype i)
{
    while (i < s.size() && (s[i] == u' ' || s[i] == u'\t'))
        ++i;
    return i;
}

} // namespace

int32_t Rounded(double value) { return roundInto<int32_t>(value, "32-bit"); }
int16_t Rounded16(double value) { return roundInto<int16_t>(value, "16-bit"); }
uint8_t Rounded8(double value) { return roundInto<uint8_t>(value, "8-bit"); }

double Val(const QString& text)
{
    const qsizetype i = skipBlanks(text, 0);
    const qsizetype len = scanNumber(text, i);
    if (len == 0)
        return 0.0;
    // QString's conversion is locale-independent; it gives an infinity for a
    // number too large and 0 for one too small (both with ok false).
    const double v = text.mid(i, len).toDouble();
    if (!std::isfinite(v))
        throw RuntimeError("Overflow: " + text.toStdString());
    return v;
}

namespace {

// The number a whole text holds (surrounding blanks allowed): its position
// and length, or a length of 0 when the text is not of that form.
std::pair<qsizetype, qsizetype> wholeNumber(const QString& text)
{
    const qsizetype i = skipBlanks(text, 0);
    const qsizetype len = scanNumber(text, i);
    if (len == 0 || skipBlanks(text, i + len) != text.size())
        return {i, 0};
    return {i, len};
}

} // namespace

bool HasNumberForm(const QString& text) { return wholeNumber(text).second > 0; }

bool IsNumeric(const QString& text)
{
    const auto [i, len] = wholeNumber(text);
    if (len == 0)
        return false;
    // A number beyond the double range cannot be converted.
    return std::isfinite(text.mid(i, len).toDouble());
}

double ToDouble(const QString& text)
{
    if (!IsNumeric(text))
        throw RuntimeError("Type mismatch: \"" + text.toStdString() + "\" is not a number");
    return Val(text);
}

QString Trim(const QString& text)
{
    qsizetype a = 0;
    qsizetype b = text.size();
    while (a < b && text[a] == u' ')
        ++a;
    while (b > a && text[b - 1] == u' ')
        --b;
    return text.mid(a, b - a);
}

QString NumberText(double value)
{
    return QString::number(value, 'g', 15);
}

QString DoubleText(double value)
{
    // The conversion writes a negative zero as "0".
    return QString::number(value, 'g', 15).replace(u'e', u'E');
}

} // namespace zib
