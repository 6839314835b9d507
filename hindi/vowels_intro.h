#pragma once
// The Hindi vowels intro window: one banner picture on a maximised window;
// a click on it opens the vowels board. Only the board's load touches it
// (hiding its picture), so it is loaded hidden and nothing shows it.

#include "platform/controls.h"
#include "platform/forms.h"

#include <array>

namespace zib {

class fzibhinv00 : public Form {
    Q_OBJECT
public:
    fzibhinv00();
    void Form_Load() override;
    void pic_Click(int16_t Index);

    std::array<PictureBox*, 2> pic{}; // pic[1]
};

} // namespace zib
