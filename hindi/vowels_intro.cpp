/*
 * Builds the vowels intro window from its banner picture, size and background, with a click
 * opening the vowels board, and sizes the banner as the window's size less fixed screen fractions.
 */
#include "hindi/vowels_intro.h"

#include "hindi/vowels_board.h"
#include "platform/screen.h"

namespace zib {

fzibhinv00::fzibhinv00()
    : IntroWindow(QStringLiteral("fzibhinv00"),
                  {QStringLiteral(":/assets/tiles/fzibhinv00/pic01.png"), PixelsToTwips(304), PixelsToTwips(59),
                   0xE0E0E0},
                  [] { Forms::Show<fzibhinv01>(); })
{
}

void fzibhinv00::SizeBanner()
{
    const double sw = Screen::WidthTwips(), sh = Screen::HeightTwips();
    Twips::SetHeight(pic[1], Height() - 0.92 * sh);
    Twips::SetWidth(pic[1], Width() - 0.776 * sw);
}

} // namespace zib
