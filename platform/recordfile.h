#pragma once
// Fixed-record random-access files: records of one length, record n at byte
// (n - 1) x length, a record beyond the end reads as zero bytes. Fields are
// packed little-endian with no padding; texts are fixed-width Windows-1252,
// blank-padded and cut to width on write, trimmed on read.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <memory>

namespace zib {

// Windows-1252 conversions (one byte per character; a character the code page
// cannot hold is written as "?").
QByteArray ToCp1252(const QString& text);
QString FromCp1252(const QByteArray& bytes);
// True when the code page has a byte for the character (a code point).
bool Cp1252Holds(char32_t c);

// A record's bytes, with typed access at byte offsets.
class RecordBuffer {
public:
    explicit RecordBuffer(int length = 0) : m_bytes(length, '\0') {}
    explicit RecordBuffer(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    int Length() const { return static_cast<int>(m_bytes.size()); }
    const QByteArray& Bytes() const { return m_bytes; }
    QByteArray& Bytes() { return m_bytes; }

    int32_t Int32(int offset) const;
    int16_t Int16(int offset) const;
    double Double(int offset) const;
    // The field's text as stored (with its padding): FromCp1252 of the bytes.
    QString RawText(int offset, int width) const;
    // The field's text with blanks trimmed at both ends.
    QString Text(int offset, int width) const;

    void SetInt32(int offset, int32_t value);
    void SetInt16(int offset, int16_t value);
    void SetDouble(int offset, double value);
    // Cut to width or padded with blanks.
    void SetText(int offset, int width, const QString& text);

private:
    void check(int offset, int width) const;
    QByteArray m_bytes;
};

// Why a write to (or a resize of) a file failed, in words a user can act
// on: a full disk says so, whatever the system's words for it.
QString WriteFault(const QFileDevice& file);

// One open random-access file. Every operation throws RuntimeError on a
// failure; the file closes when the object goes.
class RecordFile {
public:
    enum Access { ReadWrite, ReadOnly };
    // Opens the file at a program path such as "C:\zibora\dba\errrepv0.dat"
    // or a native path; for reading and writing, a missing file is created.
    RecordFile(const QString& path, int recordLength, Access access = ReadWrite);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    int RecordLength() const { return m_length; }
    // Number of whole or partial records the file holds.
    int64_t RecordsInFile() const;
    int64_t SizeBytes() const { return m_file.size(); }

    RecordBuffer Read(int64_t recordNumber);
    void Write(int64_t recordNumber, const RecordBuffer& record);
    void Close();

private:
    qint64 offsetOf(int64_t recordNumber) const;
    [[noreturn]] void writeFailed() const;
    QString m_path;
    QFile m_file;
    int m_length;
};

} // namespace zib
