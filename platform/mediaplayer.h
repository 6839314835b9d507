#pragma once
// The media player that letter sounds play through. A window hosts it as a
// control (MediaPlayerControl) with a place in the window; what plays is a
// MediaPlayer behind a small interface: the clip's URL, play, stop and the
// playback rate. The program plays through Qt Multimedia; tests install a
// recorder that only writes down what it was asked.
//
// Playing never blocks the caller and never fails loudly: a clip that cannot
// be opened, or a machine without sound, leaves the player silent.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

class QMediaPlayer;
class QAudioOutput;

namespace zib {

class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;
    // The clip as the program names it ("C:\zibora\aud\engc\eng-a.wma");
    // setting it cuts off the clip that is playing.
    virtual void SetURL(const QString& url) = 0;
    virtual QString URL() const = 0;
    // Starts the clip and returns at once; the clip plays on its own.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void SetRate(double rate) = 0;
    virtual double Rate() const = 0;
};

// Plays through QMediaPlayer with a QAudioOutput (volume 50 %, rate 1).
class QtMediaPlayer : public QObject, public MediaPlayer {
    Q_OBJECT
public:
    explicit QtMediaPlayer(QObject* parent = nullptr);
    ~QtMediaPlayer() override;

    void SetURL(const QString& url) override;
    QString URL() const override { return m_url; }
    void Play() override;
    void Stop() override;
    void SetRate(double rate) override;
    double Rate() const override { return m_rate; }

    // The last failure the player met (a clip it could not open), kept
    // quietly: the player shows no dialog of its own.
    QString LastError() const { return m_lastError; }
    QMediaPlayer* Backend() const { return m_player; }

private:
    void makeBackend();
    void renewIfFailed();
    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_output = nullptr;
    bool m_failed = false;
    QString m_url;
    double m_rate = 1.0;
    QString m_lastError;
};

// Writes every request into MediaPlayers::Recorded(): "URL <path>", "play",
// "stop", "rate <value>".
class RecordingMediaPlayer : public MediaPlayer {
public:
    void SetURL(const QString& url) override;
    QString URL() const override { return m_url; }
    void Play() override;
    void Stop() override;
    void SetRate(double rate) override;
    double Rate() const override { return m_rate; }

private:
    QString m_url;
    double m_rate = 1.0;
};

class MediaPlayers {
public:
    // A new player: the Qt one, or a recorder while tests ask for one.
    static std::unique_ptr<MediaPlayer> Create();
    static void UseRecorder(bool on);
    static bool UsingRecorder();
    // What the recording players were asked, in order, since the last clear.
    static const QStringList& Recorded();
    static void ClearRecorded();
    // Chooses Qt Multimedia's GStreamer backend (it plays .wav, .mp3 and
    // .wma and works without a sound server) unless QT_MEDIA_BACKEND names
    // one; called before the first player is made.
    static void SelectBackend();
};

// The player control of a window: its player, and its place in the window
// (set with Twips like every control).
class MediaPlayerControl : public QWidget {
    Q_OBJECT
public:
    explicit MediaPlayerControl(QWidget* parent = nullptr);
    ~MediaPlayerControl() override;

    MediaPlayer& Player() { return *m_player; }

    // The control's own operations: URL, controls.play, controls.stop, settings.rate.
    void SetURL(const QString& url) { m_player->SetURL(url); }
    QString URL() const { return m_player->URL(); }
    void Play() { m_player->Play(); }
    void Stop() { m_player->Stop(); }
    void SetRate(double rate) { m_player->SetRate(rate); }
    double Rate() const { return m_player->Rate(); }

private:
    std::unique_ptr<MediaPlayer> m_player;
};

} // namespace zib
