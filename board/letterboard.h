#pragma once
// The letter board: the window every board of the program is built on. A
// click on a letter's tile draws that letter point by point on the window
// itself, stroke after stroke; menus set guides, colours, speed, letter
// sound and title blinking; Clear wipes the drawing by reloading the window.
//
// A board class supplies only what is its own:
//   - its design (title and its place, background, board code, page starts,
//     Case Else text, Audio caption, scale handling, what Clear keeps)
//     through BoardDesign, and its tiles through AddTiles (pic(1..n), and
//     pic(0) where a board has one; tiles hidden by design);
//   - FillGlyph: the board's measures in the letter record (AltFlag is set
//     from txtalt by the framework on boards that have Draw Alternatives);
//     the shared drawing area's unless the board has its own;
//   - DrawLetter: the dispatch on Index that sets the letter's own values
//     and calls its stroke routine (false for an Index that has no letter);
//   - DrawGrid and DrawRuledLines, drawn with the primitives (again the
//     shared drawing area's unless the board has its own);
//   - where it differs: extra controls (created on Canvas()) reset in
//     DesignValues, extra settings kept across Clear in SaveExtras /
//     RestoreExtras, its own Form_Load additions (a run-time tile layout),
//     sound (PlayTileSound), page starts (IsPageStart), Draw All's run
//     (DrawAllTiles) or any menu handler (they are virtual, and a menu
//     click reaches the board's own);
//   - extra menus and items: AddDrawAlternatives (the last item of Draw,
//     with its hidden flag txtalt; the board supplies ShowAlternatives and
//     ShowNormalTiles), AddMenuBefore and AddCheckItem (items that Clear's
//     reload unchecks like the common ones);
//   - what the trace tool may ask of it: ChooseSet, ChooseNumber.
// Stroke routines call the primitives (DrawLineDown, DrawArc, ...) as
// members of the board (shared stroke pieces elsewhere: board.DrawArc(...)):
// they are bound to this board's surface and read its txtspd. A drawing
// started outside the board's own handlers should hold a Drawing, so that
// its pace ends with it.

#include "board/glyph.h"
#include "board/pace.h"
#include "board/primitives.h"
#include "board/surface.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/runtime.h"

#include <QLineEdit>
#include <QTimer>
#include <array>
#include <functional>
#include <vector>

namespace zib {

// Shared by every board for the whole run.
extern int16_t BoardCode;        // the code of the board that plays a sound: 1 English capitals .. 7 numbers
extern QString SavedDrive;       // 2 characters: txtdrv across Clear
extern bool SavedAudioOn;        // Audio > Play across Clear
extern int16_t SavedAudioFormat; // the checked Format item (1..4) across Clear

// The colour menus' table (1 Black .. 6 White, 0xBBGGRR) and the Speed
// menu's steps (1 -> 0.001 .. 6 -> 1). Other indexes are a run-time failure.
uint32_t BoardColour(int16_t index);
double BoardStep(int16_t index);

// The window caption of every board.
inline const QString BoardCaption = QStringLiteral("ZIBORA");

struct BoardDesign {
    QString title;                    // txthdr1
    uint32_t background = 0xFFFFC0;   // 0xBBGGRR
    int16_t code = 0;                 // BoardCode while it plays a sound
    std::vector<int16_t> pageStarts;  // tiles whose click wipes the window first
    QString caseElse;                 // shown for an Index that has no letter
    QString audioCaption = QStringLiteral("&Audio");
    // txthdr1's design place in twips (a board's load may move it).
    double titleLeft = 600, titleWidth = 4800;
    // A tile that shares the title's place lies under the title, which
    // stays readable; false: such a tile lies above it, to be seen and
    // clicked in either phase of the blink.
    bool titleAboveTiles = true;
    // The window stays in twips after its load and switches to pixels at
    // each tile click; the guide routines draw in pixels and go back to
    // twips. Otherwise the load switches to pixels for good.
    bool pixelsWhileDrawing = false;
    // Clear also keeps the check marks of the Speed and both colour menus
    // (not only their values).
    bool clearKeepsMenuChecks = false;
    // The tiles Draw All clicks, in order (empty: every tile of pic(1..n)).
    std::vector<int16_t> drawAllOrder;
};

// A tile at its design place in twips, with its picture (":/assets/...").
struct TileDesign {
    double left, top, width, height;
    QString picture;
    bool visible = true; // false: hidden at every load
};

class LetterBoard : public Form, public PenTarget, public Primitives {
    Q_OBJECT
public:
    LetterBoard(const QString& name, BoardDesign design);
    ~LetterBoard() override;

    void Form_Load() override;
    virtual void mnuaud_Click();
    void mnublink_Click();
    virtual void mnuclear1_Click();
    void mnuclose_Click();
    // Draw All: no sound, then DrawAllTiles.
    void mnudall_Click();
    // Draw Alternatives, on boards that have it: Clear, then the mode
    // switches off (ShowNormalTiles) or on (ShowAlternatives).
    virtual void mnudrawalt_Click();
    void mnufor_Click(int16_t Index);
    void mnugcolor_Click(int16_t Index);
    void mnucolor_Click(int16_t Index);
    virtual void mnugrid_Click();
    virtual void mnurulled_Click(int16_t Index);
    virtual void mnuspd_Click(int16_t Index);
    virtual void pic_Click(int16_t Index);
    void Timer1_Timer();

    // What the trace tool asks of a board before its clicks, as a user
    // would do it: choose a tile set, or a whole number after the clicks.
    // False when the board has no such thing.
    virtual bool ChooseSet(int16_t /*set*/) { return false; }
    virtual bool ChooseNumber(const QString& /*text*/) { return false; }

    // Hidden settings and the title.
    QLineEdit* txtdrv;
    QLineEdit* txtspd;
    QLineEdit* txtgridcolor;
    std::array<QLineEdit*, 33> txtundo{};
    QLineEdit* txthdr1;
    QTimer* Timer1;
    std::vector<PictureBox*> pic; // pic[1..n]; pic[0] only where a board has one (else nullptr)
    QLineEdit* txtalt = nullptr;  // "1" while Draw Alternatives is on (boards that have it)

    // Menus.
    QMenu* mnufile;
    QAction* mnublink;
    QAction* mnuclose;
    QMenu* mnucolors;
    QMenu* mnugcolor1;
    std::array<QAction*, 7> mnugcolor{}; // [1..6]
    QMenu* mnulcolor;
    std::array<QAction*, 7> mnucolor{};  // [1..6]
    QMenu* mnuspeed;
    std::array<QAction*, 7> mnuspd{};    // [1..6]
    QMenu* mnudraw;
    QAction* mnudall;
    QMenu* mnudlines;
    std::array<QAction*, 6> mnurulled{}; // [1..5]
    QAction* mnugrid;
    QAction* mnudrawalt = nullptr; // last item of Draw, on boards that have it
    QMenu* mnuaud1;
    QAction* mnuaud;
    QMenu* mnuaud3;
    std::array<QAction*, 5> mnufor{};    // [1..4]
    QAction* mnublank1;
    QAction* mnuclear1;
    QMenu* mnuedit1;
    std::array<QAction*, 3> mnuedit{};   // [1..2], hidden and disabled

    // The window's foreground colour (the letter colour, 0xBBGGRR) and pen width.
    uint32_t ForeColor = 0xFF;
    int DrawWidth = 10;

    const BoardDesign& Design() const { return m_design; }
    // The highest tile Index (pic(1..n)).
    int16_t TileCount() const { return pic.empty() ? 0 : static_cast<int16_t>(pic.size() - 1); }
    // A tile by Index, or a run-time failure when there is none.
    PictureBox* Tile(int16_t Index) const;

    // The surface the letters are drawn on, behind the tiles.
    SurfaceWidget* Canvas() const { return m_canvas; }
    // Every plotted point also goes to this surface (tests, the trace tool);
    // nullptr stops it.
    void SetRecorder(Surface* recorder) { m_recorder = recorder; }
    Pacer& Pace() { return m_pacer; }

    double PenStep() override;
    void PenPlot(float x, float y) override;

    // The path of one of this board's letter clips: txtdrv & Trim(prefix) &
    // clipName & Trim(the caption of the first checked Audio > Format item,
    // or of the first item when none is checked). Every board's path
    // builder forms its paths here.
    QString ClipPath(const QString& prefix, const QString& clipName) const;

protected:
    // The board's measures and guides; by default those of the drawing area
    // the Hindi, Telugu and numbers boards share (board/letter_area.h).
    virtual void FillGlyph(GlyphRec& g);
    virtual bool DrawLetter(GlyphRec& g) = 0;
    virtual void DrawGrid();
    virtual void DrawRuledLines(int16_t& option);

    virtual bool IsPageStart(int16_t Index) const;
    // Plays the tile's sound when Audio > Play is checked.
    virtual void PlayTileSound(GlyphRec& g);
    // Puts every control back to its design value (called before each load
    // of a reload); a board with extra controls resets them and calls this.
    virtual void DesignValues();
    // A board's own settings that Clear keeps: saved before the reload,
    // restored after the common settings.
    virtual void SaveExtras() {}
    virtual void RestoreExtras() {}
    // Draw Alternatives on: check mnudrawalt, txtalt "1", only the tiles
    // with an alternative form showing. Also called by Clear when the mode
    // was on.
    virtual void ShowAlternatives() {}
    // Draw Alternatives off (mnudrawalt and txtalt already reset): every
    // tile shown by design shows again.
    virtual void ShowNormalTiles();
    // Draw All's run: by default the tiles of drawAllOrder, each page on a
    // fresh window (a Clear before each page start, whose own page start
    // clears once more and redraws the guides).
    virtual void DrawAllTiles();

    // The tiles, in Index order from first (1, or 0 for a board with pic(0)).
    void AddTiles(const std::vector<TileDesign>& tiles, int16_t first = 1);
    void closeEvent(QCloseEvent* e) override;
    // A tile's design place and visibility (what every load starts from).
    const TileDesign& TileDesignOf(int16_t Index) const;
    // "&Draw Alternatives" (as captioned) as the last item of Draw, and its
    // hidden flag txtalt.
    void AddDrawAlternatives(const QString& caption);
    // A menu of the bar placed before another top-level menu.
    QMenu* AddMenuBefore(QMenu* before, const QString& caption);
    // A checkable item that every load unchecks.
    QAction* AddCheckItem(QMenu* menu, const QString& caption, std::function<void()> handler);
    // Draws a guide in the guide colour and puts the letter colour back; a
    // failure inside the guide ends the guide only.
    void DrawGuide(const std::function<void()>& guide);

public:
    // A drawing in progress: the outermost one ends the pen's pace.
    // Input that comes meanwhile waits for it (HeldInput).
    class Drawing {
    public:
        explicit Drawing(LetterBoard& b) : m_b(b) { ++m_b.m_drawDepth; }
        ~Drawing();
        Drawing(const Drawing&) = delete;
        Drawing& operator=(const Drawing&) = delete;
    private:
        HeldInput::Hold m_hold;
        LetterBoard& m_b;
    };

private:
    void reload();
    void placeTiles();
    void repaintDrawn();
    bool closing() const { return m_closeAfterDrawing || IsUnloading(); }
    BoardDesign m_design;
    SurfaceWidget* m_canvas;
    Surface* m_recorder = nullptr;
    Pacer m_pacer;
    int m_drawDepth = 0;
    bool m_closeAfterDrawing = false;
    bool m_drawingAll = false;
    std::vector<TileDesign> m_tiles; // by Index (unused slots: empty design)
    int16_t m_firstTile = 1;
    std::vector<QAction*> m_checkable;
};

// A menu item of an array by Index, or a run-time failure when there is none.
template <size_t N>
QAction* Item(const std::array<QAction*, N>& items, int16_t index)
{
    if (index < 1 || static_cast<size_t>(index) >= N || !items[index])
        throw RuntimeError("Control array element does not exist");
    return items[index];
}

} // namespace zib
