// The English small-letters board: its look and tiles, its guides, its
// pages, the home screen's second banner, and its letter sounds, whose
// paths come from its own drive and Format menu.

#include "board/englishaudio.h"
#include "board/capitals_board.h"
#include "board/small_letters_board.h"
#include "platform/mediaplayer.h"
#include "platform/messagebox.h"
#include "platform/screen.h"
#include "tests/common/boardtest.h"

#include <QMenuBar>
#include <set>

using namespace zib;

namespace {

struct SmallBoard : zibtest::BoardTest<fzibengs01> {};

// The y values of the horizontal lines among the points (801 points each at step 1).
std::vector<double> RowsOf(const std::vector<RecordingSurface::Point>& points)
{
    // Each run of 801 points must start at x 400 and end at x 1200 for its y to count, so at step
    // 1 only a full horizontal guide across the area is accepted.
    std::vector<double> rows;
    for (const auto& line : zibtest::LinesOf(points, 801)) {
        EXPECT_EQ(line[0], 400);
        EXPECT_EQ(line[2], 1200);
        rows.push_back(line[1]);
    }
    return rows;
}

} // namespace

TEST_F(SmallBoard, LooksAsDesigned)
{
    auto& b = board();
    EXPECT_EQ(b.txthdr1->text(), "English Small Letters");
    EXPECT_EQ(b.Canvas()->palette().color(QPalette::Window), FromBgr(0xE0E0E0));
    EXPECT_EQ(b.mnuaud1->title(), "Audio");
    // Labels are compared exactly, padding spaces included; only Audio has no ampersand.
    QStringList top;
    for (QAction* a : b.menuBar()->actions())
        top << a->text();
    EXPECT_EQ(top, QStringList({"&File", "&Colors", "&Speed", "&Draw", "Audio", QString(66, ' '),
                                "&Clear" + QString(71, ' '), "&Edit"}));
    EXPECT_EQ(b.txtdrv->text(), "C:");
    EXPECT_EQ(b.txtspd->text(), "0.01");
    // Here the scale is pixels right after loading, with nothing drawn yet.
    EXPECT_EQ(b.Scale(), ScaleMode::Pixels);
}

TEST_F(SmallBoard, TilesFillFourColumnsRowByRow)
{
    auto& b = board();
    ASSERT_EQ(b.TileCount(), 26);
    const struct {
        int index;
        double left, top;
    } cases[] = {{1, 600, 600},    {4, 3750, 600},  {5, 600, 1575},   {10, 1650, 2550}, {22, 1650, 5475},
                 {23, 2640, 5475}, {24, 3750, 5475}, {25, 600, 6450}, {26, 1650, 6450}};
    for (const auto& c : cases) {
        EXPECT_EQ(Twips::Left(b.pic[c.index]), c.left) << c.index;
        EXPECT_EQ(Twips::Top(b.pic[c.index]), c.top) << c.index;
    }
    for (int i = 1; i <= 26; ++i) {
        EXPECT_EQ(Twips::Width(b.pic[i]), 900);
        EXPECT_EQ(Twips::Height(b.pic[i]), 825);
        EXPECT_TRUE(b.pic[i]->HasPicture()) << i;
        EXPECT_EQ(b.pic[i]->toolTip(), "Click To Draw");
    }
}

TEST_F(SmallBoard, GuidesFollowTheRowsOfTheSmallLetters)
{
    auto& b = board();
    // Speed 6 is step 1, which makes the 801-point and 301-point counts below exact.
    b.mnuspd_Click(6);
    RecordingSurface rec;
    b.SetRecorder(&rec);
    b.mnugrid_Click();
    // Five rows 75 apart, then five columns from 50 to 350.
    ASSERT_EQ(rec.points.size(), 5 * 801u + 5 * 301u);
    EXPECT_EQ(RowsOf({rec.points.begin(), rec.points.begin() + 5 * 801}),
              (std::vector<double>{50, 125, 200, 275, 350}));
    for (int c = 0; c < 5; ++c) {
        const auto& first = rec.points[5 * 801 + c * 301];
        EXPECT_EQ(first.x, 400 + 200 * c);
        EXPECT_EQ(first.y, 50);
        EXPECT_EQ(rec.points[5 * 801 + c * 301 + 300].y, 350);
    }
    EXPECT_EQ(rec.points.front().color, 0xFF0000u);

    // Entry 0 is never read, so k indexes the list directly.
    const std::vector<double> ruled[6] = {
        {}, {275}, {200, 275}, {125, 200, 275}, {125, 200, 275, 350}, {50, 125, 200, 275, 350}};
    for (int16_t k = 1; k <= 5; ++k) {
        rec.points.clear();
        b.mnurulled_Click(k);
        EXPECT_EQ(RowsOf(rec.points), ruled[k]) << "option " << k;
        EXPECT_EQ(rec.points.size(), ruled[k].size() * 801) << "option " << k;
    }
    b.SetRecorder(nullptr);
}

TEST_F(SmallBoard, PagesStartAtEveryFourthLetterAndDrawAllEndsOnYAndZ)
{
    auto& b = board();
    b.mnuspd_Click(6);
    // Tile 2 is in the second column, origin 600, and b's stem runs down x 600 + 25 = 625 from 50
    // to 275, so (625, 100) lies on it.
    b.pic_Click(2);                          // b beside what is there
    EXPECT_EQ(at(625, 100), FromBgr(0xFF).rgb()); // b's stem
    b.pic_Click(6);                          // f does not start a page
    EXPECT_EQ(at(625, 100), FromBgr(0xFF).rgb());
    // Pages start at tiles 1, 5, 9 and so on, so e clears the canvas before it draws.
    b.pic_Click(5);                          // e does
    EXPECT_EQ(at(625, 100), 0u);

    b.mnudall_Click();
    // Tiles 21 to 24 form page 6; y at tile 25 opens page 7, which clears u's stem at x 425, y 125
    // to 200.
    EXPECT_EQ(at(425, 160), 0u);                  // u's stem (page 6) is wiped
    EXPECT_EQ(at(437, 150), FromBgr(0xFF).rgb()); // y's left arm
    EXPECT_EQ(at(700, 125), FromBgr(0xFF).rgb()); // z's top bar
}

TEST_F(SmallBoard, AnIndexWithoutALetterShowsTheCaseElseText)
{
    RecordingSurface rec;
    board().SetRecorder(&rec);
    // There are only 26 tiles, so 27 plots nothing and falls to the Case Else text.
    board().pic_Click(27);
    board().SetRecorder(nullptr);
    EXPECT_TRUE(rec.points.empty());
    EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList({"My Mom is Calling.I am going for CHACOLATE"}));
}

TEST_F(SmallBoard, TheSecondBannerOpensItMaximised)
{
    fzibengs01* b = nullptr;
    // The fatal-failure guard stops the test before b is used if the banner did not set it.
    ASSERT_NO_FATAL_FAILURE(zibtest::OpenFromBanner(2, b));
    EXPECT_EQ(b->size(), Screen::AvailablePixels());
    EXPECT_FALSE(Forms::IsLoaded<fzibengc02>());
}

TEST_F(SmallBoard, ClipPathsComeFromItsOwnDriveAndFormat)
{
    // The capitals board, when open, has a say in nothing here.
    auto& capitals = Forms::Get<fzibengc02>();
    // These settings differ from every expected path below, so any leak would show.
    capitals.txtdrv->setText("E:");
    capitals.mnufor_Click(4);

    // Each entry gives the drive, the Format items checked, the tile index and the path expected;
    // with none checked the extension is .wma, and 2, 3 and 4 give .mp3, .wav and .cda.
    zibtest::ExpectClipPaths(board(), BuildEnglishSmallAudioPath, " " + EnglishSmallAudioPrefix + " ",
                             {
                                 {"C:", {}, 1, "C:\\zibora\\aud\\engs\\eng-a.wma"},
                                 {"D:", {2}, 26, "D:\\zibora\\aud\\engs\\eng-z.mp3"},
                                 {"C:", {3, 2}, 7, "C:\\zibora\\aud\\engs\\eng-g.mp3"}, // the first checked item
                                 {"C:", {4}, 12, "C:\\zibora\\aud\\engs\\eng-l.cda"},
                             });
}

TEST_F(SmallBoard, BuildingAPathLoadsOnlyTheSmallBoardHidden)
{
    Forms::Get<fzibhom1>().mnudrv_Click(4); // D:
    int16_t index = 2;
    QString path = EnglishSmallAudioPrefix;
    // The path passed in holds only the prefix, and the index picks the letter, so 2 gives eng-b;
    // with no format checked it ends in .wma.
    BuildEnglishSmallAudioPath(index, path);
    EXPECT_EQ(path, "D:\\zibora\\aud\\engs\\eng-b.wma");
    ASSERT_TRUE(Forms::IsLoaded<fzibengs01>());
    EXPECT_FALSE(board().isVisible());
    EXPECT_FALSE(Forms::IsLoaded<fzibengc02>());
}

TEST_F(SmallBoard, ATileClickWithSoundOnPlaysItsOwnClip)
{
    // The clip is put in place so the player gets it rather than a Not Found box.
    zibtest::PutClip("C:\\zibora\\aud\\engs\\eng-a.mp3");
    auto& b = board();
    b.mnuspd_Click(6);
    b.mnuaud_Click();
    b.mnufor_Click(2);
    RecordingSurface rec;
    b.SetRecorder(&rec);
    b.pic_Click(1);
    b.SetRecorder(nullptr);

    EXPECT_EQ(BoardCode, 2);
    // The player is stopped before it gets the new URL and plays.
    EXPECT_EQ(MediaPlayers::Recorded(), QStringList({"stop", "URL C:\\zibora\\aud\\engs\\eng-a.mp3", "play"}));
    // At step 1 a's full turn is 361 points and its stem from 125 to 275 is 151.
    EXPECT_EQ(rec.points.size(), 361u + 151u); // a: bowl and stem
    EXPECT_TRUE(MessageBoxes::Shown().isEmpty());
    EXPECT_FALSE(Forms::IsLoaded<fzibengc02>());
}

TEST_F(SmallBoard, AMissingClipIsReportedOnceAndTheLetterIsStillDrawn)
{
    auto& b = board();
    b.mnuspd_Click(6);
    b.txtdrv->setText("D:"); // not ready: the clip counts as missing
    b.mnuaud_Click();
    b.mnufor_Click(3);
    RecordingSurface rec;
    b.SetRecorder(&rec);
    b.pic_Click(2);
    b.SetRecorder(nullptr);

    // Format 3 gives .wav, and the box appears once even though the letter is still drawn.
    EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList({"Not Found: D:\\zibora\\aud\\engs\\eng-b.wav"}));
    EXPECT_TRUE(MediaPlayers::Recorded().isEmpty());
    // The stem from 50 to 275 is 226 points and the bowl from 180 to -180 degrees is 361.
    EXPECT_EQ(rec.points.size(), 226u + 361u); // b: stem and bowl
}
