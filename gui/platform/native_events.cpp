// Windows the window system takes away from outside. On X11 another client
// may destroy a top-level window of ours (xdotool windowclose, a crashed
// window manager's clean-up); Qt does not notice, and the program would run
// on without a window. The X event that says so is turned into WM_CLOSE to
// the window, as if it had been closed, so the program ends or the tool
// window goes the usual way.
//
// Wayland needs no watcher: no client can destroy another's surfaces. The
// compositor can only ask a window to close, which Qt delivers as the close
// box's close event (WM_CLOSE, as on X11); and a compositor that goes away
// takes the program with it, since Qt's Wayland platform ends the process
// when its connection breaks (tests/wayland/check_program.sh).

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <xcb/xproto.h>

#include "gui/platform/state.h"

namespace rirezi::platform {

namespace {

class DestroyWatcher : public QAbstractNativeEventFilter {
  public:
    explicit DestroyWatcher(Platform::State& s) : s(s) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY) return false;
        const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
        if (const Hwnd hwnd = windowWithId(destroyed->window))
            s.platform.post(hwnd, WM_CLOSE, 0, 0);
        return false;
    }

  private:
    // The top-level window of ours whose native window this was, or 0. Our
    // own destruction of a window removes its record first.
    Hwnd windowWithId(std::uint32_t id) const {
        for (const auto& [hwnd, r] : s.windows)
            if (r->widget && r->widget->isWindow() && r->widget->internalWinId() == id) return hwnd;
        return 0;
    }

    Platform::State& s;
};

} // namespace

std::unique_ptr<QAbstractNativeEventFilter> watchNativeDestruction(Platform::State& s) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto watcher = std::make_unique<DestroyWatcher>(s);
    QCoreApplication::instance()->installNativeEventFilter(watcher.get());
    return watcher;
}

} // namespace rirezi::platform
