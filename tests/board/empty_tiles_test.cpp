// A tile without a picture is still a tile a child can see and click: it
// shows as an empty box, not as a bare patch of the board.

#include "app/registry.h"
#include "board/letterboard.h"
#include "hindi/vowels_board.h"
#include "platform/forms.h"
#include "telugu/consonants_board.h"
#include "tests/common/testenv.h"

#include <QImage>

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

TEST_F(EmptyTiles, TheTitleStaysAboveATileThatSharesItsPlace)
{
    // pic(0) of the Telugu consonants board stands where the title is.
    Forms::Show<fzibtelc01>();
    auto& b = Forms::Get<fzibtelc01>();
    b.txthdr1->show();
    const QImage shot = b.Canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect shared = b.pic[0]->geometry() & b.txthdr1->geometry();
    ASSERT_FALSE(shared.isEmpty());
    const QImage title = b.txthdr1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = shared.top(); y <= shared.bottom(); ++y)
        for (int x = shared.left(); x <= shared.right(); ++x)
            ASSERT_EQ(shot.pixel(x, y), title.pixel(x - b.txthdr1->x(), y - b.txthdr1->y())) << x << "," << y;
}
