#pragma once
// The English small-letters board: 26 tiles a..z, seven pages of four letters
// drawn side by side in the four columns of the drawing area. A letter's body
// lies between the second and fourth row lines; ascenders reach the first
// and descenders the fifth.

#include "board/letterboard.h"

namespace zib {

class fzibengs01 : public LetterBoard {
    Q_OBJECT
public:
    fzibengs01();

    // Drawing area (pixels): column lines 200 apart, row lines 75 apart.
    static constexpr double AreaLeft = 400, AreaRight = 1200, AreaTop = 50, AreaBottom = 350;

protected:
    void FillGlyph(GlyphRec& g) override;
    bool DrawLetter(GlyphRec& g) override;
    void DrawGrid() override;
    void DrawRuledLines(int16_t& option) override;

private:
    // Stroke routines; a routine that serves several letters branches on Index.
    void DrawLettersAG(GlyphRec& g);
    void DrawLettersBH(GlyphRec& g);
    void DrawLetterC(GlyphRec& g);
    void DrawLetterD(GlyphRec& g);
    void DrawLetterE(GlyphRec& g);
    void DrawLetterF(GlyphRec& g);
    void DrawLetterI(GlyphRec& g);
    void DrawLetterJ(GlyphRec& g);
    void DrawLettersKL(GlyphRec& g);
    void DrawLettersMN(GlyphRec& g);
    void DrawLettersOP(GlyphRec& g);
    void DrawLetterQ(GlyphRec& g);
    void DrawLetterR(GlyphRec& g);
    void DrawLetterS(GlyphRec& g);
    void DrawLetterT(GlyphRec& g);
    void DrawLetterU(GlyphRec& g);
    void DrawLetterV(GlyphRec& g);
    void DrawLetterW(GlyphRec& g);
    void DrawLetterX(GlyphRec& g);
    void DrawLetterY(GlyphRec& g);
    void DrawLetterZ(GlyphRec& g);

    // The round body of a, b, d, e, g, o, p, q and u: the letter's arc (the
    // record's radius, angles and direction) round the middle of the cell.
    void DrawBody(GlyphRec& g);
};

} // namespace zib
