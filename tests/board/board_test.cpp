// The letter board's behaviour on the English capitals board: design values
// and load, menus, guides, Clear, page starts, Draw All, blink, sounds.

#include "board/englishaudio.h"
#include "board/capitals_board.h"
#include "platform/messagebox.h"
#include "platform/screen.h"
#include "app/registry.h"
#include "shell/home_screen.h"
#include "tests/common/boardtest.h"

#include <QApplication>
#include <QDialog>
#include <QExposeEvent>
#include <QMenuBar>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace zib;

namespace {

struct Board : zibtest::Clean {
    fzibengc02& board() { return Forms::Get<fzibengc02>(); }
    // Colour of the drawing at a pixel of the surface (0 = nothing drawn).
    QRgb at(int x, int y) { return board().Canvas()->Surface().Image().pixel(x, y); }
    static QRgb opaque(uint32_t bgr) { return FromBgr(bgr).rgb(); }
    // How many points the 26 letters plot, each clicked alone.
    size_t lettersAlone()
    {
        size_t n = 0;
        for (int16_t i = 1; i <= 26; ++i) {
            RecordingSurface one;
            board().SetRecorder(&one);
            board().pic_Click(i);
            n += one.points.size();
            board().SetRecorder(nullptr);
        }
        return n;
    }
    std::vector<QAction*> checked()
    {
        std::vector<QAction*> out;
        for (QAction* a : board().menuBar()->findChildren<QAction*>())
            if (a->isChecked())
                out.push_back(a);
        return out;
    }
};

// The board paced by a clock of the test's own, as on a real screen.
struct Paced {
    double t = 0;
    explicit Paced(LetterBoard& b)
    {
        b.Pace().SetClock([this] { return t; }, [this](double s) { t += s; }, [] { return 0.0; });
        Pacer::SetEnabled(true);
    }
    ~Paced() { Pacer::SetEnabled(false); }
};

// Grid: five lines of 801 points and five of 401 at step 1.
constexpr size_t GridPoints = 5 * 801 + 5 * 401;

} // namespace

TEST_F(Board, LoadsWithItsDesignValuesAndTheHomeScreensDrive)
{
    Forms::Get<fzibhom1>().mnudrv_Click(5); // E:
    auto& b = board();
    EXPECT_EQ(b.txtdrv->text(), "E:");
    EXPECT_EQ(b.txtspd->text(), "0.01");
    EXPECT_EQ(Foreground(b.txtgridcolor), 0xFF0000u);
    EXPECT_EQ(b.ForeColor, 0xFFu);
    EXPECT_EQ(b.DrawWidth, 10);
    EXPECT_EQ(b.txthdr1->text(), "English Capital Letters");
    EXPECT_TRUE(b.Timer1->isActive());
    EXPECT_EQ(b.Timer1->interval(), 100);
    EXPECT_TRUE(checked().empty());
    for (int k = 0; k <= 32; ++k)
        EXPECT_EQ(b.txtundo[k]->text(), "0");
    EXPECT_EQ(b.Scale(), ScaleMode::Pixels);
    // The whole screen, centred.
    EXPECT_EQ(b.Width(), 15360);
    EXPECT_EQ(b.Height(), 11520);
    EXPECT_EQ(b.Left(), 0);
    EXPECT_EQ(b.Top(), 0);
}

TEST_F(Board, MenuCaptionsKeepTheirBlanksAndEditIsHidden)
{
    auto& b = board();
    EXPECT_EQ(b.mnudall->text(), "&DrawAll" + QString(29, ' '));
    EXPECT_EQ(b.mnugrid->text(), "&DrawGrid" + QString(40, ' '));
    EXPECT_EQ(b.mnublank1->text(), QString(66, ' '));
    EXPECT_EQ(b.mnuclear1->text(), "&Clear" + QString(71, ' '));
    EXPECT_EQ(b.mnuaud1->title(), "&Audio");
    QStringList top;
    for (QAction* a : b.menuBar()->actions())
        top << a->text();
    EXPECT_EQ(top, QStringList({"&File", "&Colors", "&Speed", "&Draw", "&Audio", QString(66, ' '),
                                "&Clear" + QString(71, ' '), "&Edit"}));
    EXPECT_FALSE(b.mnuedit1->menuAction()->isVisible());
    EXPECT_FALSE(b.mnuedit1->menuAction()->isEnabled());
    EXPECT_EQ(b.mnufor[4]->text(), ".cda");
    EXPECT_EQ(b.mnurulled[3]->text(), "&TripleRulled");
    EXPECT_EQ(b.mnugcolor[6]->text(), "&White");
}

TEST_F(Board, TilesStandAtTheirDesignPlaces)
{
    auto& b = board();
    ASSERT_EQ(b.TileCount(), 26);
    const struct {
        int index;
        double left, top;
    } cases[] = {{1, 2040, 600}, {3, 2640, 1200}, {7, 240, 2400}, {18, 3840, 3600}, {24, 2040, 5400}, {26, 3120, 6000}};
    for (const auto& c : cases) {
        EXPECT_EQ(Twips::Left(b.pic[c.index]), c.left) << c.index;
        EXPECT_EQ(Twips::Top(b.pic[c.index]), c.top) << c.index;
        EXPECT_EQ(Twips::Width(b.pic[c.index]), 1215);
        EXPECT_EQ(Twips::Height(b.pic[c.index]), 615);
    }
    for (int i = 1; i <= 26; ++i) {
        EXPECT_TRUE(b.pic[i]->HasPicture()) << i;
        EXPECT_EQ(b.pic[i]->toolTip(), "Click To Draw");
    }
}

TEST_F(Board, SpeedAndColourMenusAreRadioGroupsThatSetTheirValues)
{
    auto& b = board();
    const char* steps[7] = {"", "0.001", "0.004", "0.03", "0.08", "0.2", "1"};
    for (int16_t i = 1; i <= 6; ++i) {
        b.mnuspd_Click(i);
        EXPECT_EQ(b.txtspd->text(), steps[i]);
        EXPECT_EQ(checked(), std::vector<QAction*>{b.mnuspd[i]});
    }
    b.mnucolor_Click(3);
    b.mnugcolor_Click(5);
    EXPECT_EQ(b.ForeColor, 0xFF00u);
    EXPECT_EQ(Foreground(b.txtgridcolor), 0xFFFFu);

    // Guides come in the guide colour, letters in the letter colour.
    RecordingSurface rec;
    b.SetRecorder(&rec);
    b.mnugrid_Click();
    b.pic_Click(2);
    ASSERT_GT(rec.points.size(), GridPoints);
    EXPECT_EQ(rec.points.front().color, 0xFFFFu);
    EXPECT_EQ(rec.points[GridPoints - 1].color, 0xFFFFu);
    EXPECT_EQ(rec.points[GridPoints].color, 0xFF00u);
    EXPECT_EQ(b.ForeColor, 0xFF00u);
    b.SetRecorder(nullptr);
}

TEST_F(Board, PlayRemovesTheSpeedCheckButKeepsTheStep)
{
    auto& b = board();
    b.mnuspd_Click(4);
    b.mnufor_Click(3);
    b.mnuaud_Click();
    EXPECT_TRUE(b.mnuaud->isChecked());
    // The format chosen before stays the only one checked.
    EXPECT_FALSE(b.mnufor[1]->isChecked());
    EXPECT_TRUE(b.mnufor[3]->isChecked());
    EXPECT_FALSE(b.mnuspd[4]->isChecked());
    EXPECT_EQ(b.txtspd->text(), "0.08");
    b.mnuaud_Click();
    EXPECT_TRUE(checked().empty());
    // With no format chosen, Play checks ".wma".
    b.mnuaud_Click();
    EXPECT_TRUE(b.mnufor[1]->isChecked());
}

TEST_F(Board, UncheckingAGuideLeavesItsLines)
{
    auto& b = board();
    b.mnuspd_Click(6);
    b.mnugrid_Click();
    EXPECT_EQ(b.txtundo[32]->text(), "1");
    EXPECT_EQ(at(700, 50), opaque(0xFF0000));
    b.mnugrid_Click();
    EXPECT_FALSE(b.mnugrid->isChecked());
    EXPECT_EQ(b.txtundo[32]->text(), "0");
    EXPECT_EQ(at(700, 50), opaque(0xFF0000));

    b.mnugcolor_Click(3);
    b.mnurulled_Click(1); // base line at 350
    b.mnurulled_Click(2); // 250 and 350; the single line stays drawn
    EXPECT_EQ(b.txtundo[27]->text(), "0");
    EXPECT_EQ(b.txtundo[28]->text(), "1");
    EXPECT_FALSE(b.mnurulled[1]->isChecked());
    EXPECT_TRUE(b.mnurulled[2]->isChecked());
    b.mnurulled_Click(2);
    EXPECT_EQ(b.txtundo[28]->text(), "0");
    EXPECT_EQ(at(700, 250), opaque(0xFF00));
    EXPECT_EQ(at(700, 350), opaque(0xFF00));
}

TEST_F(Board, ClearKeepsValuesGuidesDriveAndSoundButNotTheColourAndSpeedMarks)
{
    auto& b = board();
    b.mnuspd_Click(4);
    b.mnucolor_Click(3);
    b.mnugcolor_Click(4);
    b.mnugrid_Click();
    b.mnurulled_Click(3);
    b.mnuaud_Click();
    b.mnufor_Click(3);
    b.txtdrv->setText("D:");
    b.txtundo[5]->setText("9");
    b.pic_Click(2);
    ASSERT_EQ(at(625, 200), opaque(0xFF00));

    b.mnuclear1_Click();

    EXPECT_EQ(at(625, 200), 0u); // the drawing and the guides are gone
    EXPECT_EQ(at(700, 50), 0u);
    EXPECT_EQ(b.txtspd->text(), "0.08");
    EXPECT_EQ(b.ForeColor, 0xFF00u);
    EXPECT_EQ(Foreground(b.txtgridcolor), 0xFFu);
    EXPECT_EQ(b.txtdrv->text(), "D:");
    EXPECT_EQ(b.txtundo[29]->text(), "1");
    EXPECT_EQ(b.txtundo[32]->text(), "1");
    EXPECT_EQ(b.txtundo[5]->text(), "0");
    std::vector<QAction*> want = {b.mnurulled[3], b.mnugrid, b.mnuaud, b.mnufor[3]};
    std::vector<QAction*> got = checked();
    std::sort(want.begin(), want.end());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, want);
    EXPECT_EQ(SavedDrive, "D:");
    EXPECT_TRUE(SavedAudioOn);
    EXPECT_EQ(SavedAudioFormat, 3);

    // Sound off: no format is checked after the next Clear.
    b.mnuaud_Click();
    b.mnufor_Click(2);
    b.mnuclear1_Click();
    EXPECT_FALSE(b.mnuaud->isChecked());
    for (int k = 1; k <= 4; ++k)
        EXPECT_FALSE(b.mnufor[k]->isChecked());
    EXPECT_EQ(SavedAudioFormat, 3);
}

TEST_F(Board, ClearReloadsTheHomeScreenWhenItIsNotLoaded)
{
    auto& b = board();
    b.txtdrv->setText("F:");
    Forms::Unload(Forms::IfLoaded<fzibhom1>());
    zibtest::ProcessEvents();
    b.mnuclear1_Click();
    EXPECT_TRUE(Forms::IsLoaded<fzibhom1>());
    EXPECT_EQ(b.txtdrv->text(), "F:");
    EXPECT_EQ(&b, &board()); // reloaded in place
}

TEST_F(Board, APageStartWipesTheWindowAndRedrawsTheCheckedGuides)
{
    auto& b = board();
    b.mnuspd_Click(6);
    b.pic_Click(2); // B, beside what is there
    b.pic_Click(3); // C
    EXPECT_EQ(at(625, 200), opaque(0xFF)); // B's stem stays
    b.mnugrid_Click();
    b.mnurulled_Click(2);
    b.txtundo[0]->setText("1");

    RecordingSurface rec;
    b.SetRecorder(&rec);
    b.pic_Click(5); // E starts a page
    b.SetRecorder(nullptr);

    EXPECT_EQ(at(625, 200), 0u);
    EXPECT_EQ(b.txtundo[0]->text(), "0");
    // Grid, then the two ruled lines, in the guide colour, then E.
    ASSERT_EQ(rec.points.size(), GridPoints + 2 * 801 + 201 + 3 * 151);
    EXPECT_EQ(rec.points[GridPoints + 2 * 801 - 1].color, 0xFF0000u);
    EXPECT_EQ(rec.points[GridPoints].y, 250);
    EXPECT_EQ(rec.points[GridPoints + 2 * 801].color, 0xFFu);
    EXPECT_EQ(at(425, 300), opaque(0xFF));
    EXPECT_EQ(at(700, 50), opaque(0xFF0000));
}

TEST_F(Board, DrawAllTurnsSoundOffAndDrawsEveryPage)
{
    auto& b = board();
    b.mnuspd_Click(6);
    const size_t letters = lettersAlone();
    b.mnuaud_Click();
    b.mnufor_Click(2);
    BoardCode = 0;
    RecordingSurface rec;
    b.SetRecorder(&rec);
    b.mnudall_Click();
    b.SetRecorder(nullptr);

    EXPECT_EQ(rec.points.size(), letters);
    EXPECT_FALSE(b.mnuaud->isChecked());
    EXPECT_FALSE(b.mnufor[2]->isChecked()); // gone with the first Clear
    EXPECT_EQ(BoardCode, 0);                // no sound was asked for
    // The last page shows only Y and Z.
    EXPECT_EQ(at(500, 300), opaque(0xFF));  // Y's stem
    EXPECT_EQ(at(826, 155), 0u);            // W (page 6) is wiped
}

TEST_F(Board, BlinkTogglesTheTitleAndClearStartsItAgain)
{
    auto& b = board();
    b.Timer1_Timer();
    EXPECT_TRUE(b.txthdr1->isHidden());
    b.Timer1_Timer();
    EXPECT_FALSE(b.txthdr1->isHidden());
    b.Timer1_Timer();
    ASSERT_TRUE(b.txthdr1->isHidden());
    // Stopped in the hidden phase, the title shows again.
    b.mnublink->trigger();
    EXPECT_FALSE(b.Timer1->isActive());
    EXPECT_FALSE(b.txthdr1->isHidden());
    b.mnublink->trigger();
    b.Timer1_Timer();
    b.mnublink->trigger();
    b.mnuclear1_Click();
    EXPECT_TRUE(b.Timer1->isActive());
    EXPECT_FALSE(b.txthdr1->isHidden());
}

TEST_F(Board, AnIndexWithoutALetterShowsTheCaseElseText)
{
    auto& b = board();
    RecordingSurface rec;
    b.SetRecorder(&rec);
    b.pic_Click(27);
    b.pic_Click(0);
    b.SetRecorder(nullptr);
    EXPECT_TRUE(rec.points.empty());
    EXPECT_EQ(MessageBoxes::ShownTexts(),
              QStringList({"My Mom is Calling.I am going for CHACOLATE", "My Mom is Calling.I am going for CHACOLATE"}));
}

TEST_F(Board, ATileClickWithSoundOnSetsTheBoardCode)
{
    auto& b = board();
    b.mnuspd_Click(6);
    BoardCode = 0;
    b.pic_Click(2);
    EXPECT_EQ(BoardCode, 0);
    b.mnuaud_Click();
    b.pic_Click(2);
    EXPECT_EQ(BoardCode, 1);
}

TEST_F(Board, TheFirstBannerOpensTheBoardMaximisedAndASecondClickBringsItForward)
{
    RegisterWindows();
    fzibengc02* b = nullptr;
    ASSERT_NO_FATAL_FAILURE(zibtest::OpenFromBanner(1, b));
    EXPECT_EQ(b->size(), Screen::AvailablePixels());
    b->mnuspd_Click(6);
    b->pic_Click(2);
    Forms::Get<fzibhom1>().pic_Click(1);
    EXPECT_EQ(Forms::IfLoaded<fzibengc02>(), b);
    EXPECT_EQ(at(625, 200), opaque(0xFF)); // its drawing stays
    b->mnuclose_Click();
    EXPECT_FALSE(Forms::IsLoaded<fzibengc02>());
}

TEST(EnglishAudio, ClipNamesAreTheLowerCaseLetters)
{
    QString name;
    for (int16_t i = 1; i <= 26; ++i) {
        EXPECT_EQ(EnglishLetterName(i, name), 0);
        EXPECT_EQ(name, QString(QChar('a' + i - 1)));
    }
    int16_t bad = 27;
    EXPECT_THROW(EnglishLetterName(bad, name), RuntimeError);
    bad = 0;
    EXPECT_THROW(EnglishLetterName(bad, name), RuntimeError);
}

TEST_F(Board, PathsTakeDriveAndFormatFromTheCapitalsBoard)
{
    // The capitals board is not open: reading it loads it hidden, with no
    // format checked (".wma") and the home screen's drive.
    int16_t index = 1;
    QString path = EnglishCapitalsAudioPrefix;
    EXPECT_EQ(BuildEnglishAudioPath(index, path), 0);
    EXPECT_EQ(path, "C:\\zibora\\aud\\engc\\eng-a.wma");
    ASSERT_TRUE(Forms::IsLoaded<fzibengc02>());
    EXPECT_FALSE(board().isVisible());

    auto& b = board();
    b.txtdrv->setText("D:");
    b.mnufor[2]->setChecked(true);
    b.mnufor[3]->setChecked(true);
    index = 26;
    path = " \\zibora\\aud\\engs\\eng- ";
    BuildEnglishAudioPath(index, path);
    EXPECT_EQ(path, "D:\\zibora\\aud\\engs\\eng-z.mp3");
}

TEST_F(Board, AUsersClicksReachTheHandlers)
{
    auto& b = board();
    RecordingSurface rec;
    b.SetRecorder(&rec);
    // A menu click goes through the handler: Play checks Play and ".wma"
    // and takes the Speed check away; a second click unchecks both.
    b.mnuspd[6]->trigger();
    EXPECT_TRUE(b.mnuspd[6]->isChecked());
    EXPECT_EQ(b.txtspd->text(), "1");
    b.mnuaud->trigger();
    EXPECT_TRUE(b.mnuaud->isChecked());
    EXPECT_TRUE(b.mnufor[1]->isChecked());
    EXPECT_FALSE(b.mnuspd[6]->isChecked());
    b.mnuaud->trigger();
    EXPECT_FALSE(b.mnuaud->isChecked());
    EXPECT_FALSE(b.mnufor[1]->isChecked());

    // A mouse click on a tile draws its letter.
    QTest::mouseClick(b.pic[2], Qt::LeftButton);
    EXPECT_FALSE(rec.points.empty());
    b.SetRecorder(nullptr);
}

TEST_F(Board, EveryColourOfBothMenusIsItsTableEntryAndOneOfARadioGroup)
{
    auto& b = board();
    const uint32_t table[7] = {0, 0, 0xFF0000, 0xFF00, 0xFF, 0xFFFF, 0xFFFFFF};
    for (int16_t i = 1; i <= 6; ++i) {
        b.mnugcolor[i]->trigger();
        b.mnucolor[7 - i]->trigger();
        EXPECT_EQ(Foreground(b.txtgridcolor), table[i]) << i;
        EXPECT_EQ(b.ForeColor, table[7 - i]) << i;
        EXPECT_EQ(checked(), (std::vector<QAction*>{b.mnugcolor[i], b.mnucolor[7 - i]})) << i;
    }
}

TEST_F(Board, TheCapitalsGridAndEveryRuledOptionDrawTheirLines)
{
    auto& b = board();
    b.mnuspd_Click(6);
    RecordingSurface rec;
    b.SetRecorder(&rec);
    b.mnugrid_Click();
    ASSERT_EQ(rec.points.size(), GridPoints);
    std::vector<zibtest::Line> want;
    for (float y : {50, 150, 250, 350, 450})
        want.push_back({400, y, 1200, y});
    EXPECT_EQ(zibtest::LinesOf({rec.points.begin(), rec.points.begin() + 5 * 801}, 801), want);
    want.clear();
    for (float x : {400, 600, 800, 1000, 1200})
        want.push_back({x, 50, x, 450});
    EXPECT_EQ(zibtest::LinesOf({rec.points.begin() + 5 * 801, rec.points.end()}, 401), want);

    const std::vector<float> ruled[6] = {
        {}, {350}, {250, 350}, {150, 250, 350}, {150, 250, 350, 450}, {50, 150, 250, 350, 450}};
    for (int16_t k = 1; k <= 5; ++k) {
        rec.points.clear();
        b.mnurulled[k]->trigger();
        want.clear();
        for (float y : ruled[k])
            want.push_back({400, y, 1200, y});
        ASSERT_EQ(rec.points.size(), ruled[k].size() * 801) << "option " << k;
        EXPECT_EQ(zibtest::LinesOf(rec.points, 801), want) << "option " << k;
    }
    b.SetRecorder(nullptr);
}

TEST_F(Board, DrawAllRedrawsTheGuidesOnEveryPage)
{
    auto& b = board();
    b.mnuspd_Click(6);
    const size_t letters = lettersAlone();
    b.mnugrid_Click();
    b.mnurulled_Click(1);
    RecordingSurface rec;
    b.SetRecorder(&rec);
    b.mnudall->trigger();
    b.SetRecorder(nullptr);
    // Seven pages, each on a fresh board with the grid and the base line first.
    const size_t guides = GridPoints + 801;
    ASSERT_EQ(rec.points.size(), letters + 7 * guides);
    size_t at = 0;
    for (int16_t page = 0; page < 7; ++page) {
        EXPECT_EQ(rec.points[at].color, 0xFF0000u) << page;
        EXPECT_EQ(rec.points[at + guides - 1].y, 350) << page;
        EXPECT_EQ(rec.points[at + guides].color, 0xFFu) << page;
        // The page's letters, up to the next page's guides.
        at += guides;
        while (at < rec.points.size() && rec.points[at].color == 0xFFu)
            ++at;
    }
    EXPECT_EQ(at, rec.points.size());
}

TEST_F(Board, AClickThatWaitedForALetterNeverPicksFromAMenuThatOpenedAfterIt)
{
    // While B draws: a click on Speed, then one where Speed > 5 would be.
    auto& b = board();
    b.show();
    zibtest::ProcessEvents();
    const QRect speed = b.menuBar()->actionGeometry(b.mnuspeed->menuAction());
    const QPoint five = b.menuBar()->mapToGlobal(speed.bottomLeft() + QPoint(0, 1))
                        + b.mnuspeed->actionGeometry(b.mnuspd[5]).center();
    zibtest::DotHook hook;
    hook.action = [&] {
        zibtest::PostClick(b.menuBar(), speed.center());
        zibtest::PostClick(&b, b.mapFromGlobal(five));
    };
    b.SetRecorder(&hook);
    b.pic_Click(2);
    b.SetRecorder(nullptr);
    for (int i = 0; i < 20; ++i)
        zibtest::ProcessEvents();
    // The click on Speed opened its menu; the other one chose nothing in it.
    EXPECT_TRUE(b.mnuspeed->isVisible());
    EXPECT_FALSE(b.mnuspd[5]->isChecked());
    EXPECT_EQ(b.txtspd->text(), "0.01");
    b.mnuspeed->hide();
}

TEST_F(Board, EverythingPlottedBeforeABoxIsOnTheScreenWhenItAppears)
{
    // A page start wipes the board and draws the grid; the sound is
    // missing, so "Not Found: ..." comes up before the letter.
    auto& b = board();
    b.show();
    zibtest::ProcessEvents();
    b.mnuspd_Click(6);
    b.mnugrid_Click();
    b.mnuaud_Click();
    Paced paced(b);
    MessageBoxes::UseDialogs(true);
    RecordingSurface rec;
    b.SetRecorder(&rec);
    QImage screen, drawn;
    QPointF last;
    size_t atBox = 0;
    QTimer::singleShot(1, [&] {
        atBox = rec.points.size();
        drawn = b.Canvas()->Surface().Image();
        // The last one that lies on the window (the grid reaches beyond a small screen).
        const QRect inside = drawn.rect().adjusted(6, 6, -6, -6);
        for (auto p = rec.points.rbegin(); p != rec.points.rend(); ++p) {
            if (inside.contains(QPointF(p->x, p->y).toPoint())) {
                last = QPointF(p->x, p->y);
                break;
            }
        }
        screen = b.windowHandle()->screen()->grabWindow(b.winId()).toImage();
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            box->accept();
    });
    b.pic_Click(1);
    b.SetRecorder(nullptr);
    MessageBoxes::UseDialogs(false);
    ASSERT_FALSE(screen.isNull());
    EXPECT_EQ(atBox, GridPoints); // the box came after the grid
    // Around the last point plotted before the box, the screen shows what is drawn.
    const QPoint canvas = b.Canvas()->mapTo(&b, QPoint(0, 0));
    int drawnThere = 0, missing = 0;
    for (int dy = -6; dy <= 6; ++dy) {
        for (int dx = -6; dx <= 6; ++dx) {
            const QPoint p = last.toPoint() + QPoint(dx, dy);
            if (qAlpha(drawn.pixel(p)) == 0)
                continue;
            ++drawnThere;
            if (screen.pixel(p + canvas) != drawn.pixel(p))
                ++missing;
        }
    }
    EXPECT_GT(drawnThere, 0);
    EXPECT_EQ(missing, 0);
}

TEST_F(Board, ABoardUncoveredWhileALetterIsDrawnIsShownWholeBeforeTheLetterEnds)
{
    // The window system tells a window what to put back on the screen when
    // it is uncovered; the board does it from its whole picture while the
    // pen goes on, not after the letter.
    auto& b = board();
    b.show();
    zibtest::ProcessEvents();
    Paced paced(b);
    struct Exposes : QObject {
        RecordingSurface* rec = nullptr;
        std::vector<size_t> seenAt; // how far the letter was
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Expose)
                seenAt.push_back(rec->points.size());
            return false;
        }
    } exposes;
    zibtest::DotHook hook;
    exposes.rec = &hook;
    // Well after the drawing's first moments.
    hook.at = 20000;
    hook.action = [&] {
        b.windowHandle()->installEventFilter(&exposes);
        QCoreApplication::postEvent(b.windowHandle(), new QExposeEvent(QRegion(QRect(QPoint(0, 0), b.size()))));
    };
    b.SetRecorder(&hook);
    b.pic_Click(1);
    b.SetRecorder(nullptr);
    b.windowHandle()->removeEventFilter(&exposes);
    ASSERT_GT(hook.points.size(), hook.at + 5000);
    ASSERT_FALSE(exposes.seenAt.empty());
    EXPECT_LT(exposes.seenAt.front(), hook.at + 2000);
}
