#include "shell/app.h"

#include "biodata/fzibinf1.h"
#include "board/englishaudio.h"
#include "board/fzibengc02.h"
#include "board/fzibengs01.h"
#include "platform/forms.h"
#include "shell/fzibsta1.h"
#include "shell/letteraudio.h"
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
    Forms::Register(QStringLiteral("fzibinf1"), [] { Forms::Show<fzibinf1>(); });
    Forms::Register(QStringLiteral("fzibengc02"), [] { Forms::Show<fzibengc02>(); });
    RegisterAudioBoard(1, EnglishCapitalsAudioPrefix, BuildEnglishAudioPath);
    Forms::Register(QStringLiteral("fzibengs01"), [] { Forms::Show<fzibengs01>(); });
    RegisterAudioBoard(2, EnglishSmallAudioPrefix, BuildEnglishSmallAudioPath);
}

void NameApplication()
{
    // No display name: the window system would append it to every window's
    // caption ("ZIBORA: Student BioData — ZIBORA").
    QGuiApplication::setApplicationName(QStringLiteral("zibora"));
}

void StartProgram()
{
    InitAssets();
    RegisterWindows();
    Forms::SetEndWhenAllUnloaded(true);
    auto& frame = Forms::Get<MDIzib>();
    frame.ShowForm();
    Forms::Show<fzibsta1>();
}

} // namespace zib
