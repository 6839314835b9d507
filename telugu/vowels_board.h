#pragma once
// The Telugu vowels board: 36 tiles (the vowels, the head tick and the
// vowel signs, the three marks on the carrier a, and the virama), laid out
// in three rows when the window loads. A click draws the tile's letter on
// the grid of four columns; tiles that start a page wipe the window first.

#include "board/letterboard.h"

namespace zib {

class fzibtelv01 : public LetterBoard {
    Q_OBJECT
public:
    fzibtelv01();

    void Form_Load() override;

protected:
    // Every Index 1..36 has a letter; any other reaches the Case Else text.
    bool DrawLetter(GlyphRec& g) override;
};

// The clip path of a Telugu vowel (board code 5): the board's drive &
// Trim(Path) & Index & its Audio format. On entry Path holds the prefix.
int16_t BuildTeluguVowelAudioPath(int16_t& Index, QString& Path);
inline const QString TeluguVowelAudioPrefix = QStringLiteral("\\zibora\\aud\\tel\\telv\\telv-");

} // namespace zib
