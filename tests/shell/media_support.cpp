#include "tests/shell/media_support.h"

#include "platform/mediaplayer.h"
#include "shell/media_window.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace zibtest {

void MediaClean::SetUp()
{
    Clean::SetUp();
    zib::MediaPlayers::UseRecorder(true);
    zib::MediaPlayers::ClearRecorded();
    zib::f1207vid::Period = {};
}

void MediaClean::TearDown()
{
    Clean::TearDown();
    zib::MediaPlayers::UseRecorder(false);
    zib::MediaPlayers::ClearRecorded();
    zib::f1207vid::Period = {};
}

void WriteWav(const QString& programPath, int ms)
{
    const QString native = Native(programPath);
    ASSERT_FALSE(native.isEmpty()) << programPath.toStdString();
    QDir().mkpath(QFileInfo(native).absolutePath());
    const int rate = 8000;
    const int samples = rate * ms / 1000;
    QByteArray pcm;
    QDataStream s(&pcm, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    for (int i = 0; i < samples; ++i)
        s << static_cast<qint16>(6000 * std::sin(2 * 3.14159265358979 * 440 * i / rate));

    QFile f(native);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QDataStream out(&f);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << static_cast<quint32>(36 + pcm.size());
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << static_cast<quint32>(pcm.size());
    out.writeRawData(pcm.constData(), pcm.size());
}

} // namespace zibtest

// Sanitizer builds: the system's sound libraries keep a few allocations
// until the process ends (GLib's start-up buffers, the PulseAudio context
// GStreamer opens to list sound devices). They are not the program's leaks.
// The libraries have no frame pointers, so only the allocating library shows.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libglib-2.0.so\n"
           "leak:libpulse.so\n";
}
