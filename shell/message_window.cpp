/*
 * Builds the save message window, sizes it from the screen layout when it loads, fits its label to
 * the message and unloads itself when a three-second timer fires. The label breaks and paints its
 * text itself: heightForWidth and paintEvent both go through layOut, so FitMessage measures with
 * the same line breaking that is drawn.
 */
#include "shell/message_window.h"

#include "platform/screen.h"
#include "shell/common.h"

#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace zib {

fcomsav1::fcomsav1() : Form(QStringLiteral("fcomsav1"))
{
    setWindowTitle(QStringLiteral("SAVE"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    SetColors(Client(), 0, 0x8000);

    lbl1 = new MessageLabel(Client());
    lbl1->setObjectName(QStringLiteral("lbl1"));
    lbl1->setText(QStringLiteral("     Saved "));
    lbl1->setFont(MakeFont(QStringLiteral("MS Sans Serif"), 12));
    lbl1->setAlignment(Qt::AlignCenter);
    lbl1->setWordWrap(true);
    SetColors(lbl1, 0, 0xFFFFFF);

    Text1 = new QLineEdit(Client());
    Text1->hide();
    Text2 = new QLineEdit(Client());
    Text2->hide();

    Timer1 = new QTimer(this);
    // The timer is started only in Form_Load, so the three seconds count from the load and not
    // from construction.
    Timer1->setInterval(3000);
    connect(Timer1, &QTimer::timeout, this, &fcomsav1::Timer1_Timer);
}

void fcomsav1::Form_Load()
{
    ScreenLayout L;
    InitScreenLayout(L);
    SetScaleValue(L.ScaleModeValue);
    // Window height is a sixth of the screen height and width three tenths of twice it; a 9000 by
    // 12000 twip screen gives 1500 by 7200.
    SetHeight(L.ScreenHeight / 6.0);
    SetWidth(L.ScreenWidth * 1.8 / 3);
    CentreOnScreen();

    // The label takes 80% of the window's width and a quarter of its height, centred both ways;
    // FitMessage must run after this, since it measures at the label's current width.
    Twips::SetWidth(lbl1, Width() * 8 / 10);
    Twips::SetLeft(lbl1, (Width() - Twips::Width(lbl1)) / 2);
    Twips::SetHeight(lbl1, Height() / 4);
    Twips::SetTop(lbl1, (Height() - Twips::Height(lbl1)) / 2);
    FitMessage();

    Timer1->start();
}

void fcomsav1::FitMessage()
{
    // Height in twips that the text needs at the label's present pixel width, margins included.
    const double needed = PixelsToTwips(lbl1->heightForWidth(lbl1->width()));
    if (needed <= Twips::Height(lbl1))
        return;
    // Capped at the window height: a window 1500 high and a message needing 2000 gives a label
    // 1500 high at top 0.
    const double height = std::min(needed, Height());
    Twips::SetHeight(lbl1, height);
    Twips::SetTop(lbl1, (Height() - height) / 2);
}

qreal MessageLabel::layOut(QTextLayout& lines, qreal width) const
{
    lines.setText(text());
    lines.setFont(font());
    QTextOption option(alignment());
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    lines.setTextOption(option);
    qreal height = 0;
    lines.beginLayout();
    // Each line is placed at the summed height of the lines above it, so the total equals the
    // block's height.
    for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    lines.endLayout();
    return height;
}

int MessageLabel::heightForWidth(int width) const
{
    QTextLayout lines;
    // Margins come off the width before layout and are added back to the height; ceil keeps a
    // fractional text height from rounding below what is drawn.
    return static_cast<int>(std::ceil(layOut(lines, width - 2 * Margin))) + 2 * Margin;
}

void MessageLabel::paintEvent(QPaintEvent*)
{
    const QRectF area = QRectF(contentsRect()).adjusted(Margin, Margin, -Margin, -Margin);
    QTextLayout lines;
    const qreal height = layOut(lines, area.width());
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    lines.draw(&painter, QPointF(area.left(), area.top() + (area.height() - height) / 2));
}

void fcomsav1::Timer1_Timer()
{
    // Stopped first so the timer cannot fire again on an unloaded window.
    Timer1->stop();
    Forms::Unload(this);
}

} // namespace zib
