#pragma once
// Another copy of the program, in a process of its own, on this test
// program's drive root: it opens the biodata screen and saves and removes as
// a user of that copy would (tests/biodata/copy/biodata_copy.cpp).

#include "tests/common/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

namespace biofix {

class OtherCopy {
public:
    // asUser: run as that user when this program runs as root (0: as this
    // program does).
    explicit OtherCopy(int asUser = 0)
    {
        QStringList args{zibtest::DriveRoot()};
        if (asUser != 0)
            args << QStringLiteral("--as-user") << QString::number(asUser);
        m_process.setProgram(QStringLiteral(ZIBORA_BIODATA_COPY));
        m_process.setArguments(args);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start();
        if (!m_process.waitForStarted(10000))
            ADD_FAILURE() << "the other copy did not start";
    }
    ~OtherCopy()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished(10000);
    }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;

    // Does one command; returns the message boxes it showed. "show" answers
    // with Shown().
    QStringList Do(const QString& command)
    {
        m_shown.clear();
        QStringList boxes;
        m_process.write((command + u'\n').toUtf8());
        for (;;) {
            while (!m_process.canReadLine()) {
                if (!m_process.waitForReadyRead(30000)) {
                    ADD_FAILURE() << "the other copy did not answer " << command.toStdString() << ": "
                                  << m_process.readAllStandardError().toStdString();
                    return boxes;
                }
            }
            const QString line = QString::fromUtf8(m_process.readLine()).chopped(1);
            if (line == QStringLiteral("done"))
                return boxes;
            if (line.startsWith(QStringLiteral("box ")))
                boxes << line.mid(4).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
            else
                m_shown << line;
        }
    }
    // What "show" said: "name <name>", "rows <n>", "columns <T0|...|T8>".
    const QStringList& Shown() const { return m_shown; }

    // Ends the copy as a crash does: nothing it holds is let go by it.
    void Crash()
    {
        m_process.kill();
        m_process.waitForFinished(10000);
    }

    qint64 Pid() const { return m_process.processId(); }

private:
    QProcess m_process;
    QStringList m_shown;
};

} // namespace biofix
