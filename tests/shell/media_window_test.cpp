// The hidden media window: loading on first touch, its layout, the period
// countdown, Timer1, the menus and PlayMediaFile, on a recording player; and
// one real clip played through Qt Multimedia to its end.

#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/mediaplayer.h"
#include "platform/messagebox.h"
#include "platform/recordfile.h"
#include "shell/common.h"
#include "shell/media_window.h"
#include "shell/message_window.h"
#include "shell/letteraudio.h"
#include "shell/media_playback.h"
#include "tests/shell/media_support.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMediaPlayer>
#include <QPointer>
#include <QThread>
#include <vector>

using namespace zib;

namespace {

// Load plays a path that is never written, which loads the window and shows a not-found box. It
// then clears both boxes and recorded player calls, so each test starts from a loaded window with
// empty records.
class MediaWindow : public zibtest::MediaClean {
protected:
    // Loads the window the way a sound does.
    f1207vid& Load()
    {
        PlayMediaFile(QStringLiteral("C:\\clip.wav"));
        MessageBoxes::ClearShown();
        MediaPlayers::ClearRecorded();
        return Forms::Get<f1207vid>();
    }
};

TEST_F(MediaWindow, FirstSoundLoadsTheWindowHiddenAndLaysItOut)
{
    zibtest::WriteWav("C:\\zibora\\aud\\engc\\eng-a.wav", 100);
    ASSERT_FALSE(Forms::IsLoaded<f1207vid>());
    EXPECT_EQ(PlayMediaFile("C:\\zibora\\aud\\engc\\eng-a.wav"), 0);
    ASSERT_TRUE(Forms::IsLoaded<f1207vid>());
    auto& f = Forms::Get<f1207vid>();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(f.WantsMaximized());
    EXPECT_EQ(f.windowTitle(), "AUDIO / VIDEO CLIPS");
    EXPECT_TRUE(f.Timerete->isActive());
    // The countdown ticks every 20 s. Fifteen ticks of one third of a minute make the 5-minute
    // period: 15 × 20 s = 300 s.
    EXPECT_EQ(f.Timerete->interval(), 20000);
    EXPECT_TRUE(f.Timer1->isActive());
    EXPECT_EQ(f.Timer1->interval(), 9000);

    // 1024 x 768: ScreenHeight 11508, ScreenWidth 15345, u = 77, v = 115.
    EXPECT_EQ(f.Height(), 11508);
    // The layout expectations below follow from u = 77 and v = 115.
    EXPECT_EQ(f.Width(), 15345);
    // lblremtime sits u = 77 from the top and 3u = 231 from the left.
    EXPECT_EQ(Twips::Top(f.lblremtime), 77);
    EXPECT_EQ(Twips::Left(f.lblremtime), 231);
    // The gap is 3u = 231 below lblremtime, then 2u = 154 below txtete.
    EXPECT_EQ(Twips::Top(f.txtete), Twips::Height(f.lblremtime) + 231);
    EXPECT_EQ(Twips::Top(f.lblmin), Twips::Height(f.txtete) + Twips::Top(f.txtete) + 154);
    // cmbavi starts after lblremtime plus a gap of 3u + 2u = 385.
    EXPECT_EQ(Twips::Left(f.cmbavi), Twips::Width(f.lblremtime) + 231 + 154);
    EXPECT_EQ(Twips::Width(f.cmbavi), 5390);
    QWidget* player = f.WindowsMediaPlayer1;
    EXPECT_EQ(Twips::Top(player), Twips::Height(f.cmbavi) + 77 + 77);
    EXPECT_EQ(Twips::Left(player), Twips::Left(f.cmbavi));
    // Height is 11508 - 1380 = 10128. Width is 15360 - 1540 = 13820.
    EXPECT_EQ(Twips::Height(player), 11508 - 12 * 115);
    EXPECT_EQ(Twips::Width(player), 15360 - 20 * 77);
    // The saved default: height less 10 v, left, top, width.
    EXPECT_EQ(f.txtssize[0]->text(), QString::number(11508 - 22 * 115));
    EXPECT_EQ(f.txtssize[1]->text(), QString::number(Twips::Left(player)));
    EXPECT_EQ(f.txtssize[2]->text(), QString::number(Twips::Top(player)));
    EXPECT_EQ(f.txtssize[3]->text(), "13820");

    // The load stopped the player; then the clip was set and started.
    EXPECT_EQ(MediaPlayers::Recorded(), QStringList({"stop", "URL C:\\zibora\\aud\\engc\\eng-a.wav", "play"}));
    EXPECT_TRUE(MessageBoxes::Shown().isEmpty());
}

TEST_F(MediaWindow, PathIsTrimmedAndAMissingFileIsReportedOnceButStillHandedOver)
{
    zibtest::WriteWav("C:\\zibora\\aud\\here.wav", 100);
    struct Case {
        QString path;
        QStringList messages;
    };
    const std::vector<Case> cases = {
        {"  C:\\zibora\\aud\\here.wav  ", {}},
        {"  C:\\zibora\\aud\\gone.wma ", {"File Not Found: ( C:\\zibora\\aud\\gone.wma )"}},
    };
    for (const Case& c : cases) {
        MessageBoxes::ClearShown();
        MediaPlayers::ClearRecorded();
        EXPECT_EQ(PlayMediaFile(c.path), 0);
        EXPECT_EQ(MessageBoxes::ShownTexts(), c.messages);
        // Only the last two calls are checked, because the first case also loads the window and
        // records its "stop".
        EXPECT_EQ(MediaPlayers::Recorded().mid(MediaPlayers::Recorded().size() - 2),
                  QStringList({"URL " + c.path.trimmed(), "play"}));
    }
}

TEST_F(MediaWindow, CountdownUnloadsAfterFiveMinutesCuttingTheClipOff)
{
    f1207vid* f = &Load();
    QStringList shown;
    // Each tick takes away one third of a minute. The shown value is cut to three decimals, not
    // rounded: 14/3 = 4.666… shows as 4.666.
    for (int tick = 1; tick <= 14; ++tick) {
        f->Timerete_Timer();
        shown << f->txtete->text();
    }
    EXPECT_EQ(shown, QStringList({"4.666", "4.333", "4", "3.666", "3.333", "3", "2.666", "2.333", "2", "1.666",
                                  "1.333", "1", "0.666", "0.333"}));
    // After 14 ticks one third of a minute remains and the window is still there.
    ASSERT_TRUE(Forms::IsLoaded<f1207vid>());

    // A sound at 4 min 50 s plays and is cut off by the 15th tick's unload.
    PlayMediaFile("C:\\clip2.wav");
    // Cleared so that only the calls made by the unload remain.
    MediaPlayers::ClearRecorded();
    // The 15th tick reaches 0. It stops the timer, stops the player and unloads the window.
    f->Timerete_Timer();
    EXPECT_EQ(f->txtete->text(), "0");
    EXPECT_FALSE(f->Timerete->isActive());
    EXPECT_FALSE(Forms::IsLoaded<f1207vid>());
    EXPECT_EQ(MediaPlayers::Recorded(), QStringList({"stop"}));
    // Runs pending events before the window is loaded again.
    zibtest::ProcessEvents();

    // The countdown outlives the window: the next load goes at its first tick.
    f = &Load();
    // The new window shows 5, but the shared period has already run out. Its first tick goes
    // straight to 0 and unloads it.
    EXPECT_EQ(f->txtete->text(), "5");
    f->Timerete_Timer();
    EXPECT_EQ(f->txtete->text(), "0");
    EXPECT_FALSE(Forms::IsLoaded<f1207vid>());
    // No "Duration is Nil" box appears here, unlike when txtete already reads 0 before a tick.
    EXPECT_TRUE(MessageBoxes::Shown().isEmpty());
}

TEST_F(MediaWindow, NilPeriodIsReportedAndUnloadsTheWindow)
{
    auto& f = Load();
    f.txtete->setText("0");
    // The tick finds a shown value of 0. It reports it, stops the countdown, hides the box and
    // unloads the window.
    f.Timerete_Timer();
    EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList({"READER:Duration is Nil"}));
    EXPECT_FALSE(f.Timerete->isActive());
    EXPECT_TRUE(f.txtete->isHidden());
    EXPECT_EQ(f.txtete->text(), "0");
    EXPECT_FALSE(Forms::IsLoaded<f1207vid>());
    // Period is static, so its started flag outlives the unloaded window. The fixture resets it
    // between tests.
    EXPECT_TRUE(f1207vid::Period.PeriodStarted);
}

TEST_F(MediaWindow, Timer1UnloadsOnlyWhenTheFormCountIsOne)
{
    struct Case {
        QString count;
        bool stays;
        bool reported;
    };
    // Only "1" unloads the window and stops Timer1. "0" keeps both running. A text that is not a
    // number also keeps them, and it opens the fcomsav1 message window as well.
    const std::vector<Case> cases = {
        {"0", true, false},
        {"1", false, false},
        {"abc", true, true},
    };
    for (const Case& c : cases) {
        auto& f = Load();
        f.txtcnt->setText(c.count);
        f.Timer1_Timer();
        EXPECT_EQ(Forms::IsLoaded<f1207vid>(), c.stays) << c.count.toStdString();
        EXPECT_EQ(f.Timer1->isActive(), c.stays) << c.count.toStdString();
        EXPECT_EQ(Forms::IsLoaded<fcomsav1>(), c.reported) << c.count.toStdString();
        if (c.reported) {
            // The message window and the error log both say what went wrong.
            const QString shown = Forms::Get<fcomsav1>().lbl1->text();
            EXPECT_TRUE(shown.contains("abc")) << shown.toStdString();
            RecordFile log("C:\\zibora\\dba\\errrepv0.dat", ErrorLogRecordLength);
            // The log's first record holds the shown message as text starting at offset 24, 100
            // bytes long.
            EXPECT_EQ(log.Read(1).Text(24, 100), shown);
        }
        // Unloads every form, the message window included, so the next case starts from nothing.
        Forms::Reset();
        zibtest::ProcessEvents();
    }
}

TEST_F(MediaWindow, ScreenSizeMenuPlacesThePlayer)
{
    auto& f = Load();
    QWidget* p = f.WindowsMediaPlayer1;
    const double top = Twips::Top(p);
    struct Case {
        int16_t index;
        double height, width, left;
    };
    // The window's height and width in twips at 1024 × 768, as in the first test.
    const double h = 11508, w = 15345;
    // Items 1 to 4 give a quarter, half, full and double size, centred across the width. For item
    // 4, left = (15345 - 30690) / 2 = -7672.5. Item 0 restores the saved default. Top never
    // changes.
    const std::vector<Case> cases = {
        {1, h / 4, w / 4, (w - w / 4) / 2},
        {2, h / 2, w / 2, (w - w / 2) / 2},
        {3, h, w, 0},
        {4, 2 * h, 2 * w, -w / 2},
        {0, 11508 - 22 * 115, 13820, Twips::Left(p)},
    };
    for (const Case& c : cases) {
        f.mnudsize_Click(c.index);
        EXPECT_DOUBLE_EQ(Twips::Height(p), c.height) << c.index;
        EXPECT_DOUBLE_EQ(Twips::Width(p), c.width) << c.index;
        EXPECT_DOUBLE_EQ(Twips::Left(p), c.left) << c.index;
        EXPECT_DOUBLE_EQ(Twips::Top(p), top) << c.index;
    }
}

TEST_F(MediaWindow, SpeedPlayStopListAndCountDownMenus)
{
    auto& f = Load();
    // Speeds 0.1 .. 2.0 without 0.4.
    QStringList captions;
    for (QAction* a : f.mnuspeed->actions())
        captions << a->text();
    // 0.1 to 2.0 in steps of 0.1 is 20 values. Leaving out 0.4 gives 19.
    EXPECT_EQ(captions.size(), 19);
    EXPECT_EQ(captions.first(), "0.1");
    EXPECT_FALSE(captions.contains("0.4"));
    EXPECT_EQ(captions.last(), "2.0");
    // Item k sets rate k/10: 5 gives 0.5 and 20 gives 2. Item 4 records nothing.
    f.mnuspd_Click(5);
    f.mnuspd_Click(20);
    f.mnuspd_Click(4); // no such item
    f.mnuplay_Click();
    f.mnustop_Click();
    EXPECT_EQ(MediaPlayers::Recorded(), QStringList({"rate 0.5", "rate 2", "play", "stop"}));

    EXPECT_FALSE(f.cmbavi->isHidden());
    f.mnulist_Click();
    EXPECT_TRUE(f.cmbavi->isHidden());
    f.mnulist_Click();
    EXPECT_FALSE(f.cmbavi->isHidden());

    // Item 2 stops the countdown and gives txtete a white ground. Item 1 restarts the countdown
    // and gives it the ground whose ToBgr value is 0xFFFF.
    f.mnucdown_Click(2);
    EXPECT_FALSE(f.Timerete->isActive());
    EXPECT_EQ(ToBgr(f.txtete->palette().color(QPalette::Base)), 0xFFFFFFu);
    f.mnucdown_Click(1);
    EXPECT_TRUE(f.Timerete->isActive());
    EXPECT_EQ(ToBgr(f.txtete->palette().color(QPalette::Base)), 0xFFFFu);

    f.mnuback_Click();
    EXPECT_FALSE(Forms::IsLoaded<f1207vid>());
}

TEST_F(MediaWindow, ChoosingAClipFromTheListHidesItAndPlaysIt)
{
    auto& f = Load();
    // The listed text is trimmed before playing. The file does not exist, so it is reported and
    // still handed to the player.
    f.cmbavi->addItem("  C:\\zibora\\aud\\listed.wav  ");
    f.cmbavi->setCurrentIndex(0);
    f.cmbavi_Click();
    EXPECT_TRUE(f.cmbavi->isHidden());
    EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList({"File Not Found: ( C:\\zibora\\aud\\listed.wav )"}));
    EXPECT_EQ(MediaPlayers::Recorded(), QStringList({"URL C:\\zibora\\aud\\listed.wav", "play"}));
}

// Runs the event loop until done() holds or the time is up.
template <typename Done>
bool WaitFor(Done done, int ms)
{
    // Polls in slices of 20 ms of events plus a 5 ms sleep, so the player's signals are delivered.
    // Returns false once ms has passed without done() holding.
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

QtMediaPlayer* RealPlayer()
{
    // Gives nullptr when the window's player is not a QtMediaPlayer, as when the recorder is in
    // use.
    return dynamic_cast<QtMediaPlayer*>(&Forms::Get<f1207vid>().WindowsMediaPlayer1->Player());
}

TEST_F(MediaWindow, RealPlayerPlaysALetterClipToItsEndWithoutHoldingTheCaller)
{
    // The fixture's TearDown turns the recorder off as well, so there is nothing to restore here.
    MediaPlayers::UseRecorder(false);
    zibtest::WriteWav("C:\\zibora\\aud\\engc\\eng-a.wav", 400);
    RegisterAudioBoard(1, "\\zibora\\aud\\engc\\eng-", [](int16_t& Index, QString& Path) -> int16_t {
        Path = AudioClipPath("C:", Path, QString(QChar(u'a' + Index - 1)), ".wav");
        return 0;
    });
    int16_t index = 1, board = 1;
    ASSERT_EQ(PlayLetterAudio(index, board), 0);
    QtMediaPlayer* player = RealPlayer();
    ASSERT_NE(player, nullptr);
    QMediaPlayer* qt = player->Backend();
    // Playing by the time the call returns; the clip goes on by itself.
    EXPECT_EQ(qt->playbackState(), QMediaPlayer::PlayingState);
    // Not yet ended when PlayLetterAudio returns, so the call does not wait for the clip to
    // finish.
    EXPECT_NE(qt->mediaStatus(), QMediaPlayer::EndOfMedia);

    const bool ended = WaitFor([qt] {
        // Also stops on InvalidMedia, so a failure ends the wait early and the next check prints
        // LastError.
        return qt->mediaStatus() == QMediaPlayer::EndOfMedia || qt->mediaStatus() == QMediaPlayer::InvalidMedia;
    }, 10000);
    ASSERT_TRUE(ended) << "the clip did not end within 10 s";
    EXPECT_EQ(qt->mediaStatus(), QMediaPlayer::EndOfMedia) << player->LastError().toStdString();
    // The clip is 400 ms long, so its duration must be within 50 ms of that.
    EXPECT_NEAR(qt->duration(), 400, 50);
    EXPECT_TRUE(player->LastError().isEmpty()) << player->LastError().toStdString();
    EXPECT_TRUE(MessageBoxes::Shown().isEmpty());
}

TEST_F(MediaWindow, RealPlayerStaysQuietOnAFileItCannotOpen)
{
    MediaPlayers::UseRecorder(false);
    EXPECT_EQ(PlayMediaFile("C:\\zibora\\aud\\gone.wma"), 0);
    EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList({"File Not Found: ( C:\\zibora\\aud\\gone.wma )"}));
    QtMediaPlayer* player = RealPlayer();
    ASSERT_NE(player, nullptr);
    QMediaPlayer* qt = player->Backend();
    // The QPointer turns null when this backend is deleted, which shows whether the next play
    // replaced it.
    QPointer<QMediaPlayer> failed(qt);
    ASSERT_TRUE(WaitFor([qt] { return qt->mediaStatus() == QMediaPlayer::InvalidMedia; }, 10000));
    EXPECT_FALSE(player->LastError().isEmpty());
    // The player's own failure adds no second box. Only the not-found report is shown.
    EXPECT_EQ(MessageBoxes::Shown().size(), 1);

    // The next clip plays as usual, on a fresh player: the failed one's
    // pipeline would hold every later call up.
    zibtest::WriteWav("C:\\zibora\\aud\\here.wav", 100);
    PlayMediaFile("C:\\zibora\\aud\\here.wav");
    EXPECT_TRUE(failed.isNull());
    QMediaPlayer* fresh = player->Backend();
    EXPECT_TRUE(WaitFor([fresh] { return fresh->mediaStatus() == QMediaPlayer::EndOfMedia; }, 10000));
}

} // namespace
