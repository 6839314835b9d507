#include "shell/letteraudio.h"

#include <map>

namespace zib {

namespace {
struct AudioBoard {
    QString prefix;
    AudioPathBuilder build;
};
std::map<int16_t, AudioBoard>& boards()
{
    static std::map<int16_t, AudioBoard> b;
    return b;
}
} // namespace

void RegisterAudioBoard(int16_t code, const QString& prefix, AudioPathBuilder builder)
{
    boards()[code] = {prefix, std::move(builder)};
}

int16_t PlayLetterAudio(int16_t& Index, int16_t& Board)
{
    // Filled in with the media player.
    (void)Index;
    (void)Board;
    return 0;
}

} // namespace zib
