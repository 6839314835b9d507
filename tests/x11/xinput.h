#pragma once
// Real X input for the tests that run on an X server.

#include <QPoint>

class QWidget;

namespace zibtest {

// A click of the real mouse at a point of a widget, made and handed to the
// X server before this returns; the program sees it only when it next looks
// at its X connection.
void XClick(QWidget* w, QPoint at);

// The close a window manager asks for when its title bar's close button is
// clicked (WM_DELETE_WINDOW), sent to the window through the X server as
// the window manager sends it, and in the server's queue before this returns.
void XCloseRequest(QWidget* w);

} // namespace zibtest
