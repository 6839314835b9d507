#pragma once
// The numbers board: seventeen tiles (the digits 1 to 9 and 0, + - x / % =
// and ?), a whole-number box that draws a number of up to four digits, and
// a Maths menu that switches the window between the Numbers view, a
// multiplication table and five exercise rows (+ - x / %) that compute a
// result.
//
// The window is laid out in twips and draws in pixels (tile clicks and
// guides switch while they draw). A mode is the check mark of its Maths
// item and the controls it shows; the Colors, Speed and Draw menus are
// hidden while a table or an exercise is on. Clear ends a table or an
// exercise (the Numbers view, or the alternatives view while Draw
// Alternatives is on, with the drawing menus shown).

#include "board/letterboard.h"

#include <QComboBox>
#include <QPlainTextEdit>

namespace zib {

class fzibmat01 : public LetterBoard {
    Q_OBJECT
public:
    fzibmat01();

    void Form_Load() override;
    // The click of a combo box's list: 0 draws the whole number (and plays
    // its sound); 16 and 18 only put cmb(0)'s text colour back to black.
    void cmb_Click(int16_t Index);
    void mnunum_Click();
    void mnutbl_Click();
    void mnuadd_Click();
    void mnusub_Click();
    void mnumul_Click();
    void mnudiv_Click();
    void mnuper_Click();
    void pict_Click();
    void picequal_Click();
    // Computes the shown exercise into txtval(20).
    void MatCalculate();

    // The trace tool's whole number: chosen in cmb(0) as a user would.
    bool ChooseNumber(const QString& text) override;

    // Mode routines.
    void MatHideExercise();
    void MatShowNumbers();
    void MatHideNumbers();
    void MatShowTables();
    void MatShowAddition();
    void MatShowSubtraction();
    void MatShowMultiplication();
    void MatShowDivision();
    void MatShowPercentage();
    void MatLayoutExercise();
    void MatUncheckMaths();
    void MatAltMode();
    void HideDrawingMenus();
    void ShowDrawingMenus();

    // Controls (arrays by their Index; other elements are nullptr).
    std::array<QComboBox*, 19> cmb{};     // 0 whole number, 16 first operand / table, 18 second operand
    std::array<PictureBox*, 16> pic1{};   // 11..15: + - x / % of the exercise row
    PictureBox* picequal = nullptr;
    PictureBox* pict = nullptr;
    std::array<QPlainTextEdit*, 21> txtval{}; // 20: result or table
    QLineEdit* txtalt3 = nullptr;   // "3" while the digits of a whole number are drawn
    QLineEdit* txtaltno = nullptr;  // position 1..4 of the digit being drawn
    QLineEdit* txtaud = nullptr;    // "1": the clip of a whole number, not of a tile
    QLineEdit* txtsetno = nullptr;  // kept across Clear

    // Menus.
    QAction* mnuback = nullptr; // File > Back
    QMenu* mnutables = nullptr;
    QAction* mnunum = nullptr;
    QAction* mnutable = nullptr; // disabled; no handler
    QAction* mnutbl = nullptr;
    QAction* mnuadd = nullptr;
    QAction* mnusub = nullptr;
    QAction* mnumul = nullptr;
    QAction* mnudiv = nullptr;
    QAction* mnuper = nullptr;

protected:
    // Draw All: tiles 1 to 17 (their page starts wipe the window); in Draw
    // Alternatives mode only a Clear.
    void DrawAllTiles() override;
    void FillGlyph(GlyphRec& g) override;
    bool DrawLetter(GlyphRec& g) override;
    bool IsPageStart(int16_t Index) const override;
    void PlayTileSound(GlyphRec& g) override;
    void DesignValues() override;
    void SaveExtras() override;
    void RestoreExtras() override;
    void ShowAlternatives() override;
    void ShowNormalTiles() override;

private:
    // Puts a result or a table into txtval(20) at a size that shows each line whole.
    void showResult(const QString& text);
    bool drawingNumber() const;
    void showExercise(int16_t k);
    // A table or exercise item: on when it was off (the window cleared,
    // its controls shown, the tiles and drawing menus hidden), off when it
    // was on (the window cleared back to the Numbers view).
    void switchMode(QAction* item, const std::function<void()>& show);

    bool m_numberDigit = false; // this click draws a digit of a whole number
    QString m_setno;
    bool m_numbersChecked = false;
    bool m_tableChecked = false;
};

// The clip path of board code 7: the board's drive & prefix & Index &
// format; while txtaud reads non-zero the prefix is that of the
// whole-number clips (Index is then the number). Returns 0.
int16_t BuildMathsAudioPath(int16_t& Index, QString& Path);

inline const QString MathsAudioPrefix = QStringLiteral("\\zibora\\aud\\mat\\mat-");
inline const QString MathsNumberAudioPrefix = QStringLiteral("\\zibora\\aud\\mat\\matc\\mat-");

} // namespace zib
