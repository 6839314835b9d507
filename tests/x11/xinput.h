#pragma once
// Real X input for the tests that run on an X server, and what they compare
// a board with.

#include "board/surface.h"

#include <QImage>
#include <QPoint>
#include <QStringList>
#include <vector>

class QWidget;

namespace zibtest {

// A click of the real mouse at a point of a widget, made and handed to the
// X server before this returns; the program sees it only when it next looks
// at its X connection. Button 1 is the left button; 4 and 5 turn the wheel
// one notch up and down.
void XClick(QWidget* w, QPoint at, int button = 1);
// The same at a point of the screen; it touches no widget, so a thread of
// the test may make it while the program draws.
void XClickAt(QPoint global, int button = 1);

// The close a window manager asks for when its title bar's close button is
// clicked (WM_DELETE_WINDOW), sent to the window through the X server as
// the window manager sends it, and in the server's queue before this returns.
void XCloseRequest(QWidget* w);

// Keys pressed on the real keyboard, as xdotool names them ("ctrl+a", "2"),
// in the X server's queue before this returns. They go to the window that
// has the X input focus.
void XKeys(const QStringList& keys);

// Lets the program run until the input kept back during a drawing has all
// been replayed and what it started has finished.
void WaitForKeptInput();

// What the trace tool (run as a program, offscreen) drew for its arguments:
// the board's picture and the points in plotting order.
struct Traced {
    QImage picture;
    std::vector<zib::RecordingSurface::Point> points;
};
Traced RunTraceTool(const QStringList& args);

} // namespace zibtest
