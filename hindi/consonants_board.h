#pragma once
// The Hindi consonants board: 111 tiles in three sets of 37 (the full
// letters, their half forms, the letters with a halant), one set shown at a
// time and chosen with the set buttons pic1(1..3). The tiles of a set stand
// in rows of five 950 twips apart, the last row holding twelve. Draw
// Alternatives shows only the set's letters that have another written form
// and draws those forms. The window stays in twips and switches to pixels
// for a tile's drawing; the guides switch to pixels and back.

#include "board/letterboard.h"

#include <array>

namespace zib {

class fzibhinc01 : public LetterBoard {
    Q_OBJECT
public:
    fzibhinc01();

    void Form_Load() override;
    // A set button: the set number, then Clear, which lays out that set.
    void pic1_Click(int16_t Index);

    // Hides every tile, then shows and places the tiles of set SetNo (1..3):
    // all 37, or in Draw Alternatives mode only those with another form.
    // Any other SetNo leaves every tile hidden where it was.
    void HinConLayoutTiles(int16_t& SetNo);
    // Draw Alternatives on: the item checked, txtalt "1", and among the
    // current set's tiles only those with another form showing.
    void HinConShowAltTiles();

    bool ChooseSet(int16_t set) override;

    QLineEdit* txtsetno = nullptr;      // the current tile set, "1".."3"
    std::array<PictureBox*, 4> pic1{};  // [1..3], the set buttons
    QAction* mnuback;                   // File > Back

    static constexpr int16_t SetSize = 37;

protected:
    // Draw All: the current set's tiles (its page starts wipe the window on
    // the way); in Draw Alternatives mode only a Clear.
    void DrawAllTiles() override;
    bool DrawLetter(GlyphRec& g) override;
    void DesignValues() override;
    void SaveExtras() override;
    void RestoreExtras() override;
    void ShowAlternatives() override { HinConShowAltTiles(); }
    void ShowNormalTiles() override;

private:
    int16_t currentSet() const;
    QString m_savedSet;
};

// The folder of the board's letter clips (board code 4).
inline const QString HindiConsonantAudioPrefix = QStringLiteral("\\zibora\\aud\\hin\\hinc\\hinc-");

// The clip path of tile Index: on entry Path holds the folder prefix; on
// return the board's drive & Trim(prefix) & Index & Trim(format). Returns 0.
int16_t BuildHindiConsonantAudioPath(int16_t& Index, QString& Path);

} // namespace zib
