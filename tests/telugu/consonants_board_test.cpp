// The Telugu consonants board: its tiles in five rows and pic(0), its title,
// its groups and Draw All, its Case Else message, its clips, the home
// screen's sixth banner and the intro window.

#include "platform/messagebox.h"
#include "platform/screen.h"
#include "telugu/consonants_board.h"
#include "telugu/consonants_intro.h"
#include "tests/common/boardtest.h"

#include <QMenuBar>
#include <set>

using namespace zib;

namespace {

// The board with its clicks and Clears written down as they happen: "C" for
// a Clear, the Index for a tile click.
class LoggingBoard : public fzibtelc01 {
public:
    QStringList log;
    void mnuclear1_Click() override
    {
        log << "C";
        fzibtelc01::mnuclear1_Click();
    }
    void pic_Click(int16_t Index) override
    {
        log << QString::number(Index);
        fzibtelc01::pic_Click(Index);
    }
};

struct TeluguConsonantsBoard : zibtest::BoardTest<fzibtelc01> {};

} // namespace

TEST_F(TeluguConsonantsBoard, SeventyFiveTilesInFiveRowsAndTheEmptyBoxAtTheTop)
{
    auto& b = board();
    ASSERT_EQ(b.TileCount(), 75);
    const struct {
        int index;
        double left, top;
    } cases[] = {{1, 1450, 560},   {17, 16650, 560},  {18, 1450, 1435}, {34, 16650, 1435}, {35, 1450, 2310},
                 {51, 16650, 2310}, {52, 1450, 8488}, {68, 16650, 8488}, {69, 6200, 9363},  {75, 11900, 9363}};
    for (const auto& c : cases) {
        EXPECT_EQ(Twips::Left(b.pic[c.index]), c.left) << c.index;
        EXPECT_EQ(Twips::Top(b.pic[c.index]), c.top) << c.index;
    }
    for (int i = 1; i <= 75; ++i) {
        EXPECT_EQ(Twips::Width(b.pic[i]), 900) << i;
        EXPECT_EQ(Twips::Height(b.pic[i]), 825) << i;
        EXPECT_EQ(b.pic[i]->toolTip(), "Click To Draw");
    }
    ASSERT_NE(b.pic[0], nullptr);
    EXPECT_FALSE(b.pic[0]->isHidden());
    EXPECT_FALSE(b.pic[0]->HasPicture());
    EXPECT_EQ(b.pic[0]->toolTip(), "Click To Draw");
    EXPECT_EQ(Twips::Left(b.pic[0]), 8000);
    EXPECT_EQ(Twips::Top(b.pic[0]), 0);
    EXPECT_EQ(Twips::Width(b.pic[0]), 300);

    // The title ends over the seventh tile, also after a Clear.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(b.txthdr1->text(), "TELUGU-CONSONANTS");
        EXPECT_EQ(Twips::Left(b.txthdr1), 7600);
        EXPECT_EQ(Twips::Width(b.txthdr1), 4500);
        b.mnuclear1_Click();
    }
    EXPECT_EQ(b.Canvas()->palette().color(QPalette::Window), FromBgr(0xE0E0E0));
    EXPECT_EQ(b.mnuaud1->title(), "&Audio");
    EXPECT_EQ(b.txtdrv->toolTip(), "Form Number");
}

// Draw All wipes the board before each of the 32 groups (and the group's
// own click wipes it once more), with Audio > Play off: no clip is asked for.
TEST_F(TeluguConsonantsBoard, DrawAllDrawsEveryTileInItsGroupWithoutSound)
{
    auto& b = Forms::Get<LoggingBoard>();
    b.mnuspd_Click(6);
    b.mnuaud_Click();
    ASSERT_TRUE(b.mnuaud->isChecked());
    b.mnudall_Click();

    const std::set<int> starts = {1,  5,  6,  9,  12, 13, 15, 16, 17, 18, 22, 23, 26, 29, 30, 34,
                                  35, 36, 39, 40, 44, 45, 49, 52, 56, 57, 61, 62, 63, 66, 67, 71};
    QStringList want;
    for (int i = 1; i <= 75; ++i) {
        if (starts.count(i))
            want << "C";
        want << QString::number(i);
        if (starts.count(i))
            want << "C";
    }
    EXPECT_EQ(b.log, want);
    EXPECT_FALSE(b.mnuaud->isChecked());
    EXPECT_TRUE(MessageBoxes::ShownTexts().isEmpty());

    // The last group (tiles 71 to 75) is what the board shows.
    const QImage& img = b.Canvas()->Surface().Image();
    EXPECT_EQ(img.pixel(200, 450), FromBgr(0xFF).rgb()); // 71's lower loop
    EXPECT_EQ(img.pixel(989, 494), 0u);                  // 70's loop is wiped
}

TEST_F(TeluguConsonantsBoard, TheEmptyBoxShowsTheCaseElseTextAndDrawsNothing)
{
    auto& b = board();
    b.mnuspd_Click(6);
    b.pic_Click(1);
    const QImage before = b.Canvas()->Surface().Image();
    b.pic_Click(0);
    EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList({"My Friend is Calling.I am going for Ice-Cream"}));
    EXPECT_EQ(b.Canvas()->Surface().Image(), before); // nothing wiped, nothing drawn

    // With sound on it asks for clip 0 first.
    MessageBoxes::ClearShown();
    b.mnuaud_Click();
    b.pic_Click(0);
    EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList({"Not Found: C:\\zibora\\aud\\tel\\telc\\telc-0.wma",
                                                       "My Friend is Calling.I am going for Ice-Cream"}));
}

TEST_F(TeluguConsonantsBoard, ClipsAreNumberedByTileFromItsOwnDriveAndFormat)
{
    zibtest::ExpectClipPaths(board(), BuildTeluguConsonantAudioPath, " " + TeluguConsonantAudioPrefix + " ",
                             {
                                 {"C:", {}, 1, "C:\\zibora\\aud\\tel\\telc\\telc-1.wma"},
                                 {"D:", {2}, 75, "D:\\zibora\\aud\\tel\\telc\\telc-75.mp3"},
                                 {"C:", {3, 2}, 12, "C:\\zibora\\aud\\tel\\telc\\telc-12.mp3"}, // the first checked item
                             });

    // Board code 6 plays through this builder: a clip that is there plays
    // without a message, one that is not is reported and the letter drawn.
    auto& b = board();
    b.txtdrv->setText("C:");
    for (int k = 1; k <= 4; ++k)
        b.mnufor[k]->setChecked(false);
    b.mnuspd_Click(6);
    b.mnuaud_Click();
    zibtest::PutClip("C:\\zibora\\aud\\tel\\telc\\telc-2.wma");
    b.pic_Click(2);
    EXPECT_TRUE(MessageBoxes::ShownTexts().isEmpty());
    EXPECT_EQ(BoardCode, 6);
    b.pic_Click(3);
    EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList({"Not Found: C:\\zibora\\aud\\tel\\telc\\telc-3.wma"}));
    EXPECT_EQ(b.Canvas()->Surface().Image().pixel(815, 413), FromBgr(0xFF).rgb()); // 3's right arc
}

TEST_F(TeluguConsonantsBoard, TheGridIsTheDrawingAreasRowsAndColumns)
{
    auto& b = board();
    b.mnuspd_Click(6);
    RecordingSurface rec;
    b.SetRecorder(&rec);
    b.mnugrid_Click();
    b.SetRecorder(nullptr);
    ASSERT_EQ(rec.points.size(), 5 * 1001u + 5 * 301u);
    const auto rows = zibtest::LinesOf({rec.points.begin(), rec.points.begin() + 5 * 1001}, 1001);
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(rows[r][0], 100);
        EXPECT_EQ(rows[r][1], 250 + 75 * r);
        EXPECT_EQ(rows[r][2], 1100);
    }
    const auto columns = zibtest::LinesOf({rec.points.begin() + 5 * 1001, rec.points.end()}, 301);
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(columns[c][0], 100 + 250 * c);
        EXPECT_EQ(columns[c][3], 550);
    }
}

TEST_F(TeluguConsonantsBoard, TheSixthBannerOpensIt)
{
    fzibtelc01* b = nullptr;
    zibtest::OpenFromBanner(6, b);
}

TEST_F(TeluguConsonantsBoard, TheIntroBannerStandsInTheMiddleAndOpensTheBoard)
{
    auto& intro = Forms::Get<fzibtelc00>();
    EXPECT_EQ(intro.pic[1]->toolTip(), "Click Me");
    EXPECT_EQ(Twips::Left(intro.pic[1]), (Screen::WidthTwips() - 3450.0) / 2);
    EXPECT_EQ(Twips::Top(intro.pic[1]), (Screen::HeightTwips() - 915.0) / 2);
    EXPECT_FALSE(Forms::IsLoaded<fzibtelc01>());
    emit intro.pic[1]->clicked();
    ASSERT_TRUE(Forms::IsLoaded<fzibtelc01>());
    EXPECT_TRUE(Forms::Get<fzibtelc01>().isVisible());
}
