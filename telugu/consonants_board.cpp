#include "telugu/consonants_board.h"

#include "platform/runtime.h"
#include "platform/screen.h"
#include "shell/letteraudio.h"
#include "telugu/consonant_tiles.h"

namespace zib {

namespace {

constexpr int16_t TileCount = 75;
constexpr double TileWidth = 900, TileHeight = 825;

BoardDesign consonantDesign()
{
    BoardDesign d;
    d.title = QStringLiteral("TELUGU-CONSONANTS");
    d.background = 0xE0E0E0;
    d.code = 6;
    for (int16_t i = 1; i <= TileCount; ++i)
        if (TelConIsGroupStart(i))
            d.pageStarts.push_back(i);
    d.caseElse = QStringLiteral("My Friend is Calling.I am going for Ice-Cream");
    d.titleLeft = 600;
    d.titleWidth = 4500;
    // pic(0) lies inside the title's place and is a tile a child clicks.
    d.titleAboveTiles = false;
    return d;
}

// The load's layout walk: left to right, a new row after tiles 17, 34, 51
// and 68; the fourth row jumps below the drawing area, the fifth starts
// under the sixth tile.
struct Place {
    int16_t left, top;
};

std::array<Place, TileCount + 1> tileLayout()
{
    std::array<Place, TileCount + 1> places{};
    int16_t x = 1450, y = 560;
    for (int16_t i = 1; i <= TileCount; ++i) {
        places[i] = {x, y};
        x = static_cast<int16_t>(x + 950);
        if (i == 17 || i == 34 || i == 51 || i == 68) {
            x = 1450;
            y = static_cast<int16_t>(y + 875);
        }
        if (i == 51)
            y = Rounded16(875 * 9.7);
        if (i == 68)
            x = places[6].left;
    }
    return places;
}

std::vector<TileDesign> consonantTiles()
{
    std::vector<TileDesign> tiles;
    tiles.push_back({8000, 0, 300, 300, {}}); // pic(0): no picture
    const auto places = tileLayout();
    for (int16_t i = 1; i <= TileCount; ++i)
        tiles.push_back({double(places[i].left), double(places[i].top), TileWidth, TileHeight,
                         QStringLiteral(":/assets/tiles/fzibtelc01/pic%1.png").arg(i, 2, 10, QLatin1Char('0'))});
    return tiles;
}

} // namespace

double fzibtelc01::TileLeft(int16_t Index) { return tileLayout().at(Index).left; }
double fzibtelc01::TileTop(int16_t Index) { return tileLayout().at(Index).top; }

fzibtelc01::fzibtelc01() : LetterBoard(QStringLiteral("fzibtelc01"), consonantDesign())
{
    AddTiles(consonantTiles(), 0);
    txtdrv->setToolTip(QStringLiteral("Form Number"));
}

void fzibtelc01::Form_Load()
{
    LetterBoard::Form_Load();
    // The tiles stand where the layout walk puts them; the title ends over
    // the seventh tile.
    Twips::SetLeft(txthdr1, Twips::Left(Tile(7)) + 450);
}

bool fzibtelc01::DrawLetter(GlyphRec& g) { return TelConDrawTile(*this, g); }


int16_t BuildTeluguConsonantAudioPath(int16_t& Index, QString& Path)
{
    return BuildNumberedAudioPath<fzibtelc01>(Index, Path);
}


} // namespace zib
