#include "shell/media_playback.h"

#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/runtime.h"
#include "platform/screen.h"
#include "shell/media_window.h"

#include <exception>

namespace zib {

// PlayMediaFile and LayoutMediaForm both reach the media window through Forms::Get. The layout
// sizes the window to the usable screen and places its controls in units of UnitX, with the
// player's height measured in UnitY.
int16_t PlayMediaFile(const QString& Path)
{
    ErrContext ctx;
    ctx.Location = QStringLiteral("1207:220");
    try {
        const QString path = Trim(Path);
        ctx.Message = QStringLiteral("File Not Found:") + QStringLiteral(" ( ") + path + QStringLiteral(" )");
        // IsFileMissing trims the path itself, so the untrimmed Path tests the same file; the
        // report does not stop playback.
        if (IsFileMissing(Path) == 1)
            MsgBox(Trim(ctx.Message));
        auto& player = *Forms::Get<f1207vid>().WindowsMediaPlayer1;
        player.SetURL(path);
        player.Play();
        return 0;
    } catch (const std::exception&) {
        return 1;
    }
}

int16_t LayoutMediaForm(ScreenLayout& L)
{
    ErrContext ctx;
    ctx.Location = QStringLiteral("1207:21");
    try {
        auto& f = Forms::Get<f1207vid>();
        InitScreenLayout(L);
        f.SetScaleValue(L.ScaleModeValue);
        f.SetHeight(L.ScreenHeight);
        f.SetWidth(L.ScreenWidth);
        f.CentreOnScreen();

        // Example at 1024 x 768 (UnitX 77, UnitY 115): the labels and the minutes box sit 231 from
        // the left, the clip list is 5390 wide, and the player is 11508 - 1380 = 10128 high.
        const double u = L.UnitX;
        const double v = L.UnitY;
        Twips::SetTop(f.lblremtime, u);
        Twips::SetLeft(f.lblremtime, 3 * u);
        Twips::SetTop(f.txtete, Twips::Height(f.lblremtime) + 3 * u);
        Twips::SetLeft(f.txtete, 3 * u);
        Twips::SetTop(f.lblmin, Twips::Height(f.txtete) + Twips::Top(f.txtete) + 2 * u);
        Twips::SetLeft(f.lblmin, 3 * u);
        Twips::SetTop(f.cmbavi, u);
        Twips::SetLeft(f.cmbavi, Twips::Width(f.lblremtime) + Twips::Left(f.lblremtime) + 2 * u);
        Twips::SetWidth(f.cmbavi, 70 * u);

        QWidget* player = f.WindowsMediaPlayer1;
        Twips::SetTop(player, Rounded(Twips::Height(f.cmbavi) + Twips::Top(f.cmbavi) + u));
        Twips::SetLeft(player, Rounded(Twips::Left(f.cmbavi)));
        Twips::SetHeight(player, L.ScreenHeight - 12 * v);
        // The player's width comes from the whole screen width, not from ScreenWidth: 15360 - 1540
        // = 13820 in the example.
        Twips::SetWidth(player, Rounded(Screen::WidthTwips() - 20 * u));
    } catch (const std::exception& e) {
        ctx.Message = QStringLiteral("The media window could not be laid out: ") + QString::fromStdString(e.what());
        MessageBoxRoutine(ctx);
    }
    return 0;
}

} // namespace zib
