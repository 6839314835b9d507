// A tile without a picture is still a tile a child can see and click: it
// shows as an empty box, not as a bare patch of the board.

#include "app/registry.h"
#include "board/letterboard.h"
#include "hindi/vowels_board.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "shell/home_screen.h"
#include "telugu/consonants_board.h"
#include "tests/common/testenv.h"

#include <QImage>
#include <QTest>
#include <map>

using namespace zib;

namespace {

class EmptyTiles : public zibtest::Clean {
protected:
    void SetUp() override
    {
        Clean::SetUp();
        RegisterWindows();
    }
};

// The colours that show where the tile stands, as the board's window draws it.
int coloursInTile(LetterBoard& b, int16_t Index)
{
    b.show();
    // The blinking title in its hidden phase (it shares a corner with pic(0)
    // on the Telugu consonants board).
    b.txthdr1->hide();
    const QImage shot = b.Canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect tile = b.pic[Index]->geometry();
    QList<QRgb> seen;
    for (int y = tile.top(); y <= tile.bottom(); ++y)
        for (int x = tile.left(); x <= tile.right(); ++x)
            if (!seen.contains(shot.pixel(x, y)))
                seen.append(shot.pixel(x, y));
    return static_cast<int>(seen.size());
}

} // namespace

TEST_F(EmptyTiles, ATileWithoutAPictureShowsItsBox)
{
    struct Case {
        const char* board;
        LetterBoard& (*open)();
        int16_t tile;
    } cases[] = {
        {"Hindi vowels, the vowel a's place among the signs", [] () -> LetterBoard& {
             Forms::Show<fzibhinv01>();
             return Forms::Get<fzibhinv01>();
         }, 14},
        {"Telugu consonants, pic(0)", [] () -> LetterBoard& {
             Forms::Show<fzibtelc01>();
             return Forms::Get<fzibtelc01>();
         }, 0},
    };
    for (const Case& c : cases) {
        LetterBoard& b = c.open();
        ASSERT_FALSE(b.pic[c.tile]->HasPicture()) << c.board;
        ASSERT_TRUE(b.pic[c.tile]->isVisible()) << c.board;
        // A bare patch of the board is one colour; a box has a ground and a border.
        EXPECT_GE(coloursInTile(b, c.tile), 2) << c.board;
        Forms::Unload(&b);
        zibtest::ProcessEvents();
    }
}

TEST_F(EmptyTiles, TheTeluguConsonantsPicZeroStaysAboveTheTitleInEitherPhaseOfTheBlink)
{
    // pic(0) of the Telugu consonants board stands inside the title's place.
    Forms::Show<fzibtelc01>();
    auto& b = Forms::Get<fzibtelc01>();
    PictureBox* tile = b.pic[0];
    ASSERT_TRUE(tile->geometry().intersects(b.txthdr1->geometry()));
    const QPoint centre = tile->geometry().center();
    for (const bool titleShown : {true, false}) {
        b.txthdr1->setVisible(titleShown);
        // What the child sees there is the tile ...
        const QImage shot = b.Canvas()->grab(tile->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shot, tile->grab().toImage().convertToFormat(QImage::Format_RGB32)) << titleShown;
        // ... and a click there reaches it: the board's Case Else message.
        QWidget* under = b.Canvas()->childAt(centre);
        ASSERT_EQ(under, tile) << titleShown;
        MessageBoxes::ClearShown();
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(b.Canvas(), centre));
        EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList{"My Friend is Calling.I am going for Ice-Cream"})
            << titleShown;
    }
}

TEST_F(EmptyTiles, OtherBoardsKeepTheirTitleAboveATileThatSharesItsPlace)
{
    // The tiles that share the title's place on each board, and whether
    // each lies above the title.
    std::map<std::string, bool> aboveTitle;
    for (const char* name : LessonBoards) {
        if (!*name)
            continue;
        ASSERT_TRUE(Forms::ShowByName(QString::fromLatin1(name)));
        LetterBoard* b = nullptr;
        for (Form* f : Forms::Loaded())
            if (f->Name() == QLatin1String(name))
                b = dynamic_cast<LetterBoard*>(f);
        ASSERT_NE(b, nullptr) << name;
        const QObjectList stack = b->Canvas()->children(); // lowest first
        for (size_t i = 0; i < b->pic.size(); ++i)
            if (b->pic[i] && b->pic[i]->geometry().intersects(b->txthdr1->geometry()))
                aboveTitle[(b->Name() + QStringLiteral(" pic(%1)").arg(i)).toStdString()] =
                    stack.indexOf(b->pic[i]) > stack.indexOf(b->txthdr1);
        Forms::Unload(b);
        zibtest::ProcessEvents();
    }
    // The Hindi consonants' pic(0) (never shown) stays under the title; no
    // tile of the other boards, the Hindi vowels' included, comes there.
    EXPECT_EQ(aboveTitle, (std::map<std::string, bool>{{"fzibhinc01 pic(0)", false}, {"fzibtelc01 pic(0)", true}}));
}
