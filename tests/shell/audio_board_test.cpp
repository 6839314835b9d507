// A letter click on a board with Audio > Play on: the clip starts before the
// first point is plotted; a missing clip is reported and the letter is still
// drawn.

#include "board/englishaudio.h"
#include "board/capitals_board.h"
#include "board/surface.h"
#include "platform/forms.h"
#include "platform/mediaplayer.h"
#include "platform/messagebox.h"
#include "shell/letteraudio.h"
#include "tests/shell/media_support.h"

#include <vector>

using namespace zib;

namespace {

// Counts the points and notes what the player had been asked when the
// first one was plotted.
struct FirstPointWatch : Surface {
    void Dot(float, float, uint32_t, int) override
    {
        if (points++ == 0)
            playerAtFirstPoint = MediaPlayers::Recorded();
    }
    int points = 0;
    QStringList playerAtFirstPoint;
};

class BoardAudio : public zibtest::MediaClean {
protected:
    void SetUp() override
    {
        MediaClean::SetUp();
        RegisterAudioBoard(1, EnglishCapitalsAudioPrefix, BuildEnglishAudioPath);
    }
    // Clicks tile A with Audio > Play on and the given Format item checked.
    FirstPointWatch ClickA(int16_t format)
    {
        auto& board = Forms::Get<fzibengc02>();
        board.mnuspd_Click(6);
        board.mnuaud_Click();
        board.mnufor_Click(format);
        FirstPointWatch watch;
        board.SetRecorder(&watch);
        board.pic_Click(1);
        board.SetRecorder(nullptr);
        return watch;
    }
};

TEST_F(BoardAudio, ClipStartsBeforeTheLetterIsDrawn)
{
    struct Case {
        int16_t format;
        QString clip;
    };
    const std::vector<Case> cases = {
        {1, "C:\\zibora\\aud\\engc\\eng-a.wma"},
        {3, "C:\\zibora\\aud\\engc\\eng-a.wav"},
    };
    for (const Case& c : cases) {
        zibtest::WriteWav(c.clip, 100);
        MediaPlayers::ClearRecorded();
        const FirstPointWatch watch = ClickA(c.format);
        EXPECT_GT(watch.points, 0);
        EXPECT_EQ(watch.playerAtFirstPoint, QStringList({"stop", "URL " + c.clip, "play"}));
        EXPECT_TRUE(MessageBoxes::Shown().isEmpty());
        Forms::Reset();
        zibtest::ProcessEvents();
    }
}

TEST_F(BoardAudio, MissingClipIsReportedOnceAndTheLetterIsStillDrawn)
{
    const FirstPointWatch watch = ClickA(2);
    EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList({"Not Found: C:\\zibora\\aud\\engc\\eng-a.mp3"}));
    EXPECT_TRUE(MediaPlayers::Recorded().isEmpty());
    EXPECT_GT(watch.points, 0);
}

} // namespace
