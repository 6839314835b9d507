#pragma once
// Letter-clip names and paths of both English boards. The clips are named
// by the lower-case letter ("a" .. "z"); the folder prefix tells the capital
// and small boards apart. Each board's builder takes the drive and the
// format from its own board (reading a board that is not open loads it
// hidden, with its design values).

#include <QString>
#include <cstdint>

namespace zib {

// Name = the clip name of tile Index (1..26); another Index is a run-time failure.
int16_t EnglishLetterName(int16_t& Index, QString& Name);

// The builders of board codes 1 (capitals, fzibengc02) and 2 (small letters,
// fzibengs01). On entry Path holds the folder prefix; on return the clip
// path: the board's drive & Trim(prefix) & letter & Trim(format). Return 0.
int16_t BuildEnglishAudioPath(int16_t& Index, QString& Path);
int16_t BuildEnglishSmallAudioPath(int16_t& Index, QString& Path);

// The folder prefixes of board codes 1 and 2.
inline const QString EnglishCapitalsAudioPrefix = QStringLiteral("\\zibora\\aud\\engc\\eng-");
inline const QString EnglishSmallAudioPrefix = QStringLiteral("\\zibora\\aud\\engs\\eng-");

} // namespace zib
