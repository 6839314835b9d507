#pragma once
// The student file: one student's biodata and pocket-money diary
// in fixed-length records of 600 bytes in "C:\zibora\dba\zibstu1.dat" (entry
// 18 of the data-file table). Record 1 is the master: it holds the number of
// records in use, the biodata and diary entry 1; records 2 to that number hold
// the further diary entries.
//
// Every operation fills a FileDescriptor with table index 18, calls
// PopFileData, opens the file (creating it when missing), does its work,
// closes it and returns 0, or 1 when a failure interrupted it.
//
// A damaged file never hangs, crashes or loses records in use: the count of
// record 1 is read through RecordsInUse (below 1 reads as 1, more than the
// records the file holds reads as the number it holds), and a record that
// lies past the end of the file, or a part of one, reads as zero bytes.

#include "platform/recordfile.h"

#include <QCryptographicHash>
#include <QDate>
#include <QLockFile>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace zib {

constexpr int StudentRecordLength = 600;

// Byte layout of the record, field by field.
namespace StudentField {
constexpr int RecordId = 0;
constexpr int StudentName = 4, StudentNameWidth = 100;
constexpr int ClassName = 104, ClassNameWidth = 100;
constexpr int IdCardPath = 204, IdCardPathWidth = 50;
constexpr int SchoolLogoPath = 254, SchoolLogoPathWidth = 50;
constexpr int TeacherName = 304, TeacherNameWidth = 100;
constexpr int ItemName = 404, ItemNameWidth = 100;
constexpr int PocketMoney = 504;
constexpr int Amount = 508;
constexpr int Balance = 512;
constexpr int EntryDay = 516;
constexpr int EntryMonth = 518;
constexpr int EntryYear = 520;
constexpr int RecordCount = 522;
constexpr int PricePerItem = 526;
constexpr int TotalItems = 534;
constexpr int ReservedLongs8 = 538;
constexpr int ReservedLongs5 = 570;
constexpr int ReservedIntegers5 = 590;
} // namespace StudentField

// The record in memory: the same fields in the same order. Text fields hold
// the text as stored (blank-padded to its width when read from the file);
// writing cuts a longer text to the field's width and pads a shorter one.
struct StudentRecord {
    int32_t RecordId = 0;
    QString StudentName;
    QString ClassName;
    QString IdCardPath;
    QString SchoolLogoPath;
    QString TeacherName;
    QString ItemName;
    int32_t PocketMoney = 0;
    int32_t Amount = 0;
    int32_t Balance = 0;
    int16_t EntryDay = 0;
    int16_t EntryMonth = 0;
    int16_t EntryYear = 0;
    int32_t RecordCount = 0;
    double PricePerItem = 0;
    int32_t TotalItems = 0;
    std::array<int32_t, 8> ReservedLongs8{};
    std::array<int32_t, 5> ReservedLongs5{};
    std::array<int16_t, 5> ReservedIntegers5{};
};

// The 600 stored bytes of a record, and back. Decoding needs a buffer of at
// least 600 bytes (a shorter one is a run-time failure).
RecordBuffer EncodeStudentRecord(const StudentRecord& record);
StudentRecord DecodeStudentRecord(const RecordBuffer& buffer);

// Opens the student file (entry 18 of the data-file table) for random
// access, read and write (a missing file is created empty) or read only.
RecordFile OpenStudentFile(RecordFile::Access access = RecordFile::ReadWrite);

// The operations on the student file.
int16_t CreateDefaultStudentFile(StudentRecord& record);
int16_t FillDefaultStudentRecord(StudentRecord& record);
int16_t WriteMasterRecord(StudentRecord& record);
// Reads record 1 into the record (its RecordCount read through RecordsInUse).
// Mode 1: adds 1 to the count, sets recordNumber to the new count and writes
// the record back as record 1 at once. Mode 0 only reads.
int16_t ReadMasterAndAllocate(int32_t& recordNumber, uint8_t mode, StudentRecord& record);
int16_t ReadStudentRecord(int32_t& recordNumber, StudentRecord& record);
int16_t WriteStudentRecord(int32_t& recordNumber, StudentRecord& record);
// Removes diary record N (2 <= N <= records in use) by compaction. Any other
// N removes nothing and returns 1.
int16_t RemoveStudentRecord(int32_t& recordNumber);

// The number of records in use of a file whose record 1 says storedCount and
// which holds recordsInFile records (a partial last record counts): at least
// 1, at most what the file holds.
int32_t RecordsInUse(int32_t storedCount, int64_t recordsInFile);

// True when the student file is missing or empty: the screen then writes the
// default record (an empty file is treated like a missing one).
bool StudentFileNeedsDefault();
// True when the student file is missing (or empty) from a data folder that
// is there: a failure to make it is then the file's own, not the folder's
// or the drive's.
bool StudentFileMissingFromItsFolder();

// The lock beside the student file ("zibstu1.dat.lock") that a biodata
// screen holds while it is open, so that two copies of the program never
// write over each other's entries. Letting it go releases it.
struct ReleaseStudentFileLock {
    void operator()(QLockFile* lock) const;
};
using StudentFileLock = std::unique_ptr<QLockFile, ReleaseStudentFileLock>;

// Takes the lock. Returns it, or null; then refusal says why the diary
// cannot be opened here (another window holds it; a lock that cannot be
// judged from here, such as one made on another computer, is named so that
// it can be deleted), or is empty when no lock can be made (a folder without
// the right to create files, a full disk, a drive that is not ready).
//
// A lock is taken over when no copy holds it: no process has it open (the
// copy that holds a lock keeps it open), whatever process it names (copies
// started in process namespaces of their own share process numbers, and
// after a restart a number may be another program's); where that cannot be
// told, its process has gone or it names this very process, which does not
// hold it; or it is empty or unreadable and older than a few seconds (a
// copy writes its lock as it makes it). A lock held by a running copy holds
// however old it is. One that no copy holds never refuses, also where no
// lock can be made or it cannot be removed (a folder that allows no new
// file, a full disk): null is then returned with an empty refusal.
StudentFileLock LockStudentFile(QString& refusal);

// What a screen read of the student file: its length and the bytes of its
// records in use, as a digest. Two stamps are equal when no copy has
// written anything the screen shows since the first was taken.
class StudentFileStamp {
public:
    explicit StudentFileStamp(int64_t fileSize);
    // Each record in use, record 1 first.
    void Add(const RecordBuffer& record);
    QByteArray Result() const;

private:
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
};
// The stamp of the student file as it is now (read only; a missing file
// fails).
int16_t ReadStudentFileStamp(QByteArray& stamp);

// 0 when the student file, which is there, may be written; 1 when it may
// not (StudentFileFailure then says why, in the system's words). Nothing
// is written or made.
int16_t CheckStudentFileWritable();

// What a save may have to put back: the bytes of record 1 and of one diary
// record as they were, and the file's length.
struct StudentFileSnapshot {
    int64_t Size = 0;
    QByteArray Master;      // bytes of record 1 that were in the file
    int32_t EntryNumber = 0; // 0 when no diary record is kept
    QByteArray Entry;       // bytes of that record that were in the file
};
int16_t TakeStudentFileSnapshot(int32_t entryNumber, StudentFileSnapshot& snapshot);
// Writes the kept bytes back and cuts the file to its former length.
int16_t RestoreStudentFile(const StudentFileSnapshot& snapshot);

// Why the last operation that returned 1 failed, in words a user can act
// on ("drive C: is not ready", "Cannot open ...: Permission denied").
QString StudentFileFailure();

// Today's date. The system clock, unless a test sets its own (an empty
// function gives the system clock back).
QDate Today();
void SetTodayClock(std::function<QDate()> clock);

// Test seam: called with the operation's name ("ReadMasterAndAllocate",
// "WriteMasterRecord", ...) once the operation has opened the file; a
// RuntimeError thrown from it fails that operation as a file failure would.
void SetStudentFileFaultHook(std::function<void(const QString& operation)> hook);

} // namespace zib
