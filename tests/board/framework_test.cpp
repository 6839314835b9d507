// What the framework offers boards beyond the English pattern, on a small
// board of the test's own: Draw Alternatives with its flag, menus a board
// adds, pic(0) and tiles hidden by design, the title's place, the scale
// while drawing, and what Clear keeps.

#include "board/letterboard.h"
#include "platform/messagebox.h"
#include "tests/common/boardtest.h"
#include "tests/common/testenv.h"

#include <QApplication>
#include <QDialog>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace zib;

namespace {

BoardDesign testDesign()
{
    BoardDesign d;
    d.title = QStringLiteral("Test Board");
    d.titleLeft = 5850;
    d.titleWidth = 3750;
    d.code = 9;
    d.pageStarts = {1, 3};
    d.caseElse = QStringLiteral("nothing here");
    d.pixelsWhileDrawing = true;
    d.clearKeepsMenuChecks = true;
    return d;
}

class TestBoard : public LetterBoard {
public:
    TestBoard() : LetterBoard(QStringLiteral("testboard"), testDesign())
    {
        // pic(0), tiles 1..3, and tile 4 hidden by design.
        AddTiles({{0, 0, 300, 300, {}, false},
                  {1450, 560, 900, 825, {}},
                  {2400, 560, 900, 825, {}},
                  {3350, 560, 900, 825, {}},
                  {4300, 560, 900, 825, {}, false}},
                 0);
        AddDrawAlternatives(QStringLiteral("&Draw Alternatives "));
        mnumaths = AddMenuBefore(mnuaud1, QStringLiteral("&Maths"));
        mnunum = AddCheckItem(mnumaths, QStringLiteral("&Numbers"), [this] { mnunum->setChecked(true); });
    }
    QMenu* mnumaths;
    QAction* mnunum;
    std::vector<int16_t> altFlags;
    bool closeWhileDrawing = false;
    bool closedWhileDrawing = false;
    std::vector<ScaleMode> scales;
    int speedClicks = 0;
    int showAlternatives = 0;
    // Runs as each letter is drawn, with its Index.
    std::function<void(int16_t)> onLetter;

    void mnuspd_Click(int16_t Index) override
    {
        ++speedClicks;
        LetterBoard::mnuspd_Click(Index);
    }

protected:
    void FillGlyph(GlyphRec&) override {}
    bool DrawLetter(GlyphRec& g) override
    {
        if (g.Index < 1 || g.Index > 4)
            return false;
        altFlags.push_back(g.AltFlag);
        scales.push_back(Scale());
        if (onLetter)
            onLetter(g.Index);
        if (closeWhileDrawing) {
            close();
            closedWhileDrawing = !Forms::IsLoaded<TestBoard>();
        }
        return true;
    }
    void DrawGrid() override { scales.push_back(Scale()); }
    void DrawRuledLines(int16_t&) override {}
    void ShowAlternatives() override
    {
        ++showAlternatives;
        mnudrawalt->setChecked(true);
        txtalt->setText(QStringLiteral("1"));
        pic[2]->hide();
        pic[3]->hide();
    }
};

struct Framework : zibtest::Clean {
    TestBoard& board() { return Forms::Get<TestBoard>(); }
    TestBoard& shownBoard()
    {
        auto& b = board();
        b.show();
        zibtest::ProcessEvents();
        return b;
    }
    // The title bar's close, queued as the window system queues it.
    static void postClose(QWidget& w) { QCoreApplication::postEvent(w.windowHandle(), new QCloseEvent); }
    static void settle()
    {
        for (int i = 0; i < 20; ++i)
            zibtest::ProcessEvents();
    }
};

QStringList topMenus(LetterBoard& b)
{
    QStringList top;
    for (QAction* a : b.menuBar()->actions())
        top << a->text();
    return top;
}

} // namespace

TEST_F(Framework, AddedMenusStandWhereTheBoardPutsThemAndTheirClicksReachTheBoard)
{
    auto& b = board();
    EXPECT_EQ(topMenus(b), QStringList({"&File", "&Colors", "&Speed", "&Draw", "&Maths", "&Audio", QString(66, ' '),
                                        "&Clear" + QString(71, ' '), "&Edit"}));
    EXPECT_EQ(b.mnudraw->actions().back(), b.mnudrawalt);
    EXPECT_EQ(b.mnudrawalt->text(), "&Draw Alternatives ");
    // A menu click reaches the board's own handler.
    b.mnuspd[3]->trigger();
    EXPECT_EQ(b.speedClicks, 1);
    EXPECT_EQ(b.txtspd->text(), "0.03");
    // An added item is unchecked by every reload, like the common ones.
    b.mnunum->trigger();
    ASSERT_TRUE(b.mnunum->isChecked());
    b.mnuclear1->trigger();
    EXPECT_FALSE(b.mnunum->isChecked());
}

TEST_F(Framework, TilesHiddenByDesignAndTheTitleKeepTheirPlaceAcrossClear)
{
    auto& b = board();
    ASSERT_EQ(b.TileCount(), 4);
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_TRUE(b.pic[0]->isHidden());
        EXPECT_FALSE(b.pic[1]->isHidden());
        EXPECT_TRUE(b.pic[4]->isHidden());
        EXPECT_EQ(Twips::Left(b.pic[3]), 3350);
        EXPECT_EQ(Twips::Left(b.txthdr1), 5850);
        EXPECT_EQ(Twips::Width(b.txthdr1), 3750);
        // Moved at run time; the reload puts everything back.
        Twips::SetLeft(b.pic[3], 9000);
        Twips::SetLeft(b.txthdr1, 1450);
        b.pic[4]->show();
        b.mnuclear1_Click();
    }
}

TEST_F(Framework, DrawAlternativesSwitchesTheModeAndTheModeCrossesClear)
{
    auto& b = board();
    b.pic_Click(1);
    b.mnudrawalt->trigger();
    EXPECT_TRUE(b.mnudrawalt->isChecked());
    EXPECT_EQ(b.txtalt->text(), "1");
    EXPECT_TRUE(b.pic[2]->isHidden());
    b.pic_Click(1); // a page start: its Clear keeps the mode
    EXPECT_TRUE(b.mnudrawalt->isChecked());
    EXPECT_TRUE(b.pic[2]->isHidden());
    EXPECT_EQ(b.showAlternatives, 2);
    b.pic_Click(2);
    EXPECT_EQ(b.altFlags, (std::vector<int16_t>{0, 1, 1}));

    b.mnudrawalt->trigger();
    EXPECT_FALSE(b.mnudrawalt->isChecked());
    EXPECT_EQ(b.txtalt->text(), "0");
    EXPECT_FALSE(b.pic[2]->isHidden());
    EXPECT_TRUE(b.pic[4]->isHidden()); // hidden by design stays hidden
}

TEST_F(Framework, ClearKeepsTheMenuChecksWhenTheBoardSaysSo)
{
    auto& b = board();
    b.mnuspd_Click(2);
    b.mnugcolor_Click(3);
    b.mnucolor_Click(6);
    b.mnuclear1_Click();
    EXPECT_TRUE(b.mnuspd[2]->isChecked());
    EXPECT_TRUE(b.mnugcolor[3]->isChecked());
    EXPECT_TRUE(b.mnucolor[6]->isChecked());
    EXPECT_EQ(b.txtspd->text(), "0.004");
    EXPECT_EQ(b.ForeColor, 0xFFFFFFu);
}

TEST_F(Framework, PicZeroIsATileAndTheScaleIsPixelsOnlyWhileDrawing)
{
    auto& b = board();
    EXPECT_EQ(b.Scale(), ScaleMode::Twips);
    b.mnugrid_Click();
    EXPECT_EQ(b.Scale(), ScaleMode::Twips);
    b.pic_Click(1);
    EXPECT_EQ(b.scales, (std::vector<ScaleMode>{ScaleMode::Pixels, ScaleMode::Pixels, ScaleMode::Pixels}));
    EXPECT_EQ(b.Scale(), ScaleMode::Pixels);
    b.pic[0]->show();
    QTest::mouseClick(b.pic[0], Qt::LeftButton);
    EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList({"nothing here"}));
}

TEST_F(Framework, ACloseAskedForWhileALetterIsDrawnWaitsForTheLetter)
{
    auto& b = board();
    b.show();
    b.closeWhileDrawing = true;
    b.pic_Click(2);
    EXPECT_FALSE(b.closedWhileDrawing);
    EXPECT_FALSE(Forms::IsLoaded<TestBoard>());
}

TEST_F(Framework, ACloseDuringDrawAllEndsTheRunAfterItsLetterWhileOtherInputWaits)
{
    auto& b = shownBoard();
    std::vector<int16_t> drawn;
    // A click during the run waits for the whole run.
    b.onLetter = [&](int16_t Index) {
        drawn.push_back(Index);
        if (drawn.size() == 1)
            zibtest::PostClick(b.pic[3]);
    };
    b.mnudall_Click();
    EXPECT_EQ(drawn, (std::vector<int16_t>{1, 2, 3, 4}));
    settle();
    EXPECT_EQ(drawn, (std::vector<int16_t>{1, 2, 3, 4, 3}));

    // A close asked for while letter 2 draws ends the run after it, and
    // the click that came before it is not replayed on the closed board.
    drawn.clear();
    b.onLetter = [&](int16_t Index) {
        drawn.push_back(Index);
        if (drawn.size() == 1)
            zibtest::PostClick(b.pic[3]);
        if (drawn.size() == 2)
            postClose(b);
    };
    b.mnudall_Click();
    EXPECT_EQ(drawn, (std::vector<int16_t>{1, 2}));
    EXPECT_FALSE(Forms::IsLoaded<TestBoard>());
    settle();
    EXPECT_EQ(drawn, (std::vector<int16_t>{1, 2}));
}

TEST_F(Framework, TheTitleStaysAsItIsWhileABoxFromAClickWaitsAndBlinksAgainAfterOK)
{
    auto& b = shownBoard();
    MessageBoxes::UseDialogs(true);
    int changes = 0, changesWhileOpen = -1;
    bool hidden = b.txthdr1->isHidden();
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (b.txthdr1->isHidden() != hidden) {
            hidden = !hidden;
            ++changes;
        }
    });
    watch.start();
    QTimer::singleShot(450, [&] {
        changesWhileOpen = changes;
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            box->accept();
    });
    b.pic_Click(9); // no letter: the Case Else box
    MessageBoxes::UseDialogs(false);
    EXPECT_EQ(changesWhileOpen, 0);
    QTest::qWait(450);
    EXPECT_GE(changes, 2);
}
