#pragma once
// The frame window: holds the start screen and the home screen as child
// windows.

#include "platform/forms.h"

class QMdiArea;

namespace zib {

class MDIzib : public Form {
    Q_OBJECT
public:
    MDIzib();
    ~MDIzib() override;
    void Form_Load() override; // MDIForm_Load
    void Form_Unload() override;
    QMdiArea* Area() const { return m_area; }

private:
    QMdiArea* m_area;
};

} // namespace zib
