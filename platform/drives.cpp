#include "platform/drives.h"

#include <QDir>
#include <algorithm>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace zib {

namespace {
struct DriveState {
    QString root;
    QString drive = QStringLiteral("C:");
    QString folder = QStringLiteral("C:\\");
};
DriveState& state()
{
    static DriveState s;
    return s;
}

bool isDriveLetter(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
} // namespace

QString Drives::DefaultRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/zibora/drives");
}

QString Drives::Root()
{
    if (state().root.isEmpty())
        state().root = DefaultRoot();
    return state().root;
}

void Drives::SetRoot(const QString& folder) { state().root = folder; }

bool Drives::IsReady(QChar letter)
{
    if (!isDriveLetter(letter))
        return false;
    return QFileInfo(Root() + u'/' + letter.toUpper()).isDir();
}

QString Drives::ToNative(const QString& path)
{
    if (path.isEmpty())
        return {};
    QString p = path;
    // A native absolute path is the user's own file: keep it.
    if (p.startsWith(u'/'))
        return p;

    QChar letter;
    QString rest;
    if (p.size() >= 2 && isDriveLetter(p[0]) && p[1] == u':') {
        letter = p[0].toUpper();
        rest = p.mid(2);
        if (!rest.startsWith(u'\\') && !rest.startsWith(u'/')) {
            // "C:file" is relative to the current folder when it is on that drive.
            const QString cur = CurrentFolder();
            if (cur.size() >= 2 && cur[0].toUpper() == letter)
                rest = cur.mid(2) + u'\\' + rest;
            else
                rest = u'\\' + rest;
        }
    } else if (p.startsWith(u'\\')) {
        letter = CurrentDrive().isEmpty() ? QChar(u'C') : CurrentDrive()[0].toUpper();
        rest = p;
    } else {
        const QString cur = CurrentFolder();
        letter = cur.isEmpty() ? QChar(u'C') : cur[0].toUpper();
        rest = cur.mid(2) + u'\\' + p;
    }
    // A colon names a drive and nothing else.
    if (rest.contains(u':') || !IsReady(letter))
        return {};

    // Resolve the parts without ever leaving the drive's folder.
    QStringList parts;
    for (const QString& part : rest.split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts)) {
        if (part == u'.')
            continue;
        if (part == QStringLiteral("..")) {
            if (parts.isEmpty())
                return {};
            parts.removeLast();
            continue;
        }
        parts.append(part);
    }
    // Names on a drive are found whatever their case, as on the PCs the
    // program's files come from (a folder copied as "ENGC" still serves
    // "\zibora\aud\engc\..."); a name that is not there keeps its case.
    QString native = Root() + u'/' + letter;
    bool exists = true;
    for (const QString& part : parts) {
        QString name = part;
        if (exists && !QFileInfo::exists(native + u'/' + part)) {
            const QStringList entries = QDir(native).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            const auto match = std::find_if(entries.begin(), entries.end(),
                                            [&](const QString& e) { return e.compare(part, Qt::CaseInsensitive) == 0; });
            if (match != entries.end())
                name = *match;
            else
                exists = false;
        }
        native += u'/' + name;
    }
    return native;
}

QString Drives::CurrentDrive() { return state().drive; }
QString Drives::CurrentFolder() { return state().folder; }

void Drives::ChDrive(const QString& drive)
{
    if (drive.isEmpty() || !isDriveLetter(drive[0]))
        return;
    const QString d = drive.left(1).toUpper() + u':';
    state().drive = d;
    if (!state().folder.startsWith(d, Qt::CaseInsensitive))
        state().folder = d + u'\\';
}

void Drives::ChDir(const QString& folder)
{
    if (folder.size() >= 2 && isDriveLetter(folder[0]) && folder[1] == u':')
        state().folder = folder;
}

} // namespace zib
