/*
 * Builds an intro window holding one clickable banner picture, which the load centres on the
 * screen. A banner click always calls the showBoard callback; a left-button release on the window
 * itself calls it only when the design sets windowClickOpens. The background colour is applied
 * only when the design gives one.
 */
#include "board/intro_window.h"

#include "board/letterboard.h"
#include "platform/screen.h"

#include <QMouseEvent>

namespace zib {

IntroWindow::IntroWindow(const QString& name, IntroDesign design, std::function<void()> showBoard)
    : Form(name), m_design(std::move(design)), m_showBoard(std::move(showBoard))
{
    setWindowTitle(BoardCaption);
    if (m_design.background) {
        QWidget* client = Client();
        client->setAutoFillBackground(true);
        QPalette pal = client->palette();
        pal.setColor(QPalette::Window, FromBgr(*m_design.background));
        client->setPalette(pal);
    }
    auto* p = new PictureBox(Client());
    p->setObjectName(QStringLiteral("pic1"));
    p->SetPicture(m_design.picture);
    p->setToolTip(QStringLiteral("Click Me"));
    Twips::Move(p, 0, 0, m_design.width, m_design.height);
    connect(p, &PictureBox::clicked, this, [this] { pic_Click(1); });
    pic[1] = p;
    SetMaximized();
}

void IntroWindow::Form_Load()
{
    const double sw = Screen::WidthTwips(), sh = Screen::HeightTwips();
    SetHeight(sh);
    SetTop(sh - sh / 100);
    SetLeft(sw - sw / 100);
    SetWidth(sw);
    SizeBanner();
    PictureBox* p = pic[1];
    // Centred from the screen's size: a screen 19200 twips wide and a banner 4800 wide give a left
    // of (19200 - 4800) / 2 = 7200.
    Twips::SetLeft(p, (sw - Twips::Width(p)) / 2);
    Twips::SetTop(p, (sh - Twips::Height(p)) / 2);
    p->show();
}

void IntroWindow::Form_Click()
{
    if (m_design.windowClickOpens)
        m_showBoard();
}

void IntroWindow::pic_Click(int16_t) { m_showBoard(); }

void IntroWindow::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        Form_Click();
}

} // namespace zib
