#include "hindi/vowels_intro.h"

#include "hindi/vowels_board.h"
#include "platform/screen.h"

namespace zib {

fzibhinv00::fzibhinv00() : Form(QStringLiteral("fzibhinv00"))
{
    setWindowTitle(BoardCaption);
    auto* client = new QWidget;
    client->setAutoFillBackground(true);
    QPalette pal = client->palette();
    pal.setColor(QPalette::Window, FromBgr(0xE0E0E0));
    client->setPalette(pal);
    SetClient(client);

    auto* p = new PictureBox(client);
    p->setObjectName(QStringLiteral("pic1"));
    p->SetPicture(QStringLiteral(":/assets/tiles/fzibhinv00/pic01.png"));
    p->setToolTip(QStringLiteral("Click Me"));
    // Design size: the 304 x 59 banner.
    Twips::Move(p, 0, 0, PixelsToTwips(304), PixelsToTwips(59));
    connect(p, &PictureBox::clicked, this, [this] { pic_Click(1); });
    pic[1] = p;
    SetMaximized();
}

void fzibhinv00::Form_Load()
{
    const double sw = Screen::WidthTwips(), sh = Screen::HeightTwips();
    SetHeight(sh);
    SetTop(sh - sh / 100);
    SetLeft(sw - sw / 100);
    SetWidth(sw);
    PictureBox* p = pic[1];
    Twips::SetHeight(p, Height() - 0.92 * sh);
    Twips::SetWidth(p, Width() - 0.776 * sw);
    Twips::SetLeft(p, (sw - Twips::Width(p)) / 2);
    Twips::SetTop(p, (sh - Twips::Height(p)) / 2);
    p->show();
}

void fzibhinv00::pic_Click(int16_t) { Forms::Show<fzibhinv01>(); }

} // namespace zib
