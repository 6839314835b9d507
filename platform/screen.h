#pragma once
// Twips and the screen. Window layouts are worked out in twips (15 to a pixel
// at 96 dpi) from the screen size, which tests can set.

#include <QMargins>
#include <QSize>
#include <optional>

class QWidget;

namespace zib {

constexpr int TwipsPerPixel = 15;

inline double TwipsToPixels(double twips) { return twips / TwipsPerPixel; }
inline double PixelsToTwips(double pixels) { return pixels * TwipsPerPixel; }

class Screen {
public:
    // The screen size in twips (single precision, as the old runtime gave it).
    static float WidthTwips();
    static float HeightTwips();
    // The screen size in pixels: the set size, or the primary screen's.
    static QSize SizePixels();
    // The available area of the primary screen in pixels (without panels).
    static QSize AvailablePixels();
    // Fixes the screen size (tests use 1024 x 768); an empty size reads the
    // real screen again.
    static void SetSizePixels(const QSize& pixels);

    // The frame (title bar and borders) the window system puts round a
    // top-level window, in pixels: none for a frameless window; the window's
    // own once it is framed; until then the frame last seen on another
    // window, as window managers frame their windows alike.
    static QMargins FrameMargins(const QWidget* window);
    // Fixes the frame of every framed window (tests); no value reads the
    // window system again.
    static void SetFrameMargins(std::optional<QMargins> margins);
};

} // namespace zib
