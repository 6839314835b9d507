/*
 * Routes every message box through one shared State. Show first runs the before-show hooks of
 * owners still alive, then either records the text and title or runs a modal box, counting open
 * boxes and the seconds spent waiting.
 */
#include "platform/messagebox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <algorithm>
#include <vector>

namespace zib {

namespace {
struct State {
    bool dialogs = false;
    int open = 0;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> beforeShow;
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
    auto& hooks = state().beforeShow;
    // Hooks whose owner is destroyed are dropped for good. A copy is iterated so a hook that
    // registers another cannot invalidate the loop, and each owner is checked again because an
    // earlier hook may have deleted it.
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [](const auto& h) { return !h.first; }), hooks.end());
    for (const auto& h : std::vector(hooks))
        if (h.first)
            h.second();
    // Without a QApplication, such as under a plain QCoreApplication, no widget can be shown, so
    // the box is only recorded even with dialogs on.
    if (!state().dialogs || !qobject_cast<QApplication*>(QCoreApplication::instance())) {
        state().shown.append({text, title});
    } else {
        // No parent window: the window in front may unload itself (the
        // message window closes on a timer) while the box is open.
        QPointer<QMessageBox> box = new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
        box->setWindowModality(Qt::ApplicationModal);
        QElapsedTimer clock;
        clock.start();
        ++state().open;
        box->exec();
        --state().open;
        state().waited += static_cast<double>(clock.nsecsElapsed()) / 1e9;
        // The QPointer is null if the box was destroyed while open, and deleting null then does
        // nothing.
        delete box;
    }
    return vbOK;
}

void MessageBoxes::UseDialogs(bool on) { state().dialogs = on; }
bool MessageBoxes::Open() { return state().open > 0; }

void MessageBoxes::AddBeforeShow(QObject* owner, std::function<void()> run)
{
    state().beforeShow.emplace_back(owner, std::move(run));
}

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
