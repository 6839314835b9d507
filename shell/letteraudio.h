#pragma once
// Letter sounds: a board that has Audio > Play checked calls PlayLetterAudio
// with the clicked tile's Index and its board code before it draws the
// letter. Each board code has a folder prefix and a path builder that turns
// the prefix into the clip's full path (drive & prefix & clip name & format).

#include <QString>
#include <cstdint>
#include <functional>

namespace zib {

// Path-builder contract: on entry Path holds the board's folder prefix; on
// return it holds the clip path. Returns 0 (a failure throws RuntimeError).
using AudioPathBuilder = std::function<int16_t(int16_t& Index, QString& Path)>;

// One line per board: its code (1..7), folder prefix and builder.
void RegisterAudioBoard(int16_t code, const QString& prefix, AudioPathBuilder builder);

// Plays the clip of Index on board Board; 0 when it played the clip or
// reported it missing, 1 when building the path failed.
int16_t PlayLetterAudio(int16_t& Index, int16_t& Board);

} // namespace zib
