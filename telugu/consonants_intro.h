#pragma once
// The Telugu consonants intro window: a click on its banner opens the
// consonants board. Nothing in the program opens this window.

#include "board/intro_window.h"

namespace zib {

class fzibtelc00 : public IntroWindow {
    Q_OBJECT
public:
    fzibtelc00();
};

} // namespace zib
