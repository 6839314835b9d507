#include "tests/x11/xinput.h"

#include <QProcess>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

namespace zibtest {

void XClick(QWidget* w, QPoint at)
{
    const QPoint global = w->mapToGlobal(at);
    const int rc = QProcess::execute(QStringLiteral("xdotool"),
                                     {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                                      QString::number(global.x()), QString::number(global.y()),
                                      QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_EQ(rc, 0) << "xdotool could not click";
}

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

} // namespace zibtest
