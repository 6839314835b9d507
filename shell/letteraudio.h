#pragma once
// Letter sounds: a board that has Audio > Play checked calls PlayLetterAudio
// with the clicked tile's Index and its board code before it draws the
// letter. Each board code has a folder prefix and a path builder that turns
// the prefix into the clip's full path (drive & prefix & clip name & format).
//
// The boards and their folders:
//   1 fzibengc02  "\zibora\aud\engc\eng-"        letter a..z
//   2 fzibengs01  "\zibora\aud\engs\eng-"        letter a..z
//   3 fzibhinv01  "\zibora\aud\hin\hinv\hinv-"   Index
//   4 fzibhinc01  "\zibora\aud\hin\hinc\hinc-"   Index
//   5 fzibtelv01  "\zibora\aud\tel\telv\telv-"   Index
//   6 fzibtelc01  "\zibora\aud\tel\telc\telc-"   Index
//   7 fzibmat01   "\zibora\aud\mat\mat-"         Index (whole numbers: "\zibora\aud\mat\matc\mat-")
// A board registers itself with one line, for example
//   RegisterAudioBoard(4, QStringLiteral("\\zibora\\aud\\hin\\hinc\\hinc-"), BuildNumberedAudioPath<fzibhinc01>);

#include "platform/forms.h"

#include <QAction>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>

namespace zib {

// Path-builder contract: on entry Path holds the board's folder prefix; on
// return it holds the clip path. Returns 0 (a failure throws RuntimeError).
using AudioPathBuilder = std::function<int16_t(int16_t& Index, QString& Path)>;

// One line per board: its code (1..7), folder prefix and builder.
void RegisterAudioBoard(int16_t code, const QString& prefix, AudioPathBuilder builder);

// Plays the clip of Index on board Board; 0 when it played the clip or
// reported it missing, 1 when building the path failed.
int16_t PlayLetterAudio(int16_t& Index, int16_t& Board);

// The extension a board's Audio > Format menu chooses: the caption of the
// first checked item, or of the first item when none is checked.
QString AudioFormatExtension(std::initializer_list<const QAction*> formats);

// The clip path every builder forms: drive & trimmed prefix & clip name &
// trimmed extension.
QString AudioClipPath(const QString& drive, const QString& prefix, const QString& clipName, const QString& extension);

// The builder of a board whose clips are named by the tile Index. It reads
// the board's txtdrv and mnufor[1..4]; touching the board loads it hidden
// when it is not loaded.
template <typename Board>
int16_t BuildNumberedAudioPath(int16_t& Index, QString& Path)
{
    Board& board = Forms::Get<Board>();
    const QString ext = AudioFormatExtension({board.mnufor[1], board.mnufor[2], board.mnufor[3], board.mnufor[4]});
    Path = AudioClipPath(board.txtdrv->text(), Path, QString::number(Index), ext);
    return 0;
}

} // namespace zib
