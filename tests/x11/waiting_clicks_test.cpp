// Several clicks made with the real mouse while a letter is drawn: each
// waits, and all are acted on in order once the letter is finished, as if
// they had been made then. A child clicks letter after letter without
// waiting for the pen.

#include "app/registry.h"
#include "board/capitals_board.h"
#include "board/pace.h"
#include "board/small_letters_board.h"
#include "hindi/consonants_board.h"
#include "numbers/maths.h"
#include "numbers/numbers_board.h"
#include "platform/screen.h"
#include "shell/frame_window.h"
#include "shell/home_screen.h"
#include "tests/common/boardtest.h"
#include "tests/x11/onscreen.h"
#include "tests/x11/xinput.h"

#include <QMenuBar>
#include <QPainter>
#include <QTest>

using namespace zib;
using Points = std::vector<RecordingSurface::Point>;

namespace {

struct WaitingClicks : zibtest::BoardsOnScreen {};

void Click(QWidget* w) { zibtest::XClick(w, w->rect().center()); }

// Records the points and, while the first letter is drawn, makes the
// child's clicks and keys one step at a time, a little pen apart: between
// them the drawing looks at the window system as it always does.
struct Meanwhile : RecordingSurface {
    std::vector<std::function<void()>> steps;
    static constexpr size_t First = 100, Apart = 1500;
    size_t done = 0;
    void Dot(float x, float y, uint32_t bgr, int width) override
    {
        RecordingSurface::Dot(x, y, bgr, width);
        if (done < steps.size() && points.size() == First + done * Apart)
            steps[done++]();
    }
};

// Clicks the first tile for real, makes the steps while its letter is
// drawn, then lets every waiting click and key be acted on.
void ClickWhileDrawing(QWidget* first, Meanwhile& pen, std::vector<std::function<void()>> steps)
{
    pen.steps = std::move(steps);
    Click(first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pen.done == pen.steps.size(); }, 10000)) << "the first letter was not drawn";
    zibtest::WaitForKeptInput();
}

::testing::AssertionResult SamePoints(const Points& got, const Points& want)
{
    for (size_t i = 0; i < std::min(got.size(), want.size()); ++i) {
        const auto& g = got[i];
        const auto& w = want[i];
        if (g.x != w.x || g.y != w.y || g.color != w.color)
            return ::testing::AssertionFailure() << "point " << i << " is (" << g.x << ", " << g.y << ") where the trace has ("
                                                 << w.x << ", " << w.y << ")";
    }
    if (got.size() != want.size())
        return ::testing::AssertionFailure() << got.size() << " points drawn, the trace has " << want.size();
    return ::testing::AssertionSuccess();
}

// The board as the child sees it against the trace tool's picture of the
// same clicks. The blinking title is left out.
::testing::AssertionResult SamePicture(LetterBoard& b, QImage traced)
{
    QImage shown = b.Canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    traced = traced.convertToFormat(QImage::Format_RGB32);
    if (shown.size() != traced.size())
        return ::testing::AssertionFailure() << "the board is " << shown.width() << " x " << shown.height()
                                             << ", the trace " << traced.width() << " x " << traced.height();
    for (QImage* image : {&shown, &traced})
        QPainter(image).fillRect(b.txthdr1->geometry(), Qt::black);
    int differ = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            differ += shown.pixel(x, y) != traced.pixel(x, y);
    if (differ > 0)
        return ::testing::AssertionFailure() << differ << " pixels differ from the trace's picture";
    return ::testing::AssertionSuccess();
}

} // namespace

TEST_F(WaitingClicks, FourTilesClickedWhileALetterIsDrawnAreAllDrawnInOrder)
{
    auto& b = Open<fzibengc02>();
    Meanwhile pen;
    b.SetRecorder(&pen);
    ClickWhileDrawing(b.pic[2], pen, {[&] { Click(b.pic[3]); }, [&] { Click(b.pic[4]); }, [&] { Click(b.pic[6]); },
                                      [&] { Click(b.pic[7]); }});
    b.SetRecorder(nullptr);

    const auto traced = zibtest::RunTraceTool({"--board", "fzibengc02", "--tiles", "2,3,4,6,7", "--speed", "3"});
    EXPECT_TRUE(SamePoints(pen.points, traced.points));
    EXPECT_TRUE(SamePicture(b, traced.picture));
}

TEST_F(WaitingClicks, ClearAndThenATileClickedWhileALetterIsDrawnLeaveThatTilesLetterAlone)
{
    auto& b = Open<fzibengc02>();
    Meanwhile pen;
    b.SetRecorder(&pen);
    ClickWhileDrawing(b.pic[2], pen, {[&] { zibtest::XClick(b.menuBar(), b.menuBar()->actionGeometry(b.mnuclear1).center()); },
                                      [&] { Click(b.pic[3]); }});
    b.SetRecorder(nullptr);

    // B, and after the Clear C: the points of B and C, the picture of C alone.
    EXPECT_TRUE(SamePoints(pen.points, zibtest::RunTraceTool({"--board", "fzibengc02", "--tiles", "2,3", "--speed", "3"}).points));
    EXPECT_TRUE(SamePicture(b, zibtest::RunTraceTool({"--board", "fzibengc02", "--tiles", "3", "--speed", "3"}).picture));
}

TEST_F(WaitingClicks, ClicksOnAnotherBoardAndOnTheHomeScreenWhileOneDrawsAllTakeEffect)
{
    // The home screen fills the frame; the capitals board and the small
    // letters board stand over its left side. While B is drawn the child
    // clicks b on the small letters board, C, and the Hindi consonants banner.
    Forms::Get<MDIzib>().ShowForm();
    auto& home = Forms::Show<fzibhom1>();
    auto& capitals = Open<fzibengc02>(QRect(0, 0, 340, 450));
    auto& small = Open<fzibengs01>(QRect(0, 470, 340, 450));
    Meanwhile pen;
    RecordingSurface smallPen;
    capitals.SetRecorder(&pen);
    small.SetRecorder(&smallPen);
    ClickWhileDrawing(capitals.pic[2], pen,
                      {[&] { Click(small.pic[2]); }, [&] { Click(capitals.pic[3]); }, [&] { Click(home.pic[4]); }});
    capitals.SetRecorder(nullptr);
    small.SetRecorder(nullptr);

    EXPECT_TRUE(SamePoints(smallPen.points, zibtest::RunTraceTool({"--board", "fzibengs01", "--tiles", "2", "--speed", "3"}).points));
    EXPECT_TRUE(SamePoints(pen.points, zibtest::RunTraceTool({"--board", "fzibengc02", "--tiles", "2,3", "--speed", "3"}).points));
    const auto* consonants = Forms::IfLoaded<fzibhinc01>();
    ASSERT_NE(consonants, nullptr);
    EXPECT_TRUE(consonants->isVisible());
}

TEST_F(WaitingClicks, ASetButtonAndThenATileClickedWhileALetterIsDrawnDrawThatSetsLetter)
{
    // While the second letter of the full set is drawn, the child presses
    // the half-form set's button and clicks the third tile's place, where
    // that set's third letter stands once the set is shown.
    auto& b = Open<fzibhinc01>();
    Meanwhile pen;
    b.SetRecorder(&pen);
    const QPoint third = b.pic[3]->geometry().center();
    ClickWhileDrawing(b.pic[2], pen, {[&] { Click(b.pic1[2]); }, [&] { zibtest::XClick(b.Canvas(), third); }});
    b.SetRecorder(nullptr);

    const auto half = zibtest::RunTraceTool({"--board", "fzibhinc01", "--set", "2", "--tiles", "40", "--speed", "3"});
    Points want = zibtest::RunTraceTool({"--board", "fzibhinc01", "--tiles", "2", "--speed", "3"}).points;
    want.insert(want.end(), half.points.begin(), half.points.end());
    EXPECT_EQ(b.txtsetno->text().toStdString(), "2");
    EXPECT_TRUE(SamePoints(pen.points, want));
    EXPECT_TRUE(SamePicture(b, half.picture));
}

TEST_F(WaitingClicks, KeysAndClicksOnTheNumbersBoardWhileALetterIsDrawnElsewhereTakeEffect)
{
    // The numbers board shows the addition row beside the capitals board,
    // the first number's box has the keyboard. While B is drawn the child
    // turns the wheel one notch down over the first number's list, clicks
    // the second number's box, types 25 over its text, and clicks the
    // equals sign.
    auto& capitals = Open<fzibengc02>(QRect(0, 0, 1280, 1000));
    auto& numbers = Open<fzibmat01>(QRect(330, 0, 950, 1000));
    numbers.mnuadd_Click();
    numbers.cmb[16]->setFocus();
    const QString first = numbers.cmb[16]->itemText(numbers.cmb[16]->currentIndex() + 1);
    Meanwhile pen;
    capitals.SetRecorder(&pen);
    ClickWhileDrawing(capitals.pic[2], pen,
                      {[&] { zibtest::XClick(numbers.cmb[16], numbers.cmb[16]->rect().center(), 5); },
                       [&] { Click(numbers.cmb[18]->lineEdit()); }, [&] { zibtest::XKeys({"ctrl+a", "2", "5"}); },
                       [&] { Click(numbers.picequal); }});
    capitals.SetRecorder(nullptr);

    EXPECT_EQ(numbers.cmb[18]->currentText().toStdString(), "25");
    EXPECT_EQ(numbers.cmb[16]->currentText().toStdString(), first.toStdString());
    const QString sum = MatExerciseResult(11, first, "25").Result;
    ASSERT_FALSE(sum.isEmpty());
    EXPECT_EQ(numbers.txtval[20]->toPlainText().toStdString(), sum.toStdString());
}

