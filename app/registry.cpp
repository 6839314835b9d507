#include "app/registry.h"

#include "biodata/biodata_screen.h"
#include "numbers/numbers_board.h"
#include "board/englishaudio.h"
#include "board/capitals_board.h"
#include "board/small_letters_board.h"
#include "hindi/consonants_board.h"
#include "hindi/vowels_board.h"
#include "platform/forms.h"
#include "shell/start_screen.h"
#include "shell/letteraudio.h"
#include "shell/frame_window.h"
#include "telugu/vowels_board.h"
#include "telugu/consonants_board.h"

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
    Forms::Register(QStringLiteral("fzibhinv01"), [] { Forms::Show<fzibhinv01>(); });
    RegisterAudioBoard(3, HindiVowelAudioPrefix, BuildHindiVowelAudioPath);
    Forms::Register(QStringLiteral("fzibhinc01"), [] { Forms::Show<fzibhinc01>(); });
    RegisterAudioBoard(4, HindiConsonantAudioPrefix, BuildHindiConsonantAudioPath);
    Forms::Register(QStringLiteral("fzibtelv01"), [] { Forms::Show<fzibtelv01>(); });
    RegisterAudioBoard(5, TeluguVowelAudioPrefix, BuildTeluguVowelAudioPath);
    Forms::Register(QStringLiteral("fzibtelc01"), [] { Forms::Show<fzibtelc01>(); });
    RegisterAudioBoard(6, TeluguConsonantAudioPrefix, BuildTeluguConsonantAudioPath);
    Forms::Register(QStringLiteral("fzibmat01"), [] { Forms::Show<fzibmat01>(); });
    RegisterAudioBoard(7, MathsAudioPrefix, BuildMathsAudioPath);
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
