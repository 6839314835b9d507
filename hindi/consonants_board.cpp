#include "hindi/consonants_board.h"

#include "hindi/consonant_tiles.h"
#include "platform/runtime.h"
#include "platform/screen.h"
#include "shell/letteraudio.h"

namespace zib {

namespace {

constexpr int16_t Tiles = 3 * fzibhinc01::SetSize;

BoardDesign consonantsDesign()
{
    BoardDesign d;
    d.title = QStringLiteral("Hindi Consonants");
    d.titleLeft = 4650;
    d.titleWidth = 3750;
    d.background = 0xE0E0E0;
    d.code = 4;
    // A page holds up to four letters; the fifth letter of each of the first
    // five rows of the alphabet has a page of its own. The same pages in
    // every set.
    for (int16_t set = 0; set < 3; ++set)
        for (int16_t k : {1, 5, 6, 10, 11, 15, 16, 20, 21, 25, 26, 30, 34})
            d.pageStarts.push_back(static_cast<int16_t>(k + set * fzibhinc01::SetSize));
    d.caseElse = QStringLiteral("My Friend is Calling.I am going for Ice-Cream");
    d.audioCaption = QStringLiteral("Audio");
    d.pixelsWhileDrawing = true;
    d.clearKeepsMenuChecks = true;
    return d;
}

// pic(0), never shown, then the 111 tiles of 57 x 57 pixels, placed by the
// load.
std::vector<TileDesign> consonantTiles()
{
    std::vector<TileDesign> tiles;
    tiles.push_back({8000, 0, 300, 300, {}, false});
    for (int Index = 1; Index <= Tiles; ++Index)
        tiles.push_back({0, 0, PixelsToTwips(57), PixelsToTwips(57),
                         QStringLiteral(":/assets/tiles/fzibhinc01/pic%1.png").arg(Index, 3, 10, QLatin1Char('0'))});
    return tiles;
}

// The tiles that Draw Alternatives shows: ga, cha, da and ksha; half ta and
// half ra. The halant set has none.
bool hasAlternative(int16_t Index) { return Index == 3 || Index == 7 || Index == 18 || Index == 35 || Index == 53 || Index == 64; }

} // namespace

fzibhinc01::fzibhinc01() : LetterBoard(QStringLiteral("fzibhinc01"), consonantsDesign())
{
    AddTiles(consonantTiles(), 0);
    AddDrawAlternatives(QStringLiteral("&Draw Alternatives "));
    // The File menu's Back unloads the board, as on every board.
    mnuback = mnuclose;

    txtsetno = new QLineEdit(Canvas());
    txtsetno->setObjectName(QStringLiteral("txtsetno"));
    txtsetno->hide();
    static const int buttonHeights[4] = {0, 83, 86, 84}; // pixels, as their pictures
    for (int16_t i = 1; i <= 3; ++i) {
        auto* p = new PictureBox(Canvas());
        p->setObjectName(QStringLiteral("pic1_%1").arg(i));
        p->SetPicture(QStringLiteral(":/assets/tiles/fzibhinc01/set%1.png").arg(i));
        p->setToolTip(QStringLiteral("Click To Draw"));
        Twips::Move(p, 12000 + (i - 1) * 2220, 600, 2200, PixelsToTwips(buttonHeights[i]));
        connect(p, &PictureBox::clicked, this, [this, i] { pic1_Click(i); });
        pic1[i] = p;
    }
    DesignValues();
}

void fzibhinc01::DesignValues()
{
    LetterBoard::DesignValues();
    txtsetno->setText(QStringLiteral("1"));
}

void fzibhinc01::Form_Load()
{
    SetScale(ScaleMode::Twips);
    int16_t set = currentSet();
    HinConLayoutTiles(set);
    for (int16_t i = 1; i <= 3; ++i)
        Twips::SetWidth(pic1[i], 2200);
    Twips::SetLeft(pic1[1], 12000);
    Twips::SetTop(pic1[1], 600);
    for (int16_t i = 2; i <= 3; ++i) {
        Twips::SetLeft(pic1[i], Twips::Left(pic1[i - 1]) + 2220);
        Twips::SetTop(pic1[i], Twips::Top(pic1[i - 1]));
    }
    Twips::SetLeft(txthdr1, Twips::Left(pic[4]) + 350);
    // Size and drive; the window stays in twips.
    LetterBoard::Form_Load();
}

int16_t fzibhinc01::currentSet() const { return Rounded16(Val(txtsetno->text())); }

void fzibhinc01::HinConLayoutTiles(int16_t& SetNo)
{
    const int16_t alt = Rounded16(Val(txtalt->text()));
    int16_t left = 1450, top = 560;
    for (int16_t Index = 1; Index <= Tiles; ++Index)
        pic[Index]->hide();
    if (SetNo < 1 || SetNo > 3)
        return;
    const int16_t first = static_cast<int16_t>((SetNo - 1) * SetSize);
    for (int16_t r = 1; r <= SetSize; ++r)
        if (alt == 0 || hasAlternative(first + r))
            pic[first + r]->show();
    // Rows of five; the fourth and fifth rows of five stand to the right of
    // the first and second, and the rest fill the third row's right side.
    for (int16_t r = 1; r <= SetSize; ++r) {
        PictureBox* tile = pic[first + r];
        Twips::SetLeft(tile, left);
        Twips::SetTop(tile, top);
        left = static_cast<int16_t>(left + 950);
        if (r == 5 || r == 10 || r == 15 || r == 20 || r == 25) {
            left = 1450;
            top = static_cast<int16_t>(top + 875);
            if (r == 15 || r == 20 || r == 25) {
                PictureBox* above = pic[first + r - 10];
                top = Rounded16(Twips::Top(above));
                left = Rounded16(Twips::Left(above) + 1800);
            }
        }
    }
}

void fzibhinc01::HinConShowAltTiles()
{
    mnudrawalt->setChecked(true);
    txtalt->setText(QStringLiteral("1"));
    const int16_t set = currentSet();
    if (set < 1 || set > 3)
        return;
    const int16_t first = static_cast<int16_t>((set - 1) * SetSize);
    for (int16_t r = 1; r <= SetSize; ++r)
        pic[first + r]->setVisible(hasAlternative(first + r));
}

void fzibhinc01::ShowNormalTiles()
{
    int16_t set = currentSet();
    HinConLayoutTiles(set);
}

void fzibhinc01::pic1_Click(int16_t Index)
{
    txtsetno->setText(QString::number(Index));
    mnuclear1_Click();
}

bool fzibhinc01::ChooseSet(int16_t set)
{
    pic1_Click(set);
    return true;
}

void fzibhinc01::DrawAllTiles()
{
    const int16_t alt = Rounded16(Val(txtalt->text()));
    const int16_t set = currentSet();
    if (set < 1 || set > 3)
        return;
    if (alt == 1) {
        // In Draw Alternatives mode Draw All only clears the window.
        mnuclear1_Click();
        return;
    }
    if (alt != 0)
        return;
    // The set's page starts clear the window on the way.
    for (int16_t i = static_cast<int16_t>((set - 1) * SetSize + 1); i <= set * SetSize; ++i)
        pic_Click(i);
}

void fzibhinc01::SaveExtras() { m_savedSet = txtsetno->text(); }

void fzibhinc01::RestoreExtras()
{
    txtsetno->setText(m_savedSet);
    int16_t set = currentSet();
    HinConLayoutTiles(set);
}

bool fzibhinc01::DrawLetter(GlyphRec& g) { return HinConDrawTile(*this, g, currentSet()); }


int16_t BuildHindiConsonantAudioPath(int16_t& Index, QString& Path)
{
    return BuildNumberedAudioPath<fzibhinc01>(Index, Path);
}

} // namespace zib
