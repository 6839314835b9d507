// The start-up shell: layout figures on the reference screen, the start
// screen's animation, the home screen, the data-file table, the error log and
// unloading every window.

#include "platform/controls.h"
#include "platform/drives.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/recordfile.h"
#include "platform/screen.h"
#include "app/registry.h"
#include "board/letterboard.h"
#include "shell/common.h"
#include "shell/media_window.h"
#include "shell/message_window.h"
#include "shell/home_screen.h"
#include "shell/start_screen.h"
#include "shell/frame_window.h"
#include "tests/common/testenv.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTest>
#include <QtEndian>

using namespace zib;
using zibtest::Native;

namespace {

class Shell : public zibtest::Clean {};

QByteArray readFile(const QString& programPath)
{
    QFile f(Native(programPath));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QString kLog = QStringLiteral("C:\\zibora\\dba\\errrepv0.dat");

// One error-log record as the log format lays it out.
QByteArray logRecord(int32_t count, const QByteArray& serial, const QByteArray& message)
{
    QByteArray r(150, ' ');
    qToLittleEndian<qint32>(count, r.data());
    QByteArray s = serial.left(20);
    s.append(QByteArray(20 - s.size(), ' '));
    r.replace(4, 20, s);
    QByteArray m = message.left(100);
    m.append(QByteArray(100 - m.size(), ' '));
    r.replace(24, 100, m);
    return r;
}

void report(const QString& message)
{
    ErrContext ctx;
    ctx.Message = message;
    ErrorReport(ctx);
}

} // namespace

TEST_F(Shell, ScreenLayoutFromTheScreenSize)
{
    const struct {
        QSize pixels;
        int32_t width, height, unitX, unitY;
    } cases[] = {
        {QSize(1024, 768), 15345, 11508, 77, 115}, // 15360 x 11520 twips
        {QSize(800, 600), 11988, 8991, 60, 90},    // 12000 x 9000 twips
    };
    for (const auto& c : cases) {
        Screen::SetSizePixels(c.pixels);
        ScreenLayout L;
        L.TempTop = 7;
        InitScreenLayout(L);
        EXPECT_EQ(L.ScreenWidth, c.width);
        EXPECT_EQ(L.ScreenHeight, c.height);
        EXPECT_EQ(L.UnitX, c.unitX);
        EXPECT_EQ(L.UnitY, c.unitY);
        EXPECT_EQ(L.ScaleModeValue, 1);
        EXPECT_EQ(L.TempTop, 7); // left as it was
    }
}

TEST_F(Shell, StartScreenLayoutAndSlidingLabels)
{
    auto& start = Forms::Get<fzibsta1>();
    // The layout of the load, from the reference screen's record.
    ScreenLayout L;
    InitScreenLayout(L);
    LayoutStartForm(L);
    EXPECT_EQ(L.UnitY, 115);
    EXPECT_EQ(L.UnitX, 153);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Twips::Height(start.lblsta[i]), 1495);
        EXPECT_EQ(Twips::Width(start.lblsta[i]), 7650);
        EXPECT_EQ(Twips::Left(start.lblsta[i]), 459);
    }
    EXPECT_EQ(Twips::Top(start.lblsta[0]), 1150);
    EXPECT_EQ(Twips::Top(start.lblsta[1]), 8625);
    EXPECT_EQ(Twips::Height(start.lblsta[2]), 2070);
    EXPECT_EQ(Twips::Width(start.lblsta[2]), 7650);
    EXPECT_TRUE(start.tmr1->isActive());
    EXPECT_TRUE(start.tmr2->isActive());
    EXPECT_EQ(Drives::CurrentDrive(), QStringLiteral("C:"));
    EXPECT_EQ(Drives::CurrentFolder(), QStringLiteral("C:\\"));

    // Ticks 1, 2, 170, 171 and 172 (back at the start).
    const std::map<int, std::pair<double, double>> expected = {
        {1, {589, 14783}}, {2, {751, 14621}}, {170, {27967, -12595}}, {171, {28129, -12757}}, {172, {589, 14783}}};
    for (int tick = 1; tick <= 172; ++tick) {
        start.tmr1_Timer();
        if (auto it = expected.find(tick); it != expected.end()) {
            EXPECT_EQ(Twips::Left(start.lblsta[0]), it->second.first) << "tick " << tick;
            EXPECT_EQ(Twips::Left(start.lblsta[1]), it->second.second) << "tick " << tick;
        }
    }
    EXPECT_EQ(start.SlideStep, 1);
    EXPECT_EQ(Twips::Top(start.lblsta[0]), 1150); // tops stay
}

TEST_F(Shell, StartScreenCirclingLabel)
{
    auto& start = Forms::Get<fzibsta1>();
    const std::map<int, std::pair<double, double>> expected = {
        {0, {1848, 4600}}, {1, {2698, 3045}}, {2, {4465, 2920}}, {3, {5526, 4339}}, {360, {4220, 2828}}};
    for (int angle = 0; angle <= 360; ++angle) {
        ASSERT_EQ(start.OrbitAngle, angle);
        start.tmr2_Timer();
        if (auto it = expected.find(angle); it != expected.end()) {
            EXPECT_EQ(Twips::Left(start.lblsta[2]), it->second.first) << "angle " << angle;
            EXPECT_EQ(Twips::Top(start.lblsta[2]), it->second.second) << "angle " << angle;
        }
    }
    EXPECT_EQ(start.OrbitAngle, 0); // after 360 the angle starts again
    start.tmr2_Timer();
    EXPECT_EQ(Twips::Left(start.lblsta[2]), 1848);
}

TEST_F(Shell, AnimationOutOfRangeSkipsTheTick)
{
    auto& start = Forms::Get<fzibsta1>();
    start.tmr2_Timer();
    const double left = Twips::Left(start.lblsta[2]);
    Screen::SetSizePixels(QSize(2000000000, 768)); // far beyond the 32-bit twips range
    EXPECT_NO_THROW(start.tmr1_Timer());
    EXPECT_NO_THROW(start.tmr2_Timer());
    EXPECT_EQ(Twips::Left(start.lblsta[2]), left);
}

TEST_F(Shell, HomeScreenLayout)
{
    auto& home = Forms::Get<fzibhom1>();
    const double tops[3] = {154, 847, 1540};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Twips::Left(home.lblsol[i]), 3052);
        EXPECT_EQ(Twips::Width(home.lblsol[i]), 9240);
        EXPECT_EQ(Twips::Height(home.lblsol[i]), 616);
        EXPECT_EQ(Twips::Top(home.lblsol[i]), tops[i]);
    }
    const struct {
        int index;
        double left, top, width;
    } banners[] = {{1, 3052, 2731, 4585}, {3, 3052, 3785, 4585}, {5, 3052, 4839, 4585}, {7, 3052, 5893, 4585},
                   {2, 7352, 2731, 4940}, {4, 7352, 3785, 4940}, {6, 7352, 4839, 4940}};
    for (const auto& b : banners) {
        EXPECT_EQ(Twips::Left(home.pic[b.index]), b.left) << b.index;
        EXPECT_EQ(Twips::Top(home.pic[b.index]), b.top) << b.index;
        EXPECT_EQ(Twips::Width(home.pic[b.index]), b.width) << b.index;
        EXPECT_EQ(Twips::Height(home.pic[b.index]), 900) << b.index;
        EXPECT_TRUE(home.pic[b.index]->HasPicture()) << b.index;
    }
    EXPECT_EQ(home.txtdrv->text(), QStringLiteral("C:"));
    EXPECT_TRUE(home.mnudrv[3]->isChecked());
    EXPECT_TRUE(home.txtdrv->isHidden());
    EXPECT_EQ(home.lblsol[0]->text(), QStringLiteral("ZIBORA  "));
    EXPECT_EQ(home.lblsol[1]->toolTip(), QStringLiteral("Click Me"));
}

TEST_F(Shell, DriveMenuIsARadioGroupAndBackStartResetsIt)
{
    auto& home = Forms::Get<fzibhom1>();
    home.mnudrv[5]->trigger(); // a user's click on "E:"
    for (int i = 1; i <= 26; ++i)
        EXPECT_EQ(home.mnudrv[i]->isChecked(), i == 5) << i;
    EXPECT_EQ(home.txtdrv->text(), QStringLiteral("E:"));
    EXPECT_EQ(home.mnudrv[26]->text(), QStringLiteral("Z:"));

    home.mnuback_Click();
    zibtest::ProcessEvents();
    EXPECT_FALSE(Forms::IsLoaded<fzibhom1>());
    Forms::Get<fzibsta1>().mnustart_Click();
    auto& again = Forms::Get<fzibhom1>();
    EXPECT_EQ(again.txtdrv->text(), QStringLiteral("C:"));
    EXPECT_TRUE(again.mnudrv[3]->isChecked());
    EXPECT_FALSE(again.mnudrv[5]->isChecked());
}

TEST_F(Shell, StartBackAndExitInTheFrame)
{
    auto& frame = Forms::Get<MDIzib>();
    frame.ShowForm();
    auto& start = Forms::Show<fzibsta1>();
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Welcome To ZIBORA"));
    ASSERT_EQ(frame.Area()->subWindowList().size(), 1);

    // A click on a label is not a click on the background.
    QTest::mouseClick(start.lblsta[0], Qt::LeftButton);
    EXPECT_FALSE(Forms::IsLoaded<fzibhom1>());
    QTest::mouseClick(start.Client(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(Forms::IsLoaded<fzibhom1>());
    EXPECT_EQ(frame.Area()->subWindowList().size(), 2);
    EXPECT_EQ(frame.Area()->activeSubWindow()->widget(), Forms::IfLoaded<fzibhom1>());

    // A second Start only brings the home screen forward.
    auto* home = Forms::IfLoaded<fzibhom1>();
    start.mnustart_Click();
    EXPECT_EQ(Forms::IfLoaded<fzibhom1>(), home);

    home->mnuback_Click();
    zibtest::ProcessEvents();
    EXPECT_EQ(frame.Area()->subWindowList().size(), 1);
    QMdiSubWindow* sub = frame.Area()->subWindowList().first();
    EXPECT_EQ(sub->widget(), &start);
    // The start screen fills the frame again, menu and all.
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(sub->size(), frame.Area()->viewport()->size());

    start.mnuexit_Click();
    EXPECT_EQ(zibtest::EndRequests(), 1);
    EXPECT_TRUE(Forms::IsLoaded<fzibsta1>()); // Exit unloads nothing
}

namespace {
// Stand-ins for two boards: top-level windows.
class BoardA : public Form {
public:
    BoardA() : Form(QStringLiteral("BoardA")) {}
};
class BoardB : public Form {
public:
    BoardB() : Form(QStringLiteral("BoardB")) {}
};

// Notes the first Hide event of each window it watches.
class HideRecorder : public QObject {
public:
    explicit HideRecorder(QStringList& names) : m_names(names) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Hide && !m_names.contains(o->objectName()))
            m_names << o->objectName();
        return false;
    }
private:
    QStringList& m_names;
};
} // namespace

TEST_F(Shell, UnloadAllFormsLastLoadedFirstAndExit)
{
    auto& frame = Forms::Get<MDIzib>();
    frame.ShowForm();
    Forms::Show<fzibsta1>();
    Forms::Show<fzibhom1>();
    Forms::Show<BoardA>();
    Forms::Show<BoardB>();
    QStringList names;
    for (Form* f : Forms::Loaded())
        names << f->Name();
    EXPECT_EQ(names, (QStringList{"MDIzib", "fzibsta1", "fzibhom1", "BoardA", "BoardB"}));

    // Each window hides as it unloads: record the order.
    QStringList hidden;
    HideRecorder recorder(hidden);
    for (Form* f : Forms::Loaded())
        f->installEventFilter(&recorder);
    Forms::IfLoaded<fzibhom1>()->mnuexit_Click();
    zibtest::ProcessEvents();
    EXPECT_TRUE(Forms::Loaded().isEmpty());
    EXPECT_EQ(hidden, (QStringList{"BoardB", "BoardA", "fzibhom1", "fzibsta1", "MDIzib"}));
    EXPECT_EQ(zibtest::EndRequests(), 1);
}

TEST_F(Shell, BannersOpenOnlyBuiltWindows)
{
    auto& home = Forms::Get<fzibhom1>();
    int opened = 0;
    Forms::Register(QStringLiteral("fzibhinv01"), [&] { ++opened; });
    home.pic_Click(3);
    EXPECT_EQ(opened, 1);
    home.pic_Click(4); // not registered: nothing happens, no message
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(MessageBoxes::Shown().isEmpty());
}

TEST_F(Shell, DataFileTable)
{
    FileDescriptor fd;
    fd.TableIndex = 12;
    EXPECT_EQ(PopFileData(fd), 1); // creates the folders, the file is not there yet
    EXPECT_EQ(fd.FileName, kLog);
    EXPECT_EQ(fd.RecordLength, 150);
    EXPECT_TRUE(QDir(Native("C:\\zibora\\dba")).exists());
    { RecordFile open(fd.FileName, fd.RecordLength); }
    EXPECT_EQ(PopFileData(fd), 0);

    fd.TableIndex = 18;
    PopFileData(fd);
    EXPECT_EQ(fd.FileName, QStringLiteral("C:\\zibora\\dba\\zibstu1.dat"));
    EXPECT_EQ(fd.RecordLength, 600);

    for (int16_t bad : {int16_t(21), int16_t(-1)}) {
        MessageBoxes::ClearShown();
        fd.TableIndex = bad;
        EXPECT_EQ(PopFileData(fd), 1);
        EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList{"POP_FILE_DATA:ERROR"});
        EXPECT_EQ(fd.FileName, QStringLiteral("C:\\zibora\\dba\\zibstu1.dat")); // kept
    }
    MessageBoxes::ClearShown();
    fd.TableIndex = 5;
    EXPECT_EQ(PopFileData(fd), 1);
    EXPECT_TRUE(fd.FileName.isEmpty());
    EXPECT_EQ(fd.RecordLength, 0);
    EXPECT_TRUE(MessageBoxes::Shown().isEmpty());
}

TEST_F(Shell, IsFileMissing)
{
    QDir().mkpath(Native("C:\\zibora\\dba"));
    QFile f(Native("C:\\zibora\\dba\\zibstu1.dat"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const struct {
        const char* path;
        int16_t missing;
    } cases[] = {
        {"  C:\\zibora\\dba\\zibstu1.dat  ", 0}, // blank-padded
        {"c:\\zibora\\dba\\zibstu1.dat", 0},
        {"C:\\zibora\\dba", 1},                  // a folder
        {"C:\\zibora\\dba\\nothing.dat", 1},
        {"", 1},
        {"   ", 1},
        {"A:\\zibora\\aud\\engc\\eng-a.wma", 1}, // a drive that is not ready
        {"C:\\..\\..\\etc\\passwd", 1},          // never leaves the drive
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsFileMissing(QString::fromLatin1(c.path)), c.missing) << c.path;
}

TEST_F(Shell, ErrorLogRecordsAfterTheFirstSecondAndTenthReport)
{
    ErrContext ctx;
    ctx.Message = QStringLiteral("  first failure  ");
    MessageBoxRoutine(ctx);
    auto* window = Forms::IfLoaded<fcomsav1>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->lbl1->text(), QStringLiteral("first failure"));
    EXPECT_TRUE(window->Timer1->isActive());
    EXPECT_EQ(window->Timer1->interval(), 3000);

    QByteArray zeros13(13, '\0');
    const QByteArray rec1 = logRecord(1, "S.No:1:" + zeros13, "first failure");
    EXPECT_EQ(readFile(kLog), rec1);

    report(QStringLiteral("second"));
    QByteArray expected = logRecord(2, "S.No:1:" + zeros13, "first failure");
    expected += logRecord(2, "S.No:2:S.No:1:" + QByteArray(6, '\0'), "second");
    EXPECT_EQ(readFile(kLog), expected);

    for (int n = 3; n <= 10; ++n)
        report(QStringLiteral("failure %1").arg(n));
    const QByteArray log = readFile(kLog);
    ASSERT_EQ(log.size(), 1500);
    EXPECT_EQ(log.mid(0, 150), logRecord(10, "S.No:1:" + zeros13, "first failure"));
    EXPECT_EQ(log.mid(1350, 150), logRecord(10, "S.No:10:S.No:1:" + QByteArray(5, '\0'), "failure 10"));
    EXPECT_TRUE(MessageBoxes::Shown().isEmpty());

    // A long message is logged cut to 100 characters.
    ctx.Message = QString(130, u'x');
    MessageBoxRoutine(ctx);
    EXPECT_EQ(readFile(kLog).mid(1500 + 24, 100), QByteArray(100, 'x'));
}

namespace {
// The box round the pixels of an image that differ from its background.
QRect inkOf(const QImage& image, QRgb background)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                ink |= QRect(x, y, 1, 1);
    return ink;
}
} // namespace

TEST_F(Shell, TheMessageWindowShowsALongMessageWholeAndClosesOnItsOwnTimer)
{
    ErrContext ctx;
    ctx.Message = QStringLiteral("first");
    MessageBoxRoutine(ctx);
    auto* window = Forms::IfLoaded<fcomsav1>();
    ASSERT_NE(window, nullptr);
    QTest::qWait(300);
    const int before = window->Timer1->remainingTime();

    const QString messages[] = {
        QString(130, u'x'),
        QStringLiteral("The home screen could not be laid out: a value left the range of whole numbers "
                       "while the lesson banners were placed on it"),
    };
    for (const QString& message : messages) {
        ctx.Message = message;
        MessageBoxRoutine(ctx);
        ASSERT_EQ(Forms::IfLoaded<fcomsav1>(), window);
        // Every line of it lies inside the label, none cut at an edge, and
        // the label inside the window.
        const QImage shot = window->lbl1->grab().toImage();
        const QRect ink = inkOf(shot, shot.pixel(0, 0));
        EXPECT_FALSE(ink.isEmpty()) << message.toStdString();
        EXPECT_TRUE(shot.rect().adjusted(1, 1, -1, -1).contains(ink)) << message.toStdString();
        EXPECT_TRUE(window->Client()->rect().contains(window->lbl1->geometry())) << message.toStdString();
    }

    // A second message does not restart the timer...
    EXPECT_LE(window->Timer1->remainingTime(), before);
    // ...which closes the window on its own.
    QElapsedTimer waited;
    waited.start();
    while (Forms::IsLoaded<fcomsav1>() && waited.elapsed() < 20000)
        QTest::qWait(50);
    EXPECT_FALSE(Forms::IsLoaded<fcomsav1>());
}

TEST_F(Shell, ErrorLogFailuresLeaveEverythingAsItWas)
{
    // The data folder cannot be created: "C:\zibora" is a file.
    {
        QFile blocker(Native("C:\\zibora"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    ErrContext ctx;
    ctx.Message = QStringLiteral("cannot log");
    MessageBoxRoutine(ctx);
    EXPECT_TRUE(Forms::IsLoaded<fcomsav1>()); // the window appears first
    EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList{"ErrorReportNotResponding"});
    EXPECT_EQ(ctx.Result, vbOK);
    QFile::remove(Native("C:\\zibora"));
    QDir().mkpath(Native("C:\\zibora\\dba"));

    // A damaged log whose count is negative is left alone.
    {
        const QByteArray bytes = logRecord(-3, "S.No:1:", "m");
        QFile f(Native(kLog));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        MessageBoxes::ClearShown();
        ErrContext c;
        c.Message = QStringLiteral("x");
        EXPECT_EQ(ErrorReport(c), 1);
        EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList{"ErrorReportNotResponding"});
        EXPECT_EQ(readFile(kLog), bytes);
    }

    // No drive C: at all.
    QDir(zibtest::DriveRoot() + "/C").removeRecursively();
    MessageBoxes::ClearShown();
    ErrContext c;
    EXPECT_EQ(ErrorReport(c), 1);
    EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList{"ErrorReportNotResponding"});
}

TEST_F(Shell, ErrorLogResumesAfterAWriteThatFailed)
{
    // A full disk: record 1 took the new count N, the write of record N
    // failed (or stopped part-way). The next report takes record N.
    const QByteArray s1 = "S.No:1:" + QByteArray(13, '\0');
    const QByteArray s2 = "S.No:2:S.No:1:" + QByteArray(6, '\0');
    const QByteArray s3 = "S.No:3:S.No:1:" + QByteArray(6, '\0');
    const QByteArray two = logRecord(3, s1, "one") + logRecord(2, s2, "two");
    const struct {
        const char* what;
        QByteArray before, after;
    } cases[] = {
        {"record 3 missing", two, logRecord(3, s1, "one") + logRecord(2, s2, "two") + logRecord(3, s3, "next")},
        {"record 3 cut short", two + QByteArray(70, 'z'),
         logRecord(3, s1, "one") + logRecord(2, s2, "two") + logRecord(3, s3, "next")},
        {"first report cut short", QByteArray(40, 'x'), logRecord(1, "S.No:1:" + QByteArray(13, 'x'), "next")},
        {"count far beyond", logRecord(1000000, s1, "one"), logRecord(2, s1, "one") + logRecord(2, s2, "next")},
        {"count at the 32-bit end", logRecord(INT32_MAX, s1, "one"),
         logRecord(2, s1, "one") + logRecord(2, s2, "next")},
    };
    QDir().mkpath(Native("C:\\zibora\\dba"));
    for (const auto& c : cases) {
        QFile f(Native(kLog));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.before);
        f.close();
        MessageBoxes::ClearShown();
        ErrContext ctx;
        ctx.Message = QStringLiteral("next");
        EXPECT_EQ(ErrorReport(ctx), 0) << c.what;
        EXPECT_TRUE(MessageBoxes::Shown().isEmpty()) << c.what;
        EXPECT_EQ(readFile(kLog), c.after) << c.what;
    }
}

TEST_F(Shell, AWindowsSizeIncludesItsFrame)
{
    // A window manager's frame: borders of 1, a title bar of 20, 5 below.
    const QMargins frame(1, 20, 1, 5);
    Screen::SetFrameMargins(frame);

    // The frame window takes the usable screen, 15345 x 11508 twips
    // (1023 x 767 pixels), frame and all.
    auto& mdi = Forms::Get<MDIzib>();
    EXPECT_EQ(mdi.size(), QSize(1023 - 2, 767 - 25));
    EXPECT_EQ(mdi.Height(), 11508); // reads back as set

    // A maximised window (a board) leaves room for its frame too.
    auto& board = Forms::Get<BoardA>();
    board.SetMaximized();
    EXPECT_EQ(board.size(), QSize(1024 - 2, 768 - 25));

    // A frameless window has nothing to leave room for.
    auto& message = Forms::Get<fcomsav1>();
    EXPECT_EQ(message.size(), QSize(614, 128)); // 9207 x 1918 twips

    // The window manager frames a window once it shows: a window sized
    // before that is sized again when its frame becomes known.
    Screen::SetFrameMargins(QMargins());
    auto& other = Forms::Show<BoardB>();
    other.SetWidth(6000);
    other.SetHeight(4500);
    ASSERT_EQ(other.size(), QSize(400, 300));
    Screen::SetFrameMargins(frame);
    QMoveEvent framed(other.pos(), other.pos());
    QCoreApplication::sendEvent(&other, &framed);
    EXPECT_EQ(other.size(), QSize(398, 275));
}

TEST_F(Shell, AWindowsTitleIsItsCaptionAlone)
{
    // The window system appends an application display name, once one is
    // set, to every window's caption; unset, it reads as the plain name.
    NameApplication();
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("zibora"));
}

TEST_F(Shell, ClosingTheFrameUnloadsItsChildWindowsFirst)
{
    auto& frame = Forms::Get<MDIzib>();
    frame.ShowForm();
    Forms::Show<fzibsta1>();
    Forms::Show<fzibhom1>();
    Forms::Show<BoardA>();
    frame.close();
    zibtest::ProcessEvents();
    QStringList names;
    for (Form* f : Forms::Loaded())
        names << f->Name();
    EXPECT_EQ(names, QStringList{"BoardA"}); // a board is a window of its own
}

TEST_F(Shell, TheProgramEndsWhenItsLastWindowGoes)
{
    Forms::SetEndWhenAllUnloaded(true);
    auto& frame = Forms::Get<MDIzib>();
    frame.ShowForm();
    Forms::Show<fzibsta1>();
    Forms::Show<BoardA>();
    frame.close(); // the frame's title bar: the board stays, so does the program
    zibtest::ProcessEvents();
    EXPECT_EQ(zibtest::EndRequests(), 0);
    // A board's Clear reads the home screen's drive: with the frame gone that
    // loads the home screen hidden. A letter sound loads the media window
    // hidden. Neither keeps the program alive once the board closes.
    Forms::Get<fzibhom1>();
    Forms::Get<f1207vid>();
    ASSERT_FALSE(Forms::IfLoaded<fzibhom1>()->isVisible());
    Forms::IfLoaded<BoardA>()->close();
    zibtest::ProcessEvents();
    EXPECT_EQ(zibtest::EndRequests(), 1);
    EXPECT_TRUE(Forms::Loaded().isEmpty()); // the hidden ones were unloaded too
}

namespace {
// A window that closes and opens again in one handler, as the biodata
// screen's SAVE does.
class Reopening : public Form {
public:
    Reopening() : Form(QStringLiteral("Reopening")) {}
    void Reopen()
    {
        Forms::Unload(this);
        Forms::Show<Reopening>();
    }
};
} // namespace

namespace {
// A window that refuses to open: it unloads itself while it loads.
class Refusing : public Form {
public:
    Refusing() : Form(QStringLiteral("Refusing")) {}
    void Form_Load() override { Forms::Unload(this); }
};
} // namespace

TEST_F(Shell, AWindowThatUnloadsItselfWhileLoadingDoesNotShow)
{
    const Refusing& f = Forms::Show<Refusing>();
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(Forms::IsLoaded<Refusing>());
    zibtest::ProcessEvents();
}

TEST_F(Shell, TheProgramGoesOnWhileAWindowOrABoxIsShowing)
{
    Forms::SetEndWhenAllUnloaded(true);
    Forms::Show<Reopening>().Reopen();
    zibtest::ProcessEvents();
    EXPECT_EQ(zibtest::EndRequests(), 0);
    ASSERT_TRUE(Forms::IsLoaded<Reopening>());
    EXPECT_TRUE(Forms::IfLoaded<Reopening>()->isVisible());

    // The last window closes while a modal box is open: the program ends
    // once the box has gone.
    auto* box = new QDialog;
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
    Forms::IfLoaded<Reopening>()->close();
    zibtest::ProcessEvents();
    EXPECT_EQ(zibtest::EndRequests(), 0);
    delete box;
    zibtest::ProcessEvents();
    EXPECT_EQ(zibtest::EndRequests(), 1);
}

TEST_F(Shell, AHomeScreenLoadedAgainByABoardsClearComesToTheFront)
{
    RegisterWindows();
    auto& frame = Forms::Get<MDIzib>();
    frame.ShowForm();
    Forms::Show<fzibsta1>().mnustart_Click();
    Forms::IfLoaded<fzibhom1>()->pic_Click(1); // the capitals board
    auto* board = qobject_cast<LetterBoard*>(Forms::Loaded().back());
    ASSERT_TRUE(board && board->Name() == QStringLiteral("fzibengc02"));
    Forms::IfLoaded<fzibhom1>()->mnuback->trigger();
    zibtest::ProcessEvents();
    ASSERT_FALSE(Forms::IsLoaded<fzibhom1>());

    board->activateWindow();
    zibtest::ProcessEvents();
    ASSERT_EQ(QApplication::activeWindow(), board); // the Clear is clicked on the board
    board->mnuclear1->trigger(); // reads the home screen's drive: loads it
    zibtest::ProcessEvents();
    auto* home = Forms::IfLoaded<fzibhom1>();
    ASSERT_NE(home, nullptr);
    // In front of the start screen, filling the frame, with its own menus.
    const QList<QMdiSubWindow*> stack = frame.Area()->subWindowList(QMdiArea::StackingOrder);
    ASSERT_EQ(stack.size(), 2);
    QMdiSubWindow* front = stack.last();
    EXPECT_EQ(front->widget(), home);
    EXPECT_EQ(frame.Area()->activeSubWindow(), front);
    EXPECT_TRUE(front->isMaximized());
    QWidget* seen = frame.Area()->viewport()->childAt(frame.Area()->viewport()->rect().center());
    EXPECT_TRUE(seen && front->isAncestorOf(seen));
}
