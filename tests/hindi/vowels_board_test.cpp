// The Hindi vowels board: its tiles and title laid out at load, its pages,
// the note picture of tile 14, Draw Alternatives, its speed and ruled-line
// menus, its clip paths, the intro window and the home screen's banner.

#include "board/letter_area.h"
#include "board/trace.h"
#include "hindi/vowel_tiles.h"
#include "hindi/vowels_board.h"
#include "hindi/vowels_intro.h"
#include "platform/messagebox.h"
#include "platform/screen.h"
#include "tests/common/penrecorder.h"
#include "tests/common/boardtest.h"

#include <QImage>
#include <QMenuBar>
#include <set>

using namespace zib;

namespace {

struct VowelsBoard : zibtest::BoardTest<fzibhinv01> {
    // The points the letters of these tiles plot at step 1, as the board
    // would draw them in the normal or alternative forms.
    static size_t LetterPoints(std::initializer_list<int16_t> tiles, int16_t alt)
    {
        zibtest::RecordingPen pen(1);
        for (int16_t t : tiles) {
            GlyphRec g{};
            FillLetterArea(g);
            g.Index = t;
            g.AltFlag = alt;
            HinVowDrawTile(pen.pen, g);
        }
        return pen.rec.points.size();
    }
    std::set<int16_t> shownTiles()
    {
        std::set<int16_t> shown;
        for (int16_t i = 0; i <= board().TileCount(); ++i)
            if (!board().pic[i]->isHidden())
                shown.insert(i);
        return shown;
    }
};

const std::set<int16_t> AllLetterTiles = [] {
    std::set<int16_t> s;
    for (int16_t i = 1; i <= 28; ++i)
        s.insert(i);
    return s;
}();
const std::set<int16_t> AlternativeTiles = {1, 2, 7, 8, 9, 28};

// The grid at step 1: five lines of 1001 points, five of 301.
constexpr size_t GridPoints = 5 * 1001 + 5 * 301;

// The separate pieces of ink in a picture: pixels that `ink` takes, joined
// to their eight neighbours.
int inkPieces(const QImage& picture, const std::function<bool(QRgb)>& ink)
{
    const QImage img = picture.convertToFormat(QImage::Format_RGB32);
    std::vector<bool> seen(static_cast<size_t>(img.width()) * img.height());
    int pieces = 0;
    for (int y0 = 0; y0 < img.height(); ++y0)
        for (int x0 = 0; x0 < img.width(); ++x0) {
            if (seen[y0 * img.width() + x0] || !ink(img.pixel(x0, y0)))
                continue;
            ++pieces;
            std::vector<QPoint> todo{{x0, y0}};
            seen[y0 * img.width() + x0] = true;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x = p.x() + dx, y = p.y() + dy;
                        if (x < 0 || y < 0 || x >= img.width() || y >= img.height() || seen[y * img.width() + x]
                            || !ink(img.pixel(x, y)))
                            continue;
                        seen[y * img.width() + x] = true;
                        todo.push_back({x, y});
                    }
            }
        }
    return pieces;
}

} // namespace

TEST_F(VowelsBoard, LaysOutItsTilesAndTitleAtEveryLoad)
{
    auto& b = board();
    ASSERT_EQ(b.TileCount(), 36);
    EXPECT_EQ(b.txthdr1->text(), "Hindi Vowels");
    EXPECT_EQ(b.Design().background, 0xE0E0E0u);
    const struct {
        int16_t index;
        double left, top;
    } places[] = {{1, 1450, 560},  {2, 2400, 560},   {5, 5250, 560},   {13, 12850, 560},
                  {14, 1450, 1435}, {15, 2400, 1435}, {27, 13800, 1435}, {28, 14750, 1435}};
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "load" : "after Clear");
        for (const auto& p : places) {
            EXPECT_EQ(Twips::Left(b.pic[p.index]), p.left) << p.index;
            EXPECT_EQ(Twips::Top(b.pic[p.index]), p.top) << p.index;
            EXPECT_EQ(Twips::Width(b.pic[p.index]), 900);
            EXPECT_EQ(Twips::Height(b.pic[p.index]), 825);
        }
        // The title over tile 5, half a tile in.
        EXPECT_EQ(Twips::Left(b.txthdr1), 5700);
        EXPECT_EQ(Twips::Width(b.txthdr1), 3750);
        // The note picture and pic(29..36) are hidden.
        EXPECT_EQ(shownTiles(), AllLetterTiles);
        EXPECT_EQ(b.Scale(), ScaleMode::Pixels);
        b.pic_Click(14);
        Twips::SetLeft(b.pic[3], 0);
        b.pic[30]->show();
        b.mnuclear1_Click();
    }
    for (int16_t i = 0; i <= 36; ++i)
        EXPECT_EQ(b.pic[i]->toolTip(), "Click To Draw") << i;
}

TEST_F(VowelsBoard, PagesStartAtTheirFirstTiles)
{
    auto& b = board();
    b.mnuspd_Click(6);
    const std::set<int16_t> starts = {1, 5, 8, 12, 14, 18, 21, 25};
    for (int16_t i = 1; i <= 28; ++i) {
        // A mark far from every letter: only a page start wipes it.
        b.PlotPoint(20, 700);
        ASSERT_NE(at(20, 700), 0u);
        b.pic_Click(i);
        EXPECT_EQ(at(20, 700) == 0, starts.count(i) == 1) << "tile " << i;
    }
}

TEST_F(VowelsBoard, TileFourteenShowsTheNoteAndTheNoteItselfHasNoLetter)
{
    auto& b = board();
    b.mnuspd_Click(6);
    b.pic_Click(13);
    RecordingSurface rec;
    b.SetRecorder(&rec);
    b.pic_Click(14);
    EXPECT_TRUE(rec.points.empty());
    EXPECT_EQ(at(400, 400), 0u); // a page start: ah is gone
    ASSERT_FALSE(b.pic[0]->isHidden());
    // Placed in pixels: (107.5, 340), 237.5 x 45.
    EXPECT_EQ(Twips::Left(b.pic[0]), 107.5 * 15);
    EXPECT_EQ(Twips::Top(b.pic[0]), 340 * 15);
    EXPECT_EQ(Twips::Width(b.pic[0]), 237.5 * 15);
    EXPECT_EQ(Twips::Height(b.pic[0]), 45 * 15);
    b.pic_Click(15);
    EXPECT_FALSE(b.pic[0]->isHidden());
    EXPECT_TRUE(MessageBoxes::Shown().isEmpty());

    // A click on the note: its clip (0) first, then the message.
    b.mnuaud_Click();
    rec.points.clear();
    b.pic_Click(0);
    b.SetRecorder(nullptr);
    EXPECT_TRUE(rec.points.empty());
    EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList({"Not Found: C:\\zibora\\aud\\hin\\hinv\\hinv-0.wma",
                                                       "My Dad is Calling.He brings me  Dolls"}));
    b.pic_Click(18);
    EXPECT_TRUE(b.pic[0]->isHidden());
}

TEST_F(VowelsBoard, DrawAlternativesShowsTheSixTilesAndDrawsTheirOtherForms)
{
    auto& b = board();
    b.mnuspd_Click(6);
    b.pic_Click(1);
    EXPECT_EQ(b.mnudraw->actions().back(), b.mnudrawalt);
    EXPECT_TRUE(b.mnudrawalt->text().startsWith("&Draw Alternatives"));
    b.mnudrawalt->trigger();
    EXPECT_TRUE(b.mnudrawalt->isChecked());
    EXPECT_EQ(b.txtalt->text(), "1");
    EXPECT_EQ(shownTiles(), AlternativeTiles);
    EXPECT_EQ(at(256, 400), 0u); // the switch clears the board

    RecordingSurface rec;
    b.SetRecorder(&rec);
    b.pic_Click(1); // its page start keeps the mode
    EXPECT_EQ(rec.points.size(), LetterPoints({1}, 1));
    EXPECT_NE(rec.points.size(), LetterPoints({1}, 0));
    EXPECT_EQ(shownTiles(), AlternativeTiles);
    rec.points.clear();
    b.pic_Click(10); // o has no alternative form
    b.pic_Click(3);  // i draws as ever
    EXPECT_EQ(rec.points.size(), LetterPoints({3}, 0));
    b.SetRecorder(nullptr);

    b.mnudrawalt->trigger();
    EXPECT_FALSE(b.mnudrawalt->isChecked());
    EXPECT_EQ(b.txtalt->text(), "0");
    EXPECT_EQ(shownTiles(), AllLetterTiles);
    EXPECT_EQ(at(262, 400), 0u);
}

TEST_F(VowelsBoard, DrawAllDrawsTheTwentyEightTilesInTheCurrentForms)
{
    auto& b = board();
    b.mnuspd_Click(6);
    b.mnudrawalt_Click();
    b.mnuaud_Click();
    RecordingSurface rec;
    b.SetRecorder(&rec);
    b.mnudall_Click();
    b.SetRecorder(nullptr);
    std::vector<int16_t> all(AllLetterTiles.begin(), AllLetterTiles.end());
    size_t want = 0;
    for (int16_t t : all)
        want += LetterPoints({t}, 1);
    EXPECT_EQ(rec.points.size(), want);
    // No sound, and no tile beyond 28 (its click would show the message).
    EXPECT_FALSE(b.mnuaud->isChecked());
    EXPECT_TRUE(MessageBoxes::Shown().isEmpty());
    EXPECT_TRUE(b.mnudrawalt->isChecked());
    EXPECT_TRUE(b.pic[0]->isHidden()); // the last page is the signs 25-28
}

TEST_F(VowelsBoard, OneClickSetsASpeedAndClearKeepsTheMenuMarks)
{
    auto& b = board();
    b.mnuspd_Click(2);
    b.mnuspd_Click(5);
    EXPECT_EQ(b.txtspd->text(), "0.2");
    EXPECT_FALSE(b.mnuspd[2]->isChecked());
    EXPECT_TRUE(b.mnuspd[5]->isChecked());
    b.mnucolor_Click(3);
    b.mnugcolor_Click(6);
    b.mnuclear1_Click();
    EXPECT_TRUE(b.mnuspd[5]->isChecked());
    EXPECT_TRUE(b.mnucolor[3]->isChecked());
    EXPECT_TRUE(b.mnugcolor[6]->isChecked());
    EXPECT_EQ(b.txtspd->text(), "0.2");
}

TEST_F(VowelsBoard, RuledLinesTakeTheGridsPlace)
{
    auto& b = board();
    b.mnuspd_Click(6);
    RecordingSurface rec;
    b.SetRecorder(&rec);
    b.mnugrid_Click();
    ASSERT_EQ(rec.points.size(), GridPoints);
    EXPECT_EQ(rec.points.front().y, 250);
    EXPECT_EQ(rec.points.back().x, 1100);
    EXPECT_EQ(b.txtundo[32]->text(), "1");
    rec.points.clear();
    b.mnurulled_Click(2);
    EXPECT_FALSE(b.mnugrid->isChecked());
    EXPECT_EQ(b.txtundo[32]->text(), "0");
    EXPECT_EQ(rec.points.size(), 2u * 1001);
    // The next page start draws the ruled lines alone.
    rec.points.clear();
    b.pic_Click(25);
    b.SetRecorder(nullptr);
    EXPECT_FALSE(b.mnugrid->isChecked());
    EXPECT_EQ(rec.points.size(), 2u * 1001 + LetterPoints({25}, 0));
    EXPECT_EQ(rec.points.front().y, 325);
    EXPECT_EQ(rec.points[1001].y, 475);
}

TEST_F(VowelsBoard, ClipPathsAreNumberedByTile)
{
    auto& b = board();
    b.mnuspd_Click(6);
    b.mnuaud_Click();
    b.mnufor_Click(2);
    b.pic_Click(12);
    EXPECT_EQ(BoardCode, 3);
    EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList({"Not Found: C:\\zibora\\aud\\hin\\hinv\\hinv-12.mp3"}));
    int16_t index = 7;
    QString path = HindiVowelAudioPrefix;
    b.txtdrv->setText("D:");
    b.mnufor_Click(1);
    EXPECT_EQ(BuildHindiVowelAudioPath(index, path), 0);
    EXPECT_EQ(path, "D:\\zibora\\aud\\hin\\hinv\\hinv-7.wma");
}

TEST_F(VowelsBoard, TheLoadKeepsTheIntroWindowLoadedAndHidden)
{
    board();
    auto* intro = Forms::IfLoaded<fzibhinv00>();
    ASSERT_NE(intro, nullptr);
    EXPECT_FALSE(intro->isVisible());
    EXPECT_TRUE(intro->pic[1]->isHidden());
    EXPECT_EQ(intro->pic[1]->toolTip(), "Click Me");
    // Laid out from the 15360 x 11520 screen, in its middle.
    EXPECT_DOUBLE_EQ(Twips::Width(intro->pic[1]), 15360 - 0.776 * 15360);
    EXPECT_DOUBLE_EQ(Twips::Height(intro->pic[1]), 11520 - 0.92 * 11520);
    EXPECT_DOUBLE_EQ(Twips::Left(intro->pic[1]), (15360 - (15360 - 0.776 * 15360)) / 2);
    EXPECT_DOUBLE_EQ(Twips::Top(intro->pic[1]), (11520 - (11520 - 0.92 * 11520)) / 2);
    Forms::Unload(&board());
    zibtest::ProcessEvents();
    intro->pic_Click(1);
    ASSERT_TRUE(Forms::IsLoaded<fzibhinv01>());
    EXPECT_TRUE(board().isVisible());
}

TEST_F(VowelsBoard, TheThirdBannerOpensTheBoard)
{
    fzibhinv01* b = nullptr;
    zibtest::OpenFromBanner(3, b);
}

TEST_F(VowelsBoard, TheTraceToolDrawsTheAlternativeForms)
{
    TraceOptions o;
    QString error;
    ASSERT_TRUE(ParseTraceArgs({"--board", "fzibhinv01", "--tiles", "8,9", "--speed", "6", "--alt"}, o, error));
    TraceResult r;
    ASSERT_TRUE(RunTrace(o, r, error)) << error.toStdString();
    // e and ai without their end loops.
    EXPECT_EQ(r.points.size(), LetterPoints({8, 9}, 1));
    EXPECT_LT(r.points.size(), LetterPoints({8, 9}, 0));
}

TEST_F(VowelsBoard, TheCandraTileShowsTheArcItsStrokeDraws)
{
    // The stroke routine of tile 27 draws one piece: the arc.
    auto& b = board();
    b.mnuspd_Click(6);
    b.pic_Click(27);
    const int drawn = inkPieces(b.Canvas()->Surface().Image(), [](QRgb c) { return c == qRgb(255, 0, 0); });
    ASSERT_EQ(drawn, 1);
    // The tile shows the same beside the dotted circle's twelve dots: no dot
    // over the arc (candrabindu's).
    const QImage tile(QStringLiteral(":/assets/tiles/fzibhinv01/pic27.png"));
    ASSERT_FALSE(tile.isNull());
    const int dottedCircle = 12;
    EXPECT_EQ(inkPieces(tile, [](QRgb c) { return qGray(c) < 160; }) - dottedCircle, drawn);
}
