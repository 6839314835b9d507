#pragma once
// The Hindi vowels board: 28 tiles in two rows, the thirteen vowels (tiles
// 1-13) over the fourteen vowel signs (tiles 15-28), with tile 14 standing
// for the vowel a, which has no sign: it shows the note picture pic(0) that
// says so. Draw Alternatives shows only the letters that have another
// written form (tiles 1, 2, 7, 8, 9, 28) and draws those forms. The letters
// of a page stand side by side on the board's grid, head line at y 325.

#include "board/letterboard.h"

namespace zib {

class fzibhinv01 : public LetterBoard {
    Q_OBJECT
public:
    fzibhinv01();

    void Form_Load() override;
    void mnurulled_Click(int16_t Index) override;

    // Draw Alternatives on: the item checked, txtalt "1", only the tiles
    // with an alternative form showing.
    void HinVowShowAltTiles();

    // Where tile 14 shows the note picture, in pixels of the drawing.
    static constexpr double NoteLeft = 107.5, NoteTop = 340, NoteWidth = 237.5, NoteHeight = 45;

protected:
    void FillGlyph(GlyphRec& g) override;
    bool DrawLetter(GlyphRec& g) override;
    void ShowAlternatives() override { HinVowShowAltTiles(); }

private:
    void showNote(const GlyphRec& g);
};

// The folder of the board's letter clips (board code 3).
inline const QString HindiVowelAudioPrefix = QStringLiteral("\\zibora\\aud\\hin\\hinv\\hinv-");

// The clip path of tile Index: on entry Path holds the folder prefix; on
// return the board's drive & Trim(prefix) & Index & Trim(format). Returns 0.
int16_t BuildHindiVowelAudioPath(int16_t& Index, QString& Path);

} // namespace zib
