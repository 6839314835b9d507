#include "board/englishaudio.h"

#include "board/fzibengc02.h"
#include "platform/runtime.h"

namespace zib {

int16_t EnglishLetterName(int16_t& Index, QString& Name)
{
    static const char* names[26] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                                    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
    if (Index < 1 || Index > 26)
        throw RuntimeError("Subscript out of range");
    Name = QString::fromLatin1(names[Index - 1]);
    return 0;
}

int16_t BuildEnglishAudioPath(int16_t& Index, QString& Path)
{
    fzibengc02& board = Forms::Get<fzibengc02>();
    QString ext = board.mnufor[1]->text();
    for (int k = 1; k <= 4; ++k) {
        if (board.mnufor[k]->isChecked()) {
            ext = board.mnufor[k]->text();
            break;
        }
    }
    QString name;
    EnglishLetterName(Index, name);
    Path = board.txtdrv->text() + Trim(Path) + name + Trim(ext);
    return 0;
}

} // namespace zib
