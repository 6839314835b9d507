/*
 * Builds the intro window from its banner picture and position, with a click handler that shows
 * the consonants board.
 */
#include "telugu/consonants_intro.h"

#include "telugu/consonants_board.h"

namespace zib {

fzibtelc00::fzibtelc00()
    : IntroWindow(QStringLiteral("fzibtelc00"), {QStringLiteral(":/assets/tiles/fzibtelc00/pic01.png"), 3450, 915, std::nullopt},
                  [] { Forms::Show<fzibtelc01>(); })
{
}

} // namespace zib
