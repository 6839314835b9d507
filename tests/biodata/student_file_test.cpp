// The student file, its record format and its operations.

#include "biodata/student_file.h"
#include "platform/runtime.h"
#include "tests/biodata/fixtures.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace zib;
using namespace biofix;

namespace {

// Inherits the fixed test clock (2026-03-07) and an empty fault hook from StudentClean.
class StudentFileTest : public StudentClean {};

} // namespace

TEST_F(StudentFileTest, EncodesTheDefaultRecordByteForByte)
{
    StudentRecord r;
    ASSERT_EQ(FillDefaultStudentRecord(r), 0);
    // The default record must match the fixture's independent byte layout, with its date taken
    // from the test clock.
    EXPECT_EQ(EncodeStudentRecord(r).Bytes(), Bytes(Default(kToday)));
    EXPECT_EQ(r.RecordId, 1);
    EXPECT_EQ(r.RecordCount, 1);
    EXPECT_EQ(r.EntryDay, 7);
    EXPECT_EQ(r.EntryMonth, 3);
    EXPECT_EQ(r.EntryYear, 2026);
}

TEST_F(StudentFileTest, DecodesEveryFieldAtItsOffset)
{
    // Record 3 of a three-record diary has item "Item 3", pocket 103, amount 33, balance 100+3-33
    // = 70 and month 1+3%12 = 4. Extreme values in the reserved fields check the sign handling and
    // offset of each width.
    Rec f = Diary(3)[2];
    f.longs8[0] = -1;
    f.longs8[7] = 0x12345678;
    f.longs5[4] = INT32_MIN;
    f.ints5[0] = -32768;
    f.price = -0.125;
    const StudentRecord r = DecodeStudentRecord(RecordBuffer(Bytes(f)));
    EXPECT_EQ(r.RecordId, 1);
    EXPECT_EQ(Trim(r.StudentName), QStringLiteral("Asha Rao"));
    EXPECT_EQ(r.StudentName.size(), 100); // stored padded, readers trim
    EXPECT_EQ(Trim(r.ClassName), QStringLiteral("UKG B"));
    EXPECT_EQ(Trim(r.IdCardPath), QStringLiteral("C:\\zibora\\idcard.jpg"));
    EXPECT_EQ(Trim(r.SchoolLogoPath), QStringLiteral("C:\\zibora\\school.jpg"));
    EXPECT_EQ(Trim(r.TeacherName), QStringLiteral("Mrs Mehta"));
    EXPECT_EQ(Trim(r.ItemName), QStringLiteral("Item 3"));
    EXPECT_EQ(r.PocketMoney, 103);
    EXPECT_EQ(r.Amount, 33);
    EXPECT_EQ(r.Balance, 70);
    EXPECT_EQ(r.EntryDay, 3);
    EXPECT_EQ(r.EntryMonth, 4);
    EXPECT_EQ(r.EntryYear, 2026);
    EXPECT_EQ(r.RecordCount, 3);
    EXPECT_EQ(r.PricePerItem, -0.125);
    EXPECT_EQ(r.TotalItems, 3);
    EXPECT_EQ(r.ReservedLongs8[0], -1);
    EXPECT_EQ(r.ReservedLongs8[2], 77);
    EXPECT_EQ(r.ReservedLongs8[7], 0x12345678);
    EXPECT_EQ(r.ReservedLongs5[4], INT32_MIN);
    EXPECT_EQ(r.ReservedIntegers5[0], -32768);
    EXPECT_EQ(r.ReservedIntegers5[4], -3);
    // And back to the same bytes.
    EXPECT_EQ(EncodeStudentRecord(r).Bytes(), Bytes(f));
}

// The 120 n's are cut to the 100-byte width and the 60-character path to 50. The six characters of
// the class name become six Windows-1252 bytes, followed by 94 blanks that fill its 100 bytes.
TEST_F(StudentFileTest, TextsAreWindows1252CutToWidthAndBlankPadded)
{
    StudentRecord r;
    FillDefaultStudentRecord(r);
    r.StudentName = QString(120, u'n');
    r.IdCardPath = QStringLiteral("C:\\") + QString(57, u'p'); // 60 characters
    r.ClassName = QStringLiteral("Caf\u00e9 \u20ac");                 // Café €
    const QByteArray b = EncodeStudentRecord(r).Bytes();
    EXPECT_EQ(b.mid(4, 100), QByteArray(100, 'n'));
    EXPECT_EQ(b.mid(204, 50), (QStringLiteral("C:\\") + QString(47, u'p')).toLatin1());
    EXPECT_EQ(b.mid(104, 6), QByteArray("Caf\xE9 \x80", 6));
    EXPECT_EQ(b.mid(110, 94), QByteArray(94, ' '));

    const StudentRecord back = DecodeStudentRecord(RecordBuffer(b));
    EXPECT_EQ(Trim(back.StudentName), QString(100, u'n'));
    // A trimmed length of 50 confirms that the stored path was cut, not wrapped.
    EXPECT_EQ(Trim(back.IdCardPath).size(), 50);
    EXPECT_EQ(Trim(back.ClassName), QStringLiteral("Caf\u00e9 \u20ac"));
}

TEST_F(StudentFileTest, MissingFileBecomesOneDefaultRecordDatedToday)
{
    ASSERT_FALSE(QFileInfo::exists(StudentNative()));
    ASSERT_TRUE(StudentFileNeedsDefault());
    StudentRecord r;
    // Creating the file writes exactly one 600-byte default record, after which the file no longer
    // needs a default.
    ASSERT_EQ(CreateDefaultStudentFile(r), 0);
    EXPECT_EQ(StudentBytes(), Bytes(Default(kToday)));
    EXPECT_FALSE(StudentFileNeedsDefault());
}

TEST_F(StudentFileTest, EveryOperationCreatesTheDataFolder)
{
    ASSERT_FALSE(QFileInfo(zibtest::Native(QStringLiteral("C:\\zibora"))).isDir());
    StudentRecord r;
    int32_t n = 1;
    // Reading record 1 on a fresh drive still returns 0. The open creates C:\zibora\dba and an
    // empty student file.
    EXPECT_EQ(ReadStudentRecord(n, r), 0);
    EXPECT_TRUE(QFileInfo(zibtest::Native(QStringLiteral("C:\\zibora\\dba"))).isDir());
    EXPECT_TRUE(QFileInfo::exists(StudentNative())); // created empty by the open
    EXPECT_EQ(StudentBytes().size(), 0);
    EXPECT_TRUE(StudentFileNeedsDefault());          // an empty file counts as missing
}

TEST_F(StudentFileTest, AllocationRaisesTheCountAtOnceAndModeZeroOnlyReads)
{
    const QByteArray before = FileOf(Diary(3));
    WriteStudent(before);

    StudentRecord r;
    int32_t n = 2;
    // Mode 0 leaves n as given and the file as it was, while still reporting the master's count of
    // 3.
    ASSERT_EQ(ReadMasterAndAllocate(n, 0, r), 0);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(r.RecordCount, 3);
    EXPECT_EQ(Trim(r.StudentName), QStringLiteral("Asha Rao"));
    EXPECT_EQ(StudentBytes(), before);

    // Mode 1 sets n to count+1 = 4 and writes that count into the master at once. The file stays
    // at 1800 bytes, since record 4 itself is not written yet.
    ASSERT_EQ(ReadMasterAndAllocate(n, 1, r), 0);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(r.RecordCount, 4);
    const QByteArray after = StudentBytes();
    ASSERT_EQ(after.size(), before.size()); // nothing else written yet
    Rec master = Diary(3)[0];
    master.count = 4;
    EXPECT_EQ(RecordOf(after, 1), Bytes(master));
    EXPECT_EQ(after.mid(600), before.mid(600));
}

TEST_F(StudentFileTest, ReadAndWriteByRecordNumber)
{
    WriteStudent(FileOf(Diary(2)));
    StudentRecord r;
    int32_t n = 2;
    ASSERT_EQ(ReadStudentRecord(n, r), 0);
    EXPECT_EQ(Trim(r.ItemName), QStringLiteral("Item 2"));

    r.ItemName = QStringLiteral("Crayons");
    r.TotalItems = 12;
    // Record n is written at offset (n-1)*600, so record 5 makes the file 3000 bytes, and records
    // 3 and 4 in between are zero bytes.
    n = 5; // past the end: the gap reads as zeros
    ASSERT_EQ(WriteStudentRecord(n, r), 0);
    const QByteArray file = StudentBytes();
    ASSERT_EQ(file.size(), 3000);
    EXPECT_EQ(file.mid(1200, 1200), QByteArray(1200, '\0'));
    Rec expect = Diary(2)[1];
    expect.item = "Crayons";
    expect.items = 12;
    EXPECT_EQ(RecordOf(file, 5), Bytes(expect));

    n = 4;
    // A zero record decodes its texts as 100 NUL characters and its count as 0, and reading past
    // the end gives the same zeros. Record 0 is refused with status 1.
    ASSERT_EQ(ReadStudentRecord(n, r), 0); // a zero record
    EXPECT_EQ(r.RecordCount, 0);
    EXPECT_EQ(r.ItemName, QString(100, QChar(u'\0')));
    n = 9; // beyond the end
    ASSERT_EQ(ReadStudentRecord(n, r), 0);
    EXPECT_EQ(r.TotalItems, 0);
    n = 0;
    EXPECT_EQ(ReadStudentRecord(n, r), 1);
}

TEST_F(StudentFileTest, WriteMasterWritesRecordOneOnly)
{
    WriteStudent(FileOf(Diary(3)));
    StudentRecord r;
    FillDefaultStudentRecord(r);
    // Only bytes 0 to 599 change; records 2 and 3 are untouched.
    ASSERT_EQ(WriteMasterRecord(r), 0);
    const QByteArray file = StudentBytes();
    EXPECT_EQ(RecordOf(file, 1), Bytes(Default(kToday)));
    EXPECT_EQ(file.mid(600), FileOf(Diary(3)).mid(600));
}

TEST_F(StudentFileTest, RemovingRecordTwoOfFourCompactsAndKeepsTheLength)
{
    const auto d = Diary(4);
    WriteStudent(FileOf(d));
    int32_t n = 2;
    ASSERT_EQ(RemoveStudentRecord(n), 0);
    Rec master = d[0];
    master.count = 3;
    // Records 3 and 4 move down to slots 2 and 3. Slot 4 keeps its old copy of record 4, so the
    // file stays 2400 bytes, and the master's count drops to 3.
    EXPECT_EQ(StudentBytes(), Bytes(master) + Bytes(d[2]) + Bytes(d[3]) + Bytes(d[3]));
}

TEST_F(StudentFileTest, RemovingTheLastRecordOnlyLowersTheCount)
{
    const auto d = Diary(4);
    WriteStudent(FileOf(d));
    int32_t n = 4;
    // When the last record in use is removed, nothing moves; only the master's count changes.
    ASSERT_EQ(RemoveStudentRecord(n), 0);
    Rec master = d[0];
    master.count = 3;
    EXPECT_EQ(StudentBytes(), Bytes(master) + Bytes(d[1]) + Bytes(d[2]) + Bytes(d[3]));
}

TEST_F(StudentFileTest, RemovalOfRecordOneOrOfARecordNotInUseChangesNothing)
{
    const QByteArray before = FileOf(Diary(4));
    WriteStudent(before);
    // 1 is the master, 0 and -1 are below range, and 5 and 1000 are past the count of 4. Each
    // returns 1 with the file unchanged.
    for (int32_t n : {1, 0, -1, 5, 1000}) {
        int32_t m = n;
        EXPECT_EQ(RemoveStudentRecord(m), 1) << n;
        EXPECT_EQ(StudentBytes(), before) << n;
    }
}

TEST_F(StudentFileTest, RecordsInUseOfADamagedCount)
{
    // The count is clamped to at least 1 and, when the file holds any records, to at most that
    // number. For example, 99 with 3 held gives 3, and 5 with none held gives 1. A large holding
    // such as 2^40 lets INT32_MAX through unchanged.
    EXPECT_EQ(RecordsInUse(3, 4), 3);
    EXPECT_EQ(RecordsInUse(0, 4), 1);
    EXPECT_EQ(RecordsInUse(-7, 4), 1);
    EXPECT_EQ(RecordsInUse(INT32_MIN, 4), 1);
    EXPECT_EQ(RecordsInUse(99, 3), 3);
    EXPECT_EQ(RecordsInUse(INT32_MAX, 2), 2);
    EXPECT_EQ(RecordsInUse(5, 0), 1);
    EXPECT_EQ(RecordsInUse(INT32_MAX, int64_t(1) << 40), INT32_MAX);
}

TEST_F(StudentFileTest, DamagedCountsNeverReachPastTheFile)
{
    auto d = Diary(3);
    d[0].count = 1000000;
    WriteStudent(FileOf(d));
    StudentRecord r;
    int32_t n = 0;
    // A count of 1000000 in a 1800-byte file reads as the 3 records held. Allocation then hands
    // out 4 and writes 4 into the master, without growing the file.
    ASSERT_EQ(ReadMasterAndAllocate(n, 0, r), 0);
    EXPECT_EQ(r.RecordCount, 3);
    ASSERT_EQ(ReadMasterAndAllocate(n, 1, r), 0);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(get32(StudentBytes(), 522), 4);
    EXPECT_EQ(StudentBytes().size(), 1800);

    d = Diary(3);
    d[0].count = -5;
    WriteStudent(FileOf(d));
    // A count of -5 reads as 1, so the next record handed out is 2.
    ASSERT_EQ(ReadMasterAndAllocate(n, 1, r), 0);
    EXPECT_EQ(n, 2); // the count read as 1

    d = Diary(3);
    d[0].count = 50;
    WriteStudent(FileOf(d));
    n = 3;
    // A count of 50 is clamped to 3, so record 3 is the last one in use. Nothing moves, and only
    // the count drops to 2.
    ASSERT_EQ(RemoveStudentRecord(n), 0); // 3 records in use
    Rec master = d[0];
    master.count = 2;
    EXPECT_EQ(StudentBytes(), Bytes(master) + Bytes(d[1]) + Bytes(d[2]));
}

TEST_F(StudentFileTest, AFileShorterThanARecordReadsItsMissingBytesAsZeros)
{
    const QByteArray full = Bytes(Diary(1)[0]);
    WriteStudent(full.left(300));
    StudentRecord r;
    int32_t n = 1;
    // The name at bytes 4 to 103 survives the cut at 300 bytes. The item and the count lie past it
    // and read as zeros, although the master read clamps that count to 1.
    ASSERT_EQ(ReadStudentRecord(n, r), 0);
    EXPECT_EQ(Trim(r.StudentName), QStringLiteral("Asha Rao"));
    EXPECT_EQ(r.ItemName, QString(100, QChar(u'\0')));
    EXPECT_EQ(r.RecordCount, 0);
    EXPECT_EQ(r.PricePerItem, 0.0);
    ASSERT_EQ(ReadMasterAndAllocate(n, 0, r), 0);
    EXPECT_EQ(r.RecordCount, 1);
    EXPECT_EQ(StudentBytes(), full.left(300)); // reading changes nothing
}

TEST_F(StudentFileTest, AFailureInterruptsTheOperationWithStatusOne)
{
    const QByteArray before = FileOf(Diary(2));
    WriteStudent(before);
    // The hook receives each operation's name before it runs. A throw inside it makes that
    // operation return 1 without touching the file, while the other operations still run.
    SetStudentFileFaultHook([](const QString& op) {
        if (op == QStringLiteral("WriteStudentRecord"))
            throw RuntimeError("disk full");
    });
    StudentRecord r;
    int32_t n = 2;
    EXPECT_EQ(ReadStudentRecord(n, r), 0);
    EXPECT_EQ(WriteStudentRecord(n, r), 1);
    EXPECT_EQ(StudentBytes(), before);
}

TEST_F(StudentFileTest, SnapshotPutsRecordsAndLengthBack)
{
    const QByteArray before = FileOf(Diary(3));
    WriteStudent(before);
    StudentFileSnapshot s;
    // The snapshot is taken before any change. Afterwards the allocation raises the count to 4,
    // record 3 is changed and a fourth record makes the file 2400 bytes. The restore must put back
    // the original 1800 bytes exactly.
    ASSERT_EQ(TakeStudentFileSnapshot(3, s), 0);
    StudentRecord r;
    int32_t n = 0;
    ReadMasterAndAllocate(n, 1, r);
    n = 3;
    r.ItemName = QStringLiteral("changed");
    WriteStudentRecord(n, r);
    n = 4;
    WriteStudentRecord(n, r);
    ASSERT_NE(StudentBytes(), before);
    ASSERT_EQ(RestoreStudentFile(s), 0);
    EXPECT_EQ(StudentBytes(), before);
}
