/*
 * The media window holds a player, an editable clip list and a period countdown whose minutes are
 * typed into txtete, plus hidden boxes that keep state such as the player's saved geometry and a
 * form count. Form_Load lays the window out through LayoutMediaForm, saves the player's geometry
 * for the Default size and starts two timers. Timerete ticks the countdown every 20 seconds and
 * unloads the window when it runs out. Timer1 checks txtcnt every 9 seconds and unloads the window
 * when it reads 1.
 */
#include "shell/media_window.h"

#include "platform/messagebox.h"
#include "platform/runtime.h"
#include "shell/common.h"
#include "shell/media_playback.h"

#include <QMenuBar>
#include <exception>

namespace zib {

// A static, so the countdown state is shared by every f1207vid and outlives one load of the
// window.
f1207vid::PeriodState f1207vid::Period;

namespace {
// The hidden boxes keep window state as text between handlers.
QLineEdit* hiddenText(QWidget* parent, const QString& name, const QString& text, const QString& tip = {})
{
    auto* t = new QLineEdit(parent);
    t->setObjectName(name);
    t->setText(text);
    t->setToolTip(tip);
    t->hide();
    return t;
}

// Sets only the Base role, the colour behind a box's text.
void setBackground(QWidget* w, uint32_t bgr)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, FromBgr(bgr));
    w->setPalette(p);
}

Label* infoLabel(QWidget* parent, const QString& name, const QString& caption, const QString& tip)
{
    auto* l = new Label(parent);
    l->setObjectName(name);
    l->setText(caption);
    l->setToolTip(tip);
    l->setFont(MakeFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    SetColors(l, 0xFF, 0xFFFF00);
    return l;
}
} // namespace

f1207vid::f1207vid() : Form(QStringLiteral("f1207vid"))
{
    setWindowTitle(QStringLiteral("AUDIO / VIDEO CLIPS"));
    SetColors(Client(), 0, 0xFFFF00);
    QWidget* c = Client();

    WindowsMediaPlayer1 = new MediaPlayerControl(c);
    WindowsMediaPlayer1->setObjectName(QStringLiteral("WindowsMediaPlayer1"));
    Twips::Move(WindowsMediaPlayer1, 0, 0, 3615, 3615);

    cmbavi = new QComboBox(c);
    cmbavi->setObjectName(QStringLiteral("cmbavi"));
    cmbavi->setEditable(true);
    cmbavi->setToolTip(QStringLiteral("If File not found, It can't Play. "));
    setBackground(cmbavi, 0xC0FFFF);
    Twips::Move(cmbavi, 0, 0, 3615, 330);
    // Activating an entry, whether picked or typed, plays it.
    connect(cmbavi, &QComboBox::activated, this, [this](int) { cmbavi_Click(); });

    lblremtime = infoLabel(c, QStringLiteral("lblremtime"), QStringLiteral("P.TIME "), QStringLiteral("Period Time"));
    Twips::Move(lblremtime, 0, 0, 855, 255);

    txtete = new QLineEdit(c);
    txtete->setObjectName(QStringLiteral("txtete"));
    txtete->setText(QStringLiteral("5"));
    Twips::Move(txtete, 0, 0, 855, 375);

    lblmin = infoLabel(c, QStringLiteral("lblmin"), QStringLiteral("MIN."), QStringLiteral("Minutes"));
    Twips::Move(lblmin, 0, 0, 855, 255);

    // txtssize[0..3] hold the player's height, left, top and width; they are filled on load and
    // read back by ScreenSize > Default.
    for (int i = 0; i < 4; ++i)
        txtssize[i] = hiddenText(c, QStringLiteral("txtssize%1").arg(i), QString());
    txtcnt = hiddenText(c, QStringLiteral("txtcnt"), QStringLiteral("0"), QStringLiteral("Form Count for unload"));
    txtformno = hiddenText(c, QStringLiteral("txtformno"), QStringLiteral("0"));
    txtpath = hiddenText(c, QStringLiteral("txtpath"), QStringLiteral("1"));
    txtpcnt = hiddenText(c, QStringLiteral("txtpcnt"), QStringLiteral("1"), QStringLiteral("Play Count"));
    cmbindx = new QComboBox(c);
    cmbindx->setObjectName(QStringLiteral("cmbindx"));
    cmbindx->hide();
    pictmp = new PictureBox(c);
    pictmp->setObjectName(QStringLiteral("pictmp"));
    pictmp->hide();

    Timerete = new QTimer(this);
    Timerete->setInterval(20000);
    connect(Timerete, &QTimer::timeout, this, &f1207vid::Timerete_Timer);
    Timer1 = new QTimer(this);
    Timer1->setInterval(9000);
    connect(Timer1, &QTimer::timeout, this, &f1207vid::Timer1_Timer);

    QMenuBar* bar = menuBar();
    mnufile = AddMenu(bar, QStringLiteral("&File"));
    mnuback = AddItem(mnufile, QStringLiteral("&Back"), [this] { mnuback_Click(); });
    mnulist = AddItem(mnufile, QStringLiteral("&List"), [this] { mnulist_Click(); });
    mnuplay = AddItem(mnufile, QStringLiteral("&Play"), [this] { mnuplay_Click(); });
    mnustop = AddItem(mnufile, QStringLiteral("&Stop"), [this] { mnustop_Click(); });

    mnudissize = AddMenu(bar, QStringLiteral("&ScreenSize"));
    const QStringList sizes = {QStringLiteral("&Default"), QStringLiteral("&1/4"), QStringLiteral("&HalfSize"),
                               QStringLiteral("&FullScreen"), QStringLiteral("&DoubleSize")};
    for (int16_t i = 0; i < 5; ++i)
        mnudsize[i] = AddItem(mnudissize, sizes[i], [this, i] { mnudsize_Click(i); });

    mnuspeed = AddMenu(bar, QStringLiteral("&Speed"));
    // The speeds run from 0.1 to 2.0 in tenths, with item 4 (0.4) left out, so mnuspd[4] stays
    // null and mnuspd_Click checks for it.
    for (int16_t k = 1; k <= 20; ++k) {
        if (k == 4)
            continue;
        mnuspd[k] = AddItem(mnuspeed, QString::number(k / 10.0, 'f', 1), [this, k] { mnuspd_Click(k); });
    }

    mnucdown1 = AddMenu(bar, QStringLiteral("&CountDown"));
    mnucdown[1] = AddItem(mnucdown1, QStringLiteral("&On"), [this] { mnucdown_Click(1); });
    mnucdown[2] = AddItem(mnucdown1, QStringLiteral("&Off"), [this] { mnucdown_Click(2); });
}

void f1207vid::Form_Load()
{
    ErrContext ctx;
    ctx.Location = QStringLiteral("1207:02");
    try {
        ScreenLayout L;
        LayoutMediaForm(L);
        SetMaximized();
        WindowsMediaPlayer1->Stop();
        // The saved height is the player's height less 10 vertical units.
        txtssize[0]->setText(NumberText(Twips::Height(WindowsMediaPlayer1) - 10.0 * L.UnitY));
        txtssize[1]->setText(NumberText(Twips::Left(WindowsMediaPlayer1)));
        txtssize[2]->setText(NumberText(Twips::Top(WindowsMediaPlayer1)));
        txtssize[3]->setText(NumberText(Twips::Width(WindowsMediaPlayer1)));
    } catch (const std::exception&) {
        // The player works without its saved sizes.
    }
    // The timers start even when the layout failed.
    Timerete->start();
    Timer1->start();
}

void f1207vid::Form_Unload()
{
    // Unloading takes the player with it, so the clip stops here.
    Timerete->stop();
    Timer1->stop();
    WindowsMediaPlayer1->Stop();
}

void f1207vid::cmbavi_Click()
{
    ErrContext ctx;
    ctx.Location = QStringLiteral("1207:01");
    try {
        cmbavi->hide();
        // The list hides once a clip is chosen; File > List shows it again.
        PlayMediaFile(Trim(cmbavi->currentText()));
    } catch (const std::exception&) {
    }
}

void f1207vid::mnuback_Click() { Forms::Unload(this); }

void f1207vid::mnulist_Click() { cmbavi->setVisible(cmbavi->isHidden()); }

void f1207vid::mnuplay_Click() { WindowsMediaPlayer1->Play(); }

void f1207vid::mnustop_Click() { WindowsMediaPlayer1->Stop(); }

void f1207vid::mnudsize_Click(int16_t Index)
{
    QWidget* player = WindowsMediaPlayer1;
    const double h = Height();
    const double w = Width();
    // Default restores the geometry saved on load. The other sizes scale the player to the
    // window's own size and centre it across, leaving its top unchanged: a window 15360 wide at
    // HalfSize gives a player 7680 wide at left 3840.
    switch (Index) {
    case 0:
        Twips::SetHeight(player, Val(txtssize[0]->text()));
        Twips::SetLeft(player, Val(txtssize[1]->text()));
        Twips::SetTop(player, Val(txtssize[2]->text()));
        Twips::SetWidth(player, Val(txtssize[3]->text()));
        break;
    case 1:
    case 2:
    case 3:
    case 4: {
        // Index 1 is 1/4, 2 is HalfSize, 3 is FullScreen and 4 is DoubleSize.
        const double factor = Index == 1 ? 0.25 : Index == 2 ? 0.5 : Index == 3 ? 1.0 : 2.0;
        Twips::SetHeight(player, h * factor);
        Twips::SetWidth(player, w * factor);
        Twips::SetLeft(player, (w - Twips::Width(player)) / 2);
        break;
    }
    default:
        break;
    }
}

void f1207vid::mnuspd_Click(int16_t Index)
{
    if (Index < 1 || Index > 20 || !mnuspd[Index])
        return;
    // The rate is the item's caption read as a number: item 15 reads "1.5".
    WindowsMediaPlayer1->SetRate(Val(mnuspd[Index]->text()));
}

void f1207vid::mnucdown_Click(int16_t Index)
{
    if (Index == 1) {
        // On keeps a running countdown's rhythm.
        if (!Timerete->isActive())
            Timerete->start();
        setBackground(txtete, 0xFFFF);
    } else if (Index == 2) {
        Timerete->stop();
        setBackground(txtete, 0xFFFFFF);
    }
}

void f1207vid::Timer1_Timer()
{
    ErrContext ctx;
    ctx.Location = QStringLiteral("1207:03");
    try {
        // txtcnt starts at "0"; the window unloads on the first tick at which it rounds to 1. A
        // failure while reading it goes to the message routine and the log.
        if (Rounded16(ToDouble(txtcnt->text())) == 1) {
            Timer1->stop();
            Forms::Unload(this);
        }
    } catch (const std::exception&) {
        ctx.Message = QStringLiteral("Media window: the form count \"") + txtcnt->text() + QStringLiteral("\" is not a number");
        MessageBoxRoutine(ctx);
    }
}

void f1207vid::Timerete_Timer()
{
    if (!Period.PeriodStarted) {
        // The minutes are read on the first tick only; while PeriodStarted stays set, later edits
        // to txtete do not change the period.
        Period.PeriodTotalSeconds = Val(txtete->text()) * 60;
        if (Period.PeriodTotalSeconds == 0) {
            // The countdown stops before the box, so that no later tick
            // stacks a second box on the first.
            Timerete->stop();
            MsgBox(QStringLiteral("READER:Duration is Nil"));
            txtete->hide();
            txtete->setText(QStringLiteral("0"));
            Forms::Unload(this);
        }
        Period.PeriodStarted = true;
        Period.PeriodElapsedSeconds = 0;
    }
    // Each tick adds the timer's interval of 20 seconds. Example: 5 minutes gives 300 seconds, and
    // after the first tick 280 remain, shown in minutes cut to five characters. The fifteenth tick
    // reaches 0 and unloads the window.
    Period.PeriodElapsedSeconds += Timerete->interval() / 1000.0;
    const double remaining = (Period.PeriodTotalSeconds - Period.PeriodElapsedSeconds) / 60;
    if (remaining <= 0) {
        txtete->setText(QStringLiteral("0"));
        Timerete->stop();
        Forms::Unload(this);
    } else {
        txtete->setText(NumberText(remaining).left(5));
    }
}

} // namespace zib
