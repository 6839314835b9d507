/*
 * Builds the start screen's three banner labels, hidden drive, folder and file controls and a
 * Start/Exit menu, lays the window out over the whole screen on load, and animates the banner from
 * two timers. tmr1 slides the first two labels towards each other every 50 ms; tmr2 moves the
 * third around a circle every 300 ms. Each timer tick catches its own RuntimeError, so a failing
 * tick only skips that tick. A left click on the window or Menu > Start opens the home screen.
 */
#include "shell/start_screen.h"

#include "platform/drives.h"
#include "platform/runtime.h"
#include "platform/screen.h"
#include "shell/home_screen.h"

#include <QMouseEvent>
#include <cmath>

namespace zib {

fzibsta1::fzibsta1() : Form(QStringLiteral("fzibsta1"), true)
{
    setWindowTitle(WebAddress);
    SetColors(Client(), 0x808000, 0xC0FFC0);

    // Caption, font, point size and text colour per label in index order; labels 0 and 1 slide,
    // label 2 circles.
    const struct {
        const char* caption;
        const char* family;
        double points;
        uint32_t fore;
    } design[3] = {
        {"Welcome to ", "Times New Roman", 36, 0xC0C000},
        {"Online System ", "Times New Roman", 36, 0x404000},
        {"ZIBORA", "MS Serif", 48, 0x808000},
    };
    for (int i = 0; i < 3; ++i) {
        auto* l = new Label(Client());
        l->setObjectName(QStringLiteral("lblsta%1").arg(i));
        l->setText(QString::fromLatin1(design[i].caption));
        l->setFont(MakeFont(QString::fromLatin1(design[i].family), design[i].points, true, true));
        SetColors(l, design[i].fore, 0xC0FFC0);
        lblsta[i] = l;
    }

    drv11 = new QComboBox(Client());
    for (char c = 'a'; c <= 'z'; ++c)
        drv11->addItem(QString(QChar(c)) + u':');
    // Index 2 is "c:"; it is chosen before the signal is connected, so drv11_Change does not run
    // for it and dir11 keeps its own text.
    drv11->setCurrentIndex(2);
    drv11->hide();
    dir11 = new QLineEdit(QStringLiteral("c:\\"), Client());
    dir11->hide();
    file11 = new QListWidget(Client());
    file11->hide();
    connect(drv11, &QComboBox::currentIndexChanged, this, [this] { drv11_Change(); });

    tmr1 = new QTimer(this);
    tmr1->setInterval(50);
    connect(tmr1, &QTimer::timeout, this, &fzibsta1::tmr1_Timer);
    tmr2 = new QTimer(this);
    tmr2->setInterval(300);
    connect(tmr2, &QTimer::timeout, this, &fzibsta1::tmr2_Timer);

    mnumenu = AddMenu(menuBar(), QStringLiteral("&Menu"));
    mnustart = AddItem(mnumenu, QStringLiteral("&Start"), [this] { mnustart_Click(); });
    mnuexit = AddItem(mnumenu, QStringLiteral("&Exit"), [this] { mnuexit_Click(); });
    mnustart->setCheckable(false);
    mnuexit->setCheckable(false);
}

int16_t LayoutStartForm(ScreenLayout& L)
{
    try {
        auto& f = Forms::Get<fzibsta1>();
        f.SetScaleValue(L.ScaleModeValue);
        f.SetHeight(L.ScreenHeight);
        f.SetWidth(L.ScreenWidth);
        f.CentreOnScreen();

        // A unit is a hundredth of the window; a window 12000 twips wide gives UnitX 120.
        L.UnitY = Rounded(f.Height() / 100);
        L.UnitX = Rounded(f.Width() / 100);

        f.tmr1->start();
        f.SetMaximized();
        f.SetBorderless();

        // Labels 0 and 1 get the same height, left and width, label 0 at 10 units from the top and
        // label 1 at 75.
        for (L.LoopIndex = 0; L.LoopIndex <= 1; ++L.LoopIndex) {
            Label* l = f.lblsta[L.LoopIndex];
            Twips::SetHeight(l, 13.0 * L.UnitY);
            Twips::SetLeft(l, 3.0 * L.UnitX);
            L.TempTop = L.LoopIndex == 1 ? 75 * L.UnitY : 10 * L.UnitY;
            Twips::SetTop(l, L.TempTop);
            Twips::SetWidth(l, 50.0 * L.UnitX);
        }

        Label* l2 = f.lblsta[2];
        Twips::SetHeight(l2, 18.0 * L.UnitY);
        Twips::SetWidth(l2, 50.0 * L.UnitX);
        // Label 2 starts centred in the window; tmr2 moves it from there.
        Twips::SetLeft(l2, (f.Width() - Twips::Width(l2)) / 2);
        Twips::SetTop(l2, (f.Height() - Twips::Height(l2)) / 2);
    } catch (const RuntimeError&) {
        // Stops at the failing step, silently.
    }
    // Always 0, whether or not every step ran.
    return 0;
}

void fzibsta1::Form_Load()
{
    ErrContext ctx;
    ctx.Location = QStringLiteral("601:02");
    try {
        ScreenLayout L;
        InitScreenLayout(L);
        // Layout errors are caught inside LayoutStartForm, so the drive change still runs; and a
        // failure in either step still leaves both timers started below.
        LayoutStartForm(L);
        Drives::ChDrive(QStringLiteral("C:"));
        Drives::ChDir(QStringLiteral("C:\\"));
    } catch (const RuntimeError&) {
    }
    // tmr1 was already started by LayoutStartForm; start restarts it.
    tmr1->start();
    tmr2->start();
}

void fzibsta1::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        Form_Click();
}

void fzibsta1::Form_Click()
{
    ErrContext ctx;
    ctx.Location = QStringLiteral("601:01");
    try {
        mnustart_Click();
    } catch (const RuntimeError& e) {
        ctx.Message = QStringLiteral("The home screen could not be opened: ") + QString::fromStdString(e.what());
        MessageBoxRoutine(ctx);
    }
}

void fzibsta1::mnustart_Click()
{
    try {
        Forms::Show<fzibhom1>();
    } catch (const RuntimeError&) {
        // Stops silently.
    }
}

void fzibsta1::mnuexit_Click() { Forms::EndProgram(); }

// A drive item such as "d:" makes the folder path "d:\".
void fzibsta1::drv11_Change() { dir11->setText(Trim(drv11->currentText()) + u'\\'); }

void fzibsta1::tmr1_Timer()
{
    try {
        const double W = Screen::WidthTwips();
        // On a screen 28400 twips wide, s is 100 and b is 789, so label 0 goes right 300 per tick
        // from 789 and label 1 goes left 300 per tick from 27615.
        const int32_t s = Rounded(W / 284);
        const int32_t b = Rounded(W / 36);
        SlideStep = SlideStep + 1;
        const double left0 = 3.0 * s * SlideStep + b;
        const double left1 = 35.0 * b - 3.0 * s * SlideStep;
        // Positions are 32-bit values; one out of range skips the tick.
        Rounded(left0);
        Rounded(left1);
        Twips::SetLeft(lblsta[0], left0);
        Twips::SetLeft(lblsta[1], left1);
        // The step runs 1 to 171 in use, then restarts from 1 on the next tick, jumping both
        // labels back to their start.
        if (SlideStep > 170)
            SlideStep = 0;
    } catch (const RuntimeError&) {
    }
}

void fzibsta1::tmr2_Timer()
{
    try {
        // Label 2's left and top lie on a circle of radius 12 hundredths of the screen width,
        // centred 24 hundredths across and 40 hundredths down; a 28400 twip width gives w 284 and
        // radius 3408.
        const int32_t w = Rounded(Screen::WidthTwips() / 100.0);
        const int32_t h = Rounded(Screen::HeightTwips() / 100.0);
        const double r = 12.0 * w;
        const double left = 24.0 * w - Rounded(r * std::cos(OrbitAngle));
        const double top = 40.0 * h - Rounded(r * std::sin(OrbitAngle));
        Rounded(left);
        Rounded(top);
        Twips::SetLeft(lblsta[2], left);
        Twips::SetTop(lblsta[2], top);
        OrbitAngle = OrbitAngle + 1;
        if (OrbitAngle > 360)
            OrbitAngle = 0;
    } catch (const RuntimeError&) {
    }
}

} // namespace zib
