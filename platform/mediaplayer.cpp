#include "platform/mediaplayer.h"

#include "platform/drives.h"
#include "platform/runtime.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QPalette>
#include <QUrl>

namespace zib {

namespace {
struct Recording {
    bool on = false;
    QStringList events;
};
Recording& recording()
{
    static Recording r;
    return r;
}
} // namespace

void MediaPlayers::SelectBackend()
{
    // Qt 6.4 also ships an ffmpeg backend, which crashes on a machine without
    // a sound server; GStreamer plays the letter clips there too.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

std::unique_ptr<MediaPlayer> MediaPlayers::Create()
{
    if (recording().on)
        return std::make_unique<RecordingMediaPlayer>();
    return std::make_unique<QtMediaPlayer>();
}

void MediaPlayers::UseRecorder(bool on) { recording().on = on; }
bool MediaPlayers::UsingRecorder() { return recording().on; }
const QStringList& MediaPlayers::Recorded() { return recording().events; }
void MediaPlayers::ClearRecorded() { recording().events.clear(); }

// ---- Qt Multimedia ---------------------------------------------------------

QtMediaPlayer::QtMediaPlayer(QObject* parent) : QObject(parent)
{
    MediaPlayers::SelectBackend();
    makeBackend();
}

QtMediaPlayer::~QtMediaPlayer()
{
    if (!m_failed)
        m_player->stop();
}

void QtMediaPlayer::makeBackend()
{
    m_player = new QMediaPlayer(this);
    m_output = new QAudioOutput(this);
    m_output->setVolume(0.5f);
    m_output->setMuted(false);
    m_player->setAudioOutput(m_output);
    m_player->setPlaybackRate(m_rate);
    m_failed = false;
    // No dialogs: a clip that cannot be played stays silent.
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& text) {
        m_lastError = text;
        m_failed = true;
    });
}

void QtMediaPlayer::renewIfFailed()
{
    // A player that met a clip it could not play keeps its broken pipeline,
    // and asking it to stop or to take a new clip then waits a second each
    // time: a fresh player costs nothing.
    if (!m_failed)
        return;
    delete m_player;
    delete m_output;
    makeBackend();
}

void QtMediaPlayer::SetURL(const QString& url)
{
    renewIfFailed();
    m_url = url;
    m_lastError.clear();
    const QString path = Trim(url);
    if (path.isEmpty()) {
        m_player->setSource(QUrl());
        return;
    }
    const QString native = Drives::ToNative(path);
    if (native.isEmpty()) {
        // The drive is not ready: nothing can be opened.
        m_player->setSource(QUrl());
        m_lastError = QStringLiteral("The drive of %1 is not ready").arg(path);
        return;
    }
    m_player->setSource(QUrl::fromLocalFile(native));
}

void QtMediaPlayer::Play()
{
    if (m_player->source().isEmpty())
        return;
    m_player->play();
}

void QtMediaPlayer::Stop()
{
    renewIfFailed();
    m_player->stop();
}

void QtMediaPlayer::SetRate(double rate)
{
    m_rate = rate;
    m_player->setPlaybackRate(rate);
}

// ---- recorder --------------------------------------------------------------

void RecordingMediaPlayer::SetURL(const QString& url)
{
    m_url = url;
    recording().events.append(QStringLiteral("URL ") + url);
}

void RecordingMediaPlayer::Play() { recording().events.append(QStringLiteral("play")); }
void RecordingMediaPlayer::Stop() { recording().events.append(QStringLiteral("stop")); }

void RecordingMediaPlayer::SetRate(double rate)
{
    m_rate = rate;
    recording().events.append(QStringLiteral("rate ") + NumberText(rate));
}

// ---- the control -----------------------------------------------------------

MediaPlayerControl::MediaPlayerControl(QWidget* parent) : QWidget(parent), m_player(MediaPlayers::Create())
{
    // The player's screen: dark, as a player shows before a clip plays.
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
}

MediaPlayerControl::~MediaPlayerControl() = default;

} // namespace zib
