#include "telugu/vowels_intro.h"

#include "platform/screen.h"
#include "telugu/vowels_board.h"

#include <QMouseEvent>

namespace zib {

fzibtelv00::fzibtelv00() : Form(QStringLiteral("fzibtelv00"))
{
    setWindowTitle(BoardCaption);
    auto* p = new PictureBox(Client());
    p->setObjectName(QStringLiteral("pic1"));
    p->SetPicture(QStringLiteral(":/assets/tiles/fzibtelv00/pic01.png"));
    p->setToolTip(QStringLiteral("Click Me"));
    // Design size: the 304 x 59 banner.
    Twips::Move(p, 0, 0, PixelsToTwips(304), PixelsToTwips(59));
    connect(p, &PictureBox::clicked, this, [this] { pic_Click(1); });
    pic[1] = p;
    SetMaximized();
}

void fzibtelv00::Form_Load()
{
    const double sw = Screen::WidthTwips(), sh = Screen::HeightTwips();
    SetHeight(sh);
    SetTop(sh - sh / 100);
    SetLeft(sw - sw / 100);
    SetWidth(sw);
    Twips::SetLeft(pic[1], (sw - Twips::Width(pic[1])) / 2);
    Twips::SetTop(pic[1], (sh - Twips::Height(pic[1])) / 2);
}

void fzibtelv00::Form_Click() { Forms::Show<fzibtelv01>(); }

void fzibtelv00::pic_Click(int16_t) { Forms::Show<fzibtelv01>(); }

void fzibtelv00::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        Form_Click();
}

} // namespace zib
