#pragma once
// The Hindi vowels intro window: its banner takes a size of its own from
// the screen before it is centred; a click on it opens the vowels board.
// Only the board's load touches it (hiding its picture).

#include "board/intro_window.h"

namespace zib {

class fzibhinv00 : public IntroWindow {
    Q_OBJECT
public:
    fzibhinv00();

protected:
    void SizeBanner() override;
};

} // namespace zib
