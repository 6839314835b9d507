#pragma once
// A board's intro window: one banner picture pic(1) ("Click Me") in the
// middle of a maximised window; a click on the banner (and, on windows that
// say so, on the window itself) shows the board. Nothing in the program
// shows an intro window; a board's load may touch it, which loads it hidden.

#include "platform/controls.h"
#include "platform/forms.h"

#include <array>
#include <functional>
#include <optional>

namespace zib {

struct IntroDesign {
    QString picture;                    // ":/assets/..."
    double width, height;               // the banner's design size in twips
    std::optional<uint32_t> background; // 0xBBGGRR; none: the window's own
    bool windowClickOpens = false;      // a click beside the banner opens the board too
};

class IntroWindow : public Form {
    Q_OBJECT
public:
    IntroWindow(const QString& name, IntroDesign design, std::function<void()> showBoard);

    // The restore bounds of a maximised window (Height and Width the
    // screen's, Top and Left the screen's less one hundredth), the banner
    // sized (SizeBanner) and centred on the screen, and shown.
    void Form_Load() override;
    void Form_Click() override;
    void pic_Click(int16_t Index);

    std::array<PictureBox*, 2> pic{}; // pic[1]

protected:
    // The banner's size before it is centred; its design size unless a
    // window says otherwise.
    virtual void SizeBanner() {}
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    IntroDesign m_design;
    std::function<void()> m_showBoard;
};

} // namespace zib
