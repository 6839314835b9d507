// Another copy of the program, for the biodata tests: a process of its own
// that runs the biodata screen on the offscreen platform, on the drive root
// it is given, and does what each line of its input says. After each line it
// writes the message boxes shown meanwhile ("box <text>", line breaks as
// "\n") and then "done".
//
//   zibora-biodata-copy DRIVE_ROOT [--as-user UID]
//
// --as-user: run as that user (and group) when started as root, so that a
// folder's permissions hold for it as they hold for a teacher.
//
// Commands: open; new; row N (picks row N); entry T0|T1|...|T8 (types the
// nine columns); name TEXT; save; remove; back; show (writes "name <name>",
// "rows <count>" and "columns <T0|...|T8>", or "closed").

#include "app/registry.h"
#include "biodata/biodata_screen.h"
#include "platform/drives.h"
#include "platform/forms.h"
#include "platform/mediaplayer.h"
#include "platform/messagebox.h"
#include "platform/screen.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <grp.h>
#include <iostream>
#include <string>
#include <unistd.h>

using namespace zib;

namespace {

void say(const QString& line)
{
    std::cout << line.toStdString() << std::endl;
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

fzibinf1* screen() { return Forms::IsLoaded<fzibinf1>() ? &Forms::Get<fzibinf1>() : nullptr; }

void run(const QString& command)
{
    const QString verb = command.section(u' ', 0, 0);
    const QString rest = command.section(u' ', 1);
    if (verb == QStringLiteral("open")) {
        Forms::Show<fzibinf1>();
        return;
    }
    fzibinf1* f = screen();
    if (!f) {
        say(QStringLiteral("closed"));
        return;
    }
    if (verb == QStringLiteral("new")) {
        f->lbl_Click(12);
    } else if (verb == QStringLiteral("row")) {
        f->cmb[0]->setCurrentIndex(rest.toInt() - 1);
        f->cmb_Click(0);
    } else if (verb == QStringLiteral("entry")) {
        const QStringList texts = rest.split(u'|');
        for (int k = 0; k < 9 && k < texts.size(); ++k)
            f->cmb[k]->setEditText(texts[k]);
    } else if (verb == QStringLiteral("name")) {
        f->txt[0]->setText(rest);
    } else if (verb == QStringLiteral("save")) {
        f->lbl_Click(13);
    } else if (verb == QStringLiteral("remove")) {
        f->lbl_Click(14);
    } else if (verb == QStringLiteral("back")) {
        f->mnufile_Click(1);
    } else if (verb == QStringLiteral("show")) {
        QStringList columns;
        for (const QComboBox* c : f->cmb)
            columns << c->currentText();
        say(QStringLiteral("name ") + f->txt[0]->text());
        say(QStringLiteral("rows ") + QString::number(f->cmb[0]->count()));
        say(QStringLiteral("columns ") + columns.join(u'|'));
    } else {
        say(QStringLiteral("unknown ") + verb);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DRIVE_ROOT [--as-user UID]\n", argv[0]);
        return 2;
    }
    if (argc >= 4 && std::string(argv[2]) == "--as-user" && geteuid() == 0) {
        const auto id = static_cast<uid_t>(std::strtoul(argv[3], nullptr, 10));
        if (setgroups(0, nullptr) != 0 || setgid(id) != 0 || setuid(id) != 0) {
            std::perror("cannot run as the given user");
            return 3;
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitAssets();
    MessageBoxes::UseDialogs(false);
    Screen::SetSizePixels(QSize(1024, 768));
    MediaPlayers::UseRecorder(true);
    Forms::SetEndProgram([] {});
    Drives::SetRoot(QString::fromLocal8Bit(argv[1]));
    Drives::ChDrive(QStringLiteral("C:"));
    Drives::ChDir(QStringLiteral("C:\\"));

    std::string line;
    while (std::getline(std::cin, line)) {
        MessageBoxes::ClearShown();
        run(QString::fromStdString(line));
        settle();
        for (const QString& text : MessageBoxes::ShownTexts())
            say(QStringLiteral("box ") + QString(text).replace(u'\n', QStringLiteral("\\n")));
        say(QStringLiteral("done"));
    }
    Forms::Reset();
    settle();
    return 0;
}
