// The home screen's lesson banners as a child sees them: every banner's text
// stays in the part of its box that no other banner covers.

#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/screen.h"
#include "shell/home_screen.h"
#include "tests/common/testenv.h"

#include <QImage>
#include <algorithm>

using namespace zib;

namespace {

class Banners : public zibtest::Clean {};

// The banners write white letters on a coloured ground: the text is the box
// round the light pixels.
QRect textBox(const QImage& picture)
{
    const QImage img = picture.convertToFormat(QImage::Format_RGB32);
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (std::min({c.red(), c.green(), c.blue()}) >= 200)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

// Where the banner shows the text of its picture, in its parent's pixels: the
// box scales the picture to fit and centres it.
QRect shownTextBox(const PictureBox* p)
{
    const QImage picture = p->Picture().toImage();
    const QRect text = textBox(picture);
    const QSize shown = p->pixmap().size();
    const double sx = double(shown.width()) / picture.width();
    const double sy = double(shown.height()) / picture.height();
    const QPoint at = p->pos() + QPoint((p->width() - shown.width()) / 2, (p->height() - shown.height()) / 2);
    return QRectF(at.x() + text.left() * sx, at.y() + text.top() * sy, text.width() * sx, text.height() * sy)
        .toAlignedRect();
}

} // namespace

TEST_F(Banners, TextStaysClearOfTheBannersAboveIt)
{
    for (const QSize screen : {QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080)}) {
        Screen::SetSizePixels(screen);
        Forms::Show<fzibhom1>();
        auto& home = Forms::Get<fzibhom1>();
        for (int i = 1; i <= 7; ++i) {
            PictureBox* p = home.pic[i];
            const QRect text = shownTextBox(p);
            ASSERT_FALSE(text.isEmpty()) << i;
            EXPECT_TRUE(p->geometry().contains(text)) << "banner " << i << " at " << screen.width();
            // Siblings later in the list lie above the banner.
            const QObjectList& siblings = p->parentWidget()->children();
            for (qsizetype k = siblings.indexOf(p) + 1; k < siblings.size(); ++k) {
                const auto* w = qobject_cast<const QWidget*>(siblings[k]);
                if (w && w->isVisibleTo(p->parentWidget()))
                    EXPECT_FALSE(w->geometry().intersects(text))
                        << "banner " << i << " under " << w->objectName().toStdString() << " at "
                        << screen.width();
            }
        }
        Forms::Unload(&home);
    }
}
