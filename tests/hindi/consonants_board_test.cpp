// The Hindi consonants board: its look, the layout of each tile set, the set
// buttons, Draw Alternatives, its pages, half ra and the halant as the board
// draws them, Draw All per set, the scale, its clips and the home screen's
// fourth banner.

#include "hindi/consonants_board.h"
#include "platform/mediaplayer.h"
#include "platform/messagebox.h"
#include "platform/screen.h"
#include "tests/common/penrecorder.h"
#include "tests/common/boardtest.h"

#include <QMenuBar>
#include <set>

using namespace zib;

namespace {

// Fixture for the consonants board: its helpers read the tile pictures and record what one tile
// click plots.
struct ConsonantsBoard : zibtest::BoardTest<fzibhinc01> {
    std::set<int> visibleTiles()
    {
        // Indexes 1 to 111 are three sets of 37 tiles (TileCount is 111). pic[0] is left out
        // because it is hidden from load, as LooksAsDesigned checks.
        std::set<int> out;
        for (int i = 1; i <= 111; ++i)
            if (!board().pic[i]->isHidden())
                out.insert(i);
        return out;
    }
    // The points a tile click plots.
    std::vector<std::pair<float, float>> click(int16_t Index)
    {
        // Recording inside the lambda captures only what this one click plots. The expected points
        // built from RecordingPen can then be compared with it directly.
        return zibtest::Plotted(record([&] { board().pic_Click(Index); }));
    }
};

// Inclusive on both ends, and empty when first > last. For example, range(38, 74) gives set 2's 37
// tile indexes.
std::set<int> range(int first, int last)
{
    std::set<int> out;
    for (int i = first; i <= last; ++i)
        out.insert(i);
    return out;
}

// Where the r-th tile of a set stands (twips): rows of five, the fourth and
// fifth rows beside the first two, the last twelve on the third row.
struct Place {
    double left, top;
};
// Worked example: r = 13 falls in row 11..15, so left = 1450 + 950 * 2 = 3350 and top = 2310. r =
// 37 gives 7050 + 950 * 11 = 17500. Any r outside 1..37 gives (-1, -1), which no laid-out tile can
// match.
Place placeOf(int r)
{
    static const struct {
        int first, last;
        double left, top;
    } rows[] = {{1, 5, 1450, 560},   {6, 10, 1450, 1435},  {11, 15, 1450, 2310},
                {16, 20, 7050, 560}, {21, 25, 7050, 1435}, {26, 37, 7050, 2310}};
    for (const auto& row : rows)
        if (r >= row.first && r <= row.last)
            return {row.left + 950 * (r - row.first), row.top};
    return {-1, -1};
}

} // namespace

// Checks the state at load: set 1, Draw Alternatives off, twips scale, and set 1's tiles alone on
// show.
TEST_F(ConsonantsBoard, LooksAsDesigned)
{
    auto& b = board();
    EXPECT_EQ(b.txthdr1->text(), "Hindi Consonants");
    EXPECT_EQ(Twips::Left(b.txthdr1), 4650); // pic(4) + 350
    EXPECT_EQ(b.mnuaud1->title(), "Audio");
    EXPECT_EQ(b.mnudrawalt->text(), "&Draw Alternatives ");
    EXPECT_EQ(b.mnudraw->actions().last(), b.mnudrawalt);
    EXPECT_EQ(b.mnuback->text(), "&Back");
    EXPECT_EQ(b.txtsetno->text(), "1");
    EXPECT_EQ(b.txtalt->text(), "0");
    EXPECT_EQ(b.Scale(), ScaleMode::Twips);
    EXPECT_EQ(b.TileCount(), 111);
    EXPECT_TRUE(b.pic[0]->isHidden());
    for (int16_t i = 1; i <= 3; ++i) {
        // The three set buttons stand 2220 twips apart and are 2200 wide, which leaves a 20-twip
        // gap: 12000, 14220, 16440.
        EXPECT_EQ(Twips::Left(b.pic1[i]), 12000 + 2220 * (i - 1)) << i;
        EXPECT_EQ(Twips::Top(b.pic1[i]), 600);
        EXPECT_EQ(Twips::Width(b.pic1[i]), 2200);
        EXPECT_EQ(b.pic1[i]->toolTip(), "Click To Draw");
        EXPECT_FALSE(b.pic1[i]->isHidden());
    }
    EXPECT_EQ(visibleTiles(), range(1, 37));
}

TEST_F(ConsonantsBoard, EachSetButtonShowsItsTilesAtTheSamePlaces)
{
    auto& b = board();
    // Set 1 comes last, so going back to it after other sets is checked, not only its layout at
    // load.
    for (int16_t set : {2, 3, 1}) {
        b.pic1_Click(set);
        EXPECT_EQ(b.txtsetno->text(), QString::number(set));
        EXPECT_EQ(visibleTiles(), range(37 * (set - 1) + 1, 37 * set)) << "set " << set;
        for (int r = 1; r <= 37; ++r) {
            // For example, set 3 with r = 1 gives Index 75, which must sit where set 1's tile 1
            // sits.
            const int Index = 37 * (set - 1) + r;
            EXPECT_EQ(Twips::Left(b.pic[Index]), placeOf(r).left) << Index;
            EXPECT_EQ(Twips::Top(b.pic[Index]), placeOf(r).top) << Index;
        }
        // The title stays where the first set put it.
        EXPECT_EQ(Twips::Left(b.txthdr1), 4650);
    }
}

TEST_F(ConsonantsBoard, DrawAlternativesShowsOnlyTheSetsAlternativeTiles)
{
    const struct {
        int16_t set;
        std::set<int> tiles;
    } cases[] = {{1, {3, 7, 18, 35}}, {2, {53, 64}}, {3, {}}};
    for (const auto& c : cases) {
        auto& b = board();
        b.pic1_Click(c.set);
        b.mnudrawalt_Click();
        EXPECT_TRUE(b.mnudrawalt->isChecked());
        EXPECT_EQ(b.txtalt->text(), "1");
        EXPECT_EQ(visibleTiles(), c.tiles) << "set " << c.set;
        // Clear keeps the mode and the set.
        b.mnuclear1_Click();
        EXPECT_EQ(visibleTiles(), c.tiles) << "set " << c.set;
        EXPECT_EQ(b.txtsetno->text(), QString::number(c.set));
        // Turning the mode off again must bring back the whole current set, not set 1.
        b.mnudrawalt_Click();
        EXPECT_FALSE(b.mnudrawalt->isChecked());
        EXPECT_EQ(b.txtalt->text(), "0");
        EXPECT_EQ(visibleTiles(), range(37 * (c.set - 1) + 1, 37 * c.set));
    }
}

TEST_F(ConsonantsBoard, ChoosingASetKeepsEverySetting)
{
    auto& b = board();
    b.mnucolor_Click(3);
    b.mnugcolor_Click(5);
    b.mnuspd_Click(4);
    b.mnugrid_Click();
    b.mnurulled_Click(2);
    b.mnudrawalt_Click();
    b.mnuaud_Click();
    b.mnufor_Click(2);
    b.txtdrv->setText("D:");

    // Every setting above is made before the set change, so each check below shows whether the
    // switch kept it.
    b.pic1_Click(2);

    EXPECT_EQ(b.txtsetno->text(), "2");
    EXPECT_EQ(b.ForeColor, 0xFF00u);
    EXPECT_EQ(Foreground(b.txtgridcolor), 0xFFFFu);
    EXPECT_EQ(b.txtspd->text(), "0.08");
    // This board keeps the check marks too, not only the values.
    EXPECT_TRUE(b.mnucolor[3]->isChecked());
    EXPECT_TRUE(b.mnugcolor[5]->isChecked());
    EXPECT_FALSE(b.mnuspd[4]->isChecked()); // Play had taken the speed's mark away
    EXPECT_TRUE(b.mnugrid->isChecked());
    EXPECT_TRUE(b.mnurulled[2]->isChecked());
    EXPECT_EQ(b.txtundo[28]->text(), "1");
    EXPECT_TRUE(b.mnudrawalt->isChecked());
    // These are set 2's alternative tiles, as in the Draw Alternatives cases, because the mode is
    // still on.
    EXPECT_EQ(visibleTiles(), std::set<int>({53, 64}));
    EXPECT_TRUE(b.mnuaud->isChecked());
    EXPECT_TRUE(b.mnufor[2]->isChecked());
    EXPECT_EQ(b.txtdrv->text(), "D:");
}

TEST_F(ConsonantsBoard, LayingOutSet3000HidesEveryTileAndMovesNone)
{
    // From another window: the board loads hidden, with set 1 laid out.
    int16_t set = 3000;
    // The call goes to the form without showing it, so the board is loaded by this call and stays
    // hidden.
    Forms::Get<fzibhinc01>().HinConLayoutTiles(set);
    auto& b = board();
    EXPECT_FALSE(b.isVisible());
    EXPECT_TRUE(visibleTiles().empty());
    // 17500 is placeOf(37).left, so set 1 was laid out at load while set 3000 moved nothing.
    EXPECT_EQ(Twips::Left(b.pic[37]), 17500);
    EXPECT_EQ(Twips::Left(b.pic[38]), 0); // never laid out
}

TEST_F(ConsonantsBoard, PagesStartAtTheSameLettersInEverySet)
{
    // Positions within a set, not indexes. Set 3's r = 34 is tile 37 * 2 + 34 = 108, the last page
    // start.
    const std::set<int> starts = {1, 5, 6, 10, 11, 15, 16, 20, 21, 25, 26, 30, 34};
    auto& b = board();
    b.mnuspd_Click(6);
    for (int16_t set = 1; set <= 3; ++set) {
        b.pic1_Click(set);
        for (int r = 1; r <= 37; ++r) {
            // Only a page start's Clear resets this to "0". Setting it to "1" before each click
            // lets "0" mark exactly the page starts.
            b.txtundo[0]->setText("1"); // a page start's Clear sets it back
            b.pic_Click(static_cast<int16_t>(37 * (set - 1) + r));
            EXPECT_EQ(b.txtundo[0]->text() == "0", starts.count(r) > 0) << "tile " << 37 * (set - 1) + r;
        }
    }
    // The last page of the halant set: Lla (108) wipes ha (107); ksha, tra and
    // jnya are drawn beside it.
    b.pic_Click(107);
    EXPECT_NE(at(1000, 340), 0u); // ha's tick
    b.pic_Click(108);
    EXPECT_EQ(at(1000, 340), 0u);
    EXPECT_NE(at(226, 390), 0u); // Lla's circles
    // 109 to 111 are on 108's page, so Lla's ink must survive them.
    for (int16_t i : {109, 110, 111})
        b.pic_Click(i);
    EXPECT_NE(at(226, 390), 0u);
}

TEST_F(ConsonantsBoard, HalfRaFollowsDrawAlternatives)
{
    auto& b = board();
    b.mnuspd_Click(6);
    b.pic1_Click(2);
    // The expected strokes are built with the same pen calls, so the comparison covers every
    // plotted point.
    zibtest::RecordingPen ray(1), arc(1);
    ray.pen.DrawRayDownLeft(50, 462.5, 407.5, 0, 437.5);
    arc.pen.DrawArc(1, 0, 60, 210, 470, 306.25, 30);
    EXPECT_EQ(click(64), ray.rec.points);
    b.mnudrawalt_Click();
    EXPECT_EQ(click(64), arc.rec.points);
}

TEST_F(ConsonantsBoard, TheHalantFollowsTheSetNumberAndStandsUnderTheLettersColumn)
{
    auto& b = board();
    b.mnuspd_Click(6);
    const struct {
        int16_t Index;
        double x;
    } cases[] = {{75, 225}, {76, 475}, {77, 775}, {78, 1025}, {79, 275}, {86, 525}, {108, 275}, {111, 1025}};
    for (int16_t set : {3, 1}) {
        b.pic1_Click(set);
        for (const auto& c : cases) {
            zibtest::RecordingPen halant(1);
            halant.pen.DrawRayDownRight(45, c.x, 486.25, 0, 520);
            const auto& ray = halant.rec.points;
            const auto got = click(c.Index);
            // A longer result means the letter drew something before the halant. It also keeps
            // got.end() - ray.size() inside the vector.
            ASSERT_GT(got.size(), ray.size());
            const bool endsWithHalant = std::equal(ray.begin(), ray.end(), got.end() - ray.size());
            // The same indexes clicked while set 1 is chosen must not end with the halant, so the
            // stroke follows the set number, not the index.
            EXPECT_EQ(endsWithHalant, set == 3) << "tile " << c.Index << " on set " << set;
        }
    }
}

TEST_F(ConsonantsBoard, DrawAllDrawsTheCurrentSetOrOnlyClears)
{
    auto& b = board();
    b.mnuspd_Click(6);
    b.pic1_Click(2);
    size_t letters = 0;
    // The sum of set 2's single clicks is the total Draw All must plot.
    for (int16_t i = 38; i <= 74; ++i)
        letters += click(i).size();
    // Audio is switched on first, so the check after Draw All shows that it turns audio off.
    b.mnuaud_Click();
    RecordingSurface rec;
    b.SetRecorder(&rec);
    b.mnudall_Click();
    // The recorder is detached so that later clicks are not counted.
    b.SetRecorder(nullptr);
    EXPECT_EQ(rec.points.size(), letters);
    EXPECT_FALSE(b.mnuaud->isChecked());
    EXPECT_NE(at(1000, 374), 0u); // half jnya's bar, on the last page (71..74)
    EXPECT_EQ(at(700, 325), 0u);  // half sa's head line (69) is wiped

    // In Draw Alternatives mode it only clears.
    b.mnudrawalt_Click();
    click(53);
    ASSERT_NE(at(230, 389), 0u); // half ta's bar
    b.SetRecorder(&rec);
    // This clears the first run's points, so an empty result means the second Draw All plotted
    // nothing.
    rec.points.clear();
    b.mnudall_Click();
    b.SetRecorder(nullptr);
    EXPECT_TRUE(rec.points.empty());
    EXPECT_EQ(at(230, 389), 0u);
}

TEST_F(ConsonantsBoard, TheScaleIsPixelsOnlyWhileDrawing)
{
    auto& b = board();
    b.mnuspd_Click(6);
    EXPECT_EQ(b.Scale(), ScaleMode::Twips);
    b.pic_Click(2);
    EXPECT_EQ(b.Scale(), ScaleMode::Pixels);
    // A grid click also puts the scale back to twips.
    b.mnugrid_Click();
    EXPECT_EQ(b.Scale(), ScaleMode::Twips);
    b.pic_Click(3);
    b.mnurulled_Click(1);
    EXPECT_EQ(b.Scale(), ScaleMode::Twips);
}

TEST_F(ConsonantsBoard, AnIndexWithoutALetterShowsItsTextAndDrawsNothing)
{
    board().pic1_Click(3);
    // Set 3's tiles end at 111, so 112 has no letter: it plots nothing and shows only its message.
    EXPECT_TRUE(click(112).empty());
    EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList({"My Friend is Calling.I am going for Ice-Cream"}));
}

TEST_F(ConsonantsBoard, ClipsAreNumberedByTileInTheBoardsFolder)
{
    auto& b = board();
    // Each row gives a drive, a format menu choice, a tile and the expected path. The empty choice
    // yields .wma, 2 yields .mp3 and 3 yields .wav.
    zibtest::ExpectClipPaths(b, BuildHindiConsonantAudioPath, HindiConsonantAudioPrefix,
                             {{"C:", {}, 37, "C:\\zibora\\aud\\hin\\hinc\\hinc-37.wma"},
                              {"D:", {2}, 12, "D:\\zibora\\aud\\hin\\hinc\\hinc-12.mp3"},
                              {"C:", {3}, 111, "C:\\zibora\\aud\\hin\\hinc\\hinc-111.wav"}});

    // Tile 64 plays clip 64 whichever form is drawn.
    const QString clip = "C:\\zibora\\aud\\hin\\hinc\\hinc-64.mp3";
    // The clip file exists here, so the click must play it without a "Not Found" message.
    zibtest::PutClip(clip);
    b.txtdrv->setText("C:");
    b.mnuspd_Click(6);
    b.pic1_Click(2);
    b.mnudrawalt_Click();
    b.mnuaud_Click();
    b.mnufor_Click(2);
    // Earlier media calls are dropped, so only the click's stop, URL and play are compared.
    MediaPlayers::ClearRecorded();
    EXPECT_FALSE(click(64).empty());
    EXPECT_EQ(BoardCode, 4);
    EXPECT_EQ(MediaPlayers::Recorded(), QStringList({"stop", "URL " + clip, "play"}));
    EXPECT_TRUE(MessageBoxes::Shown().isEmpty());
}

TEST_F(ConsonantsBoard, TheFourthBannerOpensIt)
{
    fzibhinc01* b = nullptr;
    // The banner number is 4, and the board's pointer is handed over for the helper to fill.
    zibtest::OpenFromBanner(4, b);
}
