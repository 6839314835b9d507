/*
 * Shared services for the shell windows. InitScreenLayout turns the screen size into the usable
 * area and the grid units each window sizes itself by. PopFileData maps a data-file index to its
 * path and record length, and creates the data folder when the entry names a file.
 * MessageBoxRoutine shows a message in the fcomsav1 window, then has ErrorReport append it to the
 * error log, whose record 1 keeps the running count.
 */
#include "shell/common.h"

#include "platform/drives.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/recordfile.h"
#include "platform/runtime.h"
#include "platform/screen.h"
#include "shell/message_window.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace zib {

namespace {
const QString kDataFolder = QStringLiteral("C:\\zibora\\dba\\");
const QString kZiboraFolder = QStringLiteral("C:\\zibora\\");

// Error-log record layout.
constexpr int kCountAt = 0;
// A record is 4 count bytes followed by serial, message and spare text fields: 4 + 20 + 100 + 26 =
// 150 bytes, the error log's record length.
constexpr int kSerialAt = 4, kSerialWidth = 20;
constexpr int kMessageAt = 24, kMessageWidth = 100;
constexpr int kSpareAt = 124, kSpareWidth = 26;

// Makes one folder level only. It does nothing when the native path is empty or already a folder;
// QDir::mkdir does not create missing parents.
void makeFolder(const QString& path)
{
    const QString native = Drives::ToNative(path);
    if (!native.isEmpty() && !QFileInfo(native).isDir())
        QDir().mkdir(native);
}
} // namespace

DataFileEntry DataFileTable(int index)
{
    switch (index) {
    case 12: return {QStringLiteral("C:\\zibora\\dba\\errrepv0.dat"), 150};
    case 18: return {QStringLiteral("C:\\zibora\\dba\\zibstu1.dat"), 600};
    default: return {};
    }
}

int16_t InitScreenLayout(ScreenLayout& L)
{
    ErrContext ctx;
    ctx.Location = QStringLiteral("com1:01");
    try {
        // ScaleModeValue is set first, so it holds even when reading the screen fails. Example at
        // 1024 x 768: 15360 x 11520 twips give ScreenHeight 11508 and ScreenWidth 15345, then
        // UnitY 115 and UnitX 77.
        L.ScaleModeValue = 1;
        const double h = Screen::HeightTwips();
        const double w = Screen::WidthTwips();
        L.ScreenHeight = Rounded(h * 19.98 / 20);
        L.ScreenWidth = Rounded(w * 19.98 / 20);
        L.UnitY = Rounded(L.ScreenHeight / 100.0);
        L.UnitX = Rounded(L.ScreenWidth / 200.0);
    } catch (const RuntimeError& e) {
        ctx.Message = QStringLiteral("The screen size could not be read: ") + QString::fromStdString(e.what());
        MessageBoxRoutine(ctx);
    }
    return 0;
}

int16_t PopFileData(FileDescriptor& fd)
{
    // Indexes 0 to 20 pass; those without a table entry get an empty path and length 0, which
    // IsFileMissing reports as missing.
    if (fd.TableIndex < 0 || fd.TableIndex > 20) {
        MsgBox(QStringLiteral("POP_FILE_DATA:ERROR"));
        return 1;
    }
    const DataFileEntry entry = DataFileTable(fd.TableIndex);
    fd.FileName = entry.Path;
    fd.RecordLength = entry.RecordLength;
    if (!entry.Path.isEmpty()) {
        const QString native = Drives::ToNative(kDataFolder);
        // Both levels are made, outer one first, only when the data folder is absent; the file
        // itself is not created.
        if (!native.isEmpty() && !QFileInfo(native).isDir()) {
            makeFolder(kZiboraFolder);
            makeFolder(kDataFolder);
        }
    }
    return IsFileMissing(fd.FileName);
}

int16_t IsFileMissing(const QString& path)
{
    const QString trimmed = Trim(path);
    if (trimmed.isEmpty())
        return 1;
    const QString native = Drives::ToNative(trimmed);
    if (native.isEmpty())
        return 1;
    const QFileInfo info(native);
    // Only an ordinary file matches: not a folder, not a hidden file.
    return (info.exists() && info.isFile() && !info.isHidden()) ? 0 : 1;
}

int16_t UnloadAllForms()
{
    const QList<Form*> loaded = Forms::Loaded();
    try {
        // The walk uses the list as it stood before the first unload, last loaded window first.
        for (qsizetype i = loaded.size() - 1; i >= 0; --i)
            Forms::Unload(loaded[i]);
    } catch (const RuntimeError&) {
        // A failure stops the walk; the program ends right after anyway.
    }
    return 0;
}

int16_t MessageBoxRoutine(ErrContext& ctx)
{
    try {
        // If the message window cannot be shown, a plain box replaces it and nothing is logged.
        auto& window = Forms::Show<fcomsav1>();
        window.lbl1->setText(Trim(ctx.Message));
        window.FitMessage();
    } catch (const RuntimeError&) {
        ctx.Result = static_cast<int16_t>(MsgBox(QStringLiteral("Message Box Routine: Error"), QStringLiteral("ZIBORA")));
        return 0;
    }
    ErrorReport(ctx);
    return 0;
}

int16_t ErrorReport(ErrContext& ctx)
{
    try {
        FileDescriptor fd;
        fd.TableIndex = ErrorLogFile;
        ctx.Result = PopFileData(fd);
        fd.FileNumber = 1;
        RecordFile file(fd.FileName, fd.RecordLength);

        // Record 1 takes the new count before the report is written, so a
        // write that failed (a full disk) leaves a count beyond the records
        // held. Such a count reads as the number of whole records held: the
        // report goes after the last whole one and the count is set to
        // match, and logging resumes once there is room.
        const int64_t whole = file.SizeBytes() / fd.RecordLength;
        RecordBuffer r = file.Read(1);
        // Example with 150-byte records: a 600-byte file holds 4 whole records, so a stored count
        // of 5 reads as 4, n is 5 and the report goes to record 5. A count of 0 makes n 1, so
        // record 1 holds both the count and the first report.
        const int64_t count = std::min<int64_t>(r.Int32(kCountAt), whole);
        const int64_t n = count == 0 ? 1 : count + 1;
        if (n > INT32_MAX)
            throw RuntimeError("Overflow: error log count");
        if (n < 1)
            throw RuntimeError("The error log's count is negative");

        // The count goes into the buffer r that is reused for the report, so record n is also
        // written with n in its first four bytes.
        r.SetInt32(kCountAt, static_cast<int32_t>(n));
        file.Write(1, r);

        // The serial is "S.No:", n, a colon and the trimmed serial text read from record 1.
        const QString serial = QStringLiteral("S.No:") + QString::number(n) + u':' + Trim(r.RawText(kSerialAt, kSerialWidth));
        r.SetText(kSerialAt, kSerialWidth, serial);
        r.SetText(kMessageAt, kMessageWidth, Trim(ctx.Message));
        r.SetText(kSpareAt, kSpareWidth, QString());
        file.Write(n, r);
        file.Close();
        return 0;
    } catch (const RuntimeError&) {
        ctx.Result = static_cast<int16_t>(MsgBox(QStringLiteral("ErrorReportNotResponding")));
        return 1;
    }
}

} // namespace zib
