#pragma once
// The controls the windows are built from, with the behaviour the windows
// rely on: geometry kept in twips (as set, not rounded to pixels), colours
// written blue-green-red, labels that take their own clicks, picture boxes
// that report clicks, and menu items whose check mark only code changes.

#include <QAction>
#include <QColor>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <functional>

class QWidget;

namespace zib {

// Colours as the windows store them: 0xBBGGRR.
QColor FromBgr(uint32_t bgr);
uint32_t ToBgr(const QColor& color);

// Geometry in twips. The value set is the value read back; the widget is
// placed at the nearest pixels.
struct Twips {
    static double Left(const QWidget* w);
    static double Top(const QWidget* w);
    static double Width(const QWidget* w);
    static double Height(const QWidget* w);
    static void SetLeft(QWidget* w, double twips);
    static void SetTop(QWidget* w, double twips);
    static void SetWidth(QWidget* w, double twips);
    static void SetHeight(QWidget* w, double twips);
    static void Move(QWidget* w, double left, double top, double width, double height);
};

// Foreground and background colour of a control (0xBBGGRR).
void SetColors(QWidget* w, uint32_t foreground, uint32_t background);
void SetForeground(QWidget* w, uint32_t foreground);
uint32_t Foreground(const QWidget* w);

// A font by the size in points the windows give (9.75 pt and such).
QFont MakeFont(const QString& family, double points, bool bold = false, bool italic = false);

// A label: its clicks are its own, never the window background's.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
signals:
    void clicked();
protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// A picture box: shows a picture scaled to fit (keeping its shape, centred),
// reports clicks.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    // Loads a picture (a resource ":/..." or a file); false when it cannot be read.
    bool SetPicture(const QString& path);
    void SetPicture(const QPixmap& pixmap);
    bool HasPicture() const { return !m_picture.isNull(); }
    const QPixmap& Picture() const { return m_picture; }
signals:
    void clicked();
protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
private:
    void refresh();
    QPixmap m_picture;
};

// Menu items. A click never changes the check mark by itself: handlers
// check and uncheck, as the windows' radio groups need.
QAction* AddItem(QMenu* menu, const QString& caption, std::function<void()> handler = {});
QMenu* AddMenu(QMenuBar* bar, const QString& caption);
QMenu* AddSubMenu(QMenu* parent, const QString& caption);
// A top-level command on the menu bar (a menu with no items).
QAction* AddCommand(QMenuBar* bar, const QString& caption, std::function<void()> handler = {});

} // namespace zib
