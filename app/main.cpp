// ZIBORA: a program that shows young children how letters and numbers are
// written, stroke by stroke.

#include "platform/drives.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "app/registry.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zib::NameApplication();

    // The drive C: always exists: it holds the data folder.
    QDir().mkpath(zib::Drives::Root() + QStringLiteral("/C"));
    zib::MessageBoxes::UseDialogs(true);

    zib::StartProgram();
    return QApplication::exec();
}
