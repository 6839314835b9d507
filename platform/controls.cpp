/*
 * Gives Qt widgets geometry in twips, colours as BGR integers, fonts, clickable labels and picture
 * boxes, and menu items. The twip values live as the widget's dynamic properties twLeft, twTop,
 * twWidth and twHeight. Each setter stores its property and then place() turns all four into a
 * pixel geometry, so stored twips are kept apart from pixel rounding. A getter whose property was
 * never set reads the widget's pixel geometry converted to twips.
 */
#include "platform/controls.h"

#include "platform/screen.h"

#include <QMouseEvent>
#include <QPalette>
#include <QWidget>
#include <cmath>

namespace zib {

// The low byte is red: 0xFF is pure red, and 0xFF80FF is red 255, green 128, blue 255.
QColor FromBgr(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
// This is the inverse of FromBgr, and alpha is dropped.
uint32_t ToBgr(const QColor& c) { return uint32_t(c.red()) | (uint32_t(c.green()) << 8) | (uint32_t(c.blue()) << 16); }

namespace {
// A set property is returned as stored, without rounding.
double prop(const QWidget* w, const char* name, double fallbackPixels)
{
    const QVariant v = w->property(name);
    return v.isValid() ? v.toDouble() : PixelsToTwips(fallbackPixels);
}

// All four values are read, so one setter on a widget that was never placed takes the other three
// from its current pixels.
void place(QWidget* w)
{
    const double l = Twips::Left(w), t = Twips::Top(w), wd = Twips::Width(w), h = Twips::Height(w);
    const int x = static_cast<int>(std::lround(TwipsToPixels(l)));
    const int y = static_cast<int>(std::lround(TwipsToPixels(t)));
    // A negative size becomes 0 pixels, and each value is rounded to the nearest pixel.
    const int pw = std::max(0, static_cast<int>(std::lround(TwipsToPixels(wd))));
    const int ph = std::max(0, static_cast<int>(std::lround(TwipsToPixels(h))));
    w->setGeometry(x, y, pw, ph);
}
} // namespace

double Twips::Left(const QWidget* w) { return prop(w, "twLeft", w->x()); }
double Twips::Top(const QWidget* w) { return prop(w, "twTop", w->y()); }
double Twips::Width(const QWidget* w) { return prop(w, "twWidth", w->width()); }
double Twips::Height(const QWidget* w) { return prop(w, "twHeight", w->height()); }

void Twips::SetLeft(QWidget* w, double v) { w->setProperty("twLeft", v); place(w); }
void Twips::SetTop(QWidget* w, double v) { w->setProperty("twTop", v); place(w); }
void Twips::SetWidth(QWidget* w, double v) { w->setProperty("twWidth", v); place(w); }
void Twips::SetHeight(QWidget* w, double v) { w->setProperty("twHeight", v); place(w); }

// All four properties are stored before one place(), so the widget is not moved through a mix of
// old and new values.
void Twips::Move(QWidget* w, double left, double top, double width, double height)
{
    w->setProperty("twLeft", left);
    w->setProperty("twTop", top);
    w->setProperty("twWidth", width);
    w->setProperty("twHeight", height);
    place(w);
}

// The WindowText and Window roles serve labels and the Text and Base roles serve edit boxes;
// autofill lets the Window colour paint.
void SetColors(QWidget* w, uint32_t foreground, uint32_t background)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, FromBgr(foreground));
    p.setColor(QPalette::Text, FromBgr(foreground));
    p.setColor(QPalette::Window, FromBgr(background));
    p.setColor(QPalette::Base, FromBgr(background));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The background and autofill are left as they are.
void SetForeground(QWidget* w, uint32_t foreground)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, FromBgr(foreground));
    p.setColor(QPalette::Text, FromBgr(foreground));
    w->setPalette(p);
}

uint32_t Foreground(const QWidget* w) { return ToBgr(w->palette().color(QPalette::WindowText)); }

QFont MakeFont(const QString& family, double points, bool bold, bool italic)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

Label::Label(QWidget* parent) : QLabel(parent) {}
void Label::mousePressEvent(QMouseEvent* e) { e->accept(); }
void Label::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    // A release outside the label cancels the click, and any button counts, unlike in PictureBox.
    if (rect().contains(e->position().toPoint()))
        emit clicked();
}

PictureBox::PictureBox(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    // The box as it shows without a picture: the ground and border of an
    // empty letter tile.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xff, 0xfb, 0xe8));
    pal.setColor(QPalette::WindowText, QColor(0xc8, 0xc5, 0xb6));
    setPalette(pal);
    refresh();
}

bool PictureBox::SetPicture(const QString& path)
{
    // When loading fails, false is returned and the previous picture stays.
    QPixmap pm;
    if (!pm.load(path))
        return false;
    SetPicture(pm);
    return true;
}

void PictureBox::SetPicture(const QPixmap& pixmap)
{
    m_picture = pixmap;
    refresh();
}

void PictureBox::refresh()
{
    // A box without a picture still shows where it stands, so that it can be
    // seen and clicked; with a picture only the picture shows.
    const bool empty = m_picture.isNull();
    setFrameStyle(empty ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setAutoFillBackground(empty);
    // A box with no size yet gets the unscaled picture, and resizeEvent scales it once the box has
    // a size.
    if (m_picture.isNull() || width() <= 0 || height() <= 0) {
        setPixmap(m_picture);
        return;
    }
    // A photo keeps its shape: scaled to fit and centred.
    setPixmap(m_picture.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void PictureBox::resizeEvent(QResizeEvent* e)
{
    QLabel::resizeEvent(e);
    refresh();
}

void PictureBox::mousePressEvent(QMouseEvent* e) { e->accept(); }
void PictureBox::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    // Only the left button, released inside the box, emits clicked.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}

QAction* AddItem(QMenu* menu, const QString& caption, std::function<void()> handler)
{
    auto* a = menu->addAction(caption);
    a->setCheckable(true);
    // A handler therefore reads the check state from before the click.
    QObject::connect(a, &QAction::triggered, a, [a, handler](bool checked) {
        // Undo the toggle Qt made: only handlers change check marks.
        a->setChecked(!checked);
        // An empty handler still reverts the toggle, so such an item can never be checked from the
        // menu.
        if (handler)
            handler();
    });
    return a;
}

QMenu* AddMenu(QMenuBar* bar, const QString& caption) { return bar->addMenu(caption); }
QMenu* AddSubMenu(QMenu* parent, const QString& caption) { return parent->addMenu(caption); }

QAction* AddCommand(QMenuBar* bar, const QString& caption, std::function<void()> handler)
{
    // A command on the bar is not checkable and has no revert.
    auto* a = bar->addAction(caption);
    QObject::connect(a, &QAction::triggered, a, [handler] {
        if (handler)
            handler();
    });
    return a;
}

} // namespace zib
