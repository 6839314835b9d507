#include "biodata/student_file.h"

#include "platform/drives.h"
#include "platform/runtime.h"
#include "shell/common.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

namespace zib {

namespace F = StudentField;

namespace {

std::function<QDate()>& clock()
{
    static std::function<QDate()> c;
    return c;
}

std::function<void(const QString&)>& faultHook()
{
    static std::function<void(const QString&)> h;
    return h;
}

QString& lastFailure()
{
    static QString why;
    return why;
}

void noteFailure(const RuntimeError& e) { lastFailure() = QString::fromStdString(e.what()); }

void faultPoint(const char* operation)
{
    if (faultHook())
        faultHook()(QString::fromLatin1(operation));
}

// One operation on the student file: open, the work, close. A failure ends
// it with status 1 and is kept for StudentFileFailure; the file is closed
// as it goes out of scope.
int16_t onStudentFile(const char* operation, const std::function<void(RecordFile&)>& work)
{
    try {
        RecordFile file = OpenStudentFile();
        faultPoint(operation);
        work(file);
        file.Close();
        return 0;
    } catch (const RuntimeError& e) {
        noteFailure(e);
        return 1;
    }
}


// The native path of the student file. Without the data folder no open can
// succeed: the failure says which part is missing.
QString nativeOf(const QString& fileName)
{
    const QString native = Drives::ToNative(Trim(fileName));
    if (native.isEmpty())
        throw RuntimeError("drive C: is not ready");
    if (!QFileInfo(QFileInfo(native).path()).isDir())
        throw RuntimeError("there is no data folder C:\\zibora\\dba\\ and it cannot be made");
    return native;
}

// The same, with the data folder made when missing.
QString studentFileNative()
{
    FileDescriptor fd;
    fd.TableIndex = StudentFile;
    PopFileData(fd);
    return nativeOf(fd.FileName);
}

RuntimeError cannotOpen(const QFile& f)
{
    return RuntimeError("Cannot open C:\\zibora\\dba\\zibstu1.dat: " + f.errorString().toStdString());
}

} // namespace

// Fills the descriptor through the data-file table (entry 18) and opens the
// file for random access, read and write; a missing file is created empty.
// Whether the file existed plays no part here.
RecordFile OpenStudentFile()
{
    FileDescriptor fd;
    fd.TableIndex = StudentFile;
    PopFileData(fd);
    fd.FileNumber = 1;
    nativeOf(fd.FileName);
    return RecordFile(fd.FileName, fd.RecordLength);
}

RecordBuffer EncodeStudentRecord(const StudentRecord& r)
{
    RecordBuffer b(StudentRecordLength);
    b.SetInt32(F::RecordId, r.RecordId);
    b.SetText(F::StudentName, F::StudentNameWidth, r.StudentName);
    b.SetText(F::ClassName, F::ClassNameWidth, r.ClassName);
    b.SetText(F::IdCardPath, F::IdCardPathWidth, r.IdCardPath);
    b.SetText(F::SchoolLogoPath, F::SchoolLogoPathWidth, r.SchoolLogoPath);
    b.SetText(F::TeacherName, F::TeacherNameWidth, r.TeacherName);
    b.SetText(F::ItemName, F::ItemNameWidth, r.ItemName);
    b.SetInt32(F::PocketMoney, r.PocketMoney);
    b.SetInt32(F::Amount, r.Amount);
    b.SetInt32(F::Balance, r.Balance);
    b.SetInt16(F::EntryDay, r.EntryDay);
    b.SetInt16(F::EntryMonth, r.EntryMonth);
    b.SetInt16(F::EntryYear, r.EntryYear);
    b.SetInt32(F::RecordCount, r.RecordCount);
    b.SetDouble(F::PricePerItem, r.PricePerItem);
    b.SetInt32(F::TotalItems, r.TotalItems);
    for (int i = 0; i < 8; ++i)
        b.SetInt32(F::ReservedLongs8 + 4 * i, r.ReservedLongs8[i]);
    for (int i = 0; i < 5; ++i)
        b.SetInt32(F::ReservedLongs5 + 4 * i, r.ReservedLongs5[i]);
    for (int i = 0; i < 5; ++i)
        b.SetInt16(F::ReservedIntegers5 + 2 * i, r.ReservedIntegers5[i]);
    return b;
}

StudentRecord DecodeStudentRecord(const RecordBuffer& b)
{
    if (b.Length() < StudentRecordLength)
        throw RuntimeError("Bad record length");
    StudentRecord r;
    r.RecordId = b.Int32(F::RecordId);
    r.StudentName = b.RawText(F::StudentName, F::StudentNameWidth);
    r.ClassName = b.RawText(F::ClassName, F::ClassNameWidth);
    r.IdCardPath = b.RawText(F::IdCardPath, F::IdCardPathWidth);
    r.SchoolLogoPath = b.RawText(F::SchoolLogoPath, F::SchoolLogoPathWidth);
    r.TeacherName = b.RawText(F::TeacherName, F::TeacherNameWidth);
    r.ItemName = b.RawText(F::ItemName, F::ItemNameWidth);
    r.PocketMoney = b.Int32(F::PocketMoney);
    r.Amount = b.Int32(F::Amount);
    r.Balance = b.Int32(F::Balance);
    r.EntryDay = b.Int16(F::EntryDay);
    r.EntryMonth = b.Int16(F::EntryMonth);
    r.EntryYear = b.Int16(F::EntryYear);
    r.RecordCount = b.Int32(F::RecordCount);
    r.PricePerItem = b.Double(F::PricePerItem);
    r.TotalItems = b.Int32(F::TotalItems);
    for (int i = 0; i < 8; ++i)
        r.ReservedLongs8[i] = b.Int32(F::ReservedLongs8 + 4 * i);
    for (int i = 0; i < 5; ++i)
        r.ReservedLongs5[i] = b.Int32(F::ReservedLongs5 + 4 * i);
    for (int i = 0; i < 5; ++i)
        r.ReservedIntegers5[i] = b.Int16(F::ReservedIntegers5 + 2 * i);
    return r;
}

int32_t RecordsInUse(int32_t storedCount, int64_t recordsInFile)
{
    const int64_t held = std::min<int64_t>(recordsInFile, std::numeric_limits<int32_t>::max());
    int64_t n = std::min<int64_t>(storedCount, held);
    if (n < 1)
        n = 1;
    return static_cast<int32_t>(n);
}

int16_t FillDefaultStudentRecord(StudentRecord& r)
{
    try {
        const QDate today = Today();
        r = StudentRecord{};
        r.RecordId = 1;
        r.StudentName = QStringLiteral("Enter Your Name");
        r.ClassName = QStringLiteral("ZIB");
        r.TeacherName = QStringLiteral("Enter Your Class Teacher Name");
        r.IdCardPath = QStringLiteral("C:\\zibora\\idcard.jpg");
        r.SchoolLogoPath = QStringLiteral("C:\\zibora\\school.jpg");
        r.ItemName = QStringLiteral("I Bought ZIB Cd ");
        r.PricePerItem = 100;
        r.TotalItems = 1;
        r.Amount = 100;
        r.PocketMoney = 100;
        r.Balance = 0;
        r.EntryDay = Rounded16(today.day());
        r.EntryMonth = Rounded16(today.month());
        r.EntryYear = Rounded16(today.year());
        r.RecordCount = 1;
        return 0;
    } catch (const RuntimeError&) {
        return 1;
    }
}

int16_t CreateDefaultStudentFile(StudentRecord& r)
{
    if (FillDefaultStudentRecord(r) != 0)
        return 1;
    return WriteMasterRecord(r);
}

int16_t WriteMasterRecord(StudentRecord& r)
{
    return onStudentFile("WriteMasterRecord", [&](RecordFile& file) {
        file.Write(1, EncodeStudentRecord(r));
    });
}

int16_t ReadMasterAndAllocate(int32_t& recordNumber, uint8_t mode, StudentRecord& r)
{
    return onStudentFile("ReadMasterAndAllocate", [&](RecordFile& file) {
        r = DecodeStudentRecord(file.Read(1));
        r.RecordCount = RecordsInUse(r.RecordCount, file.RecordsInFile());
        if (mode == 1) {
            const int64_t next = int64_t(r.RecordCount) + 1;
            if (next > std::numeric_limits<int32_t>::max())
                throw RuntimeError("Overflow: record count");
            r.RecordCount = static_cast<int32_t>(next);
            recordNumber = r.RecordCount;
            file.Write(1, EncodeStudentRecord(r));
        }
    });
}

int16_t ReadStudentRecord(int32_t& recordNumber, StudentRecord& r)
{
    return onStudentFile("ReadStudentRecord", [&](RecordFile& file) {
        r = DecodeStudentRecord(file.Read(recordNumber));
    });
}

int16_t WriteStudentRecord(int32_t& recordNumber, StudentRecord& r)
{
    return onStudentFile("WriteStudentRecord", [&](RecordFile& file) {
        file.Write(recordNumber, EncodeStudentRecord(r));
    });
}

int16_t RemoveStudentRecord(int32_t& recordNumber)
{
    return onStudentFile("RemoveStudentRecord", [&](RecordFile& file) {
        // The removal works on raw record buffers, so that every record it
        // moves keeps its bytes exactly.
        RecordBuffer master = file.Read(1);
        const int32_t old = RecordsInUse(master.Int32(F::RecordCount), file.RecordsInFile());
        const int32_t n = recordNumber;
        if (n < 2 || n > old) // record 1 and records not in use are never removed
            throw RuntimeError("record " + std::to_string(n) + " is not in use");
        // Records after N move down by one. The count is written last, and
        // the records in use are read first so that a failure half-way puts
        // them back as they were.
        std::vector<RecordBuffer> before;
        for (int32_t i = 2; i <= old; ++i)
            before.push_back(file.Read(i));
        try {
            int32_t w = 1;
            for (int32_t i = 2; i <= old; ++i) {
                if (i != n) {
                    w = w + 1;
                    file.Write(w, before[size_t(i - 2)]);
                }
            }
            faultPoint("RemoveStudentRecord:count");
            master.SetInt32(F::RecordCount, old - 1);
            file.Write(1, master);
        } catch (const RuntimeError&) {
            for (int32_t i = 2; i <= old; ++i)
                file.Write(i, before[size_t(i - 2)]);
            throw;
        }
    });
}

bool StudentFileNeedsDefault()
{
    FileDescriptor fd;
    fd.TableIndex = StudentFile;
    PopFileData(fd);
    if (IsFileMissing(fd.FileName))
        return true;
    const QString native = Drives::ToNative(Trim(fd.FileName));
    return !native.isEmpty() && QFileInfo(native).size() == 0;
}

std::unique_ptr<QLockFile> LockStudentFile(bool& heldElsewhere)
{
    heldElsewhere = false;
    try {
        auto lock = std::make_unique<QLockFile>(studentFileNative() + QStringLiteral(".lock"));
        faultPoint("LockStudentFile");
        // A lock of this machine is stale once its process has gone. One
        // written from another machine (a shared drive) cannot be checked
        // that way; as a screen may stay open all day, it is never taken
        // over for its age alone.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0))
            return lock;
        heldElsewhere = lock->error() == QLockFile::LockFailedError;
    } catch (const RuntimeError& e) {
        noteFailure(e);
    }
    return nullptr;
}

int16_t TakeStudentFileSnapshot(int32_t entryNumber, StudentFileSnapshot& s)
{
    try {
        s = StudentFileSnapshot{};
        QFile f(studentFileNative());
        if (!f.exists()) {
            s.Size = 0;
            return 0;
        }
        if (!f.open(QIODevice::ReadOnly))
            throw cannotOpen(f);
        s.Size = f.size();
        s.Master = f.read(StudentRecordLength);
        if (entryNumber > 1) {
            s.EntryNumber = entryNumber;
            const qint64 at = qint64(entryNumber - 1) * StudentRecordLength;
            if (at < s.Size) {
                if (!f.seek(at))
                    throw RuntimeError("Seek failed");
                s.Entry = f.read(StudentRecordLength);
            }
        }
        return 0;
    } catch (const RuntimeError& e) {
        noteFailure(e);
        return 1;
    }
}

int16_t RestoreStudentFile(const StudentFileSnapshot& s)
{
    try {
        QFile f(studentFileNative());
        if (!f.open(QIODevice::ReadWrite))
            throw cannotOpen(f);
        if (!s.Master.isEmpty() && (!f.seek(0) || f.write(s.Master) != s.Master.size()))
            throw RuntimeError("Write failed");
        if (s.EntryNumber > 1 && !s.Entry.isEmpty()) {
            const qint64 at = qint64(s.EntryNumber - 1) * StudentRecordLength;
            if (!f.seek(at) || f.write(s.Entry) != s.Entry.size())
                throw RuntimeError("Write failed");
        }
        if (f.size() != s.Size && !f.resize(s.Size))
            throw RuntimeError("Resize failed");
        f.close();
        return 0;
    } catch (const RuntimeError& e) {
        noteFailure(e);
        return 1;
    }
}

QString StudentFileFailure() { return lastFailure(); }

QDate Today() { return clock() ? clock()() : QDate::currentDate(); }

void SetTodayClock(std::function<QDate()> c) { clock() = std::move(c); }

void SetStudentFileFaultHook(std::function<void(const QString&)> hook) { faultHook() = std::move(hook); }

} // namespace zib
