#pragma once
// Letter-clip names and paths of both English boards. The clips are named
// by the lower-case letter ("a" .. "z"); the folder prefix tells the capital
// and small boards apart. Drive and format always come from the capitals
// board (reading it loads it hidden when it is not open).

#include <QString>
#include <cstdint>

namespace zib {

// Name = the clip name of tile Index (1..26); another Index is a run-time failure.
int16_t EnglishLetterName(int16_t& Index, QString& Name);

// On entry Path holds the folder prefix; on return the clip path:
// drive & Trim(prefix) & letter & Trim(format). Returns 0.
int16_t BuildEnglishAudioPath(int16_t& Index, QString& Path);

// The capitals board's folder prefix (board code 1).
inline const QString EnglishCapitalsAudioPrefix = QStringLiteral("\\zibora\\aud\\engc\\eng-");

} // namespace zib
