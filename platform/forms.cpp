#include "platform/forms.h"

#include "platform/screen.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QWheelEvent>
#include <QTimer>
#include <QWindow>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <cmath>
#include <deque>
#include <memory>

namespace zib {

namespace {
struct Registry {
    std::map<std::type_index, Form*> instances;
    QList<Form*> loaded;
    QPointer<QMdiArea> area;
    std::map<QString, std::function<void()>> openers;
    std::function<void()> end;
    bool endWhenNoneLoaded = false;
    bool endCheckPending = false;
};
Registry& reg()
{
    static Registry r;
    return r;
}
} // namespace

Form::Form(const QString& name, bool frameChild) : m_name(name), m_frameChild(frameChild)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_client = new QWidget(this);
    m_client->setObjectName(name + QStringLiteral("_client"));
    setCentralWidget(m_client);
}

Form::~Form()
{
    // A window destroyed with its parent (a child of the frame) must not stay
    // in the registry.
    Forms::forget(this);
}

void Form::SetClient(QWidget* client)
{
    m_client = client;
    setCentralWidget(client);
}

void Form::applyGeometry()
{
    if (m_maximized)
        return;
    const int w = std::max(1, static_cast<int>(std::lround(TwipsToPixels(m_width))));
    const int h = std::max(1, static_cast<int>(std::lround(TwipsToPixels(m_height))));
    const int x = static_cast<int>(std::lround(TwipsToPixels(m_left)));
    const int y = static_cast<int>(std::lround(TwipsToPixels(m_top)));
    if (m_sub) {
        m_sub->resize(w, h);
        m_sub->move(x, y);
        return;
    }
    // A window's width and height include its frame (title bar and borders)
    // and it is placed by its frame's corner; Qt sizes the part inside.
    m_frame = Screen::FrameMargins(this);
    resize(QSize(w, h).shrunkBy(m_frame).expandedTo(QSize(1, 1)));
    move(x, y);
}

bool Form::event(QEvent* e)
{
    // A window manager frames a window only once it shows: a window sized
    // before that is sized again when its frame turns out other than the one
    // it was sized with. A window the user maximised is the manager's.
    if (e->type() == QEvent::Move && isWindow() && !m_sub && !m_maximized && windowState() == Qt::WindowNoState
        && Screen::FrameMargins(this) != m_frame)
        applyGeometry();
    return QMainWindow::event(e);
}

namespace {
QSize frameAreaSize()
{
    QMdiArea* area = Forms::FrameArea();
    return area ? area->viewport()->size() : QSize();
}
} // namespace

double Form::Width() const
{
    if (m_maximized && m_frameChild && !frameAreaSize().isEmpty())
        return PixelsToTwips(frameAreaSize().width());
    return m_width;
}

double Form::Height() const
{
    if (m_maximized && m_frameChild && !frameAreaSize().isEmpty())
        return PixelsToTwips(frameAreaSize().height());
    return m_height;
}

void Form::SetLeft(double t) { m_left = t; applyGeometry(); }
void Form::SetTop(double t) { m_top = t; applyGeometry(); }
void Form::SetWidth(double t) { m_width = t; applyGeometry(); }
void Form::SetHeight(double t) { m_height = t; applyGeometry(); }

void Form::CentreOnScreen()
{
    m_left = (Screen::WidthTwips() - m_width) / 2;
    m_top = (Screen::HeightTwips() - m_height) / 2;
    applyGeometry();
}

void Form::SetMaximized()
{
    if (m_sub) {
        m_sub->showMaximized();
    } else if (!m_frameChild) {
        // Without a window manager a maximised window keeps its old size, so
        // give it the available screen first.
        resize(Screen::AvailablePixels().shrunkBy(Screen::FrameMargins(this)));
        move(0, 0);
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    m_maximized = true;
}

void Form::SetBorderless()
{
    // Child windows of the frame are always placed without a border.
    m_borderless = true;
    if (m_frameChild || m_sub || (windowFlags() & Qt::FramelessWindowHint))
        return;
    // A window without a frame has its whole size inside.
    const bool shown = isVisible();
    setWindowFlag(Qt::FramelessWindowHint, true);
    applyGeometry();
    if (shown)
        show();
}

void Form::ShowForm()
{
    // A window that unloaded itself while loading (it refused to open)
    // does not show.
    if (m_unloading)
        return;
    if (m_frameChild) {
        QMdiArea* area = Forms::FrameArea();
        if (area && !m_sub) {
            m_sub = area->addSubWindow(this, Qt::FramelessWindowHint);
            m_sub->setAttribute(Qt::WA_DeleteOnClose, false);
            m_sub->setWindowTitle(windowTitle());
            // Its normal size is the whole area too, so that it still fills
            // the frame when the area restores it (as it does when another
            // maximised child goes).
            if (m_maximized)
                m_sub->setGeometry(area->viewport()->rect());
        }
        if (m_sub) {
            if (m_maximized)
                m_sub->showMaximized();
            else
                m_sub->show();
            area->setActiveSubWindow(m_sub);
            // The frame's focus too, once what runs now is over (a click on
            // the start screen): a frame that becomes active again puts its
            // focus back and brings forward the child that holds it.
            QTimer::singleShot(0, m_sub, [sub = m_sub] {
                QWidget* focus = sub->window()->focusWidget();
                if (sub->isVisible() && focus != sub && !sub->isAncestorOf(focus))
                    sub->setFocus();
            });
            return;
        }
    }
    if (isVisible()) {
        BringForward();
        return;
    }
    if (m_maximized && !m_frameChild)
        SetMaximized();
    show();
    raise();
    activateWindow();
}

void Form::BringForward()
{
    if (m_sub) {
        if (auto* area = Forms::FrameArea())
            area->setActiveSubWindow(m_sub);
        return;
    }
    raise();
    activateWindow();
}

void Form::closeEvent(QCloseEvent* e)
{
    // Closing a window by its title bar unloads it.
    if (!m_unloading) {
        e->ignore();
        Forms::Unload(this);
        return;
    }
    QMainWindow::closeEvent(e);
}

Form* Forms::find(std::type_index key)
{
    auto it = reg().instances.find(key);
    return it == reg().instances.end() ? nullptr : it->second;
}

void Forms::load(std::type_index key, Form* form)
{
    reg().instances[key] = form;
    reg().loaded.append(form);
    form->Form_Load();
    // A child window of the frame shows as soon as it has loaded.
    if (form->IsFrameChild() && reg().area && !form->IsUnloading())
        form->ShowForm();
}

void Forms::forget(Form* form)
{
    for (auto it = reg().instances.begin(); it != reg().instances.end(); ++it) {
        if (it->second == form) {
            reg().instances.erase(it);
            break;
        }
    }
    reg().loaded.removeAll(form);
}

void Forms::Unload(Form* form)
{
    if (!form || form->m_unloading)
        return;
    form->m_unloading = true;
    form->Form_Unload();
    forget(form);
    form->hide();
    if (form->m_sub) {
        QMdiSubWindow* sub = form->m_sub;
        if (auto* area = reg().area.data()) {
            area->removeSubWindow(sub);
            // The child windows that are left keep filling the frame.
            for (QMdiSubWindow* other : area->subWindowList()) {
                auto* f = qobject_cast<Form*>(other->widget());
                if (f && f->WantsMaximized() && !other->isMaximized())
                    other->showMaximized();
            }
        }
        sub->hide();
        sub->deleteLater();
    }
    form->deleteLater();
    if (reg().endWhenNoneLoaded)
        scheduleEndCheck();
}

// Looked at once the handler that unloaded a window has finished: a window
// that closes and opens again in one handler (a reload) leaves one showing.
void Forms::scheduleEndCheck()
{
    if (reg().endCheckPending)
        return;
    reg().endCheckPending = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            endIfNoWindowShows();
            reg().endCheckPending = false;
        },
        Qt::QueuedConnection);
}

// When no loaded window is visible, hidden windows (the media window, a
// window loaded hidden by a read of one of its controls) would keep the
// program running with nothing on screen: they are unloaded, last loaded
// first, and the program ends.
void Forms::endIfNoWindowShows()
{
    if (!reg().endWhenNoneLoaded)
        return;
    for (Form* f : reg().loaded) {
        if (f->isVisible())
            return;
    }
    // A modal box still open (with no window behind it) ends first.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        QObject::connect(modal, &QObject::destroyed, QCoreApplication::instance(), [] { scheduleEndCheck(); });
        return;
    }
    const auto loaded = reg().loaded;
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it)
        Unload(*it);
    EndProgram();
}

QList<Form*> Forms::Loaded() { return reg().loaded; }

void Forms::SetFrameArea(QMdiArea* area) { reg().area = area; }
QMdiArea* Forms::FrameArea() { return reg().area.data(); }

void Forms::Register(const QString& name, std::function<void()> show) { reg().openers[name] = std::move(show); }

bool Forms::ShowByName(const QString& name)
{
    auto it = reg().openers.find(name);
    if (it == reg().openers.end())
        return false;
    it->second();
    return true;
}

void Forms::EndProgram()
{
    if (reg().end) {
        reg().end();
        return;
    }
    QCoreApplication::exit(0);
}

void Forms::SetEndProgram(std::function<void()> end) { reg().end = std::move(end); }

void Forms::SetEndWhenAllUnloaded(bool on) { reg().endWhenNoneLoaded = on; }

namespace {
bool isInput(QEvent::Type t)
{
    switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
        return true;
    default:
        return false;
    }
}

bool isPointer(QEvent::Type t)
{
    return isInput(t) && t != QEvent::KeyPress && t != QEvent::KeyRelease && t != QEvent::Shortcut;
}

// The widget an event goes to: a top-level window's widget, or the widget itself.
QWidget* widgetOf(QObject* target)
{
    if (target->isWidgetType())
        return static_cast<QWidget*>(target);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (static_cast<QObject*>(w->windowHandle()) == target)
            return w;
    return nullptr;
}

// How a kept event is made again when it is replayed. A copy of a mouse
// event shares its point with the pointer's live state, which the next
// mouse event moves: a click kept as a copy would be replayed where the
// next click was made (its release outside the tile it was made on).
// Mouse events are kept as the values they had when they came and made
// anew from them; the others are copies.
using EventMaker = std::function<std::unique_ptr<QEvent>()>;

EventMaker keepable(const QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        const auto* m = static_cast<const QMouseEvent*>(e);
        return [type = m->type(), pos = m->position(), scene = m->scenePosition(), global = m->globalPosition(),
                button = m->button(), buttons = m->buttons(), modifiers = m->modifiers(),
                device = QPointer<const QPointingDevice>(m->pointingDevice()), time = m->timestamp()] {
            auto made = std::make_unique<QMouseEvent>(type, pos, scene, global, button, buttons, modifiers,
                                                      device ? device.get() : QPointingDevice::primaryPointingDevice());
            made->setTimestamp(time);
            return made;
        };
    }
    default:
        return [copy = std::shared_ptr<QEvent>(e->clone())] { return std::unique_ptr<QEvent>(copy->clone()); };
    }
}

// A turn of the wheel goes to the widget under the pointer (in the menu
// that is open, if one is) and, while a widget leaves it, on to its
// parents. Qt hands it on only for a turn that came from the window system
// just now, so a replayed turn is handed on here: over a number list it
// reaches the list, not only the text box inside it.
void turnWheel(QWidget* top, const QWheelEvent& turn)
{
    QWidget* root = top;
    QPointF pos = turn.position();
    if (QWidget* popup = QApplication::activePopupWidget(); popup && popup != top) {
        root = popup;
        pos = popup->mapFromGlobal(turn.globalPosition());
    }
    QPointer<QWidget> w = root->childAt(pos.toPoint());
    if (!w)
        w = root;
    pos = w->mapFrom(root, pos);
    while (w) {
        QWheelEvent e(pos, turn.globalPosition(), turn.pixelDelta(), turn.angleDelta(), turn.buttons(),
                      turn.modifiers(), turn.phase(), turn.inverted(), turn.source(), turn.pointingDevice());
        e.setTimestamp(turn.timestamp());
        QCoreApplication::sendEvent(w, &e);
        if (!w || e.isAccepted() || w->isWindow() || w->testAttribute(Qt::WA_NoMousePropagation))
            return;
        pos += w->pos();
        w = w->parentWidget();
    }
}

class InputKeeper : public QObject {
public:
    explicit InputKeeper(QObject* parent) : QObject(parent) { parent->installEventFilter(this); }

    struct Kept {
        QPointer<QObject> target;
        QEvent::Type type;
        EventMaker make;
        QPointer<QWidget> popup; // the menu open when it came
    };
    int holds = 0;
    std::deque<Kept> kept;

    bool eventFilter(QObject* target, QEvent* e) override
    {
        if (!isInput(e->type()) || e == m_replaying)
            return false;
        // Input reaches a window first and its widgets from there; a
        // shortcut goes to the widget that owns it.
        if (e->type() != QEvent::Shortcut && !target->isWindowType())
            return false;
        if (holds == 0 && kept.empty())
            return false;
        // A box opened by a busy handler takes its own input (the windows
        // it blocks get none).
        if (QApplication::activeModalWidget())
            return false;
        kept.push_back({target, e->type(), keepable(e), QApplication::activePopupWidget()});
        schedule();
        return true;
    }

    void schedule()
    {
        if (m_scheduled || holds > 0 || kept.empty())
            return;
        m_scheduled = true;
        QMetaObject::invokeMethod(this, [this] { replayNext(); }, Qt::QueuedConnection);
    }

private:
    static bool makesSense(const Kept& k)
    {
        if (!k.target)
            return false;
        QWidget* w = widgetOf(k.target);
        if (!w || !w->isVisible())
            return false;
        QWidget* top = w->window();
        if (auto* form = qobject_cast<Form*>(top); form && form->IsUnloading())
            return false;
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != top)
            return false;
        // A click never picks from a menu that opened after it was made.
        if (isPointer(k.type) && QApplication::activePopupWidget()
            && QApplication::activePopupWidget() != k.popup)
            return false;
        return true;
    }

    // One event at a time, so that the event loop runs between them as it
    // would have between the user's own actions.
    void replayNext()
    {
        m_scheduled = false;
        if (holds > 0)
            return; // the end of the hold goes on with it
        while (!kept.empty()) {
            Kept k = std::move(kept.front());
            kept.pop_front();
            if (!makesSense(k))
                continue;
            const std::unique_ptr<QEvent> event = k.make();
            QEvent* const outer = m_replaying;
            m_replaying = event.get();
            if (k.type == QEvent::Wheel)
                turnWheel(widgetOf(k.target), static_cast<const QWheelEvent&>(*event));
            else
                QCoreApplication::sendEvent(k.target, event.get());
            m_replaying = outer;
            break;
        }
        schedule();
    }

    QEvent* m_replaying = nullptr;
    bool m_scheduled = false;
};

InputKeeper& keeper()
{
    static QPointer<InputKeeper> k;
    if (!k)
        k = new InputKeeper(QCoreApplication::instance());
    return *k;
}
} // namespace

HeldInput::Hold::Hold() { ++keeper().holds; }

HeldInput::Hold::~Hold()
{
    InputKeeper& k = keeper();
    if (k.holds == 1)
        TakePending();
    --k.holds;
    k.schedule();
}

void HeldInput::TakePending()
{
    // Only inside a hold: outside one, input would be handled here and now.
    if (keeper().holds == 0)
        return;
    // Timers wait for the handler. Everything else that is pending is
    // handled now: closes reach their windows, exposed windows repaint, and
    // input is only kept. Input is taken in with the rest rather than left
    // with the window system: input set aside there is only looked at again
    // when the window system next sends something, so it could reach the
    // board after the drawing, past this keeper.
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::X11ExcludeTimers);
}

int HeldInput::Waiting() { return static_cast<int>(keeper().kept.size()); }

void Forms::Reset()
{
    keeper().kept.clear();
    reg().endWhenNoneLoaded = false;
    const auto loaded = reg().loaded;
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it)
        Unload(*it);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    reg().area = nullptr;
}

} // namespace zib
