// Drive letters and fixed-record files.

#include "platform/drives.h"
#include "platform/recordfile.h"
#include "platform/runtime.h"
#include "tests/common/testenv.h"

#include <QDir>
#include <QFile>

using namespace zib;

namespace {
class Files : public zibtest::Clean {};
} // namespace

TEST_F(Files, DriveLettersMapToFoldersUnderTheRoot)
{
    const QString root = zibtest::DriveRoot();
    QDir().mkpath(root + "/E");
    const struct {
        const char* path;
        QString native;
    } cases[] = {
        {"C:\\zibora\\dba\\zibstu1.dat", root + "/C/zibora/dba/zibstu1.dat"},
        {"c:/zibora/x.dat", root + "/C/zibora/x.dat"},
        {"E:\\zibora\\aud\\engc\\eng-a.wma", root + "/E/zibora/aud/engc/eng-a.wma"},
        {"\\zibora\\a.jpg", root + "/C/zibora/a.jpg"},        // the current drive
        {"zibora\\a.jpg", root + "/C/zibora/a.jpg"},          // the current folder C:\ .
        {"C:\\zibora\\..\\school.jpg", root + "/C/school.jpg"},
        {"C:\\..\\outside", QString()},                       // never leaves the drive
        {"D:\\zibora\\a.jpg", QString()},                     // not ready
        {"1:\\x", QString()},
        {"/home/teacher/logo.png", "/home/teacher/logo.png"}, // a native path passes through
        {"", QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Drives::ToNative(QString::fromLatin1(c.path)), c.native) << c.path;
    EXPECT_TRUE(Drives::IsReady(u'c'));

    // Names are found whatever their case; a missing name keeps its own.
    QDir().mkpath(root + "/C/ZIBORA/Aud");
    QFile clip(root + "/C/ZIBORA/Aud/ENG-A.WMA");
    ASSERT_TRUE(clip.open(QIODevice::WriteOnly));
    EXPECT_EQ(Drives::ToNative("C:\\zibora\\aud\\eng-a.wma"), root + "/C/ZIBORA/Aud/ENG-A.WMA");
    EXPECT_EQ(Drives::ToNative("C:\\zibora\\aud\\new\\x.dat"), root + "/C/ZIBORA/Aud/new/x.dat");
    EXPECT_FALSE(Drives::IsReady(u'A'));
}

TEST_F(Files, RecordsAreReadAndWrittenByNumber)
{
    QDir().mkpath(zibtest::Native("C:\\data"));
    const QString path = QStringLiteral("C:\\data\\t.dat");
    {
        RecordFile f(path, 8);
        EXPECT_EQ(f.RecordsInFile(), 0);
        EXPECT_EQ(f.Read(3).Bytes(), QByteArray(8, '\0')); // beyond the end: zeros
        RecordBuffer r(8);
        r.SetInt32(0, -2);
        r.SetInt16(4, 0x1234);
        r.SetText(6, 2, QStringLiteral("abc"));
        f.Write(3, r); // records 1 and 2 are zero-filled
        EXPECT_EQ(f.RecordsInFile(), 3);
        EXPECT_THROW(f.Read(0), RuntimeError);
        EXPECT_THROW(f.Write(1, RecordBuffer(7)), RuntimeError);
    }
    QFile raw(zibtest::Native(path));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_EQ(raw.readAll(), QByteArray(16, '\0') + QByteArray::fromHex("feffffff34126162"));

    // A file that ends inside a record reads the rest as zeros.
    raw.close();
    ASSERT_TRUE(raw.open(QIODevice::WriteOnly | QIODevice::Truncate));
    raw.write("\x01\x02\x03", 3);
    raw.close();
    RecordFile f(path, 8);
    EXPECT_EQ(f.Read(1).Bytes(), QByteArray::fromHex("0102030000000000"));
    EXPECT_THROW(RecordFile(QStringLiteral("Q:\\none.dat"), 8), RuntimeError);
}

TEST_F(Files, AFailedWriteSaysWhy)
{
    // A device that is always full: the system refuses the write for want
    // of space.
    QFile full(QStringLiteral("/dev/full"));
    ASSERT_TRUE(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    ASSERT_EQ(full.write(QByteArray(600, 'x')), -1);
    EXPECT_EQ(WriteFault(full), QStringLiteral("the disk is full"));

    // A record write cut short (here by a limit of 100 bytes on the files this
    // process writes, as a disk that fills part-way through) says why the rest
    // could not be written, not "Unknown error".
    QDir().mkpath(zibtest::Native("C:\\data"));
    RecordFile f(QStringLiteral("C:\\data\\t.dat"), 600);
    QString why;
    try {
        zibtest::FileSizeLimit disk(100);
        f.Write(1, RecordBuffer(600));
    } catch (const RuntimeError& e) {
        why = QString::fromStdString(e.what());
    }
    EXPECT_EQ(why, QStringLiteral("Cannot write C:\\data\\t.dat: File too large"));
}

TEST_F(Files, TextFieldsAreWindows1252BlankPaddedAndCut)
{
    RecordBuffer r(12);
    r.SetText(0, 6, QStringLiteral("€é"));
    EXPECT_EQ(r.Bytes().left(6), QByteArray("\x80\xe9    ", 6));
    EXPECT_EQ(r.Text(0, 6), QStringLiteral("€é"));
    r.SetText(6, 6, QStringLiteral("  abcdefgh"));
    EXPECT_EQ(r.Bytes().mid(6), QByteArray("  abcd"));
    EXPECT_EQ(r.Text(6, 6), QStringLiteral("abcd"));
    r.SetText(0, 6, QStringLiteral("अ")); // not in the code page
    EXPECT_EQ(r.Bytes().left(1), QByteArray("?"));
    r.SetDouble(0, 12.5);
    EXPECT_EQ(r.Double(0), 12.5);
    EXPECT_THROW(r.Int32(10), RuntimeError);
    EXPECT_EQ(FromCp1252(ToCp1252(QStringLiteral("Ž™…"))), QStringLiteral("Ž™…"));
}

TEST_F(Files, TheCodePageHoldsExactlyTheCharactersThatComeBackFromARecord)
{
    for (char32_t c = 0; c < 0x10000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const QString one = QString(QChar(char16_t(c)));
        EXPECT_EQ(Cp1252Holds(c), FromCp1252(ToCp1252(one)) == one) << std::hex << unsigned(c);
    }
    EXPECT_TRUE(Cp1252Holds(U'\u20ac'));       // euro sign, byte 0x80
    EXPECT_TRUE(Cp1252Holds(U'\u0081'));       // an undefined byte reads back as itself
    EXPECT_FALSE(Cp1252Holds(U'\u0906'));      // Devanagari
    EXPECT_FALSE(Cp1252Holds(U'\U0001F600')); // beyond the 16-bit range
}
