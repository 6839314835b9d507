/*
 * Builds the common board window. Hidden line edits hold the settings (drive, pen step, guide
 * colour, guide flags), and the menus change them. A tile click holds a Drawing guard, wipes the
 * window at a page start and redraws the checked guides through DrawGuide. It then fills a
 * zero-filled GlyphRec and hands it to the board's DrawLetter; each plotted point goes to the
 * surface and the pacer, whose callback repaints the canvas. Clear snapshots the settings, reloads
 * through DesignValues and Form_Load, then puts them back. A close asked for during a drawing
 * waits until the outermost Drawing ends.
 */
#include "board/letterboard.h"

#include "board/letter_area.h"

#include "platform/messagebox.h"
#include "platform/screen.h"
#include "shell/home_screen.h"
#include "shell/letteraudio.h"

#include <QScopedValueRollback>
#include <QCloseEvent>
#include <QMenuBar>
#include <QCoreApplication>

namespace zib {

int16_t BoardCode = 0;
QString SavedDrive = QStringLiteral("  ");
bool SavedAudioOn = false;
int16_t SavedAudioFormat = 0;

uint32_t BoardColour(int16_t index)
{
    // Slot 0 is unused so a menu Index reads the table directly. In 0xBBGGRR order, 0xFF0000 is
    // blue and 0xFF red, matching the menu captions.
    static const uint32_t colours[7] = {0, 0, 0xFF0000, 0xFF00, 0xFF, 0xFFFF, 0xFFFFFF};
    if (index < 1 || index > 6)
        throw RuntimeError("Subscript out of range");
    return colours[index];
}

double BoardStep(int16_t index)
{
    // Each step is the Index over a divisor: 0.001, 0.004, 0.03, 0.08, 0.2 and 1 for items 1 to 6.
    switch (index) {
    case 1: return 1.0 / 1000;
    case 2: return 2.0 / 500;
    case 3: return 3.0 / 100;
    case 4: return 4.0 / 50;
    case 5: return 5.0 / 25;
    case 6: return 6.0 - 5;
    default: throw RuntimeError("Subscript out of range");
    }
}

namespace {
// The pen step a board has before any Speed item is chosen; DesignValues writes it into txtspd.
const QString DesignStep = QStringLiteral("0.01");
const uint32_t DesignGuideColour = 0xFF0000;
const uint32_t DesignLetterColour = 0xFF;

// A fixed-length text of n characters: cut, or padded with blanks.
QString Fixed(const QString& text, int n) { return text.left(n).leftJustified(n, u' '); }

QLineEdit* hiddenText(QWidget* parent, const QString& name)
{
    auto* t = new QLineEdit(parent);
    t->setObjectName(name);
    t->hide();
    return t;
}
} // namespace

LetterBoard::LetterBoard(const QString& name, BoardDesign design)
    : Form(name), Primitives(static_cast<PenTarget&>(*this)), m_design(std::move(design)),
      m_canvas(new SurfaceWidget), m_pacer([this] { repaintDrawn(); })
{
    setWindowTitle(BoardCaption);
    m_canvas->setObjectName(name + QStringLiteral("_client"));
    SetClient(m_canvas);
    QPalette pal = m_canvas->palette();
    pal.setColor(QPalette::Window, FromBgr(m_design.background));
    m_canvas->setPalette(pal);

    txtdrv = hiddenText(m_canvas, QStringLiteral("txtdrv"));
    txtspd = hiddenText(m_canvas, QStringLiteral("txtspd"));
    txtgridcolor = hiddenText(m_canvas, QStringLiteral("txtgridcolor"));
    // Boxes 0 to 32: Draw Lines writes its flags into 27 to 31 (Index + 26), Draw Grid writes into
    // 32, and a page start resets 0.
    for (int i = 0; i <= 32; ++i)
        txtundo[i] = hiddenText(m_canvas, QStringLiteral("txtundo%1").arg(i));

    txthdr1 = new QLineEdit(m_canvas);
    txthdr1->setObjectName(QStringLiteral("txthdr1"));
    txthdr1->setFont(MakeFont(QStringLiteral("MS Sans Serif"), 18));
    SetColors(txthdr1, 0, 0xFF0000);
    Twips::Move(txthdr1, m_design.titleLeft, 0, m_design.titleWidth, 555);
    // The title is shown, not typed in: no caret, no focus.
    txthdr1->setReadOnly(true);
    txthdr1->setFocusPolicy(Qt::NoFocus);

    // Each 100 ms tick toggles the title's visibility, which makes the title blink.
    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    QMenuBar* bar = menuBar();
    mnufile = AddMenu(bar, QStringLiteral("&File"));
    mnublink = AddItem(mnufile, QStringLiteral("&Blink"), [this] { mnublink_Click(); });
    mnuclose = AddItem(mnufile, QStringLiteral("&Back"), [this] { mnuclose_Click(); });
    mnublink->setCheckable(false);
    mnuclose->setCheckable(false);

    static const char* colourNames[7] = {"", "&Black", "&Blue", "&Green", "&Red", "&Yellow", "&White"};
    mnucolors = AddMenu(bar, QStringLiteral("&Colors"));
    mnugcolor1 = AddSubMenu(mnucolors, QStringLiteral("&GridColor"));
    // Each lambda captures its own i by value, so every item reports its own Index to the handler.
    for (int16_t i = 1; i <= 6; ++i)
        mnugcolor[i] = AddCheckItem(mnugcolor1, QString::fromLatin1(colourNames[i]), [this, i] { mnugcolor_Click(i); });
    mnulcolor = AddSubMenu(mnucolors, QStringLiteral("&LettersColor"));
    for (int16_t i = 1; i <= 6; ++i)
        mnucolor[i] = AddCheckItem(mnulcolor, QString::fromLatin1(colourNames[i]), [this, i] { mnucolor_Click(i); });

    mnuspeed = AddMenu(bar, QStringLiteral("&Speed"));
    for (int16_t i = 1; i <= 6; ++i)
        mnuspd[i] = AddCheckItem(mnuspeed, QString::number(i), [this, i] { mnuspd_Click(i); });

    mnudraw = AddMenu(bar, QStringLiteral("&Draw"));
    mnudall = AddItem(mnudraw, QStringLiteral("&DrawAll") + QString(29, u' '), [this] { mnudall_Click(); });
    mnudall->setCheckable(false);
    mnudlines = AddSubMenu(mnudraw, QStringLiteral("&DrawLines"));
    static const char* ruledNames[6] = {"", "&SingleRulled", "&DoubleRulled", "&TripleRulled", "&FourRulled",
                                        "&FiveRulled"};
    for (int16_t i = 1; i <= 5; ++i)
        mnurulled[i] = AddCheckItem(mnudlines, QString::fromLatin1(ruledNames[i]), [this, i] { mnurulled_Click(i); });
    // Added as a check item so that every reset unchecks it along with the other guide items.
    mnugrid = AddCheckItem(mnudraw, QStringLiteral("&DrawGrid") + QString(40, u' '), [this] { mnugrid_Click(); });

    mnuaud1 = AddMenu(bar, m_design.audioCaption);
    mnuaud = AddCheckItem(mnuaud1, QStringLiteral("&Play"), [this] { mnuaud_Click(); });
    mnuaud3 = AddSubMenu(mnuaud1, QStringLiteral("&Format"));
    static const char* formats[5] = {"", ".wma", ".mp3", ".wav", ".cda"};
    for (int16_t i = 1; i <= 4; ++i)
        mnufor[i] = AddCheckItem(mnuaud3, QString::fromLatin1(formats[i]), [this, i] { mnufor_Click(i); });

    // A blank-captioned command with no handler given here; it only takes up room on the bar
    // before Clear.
    mnublank1 = AddCommand(bar, QString(66, u' '));
    mnuclear1 = AddCommand(bar, QStringLiteral("&Clear") + QString(71, u' '), [this] { mnuclear1_Click(); });

    mnuedit1 = AddMenu(bar, QStringLiteral("&Edit"));
    mnuedit[1] = AddItem(mnuedit1, QStringLiteral("&Undo"));
    mnuedit[2] = AddItem(mnuedit1, QStringLiteral("&Clear"));
    for (int i = 1; i <= 2; ++i) {
        mnuedit[i]->setVisible(false);
        mnuedit[i]->setEnabled(false);
    }
    // The Edit menu and both of its items are built but kept hidden and disabled.
    mnuedit1->menuAction()->setVisible(false);
    mnuedit1->menuAction()->setEnabled(false);

    SetMaximized();
    // Qualified because only the base version can run during construction. A derived board's own
    // reset runs later, through reload's virtual call.
    LetterBoard::DesignValues();
}

LetterBoard::~LetterBoard() = default;

void LetterBoard::repaintDrawn()
{
    // The window system's other news is handled with every frame, input
    // only kept: a menu that closed as its item started the drawing leaves
    // the board as soon as its going reaches the program (the board's
    // drawing area covers the whole window, so a repaint of the window
    // would not touch it), and a board uncovered while a letter is drawn is
    // repainted whole as it is exposed, not only where the pen has been.
    HeldInput::TakePending();
    m_canvas->RepaintNow();
}

QAction* LetterBoard::AddCheckItem(QMenu* menu, const QString& caption, std::function<void()> handler)
{
    // Recorded in m_checkable so that DesignValues unchecks it at every reset.
    QAction* a = AddItem(menu, caption, std::move(handler));
    m_checkable.push_back(a);
    return a;
}

QMenu* LetterBoard::AddMenuBefore(QMenu* before, const QString& caption)
{
    auto* m = new QMenu(caption, menuBar());
    menuBar()->insertMenu(before->menuAction(), m);
    return m;
}

void LetterBoard::AddDrawAlternatives(const QString& caption)
{
    mnudrawalt = AddCheckItem(mnudraw, caption, [this] { mnudrawalt_Click(); });
    txtalt = hiddenText(m_canvas, QStringLiteral("txtalt"));
    // "0" means the alternative mode is off; Clear and pic_Click read this text back as a number.
    txtalt->setText(QStringLiteral("0"));
}

void LetterBoard::AddTiles(const std::vector<TileDesign>& tiles, int16_t first)
{
    m_firstTile = first;
    // Both vectors are sized so that an Index is a direct subscript: 10 tiles with first 1 give 11
    // slots, and slot 0 keeps an empty design and a nullptr picture.
    m_tiles.assign(tiles.size() + first, TileDesign{0, 0, 0, 0, {}, false});
    pic.assign(tiles.size() + first, nullptr);
    for (size_t i = 0; i < tiles.size(); ++i) {
        const auto Index = static_cast<int16_t>(i + first);
        auto* p = new PictureBox(m_canvas);
        p->setObjectName(QStringLiteral("pic%1").arg(Index));
        p->SetPicture(tiles[i].picture);
        p->setToolTip(QStringLiteral("Click To Draw"));
        connect(p, &PictureBox::clicked, this, [this, Index] { pic_Click(Index); });
        m_tiles[Index] = tiles[i];
        pic[Index] = p;
    }
    // The title was made before the tiles, so they lie above it.
    if (m_design.titleAboveTiles)
        txthdr1->raise();
    placeTiles();
}

void LetterBoard::placeTiles()
{
    // Starting at m_firstTile skips slot 0 on boards without pic(0), where the pointer is null.
    for (size_t Index = m_firstTile; Index < pic.size(); ++Index) {
        const TileDesign& t = m_tiles[Index];
        Twips::Move(pic[Index], t.left, t.top, t.width, t.height);
        pic[Index]->setVisible(t.visible);
    }
}

PictureBox* LetterBoard::Tile(int16_t Index) const
{
    // Covers a negative Index, one past the end, and an empty slot such as a missing pic(0).
    if (Index < 0 || static_cast<size_t>(Index) >= pic.size() || !pic[Index])
        throw RuntimeError("Control array element does not exist");
    return pic[Index];
}

const TileDesign& LetterBoard::TileDesignOf(int16_t Index) const
{
    // Called only for its check, so an invalid Index throws before m_tiles is read.
    Tile(Index);
    return m_tiles[Index];
}

void LetterBoard::ShowNormalTiles()
{
    // Starts at 1, so pic(0) is never shown or hidden here; null slots are skipped.
    for (int16_t Index = 1; Index <= TileCount(); ++Index)
        if (pic[Index])
            pic[Index]->setVisible(m_tiles[Index].visible);
}

void LetterBoard::DesignValues()
{
    ForeColor = DesignLetterColour;
    DrawWidth = 10;
    txtdrv->setText(QStringLiteral("C:"));
    txtspd->setText(DesignStep);
    // The guide colour is kept as the box's foreground colour; its text is set separately and does
    // not hold the colour.
    SetForeground(txtgridcolor, DesignGuideColour);
    txtgridcolor->setText(QStringLiteral("0"));
    for (QLineEdit* t : txtundo)
        t->setText(QStringLiteral("0"));
    if (txtalt)
        txtalt->setText(QStringLiteral("0"));
    txthdr1->setText(m_design.title);
    Twips::Move(txthdr1, m_design.titleLeft, 0, m_design.titleWidth, 555);
    txthdr1->show();
    // Unchecks every item added through AddCheckItem, including a board's own extra items.
    for (QAction* a : m_checkable)
        a->setChecked(false);
    placeTiles();
    // Every reset starts in twips; Form_Load then chooses the scale according to the design.
    SetScale(ScaleMode::Twips);
    m_canvas->ClearDrawing();
    // Restarted at every reset, so a blink stopped from the menu runs again after a Clear.
    Timer1->start();
}

void LetterBoard::Form_Load()
{
    // The whole screen, centred (a board is shown maximised).
    SetHeight(Screen::HeightTwips());
    SetWidth(Screen::WidthTwips());
    CentreOnScreen();
    // The drive is copied from the fzibhom1 form's txtdrv at every load, so Clear restores its own
    // saved drive afterwards.
    txtdrv->setText(Forms::Get<fzibhom1>().txtdrv->text());
    SetScale(m_design.pixelsWhileDrawing ? ScaleMode::Twips : ScaleMode::Pixels);
}

void LetterBoard::reload()
{
    // Clear reloads the window in place: the handler that asked for it is
    // still running on this object.
    DesignValues();
    // Reset before the load, so the load's additions start from the design values; the form is
    // shown only when it is hidden.
    Form_Load();
    if (!isVisible())
        ShowForm();
}

// Parsed from txtspd on every call, so a new Speed choice takes effect at the next point.
double LetterBoard::PenStep() { return Val(txtspd->text()); }

void LetterBoard::PenPlot(float x, float y)
{
    // The recorder receives the point, colour and width before the canvas surface does, so it sees
    // the same points in the same order.
    if (m_recorder)
        m_recorder->Dot(x, y, ForeColor, DrawWidth);
    m_canvas->Surface().Dot(x, y, ForeColor, DrawWidth);
    // Each point is reported to the pacer, whose callback repaintDrawn repaints the canvas.
    m_pacer.Point();
}

QString LetterBoard::ClipPath(const QString& prefix, const QString& clipName) const
{
    const QString ext = AudioFormatExtension({mnufor[1], mnufor[2], mnufor[3], mnufor[4]});
    return AudioClipPath(txtdrv->text(), prefix, clipName, ext);
}

LetterBoard::Drawing::~Drawing()
{
    // Only the outermost Drawing, whose depth falls to 0, ends the pace and acts on a deferred
    // close; nested guards only count down.
    if (--m_b.m_drawDepth == 0) {
        m_b.m_pacer.Finish();
        // A close asked for meanwhile closes the board now; the rest of
        // what came waits until it is replayed (and a closed board gets none of it).
        HeldInput::TakePending();
        if (m_b.m_closeAfterDrawing) {
            m_b.m_closeAfterDrawing = false;
            Forms::Unload(&m_b);
        }
    }
}

void LetterBoard::closeEvent(QCloseEvent* e)
{
    // A close asked for while a letter is drawn (the window system's close
    // button, handled as the drawing starts) waits until the letter is
    // finished, as every other request does.
    if (m_drawDepth > 0 && !IsUnloading()) {
        e->ignore();
        m_closeAfterDrawing = true;
        return;
    }
    Form::closeEvent(e);
}

void LetterBoard::DrawGuide(const std::function<void()>& guide)
{
    // The letter colour is saved first and put back last, so a guide never leaves the guide colour
    // in place for the next letter.
    const uint32_t letter = ForeColor;
    ForeColor = Foreground(txtgridcolor);
    if (m_design.pixelsWhileDrawing)
        SetScale(ScaleMode::Pixels);
    // Catching RuntimeError here means the scale and colour are restored even when the guide fails
    // part-way.
    try {
        guide();
    } catch (const RuntimeError&) {
    }
    if (m_design.pixelsWhileDrawing)
        SetScale(ScaleMode::Twips);
    ForeColor = letter;
}

void LetterBoard::FillGlyph(GlyphRec& g) { FillLetterArea(g); }

void LetterBoard::DrawGrid() { DrawLetterAreaGrid(*this); }

// Passed by reference because a board's own DrawRuledLines takes a modifiable option.
void LetterBoard::DrawRuledLines(int16_t& option) { DrawLetterAreaRuledLines(*this, option); }

bool LetterBoard::IsPageStart(int16_t Index) const
{
    return std::find(m_design.pageStarts.begin(), m_design.pageStarts.end(), Index) != m_design.pageStarts.end();
}

void LetterBoard::PlayTileSound(GlyphRec& g)
{
    if (!mnuaud->isChecked())
        return;
    // BoardCode is set only when a sound is actually played, so it names the last board that
    // played one.
    BoardCode = m_design.code;
    PlayLetterAudio(g.Index, BoardCode);
}

void LetterBoard::mnuaud_Click()
{
    if (mnuaud->isChecked()) {
        // Turning sound off also clears the Format marks, so the next Play falls back to .wma.
        mnuaud->setChecked(false);
        for (int k = 1; k <= 4; ++k)
            mnufor[k]->setChecked(false);
    } else {
        mnuaud->setChecked(true);
        // ".wma" unless the user has chosen a format already: the Format
        // items stay one radio group.
        if (std::none_of(mnufor.begin() + 1, mnufor.end(), [](QAction* a) { return a->isChecked(); }))
            mnufor[1]->setChecked(true);
        // Sound and a chosen speed do not go together on the menu; the step stays.
        for (int k = 1; k <= 6; ++k)
            mnuspd[k]->setChecked(false);
    }
}

void LetterBoard::mnublink_Click()
{
    if (Timer1->isActive()) {
        Timer1->stop();
        // Stopped in its hidden phase, the title would stay hidden.
        txthdr1->show();
    } else
        Timer1->start();
}

void LetterBoard::Timer1_Timer()
{
    // The blink waits while a handler runs (a drawing lets no timer tick),
    // also while its box waits for OK.
    if (MessageBoxes::Open())
        return;
    txthdr1->setHidden(!txthdr1->isHidden());
}

void LetterBoard::mnuclose_Click() { Forms::Unload(this); }

void LetterBoard::mnugcolor_Click(int16_t Index)
{
    // BoardColour throws for a bad Index before any check mark changes, so the menu is left as it
    // was.
    const uint32_t colour = BoardColour(Index);
    for (int k = 1; k <= 6; ++k)
        mnugcolor[k]->setChecked(false);
    Item(mnugcolor, Index)->setChecked(true);
    SetForeground(txtgridcolor, colour);
}

void LetterBoard::mnucolor_Click(int16_t Index)
{
    const uint32_t colour = BoardColour(Index);
    for (int k = 1; k <= 6; ++k)
        mnucolor[k]->setChecked(false);
    Item(mnucolor, Index)->setChecked(true);
    // Only the colour of points plotted later changes; letters already drawn keep theirs.
    ForeColor = colour;
}

void LetterBoard::mnuspd_Click(int16_t Index)
{
    // BoardStep throws for a bad Index before the check marks or txtspd are touched.
    const double step = BoardStep(Index);
    for (int k = 1; k <= 6; ++k)
        mnuspd[k]->setChecked(false);
    Item(mnuspd, Index)->setChecked(true);
    txtspd->setText(NumberText(step));
}

void LetterBoard::mnufor_Click(int16_t Index)
{
    // Item is looked up first, so a bad Index throws before the other marks are cleared.
    QAction* chosen = Item(mnufor, Index);
    for (int k = 1; k <= 4; ++k)
        mnufor[k]->setChecked(false);
    chosen->setChecked(true);
}

void LetterBoard::mnugrid_Click()
{
    // The guard is held even when unchecking; unchecking only resets flag box 32, and lines
    // already drawn stay until a Clear.
    Drawing drawing(*this);
    try {
        if (mnugrid->isChecked()) {
            mnugrid->setChecked(false);
            txtundo[32]->setText(QStringLiteral("0"));
        } else {
            mnugrid->setChecked(true);
            DrawGuide([this] { DrawGrid(); });
            txtundo[32]->setText(QStringLiteral("1"));
        }
    } catch (const RuntimeError&) {
    }
}

void LetterBoard::mnurulled_Click(int16_t Index)
{
    Drawing drawing(*this);
    try {
        // Item throws for an Index outside 1..5, so txtundo[Index + 26] always falls within boxes
        // 27 to 31.
        QAction* item = Item(mnurulled, Index);
        if (item->isChecked()) {
            item->setChecked(false);
            txtundo[Index + 26]->setText(QStringLiteral("0"));
            return;
        }
        // Only one ruled option stays checked: all five flags and marks are reset before the
        // chosen one is set.
        for (int k = 1; k <= 5; ++k) {
            txtundo[k + 26]->setText(QStringLiteral("0"));
            mnurulled[k]->setChecked(false);
        }
        txtundo[Index + 26]->setText(QStringLiteral("1"));
        item->setChecked(true);
        // A local copy, because DrawRuledLines takes a reference.
        int16_t option = Index;
        DrawGuide([this, &option] { DrawRuledLines(option); });
    } catch (const RuntimeError&) {
    }
}

namespace {
// The first checked item of a menu array [1..n], or 0.
template <size_t N>
int16_t firstChecked(const std::array<QAction*, N>& items)
{
    // Starts at 1 because slot 0 of these arrays is unused; null items are skipped.
    for (size_t k = 1; k < N; ++k)
        if (items[k] && items[k]->isChecked())
            return static_cast<int16_t>(k);
    return 0;
}
} // namespace

void LetterBoard::mnuclear1_Click()
{
    // A board that is closing is not shown again.
    if (closing())
        return;
    try {
        // Everything the reload resets is captured first: the checked items, alt flag, colours,
        // step, ruled option and grid flag.
        const int16_t speedItem = firstChecked(mnuspd);
        const int16_t gridColourItem = firstChecked(mnugcolor);
        const int16_t letterColourItem = firstChecked(mnucolor);
        const int16_t alt = txtalt ? Rounded16(Val(txtalt->text())) : 0;
        const uint32_t guideColour = Foreground(txtgridcolor);
        const uint32_t letterColour = ForeColor;
        const double step = Val(txtspd->text());
        int16_t ruled = 0;
        for (int16_t k = 1; k <= 5; ++k) {
            // The first ruled flag that is not zero wins; Val turns a flag's text into a number.
            if (Val(txtundo[k + 26]->text()) != 0) {
                ruled = k;
                break;
            }
        }
        const int16_t grid = Rounded16(Val(txtundo[32]->text()));
        // Cut or padded to two characters: "D:\" becomes "D:" and "D" becomes "D ".
        SavedDrive = Fixed(txtdrv->text(), 2);
        SavedAudioOn = mnuaud->isChecked();
        if (SavedAudioOn) {
            // A format is saved only while sound is on and one item is checked; otherwise
            // SavedAudioFormat keeps the value from an earlier Clear.
            if (const int16_t k = firstChecked(mnufor))
                SavedAudioFormat = k;
        }
        // A board's extras are saved before the reload resets its controls.
        SaveExtras();

        reload();

        if (txtalt)
            txtalt->setText(QString::number(alt));
        SetForeground(txtgridcolor, guideColour);
        ForeColor = letterColour;
        txtspd->setText(NumberText(step));
        // Only the flags and check marks come back here; the guides themselves are redrawn by a
        // later page-start click.
        if (ruled != 0) {
            txtundo[ruled + 26]->setText(QStringLiteral("1"));
            mnurulled[ruled]->setChecked(true);
        }
        if (grid == 1) {
            txtundo[32]->setText(QStringLiteral("1"));
            mnugrid->setChecked(true);
        }
        // Re-enters the alternative mode, which also checks mnudrawalt again.
        if (txtalt && alt == 1)
            ShowAlternatives();
        // Without this design flag, the values of speed and colours survive a Clear but their
        // menus stay unchecked.
        if (m_design.clearKeepsMenuChecks) {
            if (speedItem)
                mnuspd[speedItem]->setChecked(true);
            if (gridColourItem)
                mnugcolor[gridColourItem]->setChecked(true);
            if (letterColourItem)
                mnucolor[letterColourItem]->setChecked(true);
        }
        // Runs after the common settings, so a board's own restore can override them.
        RestoreExtras();
        txtdrv->setText(SavedDrive);
        mnuaud->setChecked(SavedAudioOn);
        if (SavedAudioOn)
            Item(mnufor, SavedAudioFormat)->setChecked(true);
    } catch (const RuntimeError&) {
    }
}

void LetterBoard::mnudrawalt_Click()
{
    if (!mnudrawalt)
        return;
    // Clear's reload unchecks mnudrawalt but checks it again through ShowAlternatives when txtalt
    // was 1, so the test below still sees the mode that was on.
    mnuclear1_Click();
    if (mnudrawalt->isChecked()) {
        mnudrawalt->setChecked(false);
        txtalt->setText(QStringLiteral("0"));
        ShowNormalTiles();
    } else {
        ShowAlternatives();
    }
}

void LetterBoard::mnudall_Click()
{
    Drawing drawing(*this);
    // No sound while every letter is drawn.
    mnuaud->setChecked(false);
    // The rollback resets m_drawingAll when the scope ends, even when DrawAllTiles throws.
    const QScopedValueRollback<bool> drawingAll(m_drawingAll, true);
    DrawAllTiles();
}

void LetterBoard::DrawAllTiles()
{
    std::vector<int16_t> order = m_design.drawAllOrder;
    // With no design order, Draw All clicks pic(1) to pic(n) in Index order.
    if (order.empty())
        for (int16_t i = 1; i <= TileCount(); ++i)
            order.push_back(i);
    for (int16_t i : order) {
        if (IsPageStart(i))
            mnuclear1_Click();
        pic_Click(i);
    }
}

void LetterBoard::pic_Click(int16_t Index)
{
    // Between two letters of Draw All a close asked for meanwhile ends the
    // run; other input goes on waiting.
    if (m_drawingAll)
        HeldInput::TakePending();
    // Checked before the guard is taken, so a closing board starts no new letter.
    if (closing())
        return;
    Drawing drawing(*this);
    try {
        // A page start wipes the window through Clear, then redraws the grid and the first checked
        // ruled option from the restored check marks.
        if (IsPageStart(Index)) {
            mnuclear1_Click();
            txtundo[0]->setText(QStringLiteral("0"));
            if (mnugrid->isChecked())
                DrawGuide([this] { DrawGrid(); });
            for (int16_t k = 1; k <= 5; ++k) {
                if (mnurulled[k]->isChecked()) {
                    int16_t option = k;
                    DrawGuide([this, &option] { DrawRuledLines(option); });
                    break;
                }
            }
        }
        if (m_design.pixelsWhileDrawing)
            SetScale(ScaleMode::Pixels);
        // Zero-filled, so any measure FillGlyph leaves unset is 0.
        GlyphRec g{};
        g.Index = Index;
        FillGlyph(g);
        if (txtalt)
            g.AltFlag = Rounded16(Val(txtalt->text()));
        // The sound starts before the letter is drawn.
        PlayTileSound(g);
        // DrawLetter returns false for an Index that has no letter; the design's caseElse text is
        // shown instead.
        if (!DrawLetter(g))
            MsgBox(m_design.caseElse);
    } catch (const RuntimeError&) {
    }
}

} // namespace zib
