#pragma once
// Inside the platform: the record kept for every window and the state of the
// connection. Only the platform's own files include this.

#include <QAbstractNativeEventFilter>
#include <QAccessibleInterface>
#include <QEventLoop>
#include <QHash>
#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "gui/platform/platform.h"
#include "gui/platform/presentation.h"
#include "store/profile.h"

class QKeyEvent;
class QSvgRenderer;

namespace rirezi::platform {

struct HelpState; // help.cpp

// A window's place and size as the program gave them, divided by the zoom
// of its top-level window: where zooming puts it. Window coordinates, from
// the lower left of the parent; a top-level window keeps only its size,
// without the menu bar.
struct UnzoomedPlace {
    double x = 0, y = 0, cx = 0, cy = 0;
};

struct WindowRecord {
    Hwnd hwnd = 0;
    std::string className;
    WidgetKind kind = WidgetKind::Plain;
    Style classStyle = 0;
    QPointer<QWidget> widget;
    Hwnd parent = 0;
    Hwnd owner = 0;
    std::uint16_t id = 0;
    Style style = 0;
    std::string text; // as the program gave it: titles, button and static texts
    PresParams presParams;
    FontFit fontFit; // the size fitFont gave the font, over the presentation parameter's
    WindowProc procedure;
    std::vector<std::uint8_t> words;
    std::shared_ptr<void> userData;
    std::vector<Hwnd> children;
    UnzoomedPlace unzoomed;

    // Frames and dialogs.
    Hwnd client = 0;
    Hwnd menu = 0;
    int contentTop = 0;   // pixels the menu bar takes at the top
    int layoutHeight = 0; // the height the children were last placed for
    AccelHandle accel = 0;
    ImageHandle icon = 0;
    double zoom = 1.0;          // the scale of everything on the window (zoom.cpp)
    bool zooming = false;       // its controls are being placed for a new zoom
    QPointer<QWidget> zoomGrip; // the grip at the lower right that zooms it; null: none

    // Modal state.
    bool dismissed = false;
    std::uint16_t result = 0;
    QEventLoop* loop = nullptr;
    int blockers = 0; // owned windows now running modally: no input while > 0

    // Top-level windows where the window system keeps their places to
    // itself: x and y as the program last gave them, reported as the
    // window's position whatever Qt says (see Platform::State::placesUnknown).
    std::optional<QPoint> givenPlace;

    // What the last notifications told, so that only changes are reported.
    WindowPos notifiedPos;
    bool notifiedVisible = false;

    // Controls.
    int textLimit = 32;
    int check = 0; // check state that buttons without the automatic styles keep
    ImageHandle image = 0;
    Hwnd menuOwner = 0; // menus: the window their commands go to
    std::shared_ptr<HelpState> help;
    bool destroying = false;
};

struct ImageEntry {
    std::shared_ptr<QSvgRenderer> renderer;
    bool pointer = false;
};

// The key being dispatched as WM_CHAR, so that a standard procedure at the
// end of the chain can hand it to its Qt widget.
struct KeyContext {
    QKeyEvent* event = nullptr;
    Hwnd target = 0;
};

// Turns the Qt events of every window into messages (events.cpp).
class EventBridge : public QObject {
  public:
    explicit EventBridge(Platform::State& s) : s(s) {}
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Platform::State& s;
};

struct Platform::State {
    Platform& platform;
    explicit State(Platform& p) : platform(p) {}

    std::map<Hwnd, std::unique_ptr<WindowRecord>> windows;
    Hwnd nextHandle = HWND_OBJECT + 1;
    QHash<const QObject*, Hwnd> byWidget;
    std::map<std::string, ClassInfo> classes;
    std::vector<ResourceModule> modules;
    std::vector<ImageEntry> images;                // handle n is images[n - 1]
    std::map<std::string, ImageHandle> imageCache; // by file, so each image loads once
    PaletteCache palettes;
    std::vector<AccelTemplate> accels;
    struct Posted {
        Hwnd hwnd;
        Msg msg;
        MsgParam mp1;
        MsgParam mp2;
    };
    std::deque<Posted> posted;
    MessageHook hook;
    bool quitting = false;
    MessageBoxPresenter presenter;
    PopupMenuPresenter popupPresenter;
    std::optional<QPoint> contextMenuAt; // global, while WM_CONTEXTMENU is sent
    std::uint32_t lastError = ERR_NONE;
    std::unique_ptr<EventBridge> bridge;
    std::unique_ptr<QAbstractNativeEventFilter> nativeWatcher; // native_events.cpp
    double dialogUnit = 2.0;
    // The window system neither tells a client where its top-level windows
    // are nor lets it put them anywhere (Wayland: the compositor places
    // them). Qt then reports such a window at 0,0 once it is mapped; that
    // is no move, and the program's own places are kept instead.
    bool placesUnknown = false;
    std::string programDirectory;
    store::ProfileStore profiles;
    KeyContext key;

    WindowRecord* find(Hwnd hwnd) const {
        auto it = windows.find(hwnd);
        return it == windows.end() ? nullptr : it->second.get();
    }
    WindowRecord* find(const QObject* object) const {
        auto it = byWidget.find(object);
        return it == byWidget.end() ? nullptr : find(it.value());
    }
    // Records lastError when the window does not exist.
    WindowRecord* require(Hwnd hwnd) {
        auto* r = find(hwnd);
        if (!r) lastError = ERR_INVALID_HWND;
        return r;
    }
    QWidget* container(const WindowRecord& r) const; // where children of r are placed
    const ResourceModule* resources(ModuleHandle handle) const {
        return handle < modules.size() ? &modules[handle] : nullptr;
    }
};

// Implemented in the platform's files, used across them.
void dispatchPosted(Platform::State& s);
void quitLoops(Platform::State& s);
void notifyGeometry(Platform::State& s, WindowRecord& r);
void notifyVisibility(Platform::State& s, WindowRecord& r, bool visible);
WindowPos windowPosOf(const Platform::State& s, const WindowRecord& r);
MsgResult helpProc(Platform::State& s, Hwnd hwnd, Msg msg, MsgParam mp1, MsgParam mp2);
void registerStandardClasses(Platform::State& s);
MsgResult standardControlProc(Platform::State& s, Hwnd hwnd, Msg msg, MsgParam mp1, MsgParam mp2);
MsgResult frameProc(Platform::State& s, Hwnd hwnd, Msg msg, MsgParam mp1, MsgParam mp2);
QWidget* buildWidget(Platform::State& s, WindowRecord& r, QWidget* parentWidget);
// Whether a top-level window has an owner among the program's windows
// (other than itself): it is then shown as a dialog over that owner.
bool hasOwnerWindow(const Platform::State& s, const WindowRecord& r);
// The window kind of a top-level dialog or frame after its owner changed.
void refreshOwnerFlags(Platform::State& s, WindowRecord& r);
// Places a window as the program asks (in pixels at the present zoom) and
// keeps the place at zoom 1 for later zooms; placeZoomed places without
// keeping it.
void placeWidget(Platform::State& s, WindowRecord& r, int x, int y, int cx, int cy);
void placeZoomed(Platform::State& s, WindowRecord& r, int x, int y, int cx, int cy);
// The zoom of the window's top-level window (zoom.cpp); 1 for none.
double zoomOf(const Platform::State& s, const WindowRecord& r);
// Puts the zoom grip of a top-level window in its lower right corner.
void placeZoomGrip(const Platform::State& s, WindowRecord& r);
QRect parentArea(const Platform::State& s, const WindowRecord& r);
void applyCreateParams(Platform::State& s, WindowRecord& r, const CreateParams& params);
void refreshText(Platform::State& s, WindowRecord& r);
void refreshImage(Platform::State& s, WindowRecord& r);
// The text a static's QLabel holds for screen readers (accessibility.cpp).
QString labelText(const WindowRecord& r);
// Qt's accessibility for the platform's own windows and its radio buttons;
// installed while a Platform exists (accessibility.cpp).
QAccessibleInterface* platformAccessible(const QString& className, QObject* object);
// Gives the controls made from a template the names it names and ties its
// labels to the controls they label; made[i] is the window of controls[i].
void describeControls(Platform::State& s, const std::vector<ControlTemplate>& controls,
                      const std::vector<Hwnd>& made, Hwnd holder);
QPixmap renderImage(const Platform::State& s, ImageHandle image, QSize size, qreal ratio);
bool isNativeKey(const WindowRecord& r, const QKeyEvent& event);
void connectControlSignals(Platform::State& s, WindowRecord& r);
// Installs the watcher for windows destroyed from outside (null where the
// window system has no such event); the caller keeps it.
std::unique_ptr<QAbstractNativeEventFilter> watchNativeDestruction(Platform::State& s);

} // namespace rirezi::platform
