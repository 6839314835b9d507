#pragma once
// Playing a media file through the hidden media window, and that window's
// layout.

#include "shell/common.h"

#include <QString>
#include <cstdint>

namespace zib {

// Plays the file at the trimmed Path on the media window's player (loading
// the window hidden when it is not loaded). A missing file is reported in a
// message box and still handed to the player, which stays silent. Returns 0,
// or 1 when a failure stopped it.
int16_t PlayMediaFile(const QString& Path);

// Sizes the media window from the screen and places its controls.
int16_t LayoutMediaForm(ScreenLayout& L);

} // namespace zib
