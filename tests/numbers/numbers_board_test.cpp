// The numbers board as a user works it: its layout and menus, tile pages,
// whole numbers chosen in the number box, the Maths modes, tables and
// exercises computed through the window, Draw Alternatives, Clear, Draw All,
// guides and sounds.

#include "board/letter_area.h"
#include "hindi/consonants_board.h"
#include "numbers/maths_tiles.h"
#include "numbers/numbers_board.h"
#include "platform/messagebox.h"
#include "platform/screen.h"
#include "tests/common/penrecorder.h"
#include "tests/common/boardtest.h"

#include <QMenuBar>
#include <QApplication>
#include <QScrollBar>
#include <QTimer>
#include <QTest>
#include <map>
#include <set>

using namespace zib;

namespace {

// Helpers go through board() on every call, so after Forms::Unload the next call gets a newly
// opened board, as ClearPutsEachListBackOnItsDesignItem needs.
struct Numbers : zibtest::BoardTest<fzibmat01> {
    // The board shown, as a user works it.
    fzibmat01& board()
    {
        auto& b = Forms::Show<fzibmat01>();
        return b;
    }
    // Colour of the drawing at a pixel (0 = nothing drawn).
    QRgb at(int x, int y) { return board().Canvas()->Surface().Image().pixel(x, y); }
    // Only pixels of the one colour FromBgr(0xFF) count as drawn; a pixel of any other colour
    // reads as false.
    bool drawnAt(int x, int y) { return at(x, y) == FromBgr(0xFF).rgb(); }

    // Chooses item `text` of a combo box's list with the arrow key, as a user does.
    static void choose(QComboBox* c, const QString& text)
    {
        // Selecting the item above and pressing Down sends the change through the combo's own key
        // handling, as a user's choice would. Item 0 has nothing above it, so the ASSERT refuses
        // it, and that ASSERT returns from this helper only.
        const int i = c->findText(text);
        ASSERT_GT(i, 0) << text.toStdString();
        c->setCurrentIndex(i - 1);
        QTest::keyClick(c, Qt::Key_Down);
        ASSERT_EQ(c->currentText(), text);
    }
    // Types a text into an editable combo box.
    static void type(QComboBox* c, const QString& text)
    {
        // Clearing first and then sending key clicks puts each character through the line edit's
        // events instead of setting the text all at once.
        c->lineEdit()->clear();
        QTest::keyClicks(c->lineEdit(), text);
    }
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

    // Entry 0 is tile 1, so the vector lines up entry by entry with AltTiles.
    std::vector<bool> tilesShown()
    {
        std::vector<bool> v;
        for (int i = 1; i <= 17; ++i)
            v.push_back(!board().pic[i]->isHidden());
        return v;
    }
    bool drawingMenusShown()
    {
        auto& b = board();
        return b.mnucolors->menuAction()->isVisible() && b.mnuspeed->menuAction()->isVisible()
               && b.mnudraw->menuAction()->isVisible();
    }
    bool drawingMenusHidden()
    {
        auto& b = board();
        return !b.mnucolors->menuAction()->isVisible() && !b.mnuspeed->menuAction()->isVisible()
               && !b.mnudraw->menuAction()->isVisible();
    }
    std::vector<QAction*> mathsChecked()
    {
        std::vector<QAction*> v;
        for (QAction* a : board().mnutables->actions())
            if (a->isChecked())
                v.push_back(a);
        return v;
    }
    // The Numbers view: all seventeen tiles and the number box cmb[0] are shown, and the exercise
    // and table widgets are hidden.
    bool numbersView()
    {
        auto& b = board();
        return tilesShown() == std::vector<bool>(17, true) && !b.cmb[0]->isHidden() && b.cmb[16]->isHidden()
               && b.cmb[18]->isHidden() && b.pict->isHidden() && b.picequal->isHidden() && b.txtval[20]->isHidden();
    }
};

// True for tiles 1, 3, 4 and 9, the tiles with an alternative row in the stroke table.
const std::vector<bool> AltTiles = {true, false, true, true, false, false, false, false, true,
                                    false, false, false, false, false, false, false, false};

// What the tile dispatch plots for these digits as positions 1, 2, ... of a number.
std::vector<std::pair<float, float>> NumberPoints(const std::vector<int16_t>& tiles)
{
    // One pen takes every digit, so the points come in digit order: {1, 10, 10, 10} is the 1 at
    // position 1, then three zeros at positions 2 to 4.
    zibtest::RecordingPen pen(1);
    for (size_t i = 0; i < tiles.size(); ++i) {
        GlyphRec g;
        FillLetterArea(g);
        g.Index = tiles[i];
        MatDrawNumberDigit(pen.pen, g, static_cast<int16_t>(i + 1));
    }
    return pen.rec.points;
}

} // namespace

TEST_F(Numbers, LoadsInTheNumbersViewWithTheMathsMenuBetweenDrawAndAudio)
{
    auto& b = board();
    QStringList top;
    for (QAction* a : b.menuBar()->actions())
        top << a->text();
    // Maths sits between Draw and Audio in the top menu order, and the padded titles are matched
    // with their spaces.
    EXPECT_EQ(top, QStringList({"&File", "&Colors", "&Speed", "&Draw", "&Maths", "&Audio", QString(66, ' '),
                                "&Clear" + QString(71, ' '), "&Edit"}));
    QStringList maths;
    for (QAction* a : b.mnutables->actions())
        maths << a->text();
    EXPECT_EQ(maths, QStringList({"&Numbers", "&ShowTables", "&Tables", "&Additions", "&Subtractions",
                                  "&Multiplications", "&Divisions", "&Percentage"}));
    EXPECT_FALSE(b.mnutable->isEnabled());
    EXPECT_EQ(b.mnudraw->actions().back()->text(), "&Draw Alternatives ");
    EXPECT_TRUE(numbersView());
    EXPECT_TRUE(mathsChecked().empty());
    EXPECT_EQ(b.Scale(), ScaleMode::Twips);
    EXPECT_EQ(b.txthdr1->text(), "MATHS NUMBERS");
    // Load's places: the title beside tile 4, the number box from tile 11, 3.5 tiles wide.
    EXPECT_EQ(Twips::Left(b.txthdr1), 4000);
    EXPECT_EQ(Twips::Left(b.cmb[0]), 6600);
    EXPECT_EQ(Twips::Width(b.cmb[0]), 3150);
    EXPECT_EQ(Twips::Left(b.pic[16]), 11800);
    EXPECT_EQ(Twips::Top(b.pic[16]), 1500);
    // At load the number box shows "10" of its 20 items, which end with "1000".
    EXPECT_EQ(b.cmb[0]->currentText(), "10");
    EXPECT_EQ(b.cmb[0]->count(), 20);
    EXPECT_EQ(b.cmb[0]->itemText(19), "1000");
    EXPECT_EQ(b.cmb[16]->count(), 28);
    EXPECT_EQ(b.cmb[18]->count(), 19);
    EXPECT_EQ(b.cmb[18]->itemText(10), "20");
}

TEST_F(Numbers, PagesStartAtTilesOneFiveNineThirteenAndFifteen)
{
    auto& b = board();
    // Speed 6 is set before any click. Drawing switches the board's scale from twips to pixels.
    b.mnuspd_Click(6);
    click(b.pic[1]);
    click(b.pic[2]);
    EXPECT_EQ(b.Scale(), ScaleMode::Pixels);
    EXPECT_TRUE(drawnAt(225, 400)); // the 1's stem
    EXPECT_TRUE(drawnAt(450, 475)); // the 2's foot
    // Tile 5 starts a new page, so it wipes the 1's stem at x 225 (237.5 - 12.5) and the 2's foot
    // at y 475 (325 + 150).
    click(b.pic[5]);
    EXPECT_FALSE(drawnAt(225, 400));
    EXPECT_FALSE(drawnAt(450, 475));
    click(b.pic[15]);
    click(b.pic[16]);
    click(b.pic[17]);
    EXPECT_TRUE(drawnAt(230, 385)); // the % slash
    EXPECT_TRUE(drawnAt(475, 370)); // =
    EXPECT_TRUE(drawnAt(725, 440)); // ?
    click(b.pic[12]);                // no page start: next to the others
    // Tile 12's minus lies at y 400 from x 925 to 1025, and the = at y 370 stays beside it.
    EXPECT_TRUE(drawnAt(975, 400));
    EXPECT_TRUE(drawnAt(475, 370));
}

TEST_F(Numbers, AWholeNumberIsDrawnDigitByDigitOverTheDrawing)
{
    auto& b = board();
    b.mnuspd_Click(6);
    click(b.pic[5]);
    RecordingSurface rec;
    b.SetRecorder(&rec);
    // Choosing "1000" draws tile 1 and then three zeros in columns 1 to 4 over what is already
    // there. The 5's stem at x 175 (137.5 + 37.5), starting at y 325, is not wiped.
    choose(b.cmb[0], "1000");
    EXPECT_EQ(zibtest::Plotted(rec.points), NumberPoints({1, 10, 10, 10}));
    EXPECT_TRUE(drawnAt(175, 340)); // the 5 stays
    // Tiles 1, 5 and 9 start pages, but not within a number.
    rec.points.clear();
    // Typed text reaches the handler through cmb_Click(0), called directly.
    b.cmb[0]->setEditText("1590");
    b.cmb_Click(0);
    EXPECT_EQ(zibtest::Plotted(rec.points), NumberPoints({1, 5, 9, 10}));
    // "100" after "15": over the digits that are there.
    choose(b.cmb[0], "15");
    rec.points.clear();
    choose(b.cmb[0], "100");
    EXPECT_EQ(zibtest::Plotted(rec.points), NumberPoints({1, 10, 10}));
    EXPECT_TRUE(drawnAt(175, 340));
    // Afterwards a digit tile stands in its own column again.
    rec.points.clear();
    // Clicking tile 2 after a number draws at its own origin, matching a lone MatDrawTile, and
    // txtalt3 and txtaltno then read "0".
    click(b.pic[2]);
    zibtest::RecordingPen two(1);
    GlyphRec g;
    FillLetterArea(g);
    g.Index = 2;
    MatDrawTile(two.pen, g, false);
    EXPECT_EQ(zibtest::Plotted(rec.points), two.rec.points);
    EXPECT_EQ(b.txtalt3->text(), "0");
    EXPECT_EQ(b.txtaltno->text(), "0");
    b.SetRecorder(nullptr);
}

TEST_F(Numbers, OnlyOneToFourDigitsAreDrawn)
{
    auto& b = board();
    // Audio is switched with mnuaud_Click first, so the empty message list below shows that
    // refused text asks for no clip.
    b.mnuaud_Click();
    for (const char* text : {"1e10", "10000", "-5", "2.5", "abc", ""}) {
        MessageBoxes::ClearShown();
        RecordingSurface rec;
        b.SetRecorder(&rec);
        b.cmb[0]->setEditText(text);
        b.cmb_Click(0);
        b.SetRecorder(nullptr);
        EXPECT_TRUE(rec.points.empty()) << text;
        // Refused text sets the number box's text colour to 0xFF (BGR); choosing in any list sets
        // it back to 0.
        EXPECT_EQ(Foreground(b.cmb[0]), 0xFFu) << text;
        EXPECT_TRUE(MessageBoxes::Shown().isEmpty()) << text; // no clip asked for
    }
    // Any click of a list puts the text colour back.
    b.cmb[16]->show();
    choose(b.cmb[16], "5");
    EXPECT_EQ(Foreground(b.cmb[0]), 0u);
}

TEST_F(Numbers, WithPlayOnEveryTileClickPlaysItsClipAndANumberOnlyItsOwn)
{
    auto& b = board();
    // A missing clip shows "Not Found" with its path. Tile clips come from the mat folder and a
    // whole number's clip from mat\matc, and BoardCode reads 7.
    b.mnuaud1->actions().front()->trigger(); // Audio > Play
    ASSERT_TRUE(b.mnuaud->isChecked());
    click(b.pic[3]);
    click(b.pic[2]);
    EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList({"Not Found: C:\\zibora\\aud\\mat\\mat-3.wma",
                                                       "Not Found: C:\\zibora\\aud\\mat\\mat-2.wma"}));
    EXPECT_EQ(BoardCode, 7);
    MessageBoxes::ClearShown();
    choose(b.cmb[0], "30");
    EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList({"Not Found: C:\\zibora\\aud\\mat\\matc\\mat-30.wma"}));
    MessageBoxes::ClearShown();
    click(b.pic[4]);
    EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList({"Not Found: C:\\zibora\\aud\\mat\\mat-4.wma"}));
}

TEST_F(Numbers, TheClipFolderFollowsTheWholeNumberFlag)
{
    auto& b = board();
    const struct {
        const char* flag;
        const char* path;
    } cases[] = {{"0", "D:\\zibora\\aud\\mat\\mat-12.mp3"},
                 {"1", "D:\\zibora\\aud\\mat\\matc\\mat-12.mp3"},
                 {"0.4", "D:\\zibora\\aud\\mat\\mat-12.mp3"}};
    // Drive "D:" and mnufor_Click(2) give the D: prefix and .mp3 ending of each expected path.
    // Only the flag "1" selects the matc folder; "0" and "0.4" give the plain one.
    b.txtdrv->setText("D:");
    b.mnufor_Click(2);
    for (const auto& c : cases) {
        b.txtaud->setText(c.flag);
        int16_t index = 12;
        QString path = MathsAudioPrefix;
        EXPECT_EQ(BuildMathsAudioPath(index, path), 0);
        EXPECT_EQ(path, c.path) << c.flag;
    }
    // A flag of 40000 makes BuildMathsAudioPath throw RuntimeError.
    b.txtaud->setText("40000");
    int16_t index = 12;
    QString path = MathsAudioPrefix;
    EXPECT_THROW(BuildMathsAudioPath(index, path), RuntimeError);
}

TEST_F(Numbers, ExerciseRowsTakeOneClickToComeAndOneToGo)
{
    auto& b = board();
    const struct {
        QAction* item;
        int16_t op;
    } rows[] = {{b.mnuadd, 11}, {b.mnusub, 12}, {b.mnumul, 13}, {b.mnudiv, 14}, {b.mnuper, 15}};
    // Choosing one item unchecks the one before, so exactly the new item is checked each round.
    // Its mode hides the tiles, the number box and the drawing menus.
    for (const auto& r : rows) {
        r.item->trigger();
        EXPECT_EQ(mathsChecked(), std::vector<QAction*>{r.item});
        EXPECT_TRUE(drawingMenusHidden());
        EXPECT_EQ(tilesShown(), std::vector<bool>(17, false));
        EXPECT_TRUE(b.cmb[0]->isHidden());
        // The row on the second tile line: operand, operator, operand, =, result, 200 apart.
        for (int16_t k = 11; k <= 15; ++k)
            EXPECT_EQ(b.pic1[k]->isHidden(), k != r.op) << k;
        const std::pair<QWidget*, double> row[] = {
            {b.cmb[16], 600}, {b.pic1[r.op], 2800}, {b.cmb[18], 3900}, {b.picequal, 6100}, {b.txtval[20], 7180}};
        for (const auto& [w, left] : row) {
            EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
            EXPECT_EQ(Twips::Left(w), left) << w->objectName().toStdString();
            EXPECT_EQ(Twips::Top(w), 1500) << w->objectName().toStdString();
        }
    }
    // Its own item again: back to the Numbers view with the drawing menus.
    b.mnuper->trigger();
    EXPECT_TRUE(mathsChecked().empty());
    EXPECT_TRUE(numbersView());
    EXPECT_TRUE(drawingMenusShown());
}

TEST_F(Numbers, ClearEndsATableOrAnExercise)
{
    auto& b = board();
    // Speed 4 and colour 3 are set before any Maths mode, so their marks can be seen to come back
    // after Clear.
    b.mnuspd_Click(4);
    b.mnucolor_Click(3);
    b.mnunum->trigger();
    ASSERT_EQ(mathsChecked(), std::vector<QAction*>{b.mnunum});
    // With Numbers checked, Clear leaves the check in place; triggering Numbers again unchecks it
    // and gives the Numbers view.
    b.mnuclear1->trigger();
    EXPECT_EQ(mathsChecked(), std::vector<QAction*>{b.mnunum}); // the Numbers check stays
    b.mnunum->trigger();
    EXPECT_TRUE(mathsChecked().empty());
    EXPECT_TRUE(numbersView());
    b.mnuadd->trigger();
    // Clear during an exercise ends it: the Numbers view returns, no Maths item is checked, and
    // the drawing menus show.
    b.mnuclear1->trigger();
    EXPECT_TRUE(numbersView());
    EXPECT_TRUE(mathsChecked().empty());
    EXPECT_TRUE(drawingMenusShown());
    // The Speed and colour marks come back with their values.
    EXPECT_TRUE(b.mnuspd[4]->isChecked());
    EXPECT_TRUE(b.mnucolor[3]->isChecked());
    EXPECT_FALSE(b.mnugcolor[1]->isChecked()); // none was checked: none is
    // txtspd holds "0.08" for speed 4 and is restored along with the mark.
    EXPECT_EQ(b.txtspd->text(), "0.08");
    // A single click brings the row back.
    b.mnuadd->trigger();
    EXPECT_TRUE(b.mnuadd->isChecked());
    EXPECT_FALSE(b.pic1[11]->isHidden());
    // Clear from Tables also brings the view back, and txtsetno then reads "1".
    b.mnutbl->trigger();
    b.mnuclear1->trigger();
    EXPECT_TRUE(numbersView());
    EXPECT_TRUE(drawingMenusShown());
    EXPECT_EQ(b.txtsetno->text(), "1");
    // The Hindi consonants board is left alone.
    EXPECT_FALSE(Forms::IsLoaded<fzibhinc01>());
}

TEST_F(Numbers, ClearPutsEachListBackOnItsDesignItem)
{
    // Down in each list of a freshly opened board ...
    const int lists[] = {0, 16, 18};
    std::map<int, QString> fresh;
    for (int k : lists) {
        QTest::keyClick(board().cmb[k], Qt::Key_Down);
        fresh[k] = board().cmb[k]->currentText();
        Forms::Unload(&board());
        zibtest::ProcessEvents();
    }
    ASSERT_EQ(fresh[0].toStdString(), "11");
    // ... gives the same after an item was chosen and Clear pressed.
    auto& b = board();
    // Choosing "30" in each list and then Clear must restore both the shown text and the list
    // position. Down must then reach the same item as on a fresh board, e.g. "11" after "10" in
    // cmb[0].
    for (int k : lists)
        choose(b.cmb[k], "30");
    b.mnuclear1->trigger();
    const std::map<int, QString> design = {{0, "10"}, {16, "0"}, {18, "0"}};
    for (int k : lists) {
        EXPECT_EQ(b.cmb[k]->currentText().toStdString(), design.at(k).toStdString()) << k;
        QTest::keyClick(b.cmb[k], Qt::Key_Down);
        EXPECT_EQ(b.cmb[k]->currentText().toStdString(), fresh[k].toStdString()) << k;
    }
}

TEST_F(Numbers, ExercisesAsTheUserTypesAndClicksEquals)
{
    auto& b = board();
    // Showing the board gives the result box a real viewport width for the fit check below.
    b.show();
    const struct {
        QAction* item;
        const char *a, *b;
        const char* message; // "" = none
        const char* result;
        int16_t red;         // the box turned red, 0 none
    } cases[] = {
        {b.mnuadd, "abc", "5", "Enter Number", "", 16},
        {b.mnuadd, "5", "x", "Enter Number", "", 18},
        {b.mnuadd, "2", "3", "", "5", 0},
        {b.mnusub, "3", "10", "", "-7", 0},
        {b.mnumul, "2.5", "4", "", "10", 0},
        {b.mnudiv, "7", "0", "Infinity", "", 0},
        {b.mnudiv, "0", "7", "", "0", 0},
        {b.mnudiv, "0", "0", "", "", 0},
        {b.mnudiv, "1", "3", "", "0.333333333333333", 0},
        {b.mnumul, "1e300", "1e300", "", "", 0},
        {b.mnuper, "50", "200", "", "100", 0},
        {b.mnuper, "12.5", "8", "", "1", 0},
    };
    for (const auto& c : cases) {
        // Triggering an item that is already checked leaves its mode, so an item is triggered only
        // when it is unchecked.
        if (!c.item->isChecked())
            c.item->trigger();
        MessageBoxes::ClearShown();
        type(b.cmb[16], c.a);
        type(b.cmb[18], c.b);
        click(b.picequal);
        const std::string what = std::string(c.a) + " " + c.item->text().toStdString() + " " + c.b;
        // A message box is expected only when the case names a message.
        EXPECT_EQ(MessageBoxes::ShownTexts(), *c.message ? QStringList{c.message} : QStringList{}) << what;
        EXPECT_EQ(b.txtval[20]->toPlainText(), c.result) << what;
        // The result shows whole, on one line of the box.
        EXPECT_LE(QFontMetrics(b.txtval[20]->font()).horizontalAdvance(c.result),
                  b.txtval[20]->viewport()->width() - 2 * b.txtval[20]->document()->documentMargin())
            << what;
        // The flagged box gets base colour 0xFF and the other 0x80FFFF, both BGR; a valid pair
        // leaves both at 0x80FFFF.
        for (int16_t k : {16, 18})
            EXPECT_EQ(ToBgr(b.cmb[k]->palette().color(QPalette::Base)), k == c.red ? 0xFFu : 0x80FFFFu) << what << " box " << k;
    }
}

TEST_F(Numbers, AMessageOfTheCalculationStandsBesideAnEmptyResultBox)
{
    auto& b = board();
    b.mnudiv->trigger();
    const struct {
        const char *a, *b;
    } cases[] = {{"abc", "3"}, {"3", "x"}, {"7", "0"}};
    for (const auto& c : cases) {
        // A valid 1 / 3 first fills the result box, so an empty box while the message is up shows
        // it was emptied before the message.
        type(b.cmb[16], "1");
        type(b.cmb[18], "3");
        click(b.picequal);
        ASSERT_FALSE(b.txtval[20]->toPlainText().isEmpty());
        type(b.cmb[16], c.a);
        type(b.cmb[18], c.b);
        // What the box shows while the message waits for OK.
        QString whileShown = "(no message)";
        // UseDialogs(true) makes the message a real modal dialog. The zero-delay timer runs inside
        // that dialog's event loop, reads the result box, then closes the dialog so the click can
        // return.
        MessageBoxes::UseDialogs(true);
        QTimer::singleShot(0, [&] {
            whileShown = b.txtval[20]->toPlainText();
            if (QWidget* box = QApplication::activeModalWidget())
                box->close();
        });
        click(b.picequal);
        MessageBoxes::UseDialogs(false);
        EXPECT_EQ(whileShown.toStdString(), "") << c.a << " / " << c.b;
    }
}

TEST_F(Numbers, TheTableOfTheChosenNumberCanBeReadLineByLine)
{
    auto& b = board();
    // Tables hides the tiles and drawing menus, and shows the number box, table button and result
    // box in one row at top 600 twips.
    b.mnutbl->trigger();
    EXPECT_TRUE(drawingMenusHidden());
    EXPECT_EQ(tilesShown(), std::vector<bool>(17, false));
    const std::pair<QWidget*, double> row[] = {{b.cmb[16], 600}, {b.pict, 2800}, {b.txtval[20], 6600}};
    for (const auto& [w, left] : row) {
        EXPECT_FALSE(w->isHidden());
        EXPECT_EQ(Twips::Left(w), left);
        EXPECT_EQ(Twips::Top(w), 600);
    }
    choose(b.cmb[16], "7");
    click(b.pict);
    // Splitting on '\n' gives 21 parts because the last of the twenty lines is also ended.
    const QStringList lines = b.txtval[20]->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 21); // twenty lines, each ended
    EXPECT_EQ(lines.front(), "7 X 1 = 7");
    EXPECT_EQ(lines[19], "7 X 20 = 140");
    EXPECT_EQ(Twips::Height(b.txtval[20]), 7584);
    // Every line shows whole, one line of the box each.
    b.show();
    QCoreApplication::processEvents();
    const QFontMetrics fm(b.txtval[20]->font());
    // The room is the viewport width less the document margin on both sides.
    const int room = b.txtval[20]->viewport()->width() - 2 * static_cast<int>(b.txtval[20]->document()->documentMargin());
    for (int k = 0; k < 20; ++k)
        EXPECT_LE(fm.horizontalAdvance(lines[k]), room) << lines[k].toStdString();
    EXPECT_NE(b.txtval[20]->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // A number beyond a double writes nothing.
    type(b.cmb[16], "1e400");
    // A number beyond a double leaves the table of 7 in place, still twenty ended lines.
    click(b.pict);
    EXPECT_EQ(b.txtval[20]->toPlainText().split('\n').size(), 21);
    // Leaving Tables by its own item shows the tiles and the drawing menus.
    b.mnutbl->trigger();
    EXPECT_TRUE(numbersView());
    EXPECT_TRUE(drawingMenusShown());
}

TEST_F(Numbers, DrawAlternativesStaysOnWhileItsItemIsChecked)
{
    auto& b = board();
    b.mnuspd_Click(6);
    // Draw Alternatives shows only tiles 1, 3, 4 and 9 and hides the number box.
    b.mnudrawalt->trigger();
    EXPECT_EQ(tilesShown(), AltTiles);
    EXPECT_TRUE(b.cmb[0]->isHidden());
    // The alternative 3 has a bar at y 325 from x 662.5 to 752.5 (625 + 37.5 to 625 + 127.5). The
    // plain 3 does not reach (670, 325).
    click(b.pic[3]);
    EXPECT_TRUE(drawnAt(670, 325)); // the flat top of the 3
    // Numbers, a table left by its own item, Clear: still the alternatives view.
    b.mnunum->trigger();
    EXPECT_EQ(tilesShown(), AltTiles);
    b.mnutbl->trigger();
    b.mnutbl->trigger();
    EXPECT_EQ(tilesShown(), AltTiles);
    EXPECT_TRUE(b.cmb[0]->isHidden());
    b.mnuadd->trigger();
    b.mnuclear1->trigger();
    EXPECT_EQ(tilesShown(), AltTiles);
    EXPECT_TRUE(b.mnudrawalt->isChecked());
    // Draw All only clears.
    click(b.pic[4]);
    b.mnudall->trigger();
    EXPECT_FALSE(drawnAt(925, 350));
    // Off again: all seventeen tiles and the number box.
    b.mnudrawalt->trigger();
    EXPECT_TRUE(numbersView());
    click(b.pic[3]);
    EXPECT_FALSE(drawnAt(670, 325));
}

TEST_F(Numbers, DrawAllDrawsEveryTileWithoutSound)
{
    auto& b = board();
    b.mnuspd_Click(6);
    // Audio is turned on first: Draw All turns it off and asks for no clip.
    b.mnuaud_Click();
    RecordingSurface rec;
    b.SetRecorder(&rec);
    b.mnudall->trigger();
    b.SetRecorder(nullptr);
    EXPECT_FALSE(b.mnuaud->isChecked());
    EXPECT_TRUE(MessageBoxes::Shown().isEmpty());
    // Tiles 1 to 17 drawn in order through one pen give the points Draw All must plot.
    zibtest::RecordingPen all(1);
    for (int16_t i = 1; i <= 17; ++i) {
        GlyphRec g;
        FillLetterArea(g);
        g.Index = i;
        MatDrawTile(all.pen, g, false);
    }
    EXPECT_EQ(zibtest::Plotted(rec.points), all.rec.points);
    // The last page is on the window.
    EXPECT_TRUE(drawnAt(725, 440));
    EXPECT_FALSE(drawnAt(725, 400 - 37)); // the division dot's page was wiped
}

TEST_F(Numbers, GuidesDrawTheirLinesInPixelsAndLeaveTwips)
{
    auto& b = board();
    b.mnuspd_Click(6);
    RecordingSurface rec;
    b.SetRecorder(&rec);
    b.mnugrid->trigger();
    // Five rows 250 .. 550 from 100 to 1100, then five columns 100 .. 1100.
    EXPECT_EQ(rec.points.size(), 5u * 1001 + 5u * 301);
    EXPECT_EQ(rec.points.front().x, 100);
    EXPECT_EQ(rec.points.back().x, 1100);
    EXPECT_EQ(rec.points.back().y, 550);
    EXPECT_EQ(b.Scale(), ScaleMode::Twips);
    const struct {
        int16_t option;
        std::set<float> ys;
    } ruled[] = {{1, {475}},
                 {2, {325, 475}},
                 {3, {325, 400, 475}},
                 {4, {250, 325, 475, 550}},
                 {5, {250, 325, 400, 475, 550}}};
    // Each ruled option draws only its listed row y values, 1001 points per line, and leaves the
    // scale in twips.
    for (const auto& r : ruled) {
        rec.points.clear();
        b.mnurulled[r.option]->trigger();
        std::set<float> ys;
        for (const auto& p : rec.points)
            ys.insert(p.y);
        EXPECT_EQ(ys, r.ys) << r.option;
        EXPECT_EQ(rec.points.size(), r.ys.size() * 1001) << r.option;
        EXPECT_EQ(b.Scale(), ScaleMode::Twips) << r.option;
    }
    b.SetRecorder(nullptr);
}

TEST_F(Numbers, TheSeventhBannerOpensTheBoardAndFileBackUnloadsIt)
{
    fzibmat01* b = nullptr;
    // Opening from the seventh banner and triggering File > Back must unload the numbers board.
    ASSERT_NO_FATAL_FAILURE(zibtest::OpenFromBanner(7, b));
    ASSERT_EQ(b->mnuback->text(), "&Back");
    b->mnuback->trigger();
    EXPECT_FALSE(Forms::IsLoaded<fzibmat01>());
}
