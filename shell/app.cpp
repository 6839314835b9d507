#include "shell/app.h"

#include "platform/forms.h"
#include "shell/fzibsta1.h"
#include "shell/mdizib.h"

#include <QGuiApplication>

// The pictures are compiled into the library; a static library needs them
// pulled in by name.
static void initAssets() { Q_INIT_RESOURCE(assets); }

namespace zib {

void InitAssets() { initAssets(); }

void RegisterWindows()
{
    // The boards and the biodata screen are registered here as they are built.
}

void StartProgram()
{
    InitAssets();
    RegisterWindows();
    auto& frame = Forms::Get<MDIzib>();
    frame.ShowForm();
    Forms::Show<fzibsta1>();
}

} // namespace zib
