#include "biodata/student_file.h"

#include "platform/drives.h"
#include "platform/runtime.h"
#include "shell/common.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSysInfo>
#include <algorithm>
#include <cerrno>
#include <functional>
#include <limits>
#include <vector>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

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
// file for random access, read and write (a missing file is created empty)
// or read only.
// Whether the file existed plays no part here.
RecordFile OpenStudentFile(RecordFile::Access access)
{
    FileDescriptor fd;
    fd.TableIndex = StudentFile;
    PopFileData(fd);
    fd.FileNumber = 1;
    nativeOf(fd.FileName);
    return RecordFile(fd.FileName, fd.RecordLength, access);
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
    const bool wasEmpty = StudentFileNeedsDefault();
    if (WriteMasterRecord(r) == 0)
        return 0;
    // A default record cut short (by a full disk) must not pass for the
    // student's data at the next opening: a file that was empty is left
    // empty, which that opening treats as missing.
    if (wasEmpty) {
        try {
            QFile(studentFileNative()).resize(0);
        } catch (const RuntimeError&) {
        }
    }
    return 1;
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

bool StudentFileMissingFromItsFolder()
{
    try {
        const QFileInfo file(studentFileNative()); // throws without the data folder
        return !file.exists() || (file.isFile() && file.size() == 0);
    } catch (const RuntimeError&) {
        return false;
    }
}

namespace {

const QString OpenElsewhere = QStringLiteral("The diary is open in another window; close it there first.");

// A copy writes its lock in the moment it makes it: a lock still empty or
// unreadable after this long was left by a copy that stopped in between.
constexpr qint64 UnwrittenLockAge = 5000; // ms

// The locks this process holds, by file.
QSet<QString>& locksHeldHere()
{
    static QSet<QString> held;
    return held;
}

// Whether any process has the lock file open with the system's own lock
// on it, as the copy that made the lock keeps it while it holds it.
enum class OpenLock { Nobody, Someone, CannotTell };
OpenLock lockFileOpen(const QString& path)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return OpenLock::CannotTell;
    OpenLock result = OpenLock::CannotTell;
    if (::flock(fd, LOCK_SH | LOCK_NB) == 0) {
        ::flock(fd, LOCK_UN);
        result = OpenLock::Nobody;
    } else if (errno == EWOULDBLOCK) {
        result = OpenLock::Someone;
    }
    ::close(fd);
    return result;
#else
    Q_UNUSED(path);
    return OpenLock::CannotTell;
#endif
}

// Whether a process of this machine runs under that number.
bool processRuns(qint64 pid)
{
#ifdef Q_OS_UNIX
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
#else
    Q_UNUSED(pid);
    return true;
#endif
}

// Why a lock that the toolkit found held still stands: the refusal to show,
// or nothing when no copy holds it.
QString whyLockStands(const QLockFile& lock)
{
    const QString path = lock.fileName();
    qint64 pid = 0;
    QString host, app;
    if (!lock.getLockInfo(&pid, &host, &app)) {
        const QFileInfo info(path);
        if (!info.exists())
            return {};
        const QDateTime made = info.lastModified();
        const qint64 age = made.isValid() ? qAbs(made.msecsTo(QDateTime::currentDateTime())) : 0;
        return age > UnwrittenLockAge ? QString() : OpenElsewhere;
    }
    if (!host.isEmpty() && host != QSysInfo::machineHostName()) {
        // Whether that copy still runs cannot be told from here.
        return QStringLiteral("The diary is open on another computer (%1); close it there first. If it is not open "
                              "there, delete the file %2 and open the diary again.")
            .arg(host, QDir::toNativeSeparators(path));
    }
    // A lock of this machine. The copy that holds it keeps it open with the
    // system's lock on it, so one that no process has so open is held by
    // no copy, whatever process it names. The toolkit's own test (the
    // process has gone) is not enough: it removes such a lock only where it
    // can make a helper file beside it, which a folder that allows no new
    // file and a full disk refuse; the lock then counts as held.
    const OpenLock open = lockFileOpen(path);
    if (open == OpenLock::Someone)
        return OpenElsewhere;
    if (pid == QCoreApplication::applicationPid())
        return locksHeldHere().contains(path) ? OpenElsewhere : QString();
    // Where the system cannot tell (a file system without such locks), a
    // lock whose process has gone.
    if (open == OpenLock::Nobody || !processRuns(pid))
        return {};
    return OpenElsewhere;
}

// Removes a lock that no copy holds, unless another copy is doing the same
// at this moment; the lock is judged again while that is ruled out.
void removeStaleLock(QLockFile& lock)
{
    QLockFile guard(lock.fileName() + QStringLiteral(".rmlock"));
    const bool guarded = guard.tryLock(0);
    if (!guarded && guard.error() == QLockFile::LockFailedError)
        return;
    // Without a guard (none can be made) the lock is removed all the same:
    // a folder that allows no new file allows no removal either.
    if (whyLockStands(lock).isEmpty())
        lock.removeStaleLockFile();
}

} // namespace

void ReleaseStudentFileLock::operator()(QLockFile* lock) const
{
    locksHeldHere().remove(lock->fileName());
    delete lock;
}

StudentFileLock LockStudentFile(QString& refusal)
{
    refusal.clear();
    try {
        auto lock = std::make_unique<QLockFile>(studentFileNative() + QStringLiteral(".lock"));
        faultPoint("LockStudentFile");
        // A lock of this machine is stale once its process has gone. One
        // written from another machine (a shared drive) cannot be checked
        // that way; as a screen may stay open all day, it is never taken
        // over for its age alone.
        lock->setStaleLockTime(0);
        for (bool removed = false;; removed = true) {
            if (lock->tryLock(0)) {
                locksHeldHere().insert(lock->fileName());
                return StudentFileLock(lock.release());
            }
            if (lock->error() != QLockFile::LockFailedError)
                return {}; // cannot be made
            refusal = whyLockStands(*lock);
            // A stale lock that cannot be removed is no lock: the diary
            // opens as where none can be made.
            if (!refusal.isEmpty() || removed)
                return {};
            removeStaleLock(*lock);
        }
    } catch (const RuntimeError& e) {
        noteFailure(e);
    }
    return {};
}

StudentFileStamp::StudentFileStamp(int64_t fileSize)
{
    const qint64 size = fileSize;
    m_hash.addData(QByteArrayView(reinterpret_cast<const char*>(&size), sizeof size));
}

void StudentFileStamp::Add(const RecordBuffer& record) { m_hash.addData(record.Bytes()); }

QByteArray StudentFileStamp::Result() const { return m_hash.result(); }

int16_t ReadStudentFileStamp(QByteArray& stamp)
{
    try {
        RecordFile file = OpenStudentFile(RecordFile::ReadOnly);
        StudentFileStamp s(file.SizeBytes());
        const RecordBuffer master = file.Read(1);
        const int32_t n = RecordsInUse(master.Int32(F::RecordCount), file.RecordsInFile());
        s.Add(master);
        for (int32_t i = 2; i <= n; ++i)
            s.Add(file.Read(i));
        stamp = s.Result();
        return 0;
    } catch (const RuntimeError& e) {
        noteFailure(e);
        return 1;
    }
}

int16_t CheckStudentFileWritable()
{
    try {
        QFile f(studentFileNative());
        if (!f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
            throw RuntimeError(f.errorString().toStdString());
        return 0;
    } catch (const RuntimeError& e) {
        noteFailure(e);
        return 1;
    }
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
        if (!f.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
            throw cannotOpen(f);
        auto failed = [&f] {
            return RuntimeError("Cannot write C:\\zibora\\dba\\zibstu1.dat: " + WriteFault(f).toStdString());
        };
        if (!s.Master.isEmpty() && (!f.seek(0) || f.write(s.Master) != s.Master.size()))
            throw failed();
        if (s.EntryNumber > 1 && !s.Entry.isEmpty()) {
            const qint64 at = qint64(s.EntryNumber - 1) * StudentRecordLength;
            if (!f.seek(at) || f.write(s.Entry) != s.Entry.size())
                throw failed();
        }
        if (f.size() != s.Size && !f.resize(s.Size))
            throw failed();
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
