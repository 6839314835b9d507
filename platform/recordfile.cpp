#include "platform/recordfile.h"

#include "platform/drives.h"
#include "platform/runtime.h"

#include <QtEndian>
#include <cstring>

namespace zib {

namespace {
// Windows-1252 bytes 0x80..0x9F; 0 marks the five bytes the code page leaves
// undefined (they read as the C1 control of the same number).
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The Windows-1252 byte of a character, or -1 when the code page has none.
int cp1252Byte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == c || (kHigh[i] == 0 && c == char32_t(0x80 + i)))
            return 0x80 + i;
    }
    return -1;
}
} // namespace

bool Cp1252Holds(char32_t c) { return cp1252Byte(c) >= 0; }

QByteArray ToCp1252(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar qc : text) {
        const int byte = cp1252Byte(qc.unicode());
        out.append(byte < 0 ? '?' : static_cast<char>(byte));
    }
    return out;
}

QString FromCp1252(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b >= 0x80 && b < 0xA0)
            out.append(QChar(kHigh[b - 0x80] ? kHigh[b - 0x80] : char16_t(b)));
        else
            out.append(QChar(char16_t(b)));
    }
    return out;
}

void RecordBuffer::check(int offset, int width) const
{
    if (offset < 0 || width < 0 || offset + width > m_bytes.size())
        throw RuntimeError("Record field outside the record");
}

int32_t RecordBuffer::Int32(int offset) const
{
    check(offset, 4);
    return qFromLittleEndian<qint32>(m_bytes.constData() + offset);
}

int16_t RecordBuffer::Int16(int offset) const
{
    check(offset, 2);
    return qFromLittleEndian<qint16>(m_bytes.constData() + offset);
}

double RecordBuffer::Double(int offset) const
{
    check(offset, 8);
    const quint64 bits = qFromLittleEndian<quint64>(m_bytes.constData() + offset);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

QString RecordBuffer::RawText(int offset, int width) const
{
    check(offset, width);
    return FromCp1252(m_bytes.mid(offset, width));
}

QString RecordBuffer::Text(int offset, int width) const { return Trim(RawText(offset, width)); }

void RecordBuffer::SetInt32(int offset, int32_t value)
{
    check(offset, 4);
    qToLittleEndian<qint32>(value, m_bytes.data() + offset);
}

void RecordBuffer::SetInt16(int offset, int16_t value)
{
    check(offset, 2);
    qToLittleEndian<qint16>(value, m_bytes.data() + offset);
}

void RecordBuffer::SetDouble(int offset, double value)
{
    check(offset, 8);
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian<quint64>(bits, m_bytes.data() + offset);
}

void RecordBuffer::SetText(int offset, int width, const QString& text)
{
    check(offset, width);
    QByteArray bytes = ToCp1252(text).left(width);
    bytes.append(QByteArray(width - bytes.size(), ' '));
    std::memcpy(m_bytes.data() + offset, bytes.constData(), width);
}

QString WriteFault(const QFileDevice& file)
{
    // The file layer marks a write refused for want of space as a resource
    // error.
    if (file.error() == QFileDevice::ResourceError)
        return QStringLiteral("the disk is full");
    return file.errorString();
}

RecordFile::RecordFile(const QString& path, int recordLength, Access access) : m_path(path), m_length(recordLength)
{
    if (recordLength <= 0)
        throw RuntimeError("Bad record length");
    const QString native = Drives::ToNative(Trim(path));
    if (native.isEmpty())
        throw RuntimeError("Path not found: " + path.toStdString());
    m_file.setFileName(native);
    const bool existed = m_file.exists();
    // Unbuffered: a write that the disk cuts short is known at once, with
    // its reason.
    const auto mode = (access == ReadOnly ? QIODevice::ReadOnly : QIODevice::ReadWrite) | QIODevice::Unbuffered;
    if (!m_file.open(mode))
        throw RuntimeError((existed ? "Cannot open " : "Cannot create ") + path.toStdString() + ": "
                           + m_file.errorString().toStdString());
}

RecordFile::~RecordFile() { m_file.close(); }

void RecordFile::Close() { m_file.close(); }

int64_t RecordFile::RecordsInFile() const { return (m_file.size() + m_length - 1) / m_length; }

qint64 RecordFile::offsetOf(int64_t recordNumber) const
{
    if (recordNumber < 1 || recordNumber > (int64_t(1) << 31) - 1)
        throw RuntimeError("Bad record number");
    return (recordNumber - 1) * static_cast<qint64>(m_length);
}

RecordBuffer RecordFile::Read(int64_t recordNumber)
{
    if (!m_file.isOpen())
        throw RuntimeError("File not open");
    const qint64 at = offsetOf(recordNumber);
    RecordBuffer record(m_length);
    if (at < m_file.size()) {
        if (!m_file.seek(at))
            throw RuntimeError("Seek failed");
        const qint64 got = m_file.read(record.Bytes().data(), m_length);
        if (got < 0)
            throw RuntimeError("Read failed: " + m_file.errorString().toStdString());
        // Bytes past the end of the file read as zeros (already zero).
    }
    return record;
}

void RecordFile::Write(int64_t recordNumber, const RecordBuffer& record)
{
    if (!m_file.isOpen())
        throw RuntimeError("File not open");
    if (record.Length() != m_length)
        throw RuntimeError("Record length mismatch");
    const qint64 at = offsetOf(recordNumber);
    // Writing past the end fills the gap with zeros, as a sparse random file does.
    if (at > m_file.size() && !m_file.resize(at))
        writeFailed();
    if (!m_file.seek(at))
        writeFailed();
    // A write cut short is taken up again: the next attempt says why the
    // rest could not be written (a short write carries no reason).
    const char* data = record.Bytes().constData();
    qint64 left = m_length;
    while (left > 0) {
        const qint64 written = m_file.write(data, left);
        if (written <= 0)
            writeFailed();
        data += written;
        left -= written;
    }
}

void RecordFile::writeFailed() const
{
    throw RuntimeError("Cannot write " + m_path.toStdString() + ": " + WriteFault(m_file).toStdString());
}

} // namespace zib
