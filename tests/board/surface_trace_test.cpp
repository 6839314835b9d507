// The drawing surface (round dots, skipped repeats, points off the image),
// the pen's pace, and the trace tool's library code.

#include "board/pace.h"
#include "board/surface.h"
#include "board/trace.h"
#include "app/registry.h"
#include "board/letterboard.h"
#include "platform/forms.h"
#include "tests/common/testenv.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

using namespace zib;

TEST(Surface, ADotIsARoundDiscOfThePenWidthAroundItsRoundedCentre)
{
    ImageSurface s(QSize(200, 100));
    s.Dot(100.4f, 50.6f, 0xFF, 10); // centre (100, 51)
    const QImage& img = s.Image();
    const QRgb red = qRgb(255, 0, 0);
    // The middle rows span ten pixels, 95 .. 104; the top and bottom rows are shorter.
    EXPECT_EQ(img.pixel(95, 50), red);
    EXPECT_EQ(img.pixel(104, 51), red);
    EXPECT_EQ(img.pixel(94, 50), 0u);
    EXPECT_EQ(img.pixel(105, 51), 0u);
    EXPECT_EQ(img.pixel(100, 46), red);
    EXPECT_EQ(img.pixel(100, 55), red);
    EXPECT_EQ(img.pixel(100, 45), 0u);
    EXPECT_EQ(img.pixel(100, 56), 0u);
    EXPECT_EQ(img.pixel(95, 46), 0u); // round, not square

    // Points off the image (or far off any window) are no fault.
    s.Dot(-50, -50, 0xFF, 10);
    s.Dot(1e9f, 1e9f, 0xFF, 10);
    s.Dot(198, 98, 0xFF0000, 10);
    EXPECT_EQ(img.pixel(199, 99), qRgb(0, 0, 255));
}

TEST(Surface, SkippingRepeatedDotsDrawsTheSamePicture)
{
    // Many points per pixel (as at speed 1) against one point per pixel.
    ImageSurface dense(QSize(120, 60)), sparse(QSize(120, 60));
    for (double x = 10; x <= 100; x += 0.001)
        dense.Dot(static_cast<float>(x), 30, 0xFF00, 10);
    for (int x = 10; x <= 100; ++x)
        sparse.Dot(static_cast<float>(x), 30, 0xFF00, 10);
    EXPECT_EQ(dense.Image(), sparse.Image());

    // A new colour on the same centre is painted.
    dense.Dot(100, 30, 0xFF, 10);
    EXPECT_EQ(dense.Image().pixel(100, 30), qRgb(255, 0, 0));
    // After a Clear the same centre is painted again.
    dense.Clear();
    dense.Dot(100, 30, 0xFF, 10);
    EXPECT_EQ(dense.Image().pixel(100, 30), qRgb(255, 0, 0));
}

TEST(Surface, AWipeIsRepaintedWithTheNextFrameOfADrawing)
{
    // A page start wipes the surface in the middle of a paced click; the
    // next repaint must cover the whole wiped surface, not only new dots.
    SurfaceWidget w;
    w.Surface().EnsureSize(QSize(300, 200));
    w.Surface().Dot(10, 10, 0xFF, 10);
    w.Surface().TakeDirty();
    w.ClearDrawing();
    w.Surface().Dot(100, 100, 0xFF, 10);
    EXPECT_TRUE(w.Surface().TakeDirty().contains(QRect(0, 0, 300, 200)));
}

TEST(Pace, APenHeldUpByABoxGoesOnAtItsOwnPaceButMakesUpOtherLostTime)
{
    // Clocks of the test's own: waiting moves the time on.
    double t = 0, boxes = 0;
    Pacer pacer([] {});
    pacer.SetClock([&] { return t; }, [&](double s) { t += s; }, [&] { return boxes; });
    Pacer::SetEnabled(true);
    for (int i = 0; i < 5000; ++i)
        pacer.Point();
    EXPECT_NEAR(t, 5000 / Pacer::PenRate, 1 / Pacer::FrameRate);
    t += 2.0; // a message box waits for OK
    boxes += 2.0;
    for (int i = 0; i < 5000; ++i)
        pacer.Point();
    // The second part still takes its own time instead of showing at once.
    EXPECT_NEAR(t, 2.0 + 10000 / Pacer::PenRate, 2 / Pacer::FrameRate);
    t += 0.05; // a slow repaint: the pen makes it up
    for (int i = 0; i < 5000; ++i)
        pacer.Point();
    pacer.Finish();
    Pacer::SetEnabled(false);
    EXPECT_NEAR(t, 2.0 + 15000 / Pacer::PenRate, 1 / Pacer::FrameRate);
}

TEST(Pace, APacedDrawingRepaintsAboutSixtyTimesASecondOfPen)
{
    int repaints = 0;
    Pacer pacer([&] { ++repaints; });
    Pacer::SetEnabled(true);
    // 2500 points at 50 000 a second: 50 ms of pen. The first point is on
    // the screen at once, then come three frames of 833 points and the last
    // repaint when it is finished.
    pacer.Point();
    EXPECT_EQ(repaints, 1);
    for (int k = 1; k < 2500; ++k)
        pacer.Point();
    pacer.Finish();
    Pacer::SetEnabled(false);
    EXPECT_EQ(repaints, 5);
    EXPECT_EQ(pacer.Frames(), 5);
    EXPECT_EQ(pacer.Points(), 2500);
    EXPECT_GE(pacer.Seconds(), 2500 / Pacer::PenRate);

    // Unpaced: no waiting, no repaint.
    repaints = 0;
    for (int k = 0; k < 100000; ++k)
        pacer.Point();
    pacer.Finish();
    EXPECT_EQ(repaints, 0);
}

namespace {
struct Trace : zibtest::Clean {};
} // namespace

TEST_F(Trace, ArgumentsAreCheckedWithAMessage)
{
    TraceOptions o;
    QString error;
    ASSERT_TRUE(ParseTraceArgs({"--board", "fzibengc02", "--tiles", "1,2,3,4", "--speed", "6", "--grid", "--ruled",
                                "3", "--png", "a.png", "--csv", "a.csv"},
                               o, error))
        << error.toStdString();
    EXPECT_EQ(o.tiles, (std::vector<int16_t>{1, 2, 3, 4}));
    EXPECT_EQ(o.speed, 6);
    EXPECT_TRUE(o.grid);
    EXPECT_EQ(o.ruled, 3);
    EXPECT_EQ(o.csv, "a.csv");

    const QStringList bad[] = {
        {"--tiles", "1"},
        {"--board", "fzibengc02"},
        {"--board", "fzibengc02", "--tiles", "1,x"},
        {"--board", "fzibengc02", "--tiles", "1", "--speed", "7"},
        {"--board", "fzibengc02", "--tiles", "1", "--speed", "2", "--step", "0.5"},
        {"--board", "fzibengc02", "--tiles", "1", "--step", "0"},
        {"--board", "fzibengc02", "--tiles", "1", "--ruled", "6"},
        {"--board", "fzibengc02", "--tiles", "1", "--png"},
        {"--board", "fzibengc02", "--tiles", "1", "--colour", "red"},
    };
    for (const QStringList& args : bad) {
        error.clear();
        EXPECT_FALSE(ParseTraceArgs(args, o, error)) << args.join(' ').toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST_F(Trace, TheCsvHasEveryPlottedPointAlsoOutsideTheWindow)
{
    RegisterWindows();
    TraceOptions o;
    QString error;
    ASSERT_TRUE(ParseTraceArgs({"--board", "fzibengc02", "--tiles", "1,4", "--speed", "6"}, o, error));
    TraceResult r;
    ASSERT_TRUE(RunTrace(o, r, error)) << error.toStdString();

    const QStringList lines = TraceCsv(r.points).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(static_cast<size_t>(lines.size()), r.points.size() + 1);
    EXPECT_EQ(lines[0], "x,y,color");
    // A's first point: one step down-left of the apex (500, 150) at 20.65 degrees.
    const double rad = 20.65 * 3.14159 / 180;
    char first[64];
    std::snprintf(first, sizeof first, "%.9g,%.9g,255", static_cast<double>(static_cast<float>(500 - std::sin(rad))),
                  static_cast<double>(static_cast<float>(150 + std::cos(rad))));
    EXPECT_EQ(lines[1], first);
    // D stands at x0 = 1000: its bowl reaches x 1175, beyond the 1024-pixel screen.
    EXPECT_TRUE(lines.contains("1175,250,255"));
    EXPECT_FALSE(r.picture.isNull());

    // An unknown window or tile is an error, not a crash.
    o.board = "fzibnone";
    EXPECT_FALSE(RunTrace(o, r, error));
    o.board = "fzibengc02";
    o.tiles = {27};
    EXPECT_FALSE(RunTrace(o, r, error));
}

TEST_F(Trace, WritesTheFilesItIsGiven)
{
    RegisterWindows();
    QTemporaryDir dir;
    TraceOptions o;
    QString error;
    ASSERT_TRUE(ParseTraceArgs({"--board", "fzibengc02", "--tiles", "9", "--step", "2", "--grid", "--png",
                                dir.filePath("i.png"), "--csv", dir.filePath("i.csv")},
                               o, error));
    TraceResult r;
    ASSERT_TRUE(RunTrace(o, r, error));
    ASSERT_TRUE(WriteTrace(o, r, error)) << error.toStdString();
    // I's page start redraws the grid (5 x 401 + 5 x 201 points at step 2), then its stem of 101.
    EXPECT_EQ(r.points.size(), 5u * 401 + 5 * 201 + 101);
    QFile csv(dir.filePath("i.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.readAll().count('\n'), static_cast<qsizetype>(r.points.size() + 1));
    QImage png(dir.filePath("i.png"));
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.pixelColor(500, 300), QColor(255, 0, 0)); // the stem
    EXPECT_EQ(png.pixelColor(700, 150), QColor(0, 0, 255)); // the grid
    o.csv = dir.filePath("no/such/folder/i.csv");
    EXPECT_FALSE(WriteTrace(o, r, error));
}

TEST_F(Trace, ABoardRefusesAnOptionItHasNoUseForByName)
{
    RegisterWindows();
    const struct {
        QStringList args;
        const char* named; // "" = the trace runs
    } cases[] = {
        {{"--board", "fzibengc02", "--tiles", "1", "--alt"}, "--alt"},
        {{"--board", "fzibengs01", "--tiles", "1", "--set", "2"}, "--set"},
        {{"--board", "fzibhinv01", "--tiles", "1", "--number", "12"}, "--number"},
        {{"--board", "fzibengc02", "--number", "12"}, "--number"},
        {{"--board", "fzibhinc01", "--tiles", "38", "--set", "2", "--speed", "6"}, ""},
        {{"--board", "fzibhinv01", "--tiles", "1", "--alt", "--speed", "6"}, ""},
        {{"--board", "fzibmat01", "--number", "12", "--speed", "6"}, ""},
    };
    for (const auto& c : cases) {
        Forms::Reset();
        RegisterWindows();
        TraceOptions o;
        QString error;
        ASSERT_TRUE(ParseTraceArgs(c.args, o, error)) << error.toStdString();
        TraceResult r;
        const bool ran = RunTrace(o, r, error);
        if (*c.named) {
            EXPECT_FALSE(ran) << c.args.join(' ').toStdString();
            EXPECT_TRUE(error.contains(c.named)) << error.toStdString();
        } else {
            EXPECT_TRUE(ran) << c.args.join(' ').toStdString() << ": " << error.toStdString();
            EXPECT_FALSE(r.points.empty()) << c.args.join(' ').toStdString();
        }
    }
}

TEST_F(Trace, TheToolDrawsTheWholeBoardWhateverPlatformTheEnvironmentNames)
{
    // Where the Hindi consonants board's tiles and buttons stand (beyond
    // x 1200).
    RegisterWindows();
    ASSERT_TRUE(Forms::ShowByName("fzibhinc01"));
    LetterBoard* board = nullptr;
    for (Form* f : Forms::Loaded())
        if (f->Name() == "fzibhinc01")
            board = dynamic_cast<LetterBoard*>(f);
    ASSERT_NE(board, nullptr);
    QRect tiles;
    for (QWidget* w : board->Canvas()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden())
            tiles |= w->geometry();
    ASSERT_GT(tiles.right(), 1200);

    QTemporaryDir dir;
    for (const char* platform : {"offscreen", "xcb"}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", platform);
        env.remove("DISPLAY"); // no X server to draw on either
        QProcess tool;
        tool.setProcessEnvironment(env);
        const QString png = dir.filePath("board.png");
        QFile::remove(png);
        tool.start(ZIBORA_TRACE_TOOL, {"--board", "fzibhinc01", "--tiles", "1", "--speed", "6", "--png", png});
        ASSERT_TRUE(tool.waitForFinished(60000)) << platform;
        EXPECT_EQ(tool.exitCode(), 0) << platform << ": " << tool.readAllStandardError().toStdString();
        const QImage picture(png);
        EXPECT_TRUE(picture.rect().contains(tiles)) << platform << ": " << picture.width() << " x " << picture.height();
    }
}
