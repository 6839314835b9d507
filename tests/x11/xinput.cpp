/*
 * Drives the X server the tests run on: xdotool makes clicks and keys, a separate xcb connection
 * sends a window manager's close request, a polling loop waits for held input to be replayed, and
 * the trace tool is run as a child whose PNG and CSV are read back. Failures are reported through
 * gtest assertions, which end only the failing function, not the test.
 */
#include "tests/x11/xinput.h"

#include "platform/forms.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

namespace zibtest {

void XClick(QWidget* w, QPoint at, int button) { XClickAt(w->mapToGlobal(at), button); }

void XClickAt(QPoint global, int button)
{
    // Spawned without Qt, which a thread of the test may not use.
    const std::string x = std::to_string(global.x()), y = std::to_string(global.y()), b = std::to_string(button);
    // With --sync xdotool waits until the pointer has arrived before it clicks.
    const char* argv[] = {"xdotool", "mousemove", "--sync", x.c_str(), y.c_str(), "click", b.c_str(), nullptr};
    pid_t pid = 0;
    int status = -1;
    // If the spawn fails, status stays -1 and the assertion below fails.
    const bool ran = posix_spawnp(&pid, "xdotool", nullptr, nullptr, const_cast<char**>(argv), environ) == 0
                     && waitpid(pid, &status, 0) == pid;
    ASSERT_TRUE(ran && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "xdotool could not click";
}

void XKeys(const QStringList& keys)
{
    // execute returns the exit code, or a negative value when xdotool cannot be started or
    // crashes.
    const int rc = QProcess::execute(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + keys);
    ASSERT_EQ(rc, 0) << "xdotool could not press the keys";
}

void XCloseRequest(QWidget* w)
{
    // A connection of its own makes the message travel through the server, as the window manager's
    // would.
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    ASSERT_EQ(xcb_connection_has_error(c), 0);
    auto atom = [c](const char* name) {
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name), nullptr);
        // A failed lookup yields XCB_ATOM_NONE.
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
    // With an empty event mask the server delivers the event to the client that created the
    // window, that is, the program under test.
    xcb_send_event(c, 0, e.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); // the server has it
    xcb_disconnect(c);
}

void WaitForKeptInput()
{
    // A replayed click that draws a letter runs inside the wait; the wait
    // returns only after it.
    for (int i = 0; i < 600 && zib::HeldInput::Waiting() > 0; ++i)
        QTest::qWait(50);
    ASSERT_EQ(zib::HeldInput::Waiting(), 0) << "kept input was not replayed";
    // Gives whatever the replayed input started time to finish.
    QTest::qWait(300);
}

Traced RunTraceTool(const QStringList& args)
{
    Traced out;
    // The folder and its files are removed on return, after both have been read.
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("board.png"));
    const QString csv = dir.filePath(QStringLiteral("board.csv"));
    QProcess tool;
    tool.start(QStringLiteral(ZIBORA_TRACE_TOOL),
               args + QStringList{QStringLiteral("--png"), png, QStringLiteral("--csv"), csv});
    EXPECT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    out.picture = QImage(png);
    QFile f(csv);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    f.readLine(); // x,y,color
    while (!f.atEnd()) {
        const QList<QByteArray> v = f.readLine().trimmed().split(',');
        // Lines without three fields, such as a blank last line, are skipped.
        if (v.size() == 3)
            out.points.push_back({v[0].toFloat(), v[1].toFloat(), static_cast<uint32_t>(v[2].toULong())});
    }
    return out;
}

} // namespace zibtest
