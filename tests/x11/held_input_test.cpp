// Input that a real window system delivers while a letter is drawn. These
// run on an X server (ctest starts a virtual one) and click with real X
// input, made while the drawing runs: the offscreen platform queues input
// differently and cannot show how the X connection hands it over.

#include "board/capitals_board.h"
#include "board/pace.h"
#include "tests/common/boardtest.h"
#include "tests/x11/xinput.h"

#include <QMenuBar>
#include <QTest>
#include <QWindow>

using namespace zib;

namespace {

struct HeldInputX11 : zibtest::BoardTest<fzibengc02> {
    void SetUp() override
    {
        zibtest::BoardTest<fzibengc02>::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        auto& b = board();
        b.setGeometry(0, 0, 1024, 740);
        b.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&b));
        b.activateWindow();
        QTest::qWait(200);
        Pacer::SetEnabled(true); // as on a real screen: frames while the letter is drawn
    }
    void TearDown() override
    {
        Pacer::SetEnabled(false);
        zibtest::BoardTest<fzibengc02>::TearDown();
    }
};

} // namespace

TEST_F(HeldInputX11, AClickMadeWhileALetterIsDrawnNeverPicksFromAMenuThatWasNotOpen)
{
    // While B draws, the child clicks Speed and then tile B, which lies
    // where Speed > 5 shows once that menu is open.
    auto& b = board();
    const QRect speed = b.menuBar()->actionGeometry(b.mnuspeed->menuAction());
    zibtest::DotHook hook;
    hook.at = 100;
    hook.action = [&] {
        zibtest::XClick(b.menuBar(), speed.center());
        zibtest::XClick(b.pic[2], b.pic[2]->rect().center());
    };
    b.SetRecorder(&hook);
    b.pic_Click(2);
    b.SetRecorder(nullptr);
    ASSERT_GT(hook.points.size(), hook.at); // the clicks came while B was drawn
    QTest::qWait(1500);

    // The click on Speed may open its menu; the one on the tile chose nothing in it.
    EXPECT_FALSE(b.mnuspd[5]->isChecked());
    EXPECT_EQ(b.txtspd->text(), "0.01");
    b.mnuspeed->hide();
}

TEST_F(HeldInputX11, ABoardClosedWhileALetterIsDrawnGetsNoneOfTheClicksMadeMeanwhile)
{
    // While B draws the title bar's close is clicked, and then tiles A (a
    // page start, whose Clear would show the board again) and C.
    auto& b = board();
    zibtest::DotHook hook;
    hook.at = 100;
    hook.action = [&] {
        zibtest::XCloseRequest(&b);
        zibtest::XClick(b.pic[1], b.pic[1]->rect().center());
        zibtest::XClick(b.pic[3], b.pic[3]->rect().center());
    };
    b.SetRecorder(&hook);
    b.pic_Click(2);
    const size_t letterB = hook.points.size();
    ASSERT_GT(letterB, hook.at);
    QTest::qWait(1500);

    EXPECT_FALSE(Forms::IsLoaded<fzibengc02>());
    const auto* again = Forms::IfLoaded<fzibengc02>();
    EXPECT_TRUE(again == nullptr || !again->isVisible());
    EXPECT_EQ(hook.points.size(), letterB); // nothing drawn after B
    if (Forms::IsLoaded<fzibengc02>())
        Forms::Get<fzibengc02>().SetRecorder(nullptr);
}
