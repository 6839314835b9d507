/*
 * Turns a tile Index into its letter-clip name and then, through a board's ClipPath, into the clip
 * path of the capitals or small-letters board. Both builders share buildOn and differ only in the
 * board they fetch.
 */
#include "board/englishaudio.h"

#include "board/capitals_board.h"
#include "board/small_letters_board.h"
#include "platform/runtime.h"

namespace zib {

int16_t EnglishLetterName(int16_t& Index, QString& Name)
{
    static const char* names[26] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                                    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
    // Index 1 gives "a" and 26 gives "z"; other values throw, so buildOn need not check the
    // result.
    if (Index < 1 || Index > 26)
        throw RuntimeError("Subscript out of range");
    Name = QString::fromLatin1(names[Index - 1]);
    return 0;
}

namespace {
int16_t buildOn(const LetterBoard& board, int16_t& Index, QString& Path)
{
    QString name;
    EnglishLetterName(Index, name);
    Path = board.ClipPath(Path, name);
    return 0;
}
} // namespace

int16_t BuildEnglishAudioPath(int16_t& Index, QString& Path)
{
    return buildOn(Forms::Get<fzibengc02>(), Index, Path);
}

int16_t BuildEnglishSmallAudioPath(int16_t& Index, QString& Path)
{
    return buildOn(Forms::Get<fzibengs01>(), Index, Path);
}

} // namespace zib
