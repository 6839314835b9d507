#pragma once
// The Telugu consonants board: 75 letter tiles in five rows, three above
// the drawing area and two below it. Letters are drawn in groups: a group's
// first tile wipes the board, the others draw beside it, each in its own
// column. Some tiles draw one glyph several times, or two or three glyphs
// side by side. pic(0), a small empty box at the top, has no letter.

#include "board/letterboard.h"
#include "platform/controls.h"
#include "platform/forms.h"

#include <array>

namespace zib {

class fzibtelc01 : public LetterBoard {
    Q_OBJECT
public:
    fzibtelc01();
    void Form_Load() override;

    // A tile's place after the load (twips): rows of 17 from Left 1450,
    // 950 apart; row 4 below the drawing area, row 5 under row 4's sixth tile.
    static double TileLeft(int16_t Index);
    static double TileTop(int16_t Index);

protected:
    bool DrawLetter(GlyphRec& g) override;
};

// The clip path of tile Index on this board (board code 6): drive & prefix &
// Index & format, read from fzibtelc01's txtdrv and Audio > Format.
int16_t BuildTeluguConsonantAudioPath(int16_t& Index, QString& Path);
inline const QString TeluguConsonantAudioPrefix = QStringLiteral("\\zibora\\aud\\tel\\telc\\telc-");

} // namespace zib
