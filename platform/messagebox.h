#pragma once
// Message boxes go through one service: a real dialog in the program, a
// recorder in tests (so a test can see "Enter Numeric" was shown without a
// modal dialog blocking it).

#include <QString>
#include <QStringList>
#include <functional>

class QObject;

namespace zib {

// The application's title, shown by boxes whose routine gives none.
inline const QString AppTitle = QStringLiteral("ZIBORA");

constexpr int vbOK = 1;

struct ShownMessage {
    QString text;
    QString title;
};

class MessageBoxes {
public:
    // Shows a modal box with an OK button; returns the button pressed (vbOK).
    static int Show(const QString& text, const QString& title = AppTitle);

    // The program shows real dialogs; until then (and in tests) boxes are
    // only recorded.
    static void UseDialogs(bool on);

    // Seconds the program has spent waiting for OK in boxes, all together
    // (a drawing held up by a box goes on at its own pace afterwards).
    static double SecondsWaited();

    // True while a box waits for OK.
    static bool Open();

    // Runs before every box shows, for as long as owner lives: what a
    // window has drawn is put on the screen before the box stands over it.
    static void AddBeforeShow(QObject* owner, std::function<void()> run);

    static const QList<ShownMessage>& Shown();
    static QStringList ShownTexts();
    static void ClearShown();
};

// Shorthand used by the windows: MsgBox("Enter Numeric").
inline int MsgBox(const QString& text, const QString& title = AppTitle) { return MessageBoxes::Show(text, title); }

} // namespace zib
