// Letter sounds: the path a board's builder forms, what is played, and what
// a missing clip or a failing builder does.

#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/mediaplayer.h"
#include "platform/messagebox.h"
#include "platform/runtime.h"
#include "shell/media_window.h"
#include "shell/letteraudio.h"
#include "tests/shell/media_support.h"

#include <QLineEdit>
#include <QMenuBar>
#include <array>
#include <vector>

using namespace zib;

namespace {

// A board as the builders see it: its drive box and its Audio > Format items.
class fakeboard01 : public Form {
public:
    // Builds a hidden drive box holding "C:" and an Audio > Format menu, in the same shape the
    // builders read from a real board.
    fakeboard01() : Form(QStringLiteral("fakeboard01"))
    {
        txtdrv = new QLineEdit(Client());
        txtdrv->setText(QStringLiteral("C:"));
        txtdrv->hide();
        QMenu* audio = AddMenu(menuBar(), QStringLiteral("Audio"));
        QMenu* format = AddSubMenu(audio, QStringLiteral("&Format"));
        const QStringList captions = {".wma", ".mp3", ".wav", ".cda"};
        // Item k holds caption k-1, so mnufor[1] to mnufor[4] are .wma, .mp3, .wav and .cda.
        for (int k = 1; k <= 4; ++k)
            mnufor[k] = AddItem(format, captions[k - 1]);
    }
    // Only sets the listed items as checked. Items already checked stay checked.
    void Check(std::initializer_list<int> items)
    {
        for (int k : items)
            mnufor[k]->setChecked(true);
    }
    QLineEdit* txtdrv;
    // Five slots so that indexes match item numbers 1 to 4. Slot 0 stays nullptr.
    std::array<QAction*, 5> mnufor{};
};

// An English-style builder on the fake board: the clip name is the letter.
int16_t BuildLetterPath(int16_t& Index, QString& Path)
{
    // Get loads the board if it is not loaded yet. Path comes in holding the prefix registered for
    // the board and goes out as the full clip path.
    auto& b = Forms::Get<fakeboard01>();
    const QString ext = AudioFormatExtension({b.mnufor[1], b.mnufor[2], b.mnufor[3], b.mnufor[4]});
    // Index 1 maps to 'a', 2 to 'b', and so on.
    Path = AudioClipPath(b.txtdrv->text(), Path, QString(QChar(u'a' + Index - 1)), ext);
    return 0;
}

const QString kCapitals = QStringLiteral("\\zibora\\aud\\engc\\eng-");
const QString kHindiConsonants = QStringLiteral("\\zibora\\aud\\hin\\hinc\\hinc-");
// Board codes passed to RegisterAudioBoard and to PlayLetterAudio.
constexpr int16_t kLetters = 1;
constexpr int16_t kNumbered = 4;

class LetterAudio : public zibtest::MediaClean {
protected:
    void SetUp() override
    {
        MediaClean::SetUp();
        // Each board code is tied to a prefix and a builder. PlayLetterAudio hands that prefix to
        // the builder in Path.
        RegisterAudioBoard(kLetters, kCapitals, BuildLetterPath);
        RegisterAudioBoard(kNumbered, kHindiConsonants, BuildNumberedAudioPath<fakeboard01>);
    }
    int16_t Play(int16_t index, int16_t board) { return PlayLetterAudio(index, board); }
};

// The path is the drive, the prefix with its outer blanks trimmed, the index and the extension.
// The lowest-numbered checked item wins: with {4, 1} the extension is .wma, not .cda. With nothing
// checked it is also .wma.
TEST_F(LetterAudio, NumberedBuilderJoinsDrivePrefixIndexAndFirstCheckedFormat)
{
    struct Case {
        QString drive;
        std::vector<int> checked;
        int16_t index;
        QString prefix;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"C:", {}, 37, kHindiConsonants, "C:\\zibora\\aud\\hin\\hinc\\hinc-37.wma"},
        {"C:", {2, 3}, 5, kHindiConsonants, "C:\\zibora\\aud\\hin\\hinc\\hinc-5.mp3"},
        {"D:", {2}, 12, kHindiConsonants, "D:\\zibora\\aud\\hin\\hinc\\hinc-12.mp3"},
        {"C:", {4, 1}, 7, kHindiConsonants, "C:\\zibora\\aud\\hin\\hinc\\hinc-7.wma"},
        {"C:", {4}, 1, "  \\zibora\\aud\\tel\\telv\\telv-  ", "C:\\zibora\\aud\\tel\\telv\\telv-1.cda"},
    };
    for (const Case& c : cases) {
        // Each loop ends by unloading the board, so Get builds a fresh one with the design drive
        // and no items checked.
        auto& board = Forms::Get<fakeboard01>();
        board.txtdrv->setText(c.drive);
        for (int k : c.checked)
            board.mnufor[k]->setChecked(true);
        int16_t index = c.index;
        QString path = c.prefix;
        EXPECT_EQ(BuildNumberedAudioPath<fakeboard01>(index, path), 0);
        EXPECT_EQ(path, c.expected);
        Forms::Unload(&board);
    }
}

// A builder called while its board is not loaded loads it without showing it. It then reads the
// design values: drive "C:" and no checks, which gives .wma.
TEST_F(LetterAudio, BuilderLoadsItsBoardHiddenAndReadsItsDesignValues)
{
    ASSERT_FALSE(Forms::IsLoaded<fakeboard01>());
    int16_t index = 3;
    QString path = kHindiConsonants;
    BuildNumberedAudioPath<fakeboard01>(index, path);
    EXPECT_EQ(path, "C:\\zibora\\aud\\hin\\hinc\\hinc-3.wma");
    ASSERT_TRUE(Forms::IsLoaded<fakeboard01>());
    EXPECT_FALSE(Forms::Get<fakeboard01>().isVisible());
}

TEST_F(LetterAudio, PresentClipIsHandedToTheHiddenPlayerAndStarted)
{
    struct Case {
        std::vector<int> checked;
        QString clip;
    };
    const std::vector<Case> cases = {
        {{}, "C:\\zibora\\aud\\engc\\eng-a.wma"},
        {{3}, "C:\\zibora\\aud\\engc\\eng-a.wav"},
    };
    for (const Case& c : cases) {
        zibtest::WriteWav(c.clip, 100);
        auto& board = Forms::Get<fakeboard01>();
        for (int k : c.checked)
            board.mnufor[k]->setChecked(true);
        MediaPlayers::ClearRecorded();

        // Index 1 on board kLetters names eng-a. The "stop" recorded first comes from the media
        // window loading.
        EXPECT_EQ(Play(1, kLetters), 0);
        // Started by the time the call returns, so before the board draws.
        EXPECT_EQ(MediaPlayers::Recorded(), QStringList({"stop", "URL " + c.clip, "play"}));
        EXPECT_TRUE(MessageBoxes::Shown().isEmpty());
        ASSERT_TRUE(Forms::IsLoaded<f1207vid>());
        EXPECT_FALSE(Forms::Get<f1207vid>().isVisible());

        // Both forms are unloaded so that the next case loads a new window and records its "stop"
        // again.
        Forms::Unload(&board);
        Forms::Unload(&Forms::Get<f1207vid>());
        zibtest::ProcessEvents();
    }
}

// A missing clip still returns 0. It shows exactly one box with the application title and never
// loads the media window.
TEST_F(LetterAudio, MissingClipShowsOneNotFoundBoxAndPlaysNothing)
{
    struct Case {
        QString drive;
        QString message;
    };
    const std::vector<Case> cases = {
        {"C:", "Not Found: C:\\zibora\\aud\\engc\\eng-b.wma"},
        // A drive that is not ready counts the clip as missing.
        {"A:", "Not Found: A:\\zibora\\aud\\engc\\eng-b.wma"},
    };
    for (const Case& c : cases) {
        MessageBoxes::ClearShown();
        Forms::Get<fakeboard01>().txtdrv->setText(c.drive);
        EXPECT_EQ(Play(2, kLetters), 0);
        EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList({c.message}));
        EXPECT_EQ(MessageBoxes::Shown().first().title, AppTitle);
        EXPECT_TRUE(MediaPlayers::Recorded().isEmpty());
        EXPECT_FALSE(Forms::IsLoaded<f1207vid>());
    }
}

TEST_F(LetterAudio, FailingBuilderEndsQuietlyWithStatusOne)
{
    // The file exists, so any silence comes from the builder failing, not from a missing clip.
    zibtest::WriteWav("C:\\zibora\\aud\\x-1.wav", 100);
    const std::vector<AudioPathBuilder> builders = {
        [](int16_t&, QString& path) -> int16_t {
            path = "C:\\zibora\\aud\\x-1.wav";
            return 1;
        },
        // A board flag beyond the 16-bit range, as a builder reads it.
        [](int16_t&, QString& path) -> int16_t {
            // Rounded16 of 40000 throws, because 40000 is above 32767. The builder therefore never
            // sets the path.
            if (Rounded16(Val("40000")) != 0)
                path = "C:\\zibora\\aud\\x-1.wav";
            return 0;
        },
    };
    // A nonzero return and a thrown RuntimeError both end with status 1. Neither shows a box or
    // touches a player.
    for (const auto& builder : builders) {
        // The same board code is registered again for each builder.
        RegisterAudioBoard(7, "\\zibora\\aud\\mat\\mat-", builder);
        EXPECT_EQ(Play(1, 7), 1);
        EXPECT_TRUE(MessageBoxes::Shown().isEmpty());
        EXPECT_TRUE(MediaPlayers::Recorded().isEmpty());
        EXPECT_FALSE(Forms::IsLoaded<f1207vid>());
    }
}

TEST_F(LetterAudio, BoardCodeWithoutBuilderFindsNoClip)
{
    // Board code 0 has no builder, so the Not Found message carries an empty path.
    EXPECT_EQ(Play(1, 0), 0);
    EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList({"Not Found:"}));
    EXPECT_TRUE(MediaPlayers::Recorded().isEmpty());
}

// The window is loaded once and kept. Only one "stop" is recorded, and the second clip's URL
// replaces the first while it plays.
TEST_F(LetterAudio, SecondClickCutsTheFirstClipOffInTheSameWindow)
{
    zibtest::WriteWav("C:\\zibora\\aud\\engc\\eng-a.wma", 100);
    zibtest::WriteWav("C:\\zibora\\aud\\engc\\eng-b.wma", 100);
    Play(1, kLetters);
    const f1207vid* window = Forms::IfLoaded<f1207vid>();
    Play(2, kLetters);
    EXPECT_EQ(Forms::IfLoaded<f1207vid>(), window);
    // One load (its stop), then each clip replaces the one before.
    EXPECT_EQ(MediaPlayers::Recorded(), QStringList({"stop", "URL C:\\zibora\\aud\\engc\\eng-a.wma", "play",
                                                     "URL C:\\zibora\\aud\\engc\\eng-b.wma", "play"}));
}

} // namespace
