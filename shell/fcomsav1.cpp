/*
 * A borderless tool window that stays on top and shows one centred, word-wrapped message in lbl1;
 * MessageBoxRoutine sets the text after showing it. On load it takes a sixth of the usable height
 * and 0.6 of the width (1918 x 9207 twips at 1024 x 768), centres itself, and unloads itself on
 * the first three-second tick.
 */
#include "shell/fcomsav1.h"

#include "shell/common.h"

namespace zib {

fcomsav1::fcomsav1() : Form(QStringLiteral("fcomsav1"))
{
    setWindowTitle(QStringLiteral("SAVE"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    SetColors(Client(), 0, 0x8000);

    lbl1 = new Label(Client());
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
    Timer1->setInterval(3000);
    connect(Timer1, &QTimer::timeout, this, &fcomsav1::Timer1_Timer);
}

void fcomsav1::Form_Load()
{
    ScreenLayout L;
    InitScreenLayout(L);
    SetScaleValue(L.ScaleModeValue);
    SetHeight(L.ScreenHeight / 6.0);
    SetWidth(L.ScreenWidth * 1.8 / 3);
    CentreOnScreen();

    // The label is 80% of the window wide and a quarter of it high, centred both ways.
    Twips::SetWidth(lbl1, Width() * 8 / 10);
    Twips::SetLeft(lbl1, (Width() - Twips::Width(lbl1)) / 2);
    Twips::SetHeight(lbl1, Height() / 4);
    Twips::SetTop(lbl1, (Height() - Twips::Height(lbl1)) / 2);

    Timer1->start();
}

void fcomsav1::Timer1_Timer()
{
    Timer1->stop();
    Forms::Unload(this);
}

} // namespace zib
