/*
 * Backs the test environment. One temporary folder per process holds the drive root, and a counter
 * records end-program requests. ProcessEvents drains both queued events and deferred deletes.
 * FileSizeLimit lowers the file-size limit for as long as it lives. Clean resets forms, message
 * boxes, screen, drives and media players before each test and unloads forms afterwards.
 */
#include "tests/common/testenv.h"

#include "platform/drives.h"
#include "platform/forms.h"
#include "platform/mediaplayer.h"
#include "platform/messagebox.h"
#include "platform/screen.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

namespace zibtest {

namespace {
QTemporaryDir& tempRoot()
{
    // This folder is created on first use and removed at process exit, so every test in one run
    // shares the same root path.
    static QTemporaryDir dir;
    return dir;
}
int& endRequests()
{
    static int n = 0;
    return n;
}
} // namespace

QString DriveRoot() { return tempRoot().path() + QStringLiteral("/drives"); }
QString Native(const QString& programPath) { return zib::Drives::ToNative(programPath); }
int EndRequests() { return endRequests(); }

void ProcessEvents()
{
    QCoreApplication::processEvents();
    // processEvents alone does not run deferred deletes, so objects passed to deleteLater would
    // otherwise live on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

FileSizeLimit::FileSizeLimit(long long bytes)
{
    // The signal a write past the limit raises would end the program.
    m_oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is changed, and its old value is kept so the destructor can put it back.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    m_old = limit.rlim_cur;
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0) << "cannot limit the size of files";
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(m_old);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_oldSignal);
}

void Clean::SetUp()
{
    // Windows left from the previous test are unloaded first, before the drives and screen they
    // might use are changed.
    zib::Forms::Reset();
    zib::MessageBoxes::UseDialogs(false);
    zib::MessageBoxes::ClearShown();
    zib::Screen::SetSizePixels(QSize(1024, 768));
    zib::Screen::SetFrameMargins(std::nullopt);
    // The drive tree is wiped and C recreated, so drive C: starts empty; the root must be set
    // before ChDrive and ChDir resolve under it.
    QDir(DriveRoot()).removeRecursively();
    QDir().mkpath(DriveRoot() + QStringLiteral("/C"));
    zib::Drives::SetRoot(DriveRoot());
    zib::Drives::ChDrive(QStringLiteral("C:"));
    zib::Drives::ChDir(QStringLiteral("C:\\"));
    zib::Forms::SetEndProgram([] { ++endRequests(); });
    endRequests() = 0;
    // Players only record what they are asked; a test that plays real sound
    // says so.
    zib::MediaPlayers::UseRecorder(true);
    zib::MediaPlayers::ClearRecorded();
}

void Clean::TearDown()
{
    zib::Forms::Reset();
    // Events are pumped after the reset so deleteLater'd windows are really gone before the next
    // test.
    ProcessEvents();
}

} // namespace zibtest
