#pragma once
// The English capitals board: 26 tiles A..Z, seven pages of four letters
// drawn side by side in the four columns of the drawing area.

#include "board/letterboard.h"

namespace zib {

class fzibengc02 : public LetterBoard {
    Q_OBJECT
public:
    fzibengc02();

    // Drawing area (pixels): column lines and row lines.
    static constexpr double AreaLeft = 400, AreaRight = 1200, AreaTop = 50, AreaBottom = 450;

protected:
    void FillGlyph(GlyphRec& g) override;
    bool DrawLetter(GlyphRec& g) override;
    void DrawGrid() override;
    void DrawRuledLines(int16_t& option) override;

private:
    // Stroke routines; a routine that serves several letters branches on Index.
    void DrawLetterA(GlyphRec& g);
    void DrawLettersBPR(GlyphRec& g);
    void DrawLettersCG(GlyphRec& g);
    void DrawLetterD(GlyphRec& g);
    void DrawLettersEFL(GlyphRec& g);
    void DrawLettersHIT(GlyphRec& g);
    void DrawLetterJ(GlyphRec& g);
    void DrawLetterK(GlyphRec& g);
    void DrawLettersMN(GlyphRec& g);
    void DrawLettersOQ(GlyphRec& g);
    void DrawLetterS(GlyphRec& g);
    void DrawLetterU(GlyphRec& g);
    void DrawLetterV(GlyphRec& g);
    void DrawLetterW(GlyphRec& g);
    void DrawLetterX(GlyphRec& g);
    void DrawLetterY(GlyphRec& g);
    void DrawLetterZ(GlyphRec& g);
};

} // namespace zib
