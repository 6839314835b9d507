#include "platform/messagebox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>

namespace zib {

namespace {
struct State {
    bool dialogs = false;
    double waited = 0;
    QList<ShownMessage> shown;
};
State& state()
{
    static State s;
    return s;
}
} // namespace

int MessageBoxes::Show(const QString& text, const QString& title)
{
    if (!state().dialogs || !qobject_cast<QApplication*>(QCoreApplication::instance())) {
        state().shown.append({text, title});
    } else {
        // No parent window: the window in front may unload itself (the
        // message window closes on a timer) while the box is open.
        QPointer<QMessageBox> box = new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
        box->setWindowModality(Qt::ApplicationModal);
        QElapsedTimer clock;
        clock.start();
        box->exec();
        state().waited += static_cast<double>(clock.nsecsElapsed()) / 1e9;
        delete box;
    }
    return vbOK;
}

void MessageBoxes::UseDialogs(bool on) { state().dialogs = on; }
double MessageBoxes::SecondsWaited() { return state().waited; }
const QList<ShownMessage>& MessageBoxes::Shown() { return state().shown; }

QStringList MessageBoxes::ShownTexts()
{
    QStringList texts;
    for (const auto& m : state().shown)
        texts << m.text;
    return texts;
}

void MessageBoxes::ClearShown() { state().shown.clear(); }

} // namespace zib
