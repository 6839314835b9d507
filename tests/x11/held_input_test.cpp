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
#include <xcb/xcb.h>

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

// The close a window manager asks for when its title bar's close button is
// clicked (WM_DELETE_WINDOW), sent to the window through the X server as
// the window manager sends it, and in the server's queue before this returns.
void XCloseRequest(QWidget* w)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    ASSERT_EQ(xcb_connection_has_error(c), 0);
    auto atom = [c](const char* name) {
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
        free(r);
        return a;
    };
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = static_cast<xcb_window_t>(w->window()->winId());
    e.type = atom("WM_PROTOCOLS");
    e.data.data32[0] = atom("WM_DELETE_WINDOW");
    e.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, e.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); // the server has it
    xcb_disconnect(c);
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

TEST_F(HeldInputX11, ABoardClosedWhileALetterIsDrawnGetsNoneOfTheClicksMadeMeanwhile)
{
    // While B draws the title bar's close is clicked, and then tiles A (a
    // page start, whose Clear would show the board again) and C.
    auto& b = board();
    zibtest::DotHook hook;
    hook.at = 100;
    hook.action = [&] {
        XCloseRequest(&b);
        XClick(b.pic[1], b.pic[1]->rect().center());
        XClick(b.pic[3], b.pic[3]->rect().center());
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
