#include "shell/app.h"

#include "platform/forms.h"
#include "shell/fzibsta1.h"
#include "shell/mdizib.h"

#include <QGuiApplication>

namespace zib {

void RegisterWindows()
{
    // The boards and the biodata screen are registered here as they are built.
}

void StartProgram()
{
    RegisterWindows();
    auto& frame = Forms::Get<MDIzib>();
    frame.ShowForm();
    Forms::Show<fzibsta1>();
}

} // namespace zib
