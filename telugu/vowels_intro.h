#pragma once
// The Telugu vowels intro window: a click on its banner or on the window
// opens the vowels board. Nothing in the program opens this window.

#include "board/intro_window.h"

namespace zib {

class fzibtelv00 : public IntroWindow {
    Q_OBJECT
public:
    fzibtelv00();
};

} // namespace zib
