#pragma once
// The Telugu vowels intro window: one banner picture in the middle of a
// maximised window; a click on the banner or on the window opens the
// vowels board. Nothing in the program opens this window.

#include "platform/controls.h"
#include "platform/forms.h"

#include <array>

namespace zib {

class fzibtelv00 : public Form {
    Q_OBJECT
public:
    fzibtelv00();
    void Form_Load() override;
    void Form_Click() override;
    void pic_Click(int16_t Index);

    std::array<PictureBox*, 2> pic{}; // pic[1]

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

} // namespace zib
