#pragma once
// The start screen: the animated welcome banner inside the frame, with
// Menu > Start (opens the home screen) and Menu > Exit.

#include "platform/controls.h"
#include "platform/forms.h"
#include "shell/common.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <array>

namespace zib {

class fzibsta1 : public Form {
    Q_OBJECT
public:
    fzibsta1();
    void Form_Load() override;
    void Form_Click() override;
    void mnustart_Click();
    void mnuexit_Click();
    void tmr1_Timer();
    void tmr2_Timer();
    void drv11_Change();

    std::array<Label*, 3> lblsta{};
    // Invisible drive, folder and file lists (no user reaches them).
    QComboBox* drv11;
    QLineEdit* dir11; // the folder list's path
    QListWidget* file11;
    QTimer* tmr1;
    QTimer* tmr2;
    QMenu* mnumenu;
    QAction* mnustart;
    QAction* mnuexit;

    int32_t SlideStep = 0;   // tick counter of the sliding labels, 0 to 171
    double OrbitAngle = 0;   // angle of the circling label, in radians

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// Lays out the start screen (the record's units are replaced by a hundredth
// of the window's height and width).
int16_t LayoutStartForm(ScreenLayout& L);

// Web address shown as the start and home screens' captions.
inline const QString WebAddress = QStringLiteral("www.zibora.example");

} // namespace zib
