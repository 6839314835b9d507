/*
 * Keeps one entry per board code, a folder prefix and a path builder, and plays a letter's clip
 * through the media window. PlayLetterAudio seeds the path with the prefix, lets the builder
 * complete it, checks that the file exists and hands it to PlayMediaFile.
 */
#include "shell/letteraudio.h"

#include "platform/messagebox.h"
#include "platform/runtime.h"
#include "shell/common.h"
#include "shell/media_playback.h"

#include <exception>
#include <map>

namespace zib {

namespace {
struct AudioBoard {
    QString prefix;
    AudioPathBuilder build;
};
std::map<int16_t, AudioBoard>& boards()
{
    // A function-local static exists before the first RegisterAudioBoard call, whenever that runs;
    // registering a code again replaces its entry.
    static std::map<int16_t, AudioBoard> b;
    return b;
}
} // namespace

void RegisterAudioBoard(int16_t code, const QString& prefix, AudioPathBuilder builder)
{
    boards()[code] = {prefix, std::move(builder)};
}

QString AudioFormatExtension(std::initializer_list<const QAction*> formats)
{
    if (formats.size() == 0)
        return {};
    for (const QAction* item : formats) {
        if (item && item->isChecked())
            return item->text();
    }
    // Null items are skipped when looking for a checked one; only the fallback, the first item,
    // must exist.
    const QAction* first = *formats.begin();
    if (!first)
        throw RuntimeError("The board has no Format menu");
    return first->text();
}

QString AudioClipPath(const QString& drive, const QString& prefix, const QString& clipName, const QString& extension)
{
    return drive + Trim(prefix) + clipName + Trim(extension);
}

int16_t PlayLetterAudio(int16_t& Index, int16_t& Board)
{
    // Any failure on the way (a builder that cannot read its board, a
    // number out of range, the player) ends the sound quietly: the board
    // draws the letter all the same.
    try {
        QString path;
        int16_t status = 0;
        // An unregistered code leaves the path empty, which IsFileMissing reports missing, so the
        // box reads "Not Found:" alone.
        const auto it = boards().find(Board);
        if (it != boards().end() && it->second.build) {
            path = it->second.prefix;
            status = it->second.build(Index, path);
        }
        if (status != 0)
            return 1;

        if (IsFileMissing(path) == 1) {
            MsgBox(Trim(QStringLiteral(" Not Found: ") + Trim(path)));
            return 0;
        }
        PlayMediaFile(path);
        return 0;
    } catch (const std::exception&) {
        return 1;
    }
}

} // namespace zib
