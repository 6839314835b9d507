#pragma once
// Support for the letter-sound and media-window tests: a fixture whose
// players only record what they are asked, and a writer of short WAV clips.

#include "tests/common/testenv.h"

#include <QString>

namespace zibtest {

// Clean, with recording players and no countdown under way.
class MediaClean : public Clean {
protected:
    void SetUp() override;
    void TearDown() override;
};

// Writes a mono 16-bit PCM WAV of a 440 Hz tone lasting ms milliseconds at
// a program path ("C:\zibora\aud\engc\eng-a.wav"), creating its folders.
void WriteWav(const QString& programPath, int ms);

} // namespace zibtest
