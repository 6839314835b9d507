// The Telugu vowels board window: its tile layout, pages, Draw All order,
// guides, the fifth banner, its letter sounds, and its intro window.

#include "board/letter_area.h"
#include "platform/mediaplayer.h"
#include "platform/messagebox.h"
#include "platform/screen.h"
#include "telugu/vowel_tiles.h"
#include "telugu/vowels_board.h"
#include "telugu/vowels_intro.h"
#include "tests/common/penrecorder.h"
#include "tests/common/boardtest.h"

#include <set>

using namespace zib;

namespace {

struct TeluguVowelsBoard : zibtest::BoardTest<fzibtelv01> {};

// The exact text the board shows for an index that has no tile. It is compared verbatim.
const QString CaseElse = QStringLiteral("My Mom is Calling.I am going for CHACOLATE");

} // namespace

TEST_F(TeluguVowelsBoard, TilesStandInThreeRowsAfterLoadAndAfterClear)
{
    const struct {
        int16_t tile;
        double left, top;
    } cases[] = {
        {1, 1450, 560},   {7, 7150, 560},   {8, 8300, 560},   {9, 9650, 560},   {10, 10600, 560},
        {14, 14400, 560}, {31, 15350, 560}, {32, 16300, 560}, {15, 1750, 1435}, {20, 6500, 1435},
        {30, 16000, 1435}, {33, 6950, 2310}, {34, 7900, 2310}, {36, 9800, 2310},
    };
    auto& b = board();
    // Two passes: the layout is checked after load and again after mnuclear1_Click, so Clear must
    // put every tile and the header back in the same place.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& c : cases) {
            EXPECT_EQ(Twips::Left(b.pic[c.tile]), c.left) << "tile " << c.tile << " pass " << pass;
            EXPECT_EQ(Twips::Top(b.pic[c.tile]), c.top) << "tile " << c.tile << " pass " << pass;
        }
        EXPECT_EQ(Twips::Left(b.txthdr1), 6950);
        b.mnuclear1_Click();
    }
    ASSERT_EQ(b.TileCount(), 36);
    for (int16_t i = 1; i <= 36; ++i) {
        // Tile 7 is 1100 twips wide, tile 8 is 1300, and every other tile is 900. All tiles are
        // 825 high.
        EXPECT_EQ(Twips::Width(b.pic[i]), i == 7 ? 1100 : i == 8 ? 1300 : 900) << i;
        EXPECT_EQ(Twips::Height(b.pic[i]), 825) << i;
        EXPECT_EQ(b.pic[i]->toolTip(), "Click To Draw");
    }
    EXPECT_EQ(b.txthdr1->text(), "TELUGU-VOWELS");
    EXPECT_EQ(Twips::Width(b.txthdr1), 3750);
    EXPECT_EQ(b.Scale(), ScaleMode::Pixels);
}

TEST_F(TeluguVowelsBoard, PageStartsWipeTheWindowOthersDrawBesideIt)
{
    // Tiles whose click wipes the window before drawing. Every other tile draws without wiping.
    const std::set<int16_t> starts = {1, 5, 7, 9, 12, 15, 17, 18, 19, 21, 23, 26, 29, 31, 33, 34, 35, 36};
    auto& b = board();
    b.mnuspd_Click(6);
    const QRgb guide = FromBgr(0xFF0000).rgb();
    for (int16_t i = 1; i <= 36; ++i) {
        // The grid at the foot of column line 3, which no letter reaches, left on
        // the window with the grid unchecked.
        b.mnugrid_Click();
        b.mnugrid_Click();
        // Before each click, the guide's pixel must be present so that a wipe can be told from its
        // absence.
        ASSERT_EQ(at(850, 545), guide);
        b.pic_Click(i);
        // The pixel loses the guide colour exactly when the tile is a page start.
        EXPECT_EQ(at(850, 545) != guide, starts.count(i) > 0) << "tile " << i;
    }
}

TEST_F(TeluguVowelsBoard, DrawAllGoesThroughTheVowelRowThenTheSignsThenTheMarks)
{
    auto& b = board();
    b.mnuspd_Click(6);
    b.mnuaud_Click();
    // Sound is switched on before Draw All so that the test can show Draw All neither plays clips
    // nor leaves sound on.
    const auto got = record([&] { b.mnudall_Click(); });

    // The expected points come from drawing each tile on one pen in Draw All's order: 1 to 14,
    // then 31 and 32, then 15 to 36 without 31 and 32.
    zibtest::RecordingPen want(1);
    std::vector<int16_t> order;
    for (int16_t i = 1; i <= 14; ++i)
        order.push_back(i);
    order.insert(order.end(), {31, 32});
    for (int16_t i = 15; i <= 36; ++i)
        if (i != 31 && i != 32)
            order.push_back(i);
    for (int16_t i : order) {
        GlyphRec g;
        g.Index = i;
        FillLetterArea(g);
        TelVowDrawTile(want.pen, g);
    }
    ASSERT_EQ(got.size(), want.rec.points.size());
    for (size_t k = 0; k < got.size(); ++k)
        ASSERT_TRUE(got[k].x == want.rec.points[k].first && got[k].y == want.rec.points[k].second) << k;

    // After Draw All, the sound item is unchecked, no clip was played and no message box was
    // shown.
    EXPECT_FALSE(b.mnuaud->isChecked());
    EXPECT_TRUE(MediaPlayers::Recorded().isEmpty());
    EXPECT_TRUE(MessageBoxes::Shown().isEmpty());
    // Only the last page, the virama alone, is left on the window.
    EXPECT_EQ(at(225, 235), FromBgr(0xFF).rgb());
    EXPECT_EQ(at(100 + 57 + 30, 355), 0u); // the carrier a of tile 35 is gone
}

TEST_F(TeluguVowelsBoard, GuidesAreTheTeluguGridAndRuledLines)
{
    auto& b = board();
    b.mnuspd_Click(6);
    auto grid = record([&] { b.mnugrid_Click(); });
    // Five lines of 1001 points and five of 301 points, so 5×1001 + 5×301 = 6510 points in all.
    ASSERT_EQ(grid.size(), 5 * 1001u + 5 * 301u);
    // Index 1001 is the first point of the second long line.
    EXPECT_EQ(grid[1001].y, 325);
    // Index 5×1001 + 301 is the first point of the second short line.
    EXPECT_EQ(grid[5 * 1001 + 301].x, 350);
    EXPECT_EQ(grid.front().color, 0xFF0000u);
    const auto ruled = record([&] { b.mnurulled_Click(4); });
    // Four ruled lines of 1001 points each, expected at rows 250, 325, 475 and 550.
    ASSERT_EQ(ruled.size(), 4 * 1001u);
    std::vector<float> rows;
    for (const auto& line : zibtest::LinesOf(ruled, 1001))
        rows.push_back(line[1]);
    EXPECT_EQ(rows, (std::vector<float>{250, 325, 475, 550}));
}

TEST_F(TeluguVowelsBoard, TheFifthBannerOpensItMaximised)
{
    fzibtelv01* b = nullptr;
    // OpenFromBanner sets b. ASSERT_NO_FATAL_FAILURE stops the test before b is used if opening
    // failed.
    ASSERT_NO_FATAL_FAILURE(zibtest::OpenFromBanner(5, b));
    EXPECT_EQ(b->size(), Screen::AvailablePixels());
}

TEST_F(TeluguVowelsBoard, ClipPathsComeFromItsOwnDriveAndFormat)
{
    // Each case gives a drive, the format items checked, a tile index and the expected path. The
    // extension follows the format choice: wma with none checked, mp3, and cda.
    zibtest::ExpectClipPaths(board(), BuildTeluguVowelAudioPath, TeluguVowelAudioPrefix,
                             {
                                 {"C:", {}, 1, "C:\\zibora\\aud\\tel\\telv\\telv-1.wma"},
                                 {"D:", {2, 3}, 5, "D:\\zibora\\aud\\tel\\telv\\telv-5.mp3"}, // the first checked item
                                 {"C:", {4}, 36, "C:\\zibora\\aud\\tel\\telv\\telv-36.cda"},
                             });
}

TEST_F(TeluguVowelsBoard, ATileClickWithSoundOnPlaysItsClipFirst)
{
    // PutClip makes tile 12's clip exist, so no Not Found box is expected.
    zibtest::PutClip("C:\\zibora\\aud\\tel\\telv\\telv-12.wav");

    auto& b = board();
    b.mnuspd_Click(6);
    b.mnuaud_Click();
    b.mnufor_Click(3);
    const auto points = record([&] { b.pic_Click(12); });
    // The tile click leaves BoardCode at 5.
    EXPECT_EQ(BoardCode, 5);
    EXPECT_EQ(MediaPlayers::Recorded(),
              QStringList({"stop", "URL C:\\zibora\\aud\\tel\\telv\\telv-12.wav", "play"}));
    EXPECT_FALSE(points.empty());
    EXPECT_TRUE(MessageBoxes::Shown().isEmpty());
}

TEST_F(TeluguVowelsBoard, AnIndexWithoutATileAsksForItsClipThenShowsTheCaseElseText)
{
    auto& b = board();
    // With sound off, index 37 plots nothing and shows only the CaseElse text.
    EXPECT_TRUE(record([&] { b.pic_Click(37); }).empty());
    EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList({CaseElse}));

    MessageBoxes::ClearShown();
    // With sound on, index 0 first reports its missing clip, named in the telv-index form, and
    // then shows CaseElse.
    b.mnuaud_Click();
    EXPECT_TRUE(record([&] { b.pic_Click(0); }).empty());
    EXPECT_EQ(MessageBoxes::ShownTexts(),
              QStringList({"Not Found: C:\\zibora\\aud\\tel\\telv\\telv-0.wma", CaseElse}));
}

TEST_F(TeluguVowelsBoard, TheIntroBannerStandsInTheMiddleAndOpensTheBoard)
{
    auto& intro = Forms::Show<fzibtelv00>();
    // The intro picture, 304 by 59 pixels at 15 twips per pixel, is centred. For example, on a
    // 19200-twip-wide screen its left edge is (19200 − 4560) / 2 = 7320.
    EXPECT_EQ(Twips::Left(intro.pic[1]), (Screen::WidthTwips() - 304 * 15) / 2);
    EXPECT_EQ(Twips::Top(intro.pic[1]), (Screen::HeightTwips() - 59 * 15) / 2);
    EXPECT_EQ(intro.pic[1]->toolTip(), "Click Me");
    // The board is not loaded until the intro tile is clicked.
    EXPECT_FALSE(Forms::IsLoaded<fzibtelv01>());
    intro.pic_Click(1);
    ASSERT_TRUE(Forms::IsLoaded<fzibtelv01>());
    EXPECT_TRUE(board().isVisible());
    Forms::Unload(&board());
    // After the board is unloaded, clicking the intro form itself opens the board again.
    intro.Form_Click();
    EXPECT_TRUE(board().isVisible());
}
