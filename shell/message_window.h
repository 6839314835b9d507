#pragma once
// The message window: a small borderless window that shows one message for
// three seconds.

#include "platform/controls.h"
#include "platform/forms.h"

#include <QLineEdit>
#include <QTimer>

class QTextLayout;

namespace zib {

// The message window's label: a message is broken into lines at word
// boundaries, and a word longer than a line is broken too, so that the whole
// message can be shown.
class MessageLabel : public Label {
    Q_OBJECT
public:
    using Label::Label;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    static constexpr int Margin = 2;
    // Lays the text out in lines of the given width; returns their height.
    qreal layOut(QTextLayout& lines, qreal width) const;
};

class fcomsav1 : public Form {
    Q_OBJECT
public:
    fcomsav1();
    void Form_Load() override;
    void Timer1_Timer();
    // The label keeps its width and grows, centred, to show its message
    // whole (within the window).
    void FitMessage();

    Label* lbl1;
    QTimer* Timer1;
    QLineEdit* Text1; // no role
    QLineEdit* Text2; // no role
};

} // namespace zib
