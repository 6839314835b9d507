#include "numbers/numbers_board.h"

#include "numbers/maths.h"
#include "numbers/maths_tiles.h"
#include "platform/messagebox.h"
#include "platform/screen.h"
#include "shell/letteraudio.h"

#include <QLineEdit>
#include <QScrollBar>

namespace zib {

namespace {

constexpr uint32_t Black = 0, Red = 0xFF;
constexpr uint32_t NumberBack = 0xFF80FF;  // the whole-number box
constexpr uint32_t OperandBack = 0x80FFFF; // operands and result

QString picture(const QString& name) { return QStringLiteral(":/assets/tiles/fzibmat01/") + name; }

std::vector<TileDesign> mathsTiles()
{
    // Left and top in twips: digits 1..5 on the first row, 6..9, 0 and the
    // signs on the second.
    static const double places[18][2] = {
        {0, 0},
        {600, 600},   {1650, 600},  {2700, 600},  {3750, 600},  {4800, 600},  // 1 2 3 4 5
        {600, 1500},  {1650, 1500}, {2700, 1500}, {3750, 1500}, {4800, 1500}, // 6 7 8 9 0
        {6600, 1500}, {7600, 1500}, {8600, 1500}, {9600, 1500}, {10600, 1500}, // + - x / %
        {11800, 1500}, {12800, 1500},                                          // = ?
    };
    std::vector<TileDesign> tiles;
    for (int i = 1; i <= 17; ++i)
        tiles.push_back({places[i][0], places[i][1], 900, 825, picture(QStringLiteral("pic%1.png").arg(i, 2, 10, QLatin1Char('0')))});
    return tiles;
}

BoardDesign mathsDesign()
{
    BoardDesign d;
    d.title = QStringLiteral("MATHS NUMBERS");
    d.titleWidth = 3750;
    d.background = 0xE0E0E0;
    d.code = 7;
    d.pageStarts = {1, 5, 9, 13, 15};
    d.pixelsWhileDrawing = true;
    d.clearKeepsMenuChecks = true;
    return d;
}

QComboBox* comboBox(QWidget* parent, const QString& name, const QStringList& items)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->addItems(items);
    // Only a choice from the list is a click: typing (and Enter) draws nothing.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
    QObject::disconnect(c->lineEdit(), &QLineEdit::editingFinished, c, nullptr);
    QObject::disconnect(c->lineEdit(), &QLineEdit::returnPressed, c, nullptr);
    c->setFont(MakeFont(QStringLiteral("MS Sans Serif"), 30));
    return c;
}

QStringList numberList(int to, int tensFrom, int tensTo)
{
    QStringList l;
    for (int i = 1; i <= to; ++i)
        l << QString::number(i);
    for (int i = tensFrom; i <= tensTo; i += 10)
        l << QString::number(i);
    return l;
}

PictureBox* pictureBox(QWidget* parent, const QString& name, const QString& file, const QString& tip)
{
    auto* p = new PictureBox(parent);
    p->setObjectName(name);
    p->SetPicture(picture(file));
    p->setToolTip(tip);
    return p;
}

QLineEdit* hiddenText(QWidget* parent, const QString& name)
{
    auto* t = new QLineEdit(parent);
    t->setObjectName(name);
    t->hide();
    return t;
}

// A text box's integer value: its leading number, rounded half to even.
int16_t intValue(const QLineEdit* t) { return Rounded16(Val(t->text())); }

// A list as the window's design has it: on its first item (where filling
// it leaves it), showing the design text.
void designList(QComboBox* c, const QString& text)
{
    c->setCurrentIndex(0);
    c->setEditText(text);
}

// Places a combo box; its height is what its font needs.
void placeCombo(QComboBox* c, double left, double top, double width)
{
    Twips::Move(c, left, top, width, PixelsToTwips(c->sizeHint().height()));
}

double rightOf(const QWidget* w) { return Twips::Left(w) + Twips::Width(w) + 200; }

} // namespace

fzibmat01::fzibmat01() : LetterBoard(QStringLiteral("fzibmat01"), mathsDesign())
{
    AddTiles(mathsTiles());
    AddDrawAlternatives(QStringLiteral("&Draw Alternatives "));
    // The File menu's Back unloads the board, as on every board.
    mnuback = mnuclose;

    mnutables = AddMenuBefore(mnuaud1, QStringLiteral("&Maths"));
    mnunum = AddCheckItem(mnutables, QStringLiteral("&Numbers"), [this] { mnunum_Click(); });
    mnutable = AddCheckItem(mnutables, QStringLiteral("&ShowTables"), {});
    mnutable->setEnabled(false);
    mnutbl = AddCheckItem(mnutables, QStringLiteral("&Tables"), [this] { mnutbl_Click(); });
    mnuadd = AddCheckItem(mnutables, QStringLiteral("&Additions"), [this] { mnuadd_Click(); });
    mnusub = AddCheckItem(mnutables, QStringLiteral("&Subtractions"), [this] { mnusub_Click(); });
    mnumul = AddCheckItem(mnutables, QStringLiteral("&Multiplications"), [this] { mnumul_Click(); });
    mnudiv = AddCheckItem(mnutables, QStringLiteral("&Divisions"), [this] { mnudiv_Click(); });
    mnuper = AddCheckItem(mnutables, QStringLiteral("&Percentage"), [this] { mnuper_Click(); });

    QWidget* area = Canvas();
    QStringList wholeNumbers;
    for (int i = 10; i <= 20; ++i)
        wholeNumbers << QString::number(i);
    for (int i = 30; i <= 100; i += 10)
        wholeNumbers << QString::number(i);
    wholeNumbers << QStringLiteral("1000");
    cmb[0] = comboBox(area, QStringLiteral("cmb0"), wholeNumbers);
    cmb[16] = comboBox(area, QStringLiteral("cmb16"), numberList(20, 30, 100));
    cmb[18] = comboBox(area, QStringLiteral("cmb18"), numberList(10, 20, 100));
    for (int16_t k : {0, 16, 18})
        connect(cmb[k], &QComboBox::activated, this, [this, k](int) { cmb_Click(k); });

    for (int16_t k = 11; k <= 15; ++k)
        pic1[k] = pictureBox(area, QStringLiteral("pic1_%1").arg(k), QStringLiteral("op%1.png").arg(k),
                             k == 15 ? QStringLiteral("PER CENT OF ") : QString());
    picequal = pictureBox(area, QStringLiteral("picequal"), QStringLiteral("equal.png"), QStringLiteral("IS EQUAL TO"));
    connect(picequal, &PictureBox::clicked, this, [this] { picequal_Click(); });
    pict = pictureBox(area, QStringLiteral("pict"), QStringLiteral("tables.png"), QStringLiteral("Click"));
    connect(pict, &PictureBox::clicked, this, [this] { pict_Click(); });

    txtval[20] = new QPlainTextEdit(area);
    txtval[20]->setObjectName(QStringLiteral("txtval20"));
    txtval[20]->setFont(MakeFont(QStringLiteral("MS Sans Serif"), 18));
    // Every line of a table can be read: a scroll bar where they do not fit.
    txtval[20]->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    txtalt3 = hiddenText(area, QStringLiteral("txtalt3"));
    txtaltno = hiddenText(area, QStringLiteral("txtaltno"));
    txtaud = hiddenText(area, QStringLiteral("txtaud"));
    txtsetno = hiddenText(area, QStringLiteral("txtsetno"));

    fzibmat01::DesignValues();
}

void fzibmat01::DesignValues()
{
    LetterBoard::DesignValues();
    designList(cmb[0], QStringLiteral("10"));
    SetColors(cmb[0], Black, NumberBack);
    placeCombo(cmb[0], 6600, 600, 3150);
    designList(cmb[16], QStringLiteral("0"));
    SetColors(cmb[16], Black, OperandBack);
    placeCombo(cmb[16], 600, 3500, 2000);
    designList(cmb[18], QStringLiteral("0"));
    SetColors(cmb[18], Black, OperandBack);
    placeCombo(cmb[18], 4000, 3500, 2000);
    for (int16_t k = 11; k <= 15; ++k) {
        Twips::Move(pic1[k], 8600 + 1000 * (k - 11), 2500, 900, 825);
        pic1[k]->show();
    }
    Twips::Move(picequal, 5600, 3500, 880, 825);
    picequal->show();
    Twips::Move(pict, 2800, 3500, 880, 820);
    pict->show();
    txtval[20]->setFont(MakeFont(QStringLiteral("MS Sans Serif"), 18));
    txtval[20]->setPlainText(QStringLiteral("0"));
    SetColors(txtval[20], Black, OperandBack);
    Twips::Move(txtval[20], 6600, 3500, 2600, 810);
    txtval[20]->show();
    for (int k : {0, 16, 18})
        cmb[k]->show();
    txtalt3->setText(QStringLiteral("0"));
    txtaltno->setText(QStringLiteral("0"));
    txtaud->setText(QStringLiteral("0"));
    txtsetno->setText(QStringLiteral("1"));
    ShowDrawingMenus();
}

void fzibmat01::Form_Load()
{
    LetterBoard::Form_Load();
    Twips::SetWidth(cmb[0], Twips::Width(pic[10]) * 3.5);
    MatHideExercise();
    Twips::SetLeft(txthdr1, Twips::Left(pic[4]) + 250);
    picequal->hide();
    Twips::SetLeft(cmb[0], Twips::Left(pic[11]));
}

// The tile click.

bool fzibmat01::drawingNumber() const { return Rounded16(Val(txtalt3->text())) == 3; }

bool fzibmat01::IsPageStart(int16_t Index) const
{
    // The digits of a whole number never wipe the window between them.
    return LetterBoard::IsPageStart(Index) && !drawingNumber();
}

void fzibmat01::FillGlyph(GlyphRec& g)
{
    LetterBoard::FillGlyph(g);
    g.Mode = intValue(txtaltno);
    m_numberDigit = drawingNumber();
    MatHideExercise();
    mnutable->setChecked(false);
}

void fzibmat01::PlayTileSound(GlyphRec& g)
{
    // A digit of a whole number plays no clip of its own: the number's
    // clip is playing.
    if (mnuaud->isChecked()) {
        BoardCode = Design().code;
        if (intValue(txtaud) == 0)
            PlayLetterAudio(g.Index, BoardCode);
    }
    txtaud->setText(QStringLiteral("0"));
}

bool fzibmat01::DrawLetter(GlyphRec& g)
{
    // An Index without a symbol draws nothing and shows no message.
    MatDrawTile(*this, g, m_numberDigit);
    return true;
}


// Whole numbers, tables and exercises.

void fzibmat01::cmb_Click(int16_t Index)
{
    SetForeground(cmb[0], Black);
    if (Index != 0)
        return;
    const QString t = cmb[0]->currentText();
    if (!MatIsWholeNumber(t)) {
        SetForeground(cmb[0], Red);
        return;
    }
    Drawing drawing(*this);
    // The number's own clip ("30" is thirty, not 3 and 0).
    txtaud->setText(QStringLiteral("1"));
    if (mnuaud->isChecked()) {
        int16_t n = Rounded16(Val(t));
        BoardCode = Design().code;
        PlayLetterAudio(n, BoardCode);
    }
    // Digit by digit, left to right in columns 0 to 3, over what is drawn.
    for (int i = 1; i <= t.size(); ++i) {
        const int16_t d = MatNumberDigitTile(t[i - 1]);
        txtalt3->setText(QStringLiteral("3"));
        txtaltno->setText(QString::number(i));
        txtaud->setText(QStringLiteral("1"));
        pic_Click(d);
    }
    // A digit tile clicked later stands in its own column again.
    txtalt3->setText(QStringLiteral("0"));
    txtaltno->setText(QStringLiteral("0"));
}

bool fzibmat01::ChooseNumber(const QString& text)
{
    const int i = cmb[0]->findText(text);
    if (i >= 0)
        cmb[0]->setCurrentIndex(i);
    cmb[0]->setEditText(text);
    cmb_Click(0);
    return true;
}

void fzibmat01::pict_Click()
{
    const QString n = cmb[16]->currentText();
    Twips::SetHeight(txtval[20], 7584);
    if (const auto table = MatTableText(n))
        showResult(*table);
}

void fzibmat01::picequal_Click() { MatCalculate(); }

void fzibmat01::showResult(const QString& text)
{
    // At the window's 18 points a result such as 1 / 3 would wrap to "0."
    // over a cut-off second line: the text takes the largest size, down to
    // 8 points, at which its longest line fits the box's width.
    QPlainTextEdit* box = txtval[20];
    const int room = box->width() - 2 * box->frameWidth() - 2 * static_cast<int>(box->document()->documentMargin()) -
                     box->verticalScrollBar()->sizeHint().width();
    QFont font = box->font();
    for (double points = 18; points >= 8; points -= 1) {
        font.setPointSizeF(points);
        const QFontMetrics fm(font);
        int widest = 0;
        for (const QString& line : text.split(QStringLiteral("\r\n")))
            widest = std::max(widest, fm.horizontalAdvance(line));
        if (widest <= room)
            break;
    }
    box->setFont(font);
    box->setPlainText(text);
}

void fzibmat01::MatCalculate()
{
    int16_t op = 0;
    for (int16_t k = 11; k <= 15 && op == 0; ++k)
        if (!pic1[k]->isHidden())
            op = k;
    if (op == 0)
        return;
    // No result of an earlier calculation stands beside this one's message.
    txtval[20]->clear();
    SetColors(cmb[16], Black, OperandBack);
    SetColors(cmb[18], Black, OperandBack);
    const MatExercise r = MatExerciseResult(op, cmb[16]->currentText(), cmb[18]->currentText());
    if (r.RedBox != 0)
        SetColors(cmb[r.RedBox], Black, Red);
    if (!r.Message.isEmpty())
        MsgBox(r.Message);
    // A failed calculation leaves the box empty.
    showResult(r.Result);
}

// Draw All: every tile, the page starts wiping the window; in alternatives
// mode only the wipe.

void fzibmat01::DrawAllTiles()
{
    if (intValue(txtalt) == 0) {
        for (int16_t i = 1; i <= 17; ++i)
            pic_Click(i);
    } else {
        mnuclear1_Click();
    }
}

// What Clear keeps besides the common settings. A table or an exercise
// ends with the reload, so only the Numbers check (and ShowTables') cross it.

void fzibmat01::SaveExtras()
{
    m_setno = QString::number(intValue(txtsetno));
    m_numbersChecked = mnunum->isChecked();
    m_tableChecked = mnutable->isChecked();
}

void fzibmat01::RestoreExtras()
{
    txtsetno->setText(m_setno);
    mnunum->setChecked(m_numbersChecked);
    mnutable->setChecked(m_tableChecked);
}

// The modes.

void fzibmat01::mnunum_Click()
{
    mnuclear1_Click(); // shows the drawing menus
    if (!mnunum->isChecked()) {
        MatUncheckMaths();
        mnunum->setChecked(true);
        MatShowNumbers();
    } else {
        mnunum->setChecked(false);
    }
}

void fzibmat01::switchMode(QAction* item, const std::function<void()>& show)
{
    // Whether the mode was on is read before the Clear, which ends it.
    const bool wasOn = item->isChecked();
    mnuclear1_Click();
    if (wasOn)
        return; // the Clear has ended it: the Numbers view, the drawing menus shown
    HideDrawingMenus();
    MatUncheckMaths();
    item->setChecked(true);
    show();
    MatHideNumbers();
}

void fzibmat01::mnutbl_Click()
{
    switchMode(mnutbl, [this] {
        MatShowTables();
        // On the tiles' first line, keeping their design Left.
        const double top = Twips::Top(pic[1]);
        for (QWidget* w : std::initializer_list<QWidget*>{cmb[16], pict, txtval[20]})
            Twips::SetTop(w, top);
    });
}

void fzibmat01::mnuadd_Click() { switchMode(mnuadd, [this] { MatShowAddition(); }); }
void fzibmat01::mnusub_Click() { switchMode(mnusub, [this] { MatShowSubtraction(); }); }
void fzibmat01::mnumul_Click() { switchMode(mnumul, [this] { MatShowMultiplication(); }); }
void fzibmat01::mnudiv_Click() { switchMode(mnudiv, [this] { MatShowDivision(); }); }
void fzibmat01::mnuper_Click() { switchMode(mnuper, [this] { MatShowPercentage(); }); }

void fzibmat01::MatHideExercise()
{
    for (int16_t k = 11; k <= 15; ++k)
        pic1[k]->hide();
    cmb[16]->hide();
    cmb[18]->hide();
    pict->hide();
    txtval[20]->hide();
}

void fzibmat01::MatShowNumbers()
{
    // Draw Alternatives stays on while its item is checked.
    if (intValue(txtalt) == 1) {
        MatAltMode();
        return;
    }
    for (int16_t i = 1; i <= 17; ++i)
        pic[i]->show();
    cmb[0]->show();
    Twips::SetLeft(cmb[0], Twips::Left(pic[11]));
}

void fzibmat01::MatHideNumbers()
{
    for (int16_t i = 1; i <= 17; ++i)
        pic[i]->hide();
    cmb[0]->hide();
}

void fzibmat01::MatShowTables()
{
    pict->show();
    txtval[20]->show();
    cmb[16]->show();
}

void fzibmat01::showExercise(int16_t k)
{
    cmb[16]->show();
    pic1[k]->show();
    cmb[18]->show();
    picequal->show();
    txtval[20]->show();
    MatLayoutExercise();
    // The row's operator in the operator's place.
    Twips::SetTop(pic1[k], Twips::Top(pic[6]));
    Twips::SetLeft(pic1[k], rightOf(cmb[16]));
}

void fzibmat01::MatShowAddition() { showExercise(MatAdd); }
void fzibmat01::MatShowSubtraction() { showExercise(MatSubtract); }
void fzibmat01::MatShowMultiplication() { showExercise(MatMultiply); }
void fzibmat01::MatShowDivision() { showExercise(MatDivide); }
void fzibmat01::MatShowPercentage() { showExercise(MatPercent); }

void fzibmat01::MatLayoutExercise()
{
    // On the line of the second tile row, 200 twips apart.
    const double top = Twips::Top(pic[6]);
    QWidget* row[] = {cmb[16], pic1[11], cmb[18], picequal, txtval[20]};
    for (QWidget* w : row)
        Twips::SetTop(w, top);
    Twips::SetLeft(cmb[16], Twips::Left(pic[6]));
    for (int i = 1; i < 5; ++i)
        Twips::SetLeft(row[i], rightOf(row[i - 1]));
}

void fzibmat01::MatUncheckMaths()
{
    for (QAction* a : {mnunum, mnutbl, mnuadd, mnusub, mnumul, mnudiv, mnuper})
        a->setChecked(false);
}

void fzibmat01::MatAltMode()
{
    mnudrawalt->setChecked(true);
    txtalt->setText(QStringLiteral("1"));
    // Only the digits that have an alternative form.
    for (int16_t i = 1; i <= 17; ++i)
        pic[i]->setVisible(i == 1 || i == 3 || i == 4 || i == 9);
    cmb[0]->hide();
}

void fzibmat01::ShowAlternatives() { MatAltMode(); }

void fzibmat01::ShowNormalTiles()
{
    for (int16_t i = 1; i <= 17; ++i)
        pic[i]->show();
    cmb[0]->show();
}

void fzibmat01::HideDrawingMenus()
{
    for (QMenu* m : {mnucolors, mnuspeed, mnudraw})
        m->menuAction()->setVisible(false);
}

void fzibmat01::ShowDrawingMenus()
{
    for (QMenu* m : {mnucolors, mnuspeed, mnudraw})
        m->menuAction()->setVisible(true);
}

int16_t BuildMathsAudioPath(int16_t& Index, QString& Path)
{
    fzibmat01& board = Forms::Get<fzibmat01>();
    if (Rounded16(Val(board.txtaud->text())) != 0)
        Path = MathsNumberAudioPrefix;
    Path = board.ClipPath(Path, QString::number(Index));
    return 0;
}

} // namespace zib
