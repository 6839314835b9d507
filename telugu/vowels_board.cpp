#include "telugu/vowels_board.h"

#include "shell/letteraudio.h"
#include "telugu/vowel_tiles.h"

#include <algorithm>

namespace zib {

namespace {

std::vector<TileDesign> vowelTiles()
{
    // Places are set at load; tiles 7 and 8 are wider than the others.
    std::vector<TileDesign> tiles;
    for (int i = 1; i <= 36; ++i) {
        const double width = i == 7 ? 1100 : i == 8 ? 1300 : 900;
        tiles.push_back({0, 0, width, 825,
                         QStringLiteral(":/assets/tiles/fzibtelv01/pic%1.png").arg(i, 2, 10, QLatin1Char('0'))});
    }
    return tiles;
}

BoardDesign vowelDesign()
{
    BoardDesign d;
    d.title = QStringLiteral("TELUGU-VOWELS");
    d.titleLeft = 600;
    d.titleWidth = 3750;
    d.code = 5;
    d.pageStarts = {1, 5, 7, 9, 12, 15, 17, 18, 19, 21, 23, 26, 29, 31, 33, 34, 35, 36};
    // Draw All: the vowels in the order of their row (1..14, then 31 and
    // 32), the signs, then the marks and the virama.
    for (int16_t i = 1; i <= 14; ++i)
        d.drawAllOrder.push_back(i);
    d.drawAllOrder.insert(d.drawAllOrder.end(), {31, 32});
    for (int16_t i = 15; i <= 30; ++i)
        d.drawAllOrder.push_back(i);
    d.drawAllOrder.insert(d.drawAllOrder.end(), {33, 34, 35, 36});
    d.caseElse = QStringLiteral("My Mom is Calling.I am going for CHACOLATE");
    return d;
}

} // namespace

fzibtelv01::fzibtelv01() : LetterBoard(QStringLiteral("fzibtelv01"), vowelDesign())
{
    AddTiles(vowelTiles());
}

void fzibtelv01::Form_Load()
{
    // Row 1: the vowels 1..14, each 950 right of the one before, except
    // that 8 and 9 stand 50 right of their wider left neighbours; the
    // vocalic l tiles 31 and 32 close row 1. Row 2: the signs 15..30.
    // Row 3: the marks and the virama 33..36, which the title ends above.
    int16_t x = 1450, y = 560;
    Twips::SetLeft(txthdr1, 1450);
    for (int16_t i = 1; i <= 36; ++i) {
        if (i == 8 || i == 9)
            x = Rounded16(x - 950 + Twips::Width(pic[i - 1]) + 50);
        Twips::SetLeft(pic[i], x);
        Twips::SetTop(pic[i], y);
        x = Rounded16(x + 950);
        if (i == 14 || i == 32) {
            x = 1750;
            if (i == 32) {
                x = Rounded16(Twips::Left(pic[20]) + 450);
                Twips::SetLeft(txthdr1, x);
            }
            y = Rounded16(y + 875);
        }
        if (i == 31) {
            Twips::SetLeft(pic[31], Twips::Left(pic[14]) + Twips::Width(pic[14]) + 50);
            Twips::SetTop(pic[31], Twips::Top(pic[1]));
        }
        if (i == 32) {
            Twips::SetLeft(pic[32], Twips::Left(pic[31]) + Twips::Width(pic[31]) + 50);
            Twips::SetTop(pic[32], Twips::Top(pic[1]));
        }
    }
    LetterBoard::Form_Load();
}

bool fzibtelv01::DrawLetter(GlyphRec& g) { return TelVowDrawTile(*this, g); }

int16_t BuildTeluguVowelAudioPath(int16_t& Index, QString& Path)
{
    return BuildNumberedAudioPath<fzibtelv01>(Index, Path);
}

} // namespace zib
