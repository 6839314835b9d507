#pragma once
// The message window: a small borderless window that shows one message for
// three seconds.

#include "platform/controls.h"
#include "platform/forms.h"

#include <QLineEdit>
#include <QTimer>

namespace zib {

class fcomsav1 : public Form {
    Q_OBJECT
public:
    fcomsav1();
    void Form_Load() override;
    void Timer1_Timer();

    Label* lbl1;
    QTimer* Timer1;
    QLineEdit* Text1; // no role
    QLineEdit* Text2; // no role
};

} // namespace zib
