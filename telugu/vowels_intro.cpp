/*
 * Builds the vowels intro window from one banner picture, sized 304 by 59 pixels in twips, and
 * gives it a click action that shows the vowels board.
 */
#include "telugu/vowels_intro.h"

#include "platform/screen.h"
#include "telugu/vowels_board.h"

namespace zib {

fzibtelv00::fzibtelv00()
    : IntroWindow(QStringLiteral("fzibtelv00"),
                  {QStringLiteral(":/assets/tiles/fzibtelv00/pic01.png"), PixelsToTwips(304), PixelsToTwips(59), {},
                   true},
                  [] { Forms::Show<fzibtelv01>(); })
{
}

} // namespace zib
