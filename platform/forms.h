#pragma once
// Windows and their default instances. Each window is one class; touching a
// window's default instance loads it (hidden) when it is not loaded, as the
// old toolkit did. The registry knows the loaded windows in load order, so
// that they can all be unloaded last-loaded-first before the program ends.

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <typeindex>

class QMdiArea;
class QMdiSubWindow;

namespace zib {

enum class ScaleMode { Twips = 1, Pixels = 3 };

class Form : public QMainWindow {
    Q_OBJECT
public:
    // A child window lives inside the frame (MDIzib); the others are top-level.
    explicit Form(const QString& name, bool frameChild = false);
    ~Form() override;

    const QString& Name() const { return m_name; }
    bool IsFrameChild() const { return m_frameChild; }
    bool IsUnloading() const { return m_unloading; }

    // The client area on which the controls stand.
    QWidget* Client() const { return m_client; }

    // Window geometry in twips, as set (the window is placed at the nearest pixels).
    double Left() const { return m_left; }
    double Top() const { return m_top; }
    // A maximised child of the frame reads back the size it has: the frame's area.
    double Width() const;
    double Height() const;
    void SetLeft(double twips);
    void SetTop(double twips);
    void SetWidth(double twips);
    void SetHeight(double twips);
    // left = (screen width - width) / 2, top = (screen height - height) / 2.
    void CentreOnScreen();

    ScaleMode Scale() const { return m_scale; }
    void SetScale(ScaleMode mode) { m_scale = mode; }
    void SetScaleValue(int value) { m_scale = value == 3 ? ScaleMode::Pixels : ScaleMode::Twips; }

    // Window state maximised (with the geometry of the available screen
    // first, so that it fills the screen also without a window manager).
    void SetMaximized();
    void SetBorderless();
    bool WantsMaximized() const { return m_maximized; }

    // Shows the window (loading it first is the registry's job).
    void ShowForm();
    // Brings a shown window to the front.
    void BringForward();

    // Handlers every window may have.
    virtual void Form_Load() {}
    virtual void Form_Unload() {}
    virtual void Form_Click() {}

protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    void SetClient(QWidget* client);

private:
    friend class Forms;
    void applyGeometry();
    QString m_name;
    bool m_frameChild;
    bool m_unloading = false;
    bool m_maximized = false;
    bool m_borderless = false;
    QWidget* m_client = nullptr;
    QPointer<QMdiSubWindow> m_sub;
    double m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    QMargins m_frame; // the frame the window was last sized with
    ScaleMode m_scale = ScaleMode::Twips;
};

class Forms {
public:
    // The default instance of window class T: loaded (hidden) on first touch.
    template <typename T>
    static T& Get()
    {
        const std::type_index key(typeid(T));
        if (Form* f = find(key))
            return static_cast<T&>(*f);
        auto* f = new T();
        load(key, f);
        return *f;
    }

    template <typename T>
    static bool IsLoaded() { return find(std::type_index(typeid(T))) != nullptr; }

    template <typename T>
    static T* IfLoaded() { return static_cast<T*>(find(std::type_index(typeid(T)))); }

    // Shows the default instance of T (loading it first when needed) or
    // brings it forward when it is shown already.
    template <typename T>
    static T& Show()
    {
        T& f = Get<T>();
        f.ShowForm();
        return f;
    }

    // Unloads a window: its Form_Unload runs, it leaves the loaded list and
    // is destroyed later; the next touch of its class loads a new one.
    static void Unload(Form* form);

    // The loaded windows, first loaded first.
    static QList<Form*> Loaded();

    // The frame's child area; child windows placed in it show at once.
    static void SetFrameArea(QMdiArea* area);
    static QMdiArea* FrameArea();

    // Windows opened by name (a lesson banner opens a board whose code may
    // not be built yet): the opener returns false when there is no such window.
    static void Register(const QString& name, std::function<void()> show);
    static bool ShowByName(const QString& name);

    // Ends the program at once (no window is unloaded). Tests replace it.
    static void EndProgram();
    static void SetEndProgram(std::function<void()> end);
    // The program ends when its last visible window closes: the windows
    // still loaded, hidden ones too, are unloaded first (the program turns
    // this on; tests load and unload windows freely).
    static void SetEndWhenAllUnloaded(bool on);

    // Unloads everything and forgets registrations (tests).
    static void Reset();

private:
    friend class Form;
    static void forget(Form* form);
    static void scheduleEndCheck();
    static void endIfNoWindowShows();
    static Form* find(std::type_index key);
    static void load(std::type_index key, Form* form);
};

// Input that comes while a window is busy (a letter being drawn) waits, as
// it always has; HeldInput decides what becomes of it afterwards. While a
// Hold exists, input that reaches the program is kept back in order; when
// the last Hold ends, what is pending is taken in too and the kept input is
// replayed one event at a time, each only when it still makes sense: never
// to a window that is closing or hidden, never to a window a modal box
// blocks, and a mouse event never to a menu that was not open when it was
// made. Input that comes while the replay is still going waits behind it.
// A close asked for by the window system is not held: it reaches its
// window whenever pending input is taken in.
class HeldInput {
public:
    class Hold {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };
    // Takes in what is pending now (inside a Hold): input is kept back,
    // closes reach their windows.
    static void TakePending();
    // Events kept back and not yet replayed (tests).
    static int Waiting();
};

} // namespace zib
