// Input that a real window system delivers while a letter is drawn. These
// run on an X server (ctest starts a virtual one) and click with real X
// input, made while the drawing runs: the offscreen platform queues input
// differently and cannot show how the X connection hands it over.

#include "board/capitals_board.h"
#include "board/pace.h"
#include "tests/common/boardtest.h"

#include <QMenuBar>
#include <QProcess>
#include <QTest>
#include <QWindow>

using namespace zib;

namespace {

// A click of the real mouse at a point of a widget, made and handed to the
// X server before this returns; the program sees it only when it next looks
// at its X connection.
void XClick(QWidget* w, QPoint at)
{
    const QPoint global = w->mapToGlobal(at);
    const int rc = QProcess::execute(QStringLiteral("xdotool"),
                                     {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                                      QString::number(global.x()), QString::number(global.y()),
                                      QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_EQ(rc, 0) << "xdotool could not click";
}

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
        XClick(b.menuBar(), speed.center());
        XClick(b.pic[2], b.pic[2]->rect().center());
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
