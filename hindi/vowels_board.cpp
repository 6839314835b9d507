#include "hindi/vowels_board.h"

#include "hindi/vowel_tiles.h"
#include "hindi/vowels_intro.h"
#include "platform/screen.h"
#include "shell/letteraudio.h"

namespace zib {

namespace {

constexpr int16_t LetterTiles = 28;   // pic(1..28); pic(29..36) are never shown
constexpr int16_t HiddenTiles = 8;
constexpr int16_t NoteTile = 14;      // the vowel a's place among the signs
constexpr int16_t NoteHidingTile = 18;

BoardDesign vowelsDesign()
{
    BoardDesign d;
    d.title = QStringLiteral("Hindi Vowels");
    d.titleLeft = 5850;
    d.titleWidth = 3750;
    d.background = 0xE0E0E0;
    d.code = 3;
    d.pageStarts = {1, 5, 8, 12, 14, 18, 21, 25};
    d.caseElse = QStringLiteral("My Dad is Calling.He brings me  Dolls");
    d.clearKeepsMenuChecks = true;
    for (int16_t Index = 1; Index <= LetterTiles; ++Index)
        d.drawAllOrder.push_back(Index);
    return d;
}

// pic(0), the note picture (241 x 42, hidden until tile 14), then the tiles:
// 900 x 825 twips each, placed by the load; tiles 14 and 29..36 have no
// picture.
std::vector<TileDesign> vowelTiles()
{
    std::vector<TileDesign> tiles;
    tiles.push_back({0, 0, PixelsToTwips(241), PixelsToTwips(42), QStringLiteral(":/assets/tiles/fzibhinv01/pic00.png"),
                     false});
    for (int Index = 1; Index <= LetterTiles + HiddenTiles; ++Index) {
        const bool letter = Index <= LetterTiles && Index != NoteTile;
        tiles.push_back(
            {0, 0, 900, 825,
             letter ? QStringLiteral(":/assets/tiles/fzibhinv01/pic%1.png").arg(Index, 2, 10, QLatin1Char('0')) : QString(),
             Index <= LetterTiles});
    }
    return tiles;
}

bool hasAlternative(int16_t Index)
{
    return Index == 1 || Index == 2 || Index == 7 || Index == 8 || Index == 9 || Index == 28;
}

} // namespace

fzibhinv01::fzibhinv01() : LetterBoard(QStringLiteral("fzibhinv01"), vowelsDesign())
{
    AddTiles(vowelTiles(), 0);
    AddDrawAlternatives(QStringLiteral("&Draw Alternatives") + QString(20, u' '));
}

void fzibhinv01::Form_Load()
{
    SetScale(ScaleMode::Twips);
    Twips::SetLeft(txthdr1, 1450);
    for (int16_t Index = LetterTiles + 1; Index <= LetterTiles + HiddenTiles; ++Index)
        pic[Index]->hide();
    // Two rows: the vowels, then a's place and the signs.
    double left = 1450, top = 560;
    for (int16_t Index = 1; Index <= LetterTiles; ++Index) {
        Twips::SetLeft(pic[Index], left);
        Twips::SetTop(pic[Index], top);
        left += 950;
        if (Index == 13) {
            left = 1450;
            top += 875;
        }
    }
    Twips::SetLeft(txthdr1, Twips::Left(pic[5]) + 450);
    pic[0]->hide();
    // Touching the intro window loads it, hidden.
    Forms::Get<fzibhinv00>().pic[1]->hide();
    // Size, drive, and pixels from here on.
    LetterBoard::Form_Load();
}

void fzibhinv01::HinVowShowAltTiles()
{
    mnudrawalt->setChecked(true);
    txtalt->setText(QStringLiteral("1"));
    for (int16_t Index = 1; Index <= LetterTiles; ++Index)
        pic[Index]->setVisible(hasAlternative(Index));
}

void fzibhinv01::mnurulled_Click(int16_t Index)
{
    // Ruled lines replace the grid: its check mark and its flag go, so that
    // the next page start does not draw it again.
    if (mnugrid->isChecked()) {
        mnugrid->setChecked(false);
        txtundo[32]->setText(QStringLiteral("0"));
    }
    LetterBoard::mnurulled_Click(Index);
}

void fzibhinv01::FillGlyph(GlyphRec& g)
{
    LetterBoard::FillGlyph(g);
    // The u sign's page also takes the note picture away (its Clear has
    // hidden it already when the page started).
    if (g.Index == NoteHidingTile && !pic[0]->isHidden())
        pic[0]->hide();
}

bool fzibhinv01::DrawLetter(GlyphRec& g)
{
    if (g.Index == NoteTile)
        showNote(g);
    return HinVowDrawTile(*this, g);
}

void fzibhinv01::showNote(const GlyphRec& g)
{
    // Placed in pixels of the drawing, at the head line of the first column.
    const double left = g.ColX[0] + 0.1 * g.CellHeight, top = g.RowY[1] + 0.2 * g.CellHeight;
    const double height = 0.6 * g.CellHeight, width = 0.95 * g.CellWidth;
    Twips::Move(pic[0], PixelsToTwips(left), PixelsToTwips(top), PixelsToTwips(width), PixelsToTwips(height));
    pic[0]->show();
}


int16_t BuildHindiVowelAudioPath(int16_t& Index, QString& Path)
{
    return BuildNumberedAudioPath<fzibhinv01>(Index, Path);
}

} // namespace zib
