/*
 * The home screen builds three title labels from a design table, eight hidden lesson-name labels,
 * seven lesson banners, and the File, BioData and Drive menus. On load it sizes itself to the
 * usable screen, lays out its labels and banners through LayoutHomeForm, maximises, drops its
 * border, checks drive C: and copies that caption into txtdrv. A banner click opens the board
 * named for its number in LessonBoards.
 */
#include "shell/home_screen.h"

#include "platform/messagebox.h"
#include "platform/runtime.h"
#include "shell/start_screen.h"

namespace zib {

// Slot 0 is empty, so a banner's number indexes the table directly.
const std::array<const char*, 8> LessonBoards = {
    "", "fzibengc02", "fzibengs01", "fzibhinv01", "fzibhinc01", "fzibtelv01", "fzibtelc01", "fzibmat01"};

fzibhom1::fzibhom1() : Form(QStringLiteral("fzibhom1"), true)
{
    setWindowTitle(WebAddress);
    SetColors(Client(), 0, 0xFFFF00);

    txtdrv = new QLineEdit(QStringLiteral("C:"), Client());
    txtdrv->setObjectName(QStringLiteral("txtdrv"));
    txtdrv->hide();
    txtfrmno = new QLineEdit(QStringLiteral("-3"), Client());
    txtfrmno->hide();

    const struct {
        const char* caption;
        const char* family;
        double points;
        uint32_t fore, back;
    } design[3] = {
        {"ZIBORA  ", "Times New Roman", 12, 0xFF, 0xC0C000},
        {" ZIB", "Times New Roman", 18, 0x8000, 0xFFFFFF},
        {"Click a lesson to begin. Letters are drawn stroke by stroke.", "MS Serif", 9.75, 0xFF, 0xC0C000},
    };
    for (int i = 0; i < 3; ++i) {
        auto* l = new Label(Client());
        l->setObjectName(QStringLiteral("lblsol%1").arg(i));
        l->setText(QString::fromLatin1(design[i].caption));
        l->setFont(MakeFont(QString::fromLatin1(design[i].family), design[i].points, i < 2));
        SetColors(l, design[i].fore, design[i].back);
        lblsol[i] = l;
    }
    lblsol[1]->setToolTip(QStringLiteral("Click Me"));

    static const char* names[9] = {"", "English:Capital Letters", "English:Small Letters", "Hindi:Wovels",
                                   "Hindi:Consonants", "Telugu:Wovels", "Telugu:Consonants", "Maths:Numbers",
                                   "Maths:Basics"};
    for (int i = 1; i <= 8; ++i) {
        lbl1[i] = new Label(Client());
        lbl1[i]->setText(QString::fromLatin1(names[i]));
        lbl1[i]->hide();
    }

    for (int16_t i = 1; i <= 7; ++i) {
        auto* p = new PictureBox(Client());
        p->setObjectName(QStringLiteral("pic%1").arg(i));
        p->SetPicture(QStringLiteral(":/assets/banners/lesson%1.png").arg(i));
        // Design size: odd lessons 4585 x 900 twips, even ones 4940 x 900.
        Twips::Move(p, 0, 0, (i % 2) ? 4585 : 4940, 900);
        // Each banner passes its own number, captured by value, to pic_Click.
        connect(p, &PictureBox::clicked, this, [this, i] { pic_Click(i); });
        pic[i] = p;
    }

    mnufile = AddMenu(menuBar(), QStringLiteral("&File"));
    mnuback = AddItem(mnufile, QStringLiteral("&Back"), [this] { mnuback_Click(); });
    mnuexit = AddItem(mnufile, QStringLiteral("&Exit"), [this] { mnuexit_Click(); });
    mnuback->setCheckable(false);
    mnuexit->setCheckable(false);
    mnubiodata = AddCommand(menuBar(), QStringLiteral("&BioData"), [this] { mnubiodata_Click(); });
    mnudrvs = AddMenu(menuBar(), QStringLiteral("&Drive"));
    // Items 1 to 26 read "A:" to "Z:", so a drive's number is its letter's place in the alphabet.
    for (int16_t i = 1; i <= 26; ++i)
        mnudrv[i] = AddItem(mnudrvs, QString(QChar(u'A' + i - 1)) + u':', [this, i] { mnudrv_Click(i); });
}

void fzibhom1::Form_Load()
{
    ErrContext ctx;
    ctx.Location = QStringLiteral("603:01");
    try {
        ScreenLayout L;
        InitScreenLayout(L);
        SetScaleValue(L.ScaleModeValue);
        SetHeight(L.ScreenHeight);
        SetWidth(L.ScreenWidth);
        CentreOnScreen();
        LayoutHomeForm(L);
        SetMaximized();
        SetBorderless();
        // Item 3 is "C:", matching txtdrv's initial text.
        mnudrv[3]->setChecked(true);
        txtdrv->setText(mnudrv[3]->text());
    } catch (const RuntimeError& e) {
        // A failure shows a bare box first, then the message window, which also logs it.
        MsgBox(QStringLiteral("ERROR"));
        ctx.Message = QStringLiteral("The home screen could not be laid out: ") + QString::fromStdString(e.what());
        MessageBoxRoutine(ctx);
    }
}

int16_t LayoutHomeForm(ScreenLayout& L)
{
    try {
        // The layout works on the form that Forms::Get returns; L must already be filled by
        // InitScreenLayout.
        auto& f = Forms::Get<fzibhom1>();
        const int32_t u = L.UnitX;
        const int32_t v = L.UnitY;
        const double g = 2.0 * u;
        // Example with ScreenWidth 18000, UnitX 90 and UnitY 120: the labels are 10800 wide and
        // 720 high, start at left 3600, and stand at tops 180, 990 and 1800.
        double X = Rounded((L.ScreenWidth - 120.0 * u) / 2);
        const double X0 = X;
        for (int i = 0; i <= 2; ++i)
            Twips::Move(f.lblsol[i], X0, 2.0 * u + 9.0 * u * i, 120.0 * u, 8.0 * u);

        // Banners start five vertical units below the last label: 720 + 1800 + 600 = 3120 in the
        // example.
        double T = Rounded(Twips::Height(f.lblsol[2]) + Twips::Top(f.lblsol[2]) + 5.0 * v);
        const double H = Rounded(Twips::Height(f.pic[1]));
        X = Rounded(Twips::Left(f.lblsol[2]));
        // Odd banners stack down the label column's left edge with a two-unit gap and banner 1's
        // height, their widths kept; in the example at tops 3120, 4200, 5280 and 6360.
        for (int i : {1, 3, 5, 7}) {
            Twips::SetLeft(f.pic[i], X);
            Twips::SetTop(f.pic[i], T);
            Twips::SetHeight(f.pic[i], H);
            T = T + g + H;
        }

        T = Rounded(Twips::Top(f.pic[1]));
        const double W2 = Twips::Width(f.lblsol[2]);
        X = Rounded(X + W2 / 2);
        // Even banners start at banner 1's top and end at the label column's right edge: X is 3600
        // + 5400 = 9000, then 9000 + 5400 less banner 2's width of 4940, about 9460.
        X = Rounded(X + W2 / 2 - Twips::Width(f.pic[2]));
        for (int i : {2, 4, 6}) {
            Twips::SetLeft(f.pic[i], X);
            Twips::SetTop(f.pic[i], T);
            Twips::SetHeight(f.pic[i], H);
            T = T + g + H;
        }
    } catch (const RuntimeError&) {
        MsgBox(QStringLiteral("ERROR2"));
    }
    return 0;
}

void fzibhom1::pic_Click(int16_t Index)
{
    try {
        if (Index < 1 || Index > 7)
            throw RuntimeError("Control array element does not exist");
        // A board that is not built yet has no opener: the banner does nothing.
        Forms::ShowByName(QString::fromLatin1(LessonBoards[Index]));
    } catch (const RuntimeError&) {
        MsgBox(QStringLiteral("Error"));
    }
}

void fzibhom1::mnudrv_Click(int16_t Index)
{
    // Unchecking every item first leaves one drive checked; its caption, for example "D:", becomes
    // the content drive in txtdrv.
    for (int i = 1; i <= 26; ++i)
        mnudrv[i]->setChecked(false);
    mnudrv[Index]->setChecked(true);
    txtdrv->setText(mnudrv[Index]->text());
}

void fzibhom1::mnuback_Click() { Forms::Unload(this); }

void fzibhom1::mnubiodata_Click() { Forms::ShowByName(QStringLiteral("fzibinf1")); }

void fzibhom1::mnuexit_Click()
{
    try {
        // Exit unloads every window, last loaded first, before ending the program.
        UnloadAllForms();
    } catch (const RuntimeError&) {
        return;
    }
    Forms::EndProgram();
}

} // namespace zib
