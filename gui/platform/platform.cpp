/*
 * Keeps the table of windows by handle and moves messages between them on top of Qt. post puts a
 * message in a queue and asks the event bridge to call dispatchPosted later; that offers it to the
 * hook and then uses send, which calls the window's procedure at once. The default procedures for
 * frames and dialogs pass commands on to a client or dismiss the dialog. processModal, dismiss and
 * quitLoops work together through the loop, result and dismissed fields of the window's record.
 */
#include "gui/platform/platform.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>

#include "gui/platform/presentation.h"
#include "gui/platform/state.h"
#include "gui/platform/widgets.h"
#include "store/message_file.h"

// The artwork, help pages and other files compiled into the program; the
// library that holds them is static, so the program registers them itself.
static void registerPlatformResources() { Q_INIT_RESOURCE(rirezi); }

namespace rirezi::platform {

namespace {

// One dialog unit is an eighth of the line height of this font, for both
// directions, so a window keeps its proportions at any font resolution.
constexpr std::string_view DIALOG_FONT = "12.Helv";

struct StandardClass {
    const char* name;
    WidgetKind widget;
    int dataSize; // window words the standard control keeps for itself
};

constexpr StandardClass STANDARD_CLASSES[] = {
    {"#FRAME", WidgetKind::Frame, 0},
    {"#DIALOG", WidgetKind::Dialog, 0},
    {"#BUTTON", WidgetKind::Button, 8},
    {"#ENTRYFIELD", WidgetKind::EntryField, 12},
    {"#MLE", WidgetKind::Mle, 16},
    {"#LISTBOX", WidgetKind::ListBox, 12},
    {"#COMBOBOX", WidgetKind::ComboBox, 16},
    {"#STATIC", WidgetKind::Static, 8},
    {"#SCROLLBAR", WidgetKind::ScrollBar, 8},
    {"#MENU", WidgetKind::Menu, 0},
    {"#HELP", WidgetKind::Help, 0},
};

} // namespace

QWidget* Platform::State::container(const WindowRecord& r) const { return r.widget; }

// The procedures capture the state by reference, so they must not be called after it is gone.
void registerStandardClasses(Platform::State& s) {
    for (const auto& c : STANDARD_CLASSES) {
        WindowProc proc;
        switch (c.widget) {
        case WidgetKind::Frame:
            proc = [&s](Hwnd h, Msg m, MsgParam a, MsgParam b) { return frameProc(s, h, m, a, b); };
            break;
        case WidgetKind::Dialog:
            proc = [&s](Hwnd h, Msg m, MsgParam a, MsgParam b) {
                return s.platform.defaultDialogProc(h, m, a, b);
            };
            break;
        case WidgetKind::Help:
            proc = [&s](Hwnd h, Msg m, MsgParam a, MsgParam b) { return helpProc(s, h, m, a, b); };
            break;
        default:
            proc = [&s](Hwnd h, Msg m, MsgParam a, MsgParam b) {
                return standardControlProc(s, h, m, a, b);
            };
            break;
        }
        s.platform.registerClass(c.name, std::move(proc), CS_PUBLIC, c.dataSize, c.widget);
    }
}

// Needs a QApplication that already exists, since the style, the font metrics and the event filter
// depend on it. The bridge must be there before the first post, which uses it as the receiver of
// its queued call.
Platform::Platform() : s(std::make_unique<State>(*this)) {
    registerPlatformResources();
    QApplication::setStyle(createPlatformStyle());
    // The program ends through WM_QUIT, so closing the last window must not make Qt quit by
    // itself.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QAccessible::installFactory(platformAccessible);
    s->programDirectory = QCoreApplication::applicationDirPath().toStdString();
    // Module 0 must exist: module() falls back to it for unknown handles, and handles from
    // addModule start at 1.
    s->modules.emplace_back();
    // With a line height of 16 pixels a dialog unit is 2.0 pixels. If the font text cannot be
    // parsed, dialogUnit keeps the value it had.
    if (auto parts = parseFontText(DIALOG_FONT))
        s->dialogUnit = QFontMetricsF(fontOf(*parts)).height() / 8.0;
    for (Hwnd h : {HWND_DESKTOP, HWND_OBJECT}) {
        auto r = std::make_unique<WindowRecord>();
        r->hwnd = h;
        r->className = h == HWND_DESKTOP ? "#DESKTOP" : "#OBJECT";
        r->procedure = [this](Hwnd w, Msg m, MsgParam a, MsgParam b) {
            return defaultWindowProc(w, m, a, b);
        };
        s->windows[h] = std::move(r);
    }
    registerStandardClasses(*s);
    s->bridge = std::make_unique<EventBridge>(*s);
    qApp->installEventFilter(s->bridge.get());
    s->nativeWatcher = watchNativeDestruction(*s);
    s->placesUnknown = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

Platform::~Platform() {
    // No messages while the program's windows go: their procedures may
    // already be gone.
    s->bridge.reset();
    // Null where there is nothing to watch, as on Wayland. The filter is taken out of Qt before
    // the object behind it is destroyed.
    if (s->nativeWatcher) qApp->removeNativeEventFilter(s->nativeWatcher.get());
    s->nativeWatcher.reset();
    QAccessible::removeFactory(platformAccessible);
    for (auto& [hwnd, r] : s->windows)
        if (r->widget && r->widget->isWindow()) delete r->widget.data();
}

bool Platform::registerClass(const std::string& name, WindowProc procedure, Style classStyle,
                             int dataSize, WidgetKind widget) {
    if (name.empty() || !procedure || dataSize < 0) return false;
    s->classes[name] = ClassInfo{classStyle, dataSize, std::move(procedure), widget};
    return true;
}

std::optional<ClassInfo> Platform::classInfo(const std::string& name) const {
    auto it = s->classes.find(name);
    if (it == s->classes.end()) return std::nullopt;
    return it->second;
}

bool Platform::isWindow(Hwnd hwnd) const { return s->find(hwnd) != nullptr; }

std::uint32_t Platform::lastError() const { return s->lastError; }

MsgResult Platform::send(Hwnd hwnd, Msg msg, MsgParam mp1, MsgParam mp2) {
    auto* r = s->require(hwnd);
    if (!r || !r->procedure) return 0;
    // A copy: the procedure may replace itself or destroy its window.
    WindowProc proc = r->procedure;
    return proc(hwnd, msg, mp1, mp2);
}

// Handle 0 is let through for messages that belong to no window, such as WM_QUIT. Each post queues
// one call and each call takes one message, so messages are taken in the order they were posted.
bool Platform::post(Hwnd hwnd, Msg msg, MsgParam mp1, MsgParam mp2) {
    if (hwnd != 0 && !s->require(hwnd)) return false;
    s->posted.push_back({hwnd, msg, mp1, mp2});
    QMetaObject::invokeMethod(
        s->bridge.get(), [&st = *s] { dispatchPosted(st); }, Qt::QueuedConnection);
    return true;
}

void dispatchPosted(Platform::State& s) {
    if (s.posted.empty()) return;
    // Taken off the queue before anything is called: a procedure may run a modal loop, in which
    // dispatchPosted must go on to the next message and not repeat this one.
    auto m = s.posted.front();
    s.posted.pop_front();
    if (s.hook && s.hook(m.hwnd, m.msg, m.mp1, m.mp2)) return;
    if (m.msg == WM_QUIT) {
        quitLoops(s);
        return;
    }
    if (s.find(m.hwnd)) s.platform.send(m.hwnd, m.msg, m.mp1, m.mp2);
}

void quitLoops(Platform::State& s) {
    // With this set, a processModal called while the outer loops unwind returns 0 at once and
    // starts no new loop.
    s.quitting = true;
    for (auto& [hwnd, r] : s.windows)
        if (r->loop) r->loop->exit(0);
}

WindowProc Platform::subclass(Hwnd hwnd, WindowProc procedure) {
    auto* r = s->require(hwnd);
    if (!r) return {};
    // After the swap the parameter holds the former procedure, which the caller gets back and can
    // pass messages on to.
    std::swap(r->procedure, procedure);
    return procedure;
}

WindowProc Platform::procedure(Hwnd hwnd) const {
    auto* r = s->find(hwnd);
    return r ? r->procedure : WindowProc{};
}

void Platform::setMessageHook(MessageHook hook) { s->hook = std::move(hook); }

// Cancelling by Esc or by the close box is sent as WM_COMMAND to the window itself, not carried
// out here, so a dialog's own procedure can answer it first. If it comes back here, dismiss ends
// the dialog with the command's id as the result, in both cases DID_CANCEL.
MsgResult Platform::defaultDialogProc(Hwnd hwnd, Msg msg, MsgParam mp1, MsgParam mp2) {
    switch (msg) {
    case WM_INITDLG: return 0;
    case WM_CHAR:
        if (dialogKeys(hwnd, mp1, mp2)) return 1;
        // The release of Esc is used up too but sends nothing, so a press and its release cancel
        // once.
        if ((lowHalf(mp1) & KC_VIRTUALKEY) && highHalf(mp2) == VK_ESC) {
            if (!(lowHalf(mp1) & KC_KEYUP))
                send(hwnd, WM_COMMAND, makeParam(DID_CANCEL, 0), makeParam(CMDSRC_OTHER, 0));
            return 1;
        }
        return 0;
    case WM_COMMAND: dismiss(hwnd, lowHalf(mp1)); return 0;
    case WM_CLOSE:
        send(hwnd, WM_COMMAND, makeParam(DID_CANCEL, 0), makeParam(CMDSRC_OTHER, 0));
        return 0;
    default: return frameProc(*s, hwnd, msg, mp1, mp2);
    }
}

MsgResult Platform::defaultWindowProc(Hwnd hwnd, Msg msg, MsgParam mp1, MsgParam mp2) {
    auto* r = s->find(hwnd);
    switch (msg) {
    case WM_CLOSE: post(0, WM_QUIT, 0, 0); return 0;
    case WM_PAINT:
        if (auto* ctx = toPointer<PaintContext>(mp2); ctx && r && r->widget)
            ctx->painter->fillRect(0, 0, ctx->cx, ctx->cy,
                                   r->widget->palette().color(QPalette::Window));
        return 0;
    case WM_CHAR:
        // Keys a child window does not use go to its owner.
        if (r && r->widget && !r->widget->isWindow() && r->owner > HWND_OBJECT)
            return send(r->owner, msg, mp1, mp2);
        return 0;
    default: return 0;
    }
}

MsgResult frameProc(Platform::State& s, Hwnd hwnd, Msg msg, MsgParam mp1, MsgParam mp2) {
    auto* r = s.find(hwnd);
    if (!r) return 0;
    switch (msg) {
    case WM_COMMAND:
    case WM_CONTROL:
    case WM_HELP:
        if (r->client) return s.platform.send(r->client, msg, mp1, mp2);
        return 0;
    case WM_CLOSE:
        if (r->client) return s.platform.send(r->client, msg, mp1, mp2);
        s.platform.post(0, WM_QUIT, 0, 0);
        return 0;
    case WM_UPDATEFRAME: {
        auto* menu = s.find(r->menu);
        const int top = menu && menu->widget ? menu->widget->sizeHint().height() : 0;
        // A first menu 24 pixels high takes contentTop from 0 to 24 and a height of 300 to 324;
        // removing it gives a grow of -24 and 300 again. With the menu's height unchanged the
        // frame keeps its size, and only the layout is renewed.
        if (top != r->contentTop && r->widget) {
            // The menu bar comes on top of the area the template gave; the
            // lower left corner stays where the template put it.
            const WindowPos pos = windowPosOf(s, *r);
            const int grow = top - r->contentTop;
            r->contentTop = top;
            placeWidget(s, *r, pos.x, pos.y, pos.cx, pos.cy + grow);
        }
        relayout(s, *r);
        notifyGeometry(s, *r);
        return 1;
    }
    default: return 0;
    }
}

Hwnd Platform::parent(Hwnd hwnd) const {
    auto* r = s->find(hwnd);
    return r ? r->parent : 0;
}

Hwnd Platform::owner(Hwnd hwnd) const {
    auto* r = s->find(hwnd);
    return r ? r->owner : 0;
}

bool Platform::setOwner(Hwnd hwnd, Hwnd newOwner) {
    auto* r = s->require(hwnd);
    if (!r) return false;
    r->owner = newOwner;
    refreshOwnerFlags(*s, *r);
    return true;
}

std::vector<Hwnd> Platform::children(Hwnd hwnd) const {
    auto* r = s->find(hwnd);
    return r ? r->children : std::vector<Hwnd>{};
}

// Looks at direct children only; when ids repeat, the first in the list wins.
Hwnd Platform::childWithId(Hwnd hwnd, std::uint16_t id) const {
    for (Hwnd child : children(hwnd))
        if (auto* c = s->find(child); c && c->id == id) return child;
    return 0;
}

Hwnd Platform::frameClient(Hwnd hwnd) const {
    auto* r = s->find(hwnd);
    return r ? r->client : 0;
}

Hwnd Platform::frameMenu(Hwnd hwnd) const {
    auto* r = s->find(hwnd);
    return r ? r->menu : 0;
}

// Climbs by parent, not by owner, until the parent is HWND_OBJECT or below. Starting from such a
// handle gives 0, as does an unknown window.
Hwnd Platform::topLevel(Hwnd hwnd) const {
    auto* r = s->find(hwnd);
    while (r && r->parent > HWND_OBJECT)
        r = s->find(r->parent);
    return r && r->hwnd > HWND_OBJECT ? r->hwnd : 0;
}

std::uint16_t Platform::windowId(Hwnd hwnd) const {
    auto* r = s->find(hwnd);
    return r ? r->id : 0;
}

bool Platform::setWindowId(Hwnd hwnd, std::uint16_t id) {
    auto* r = s->require(hwnd);
    if (!r) return false;
    r->id = id;
    return true;
}

std::string Platform::className(Hwnd hwnd) const {
    auto* r = s->find(hwnd);
    return r ? r->className : std::string{};
}

WidgetKind Platform::widgetKind(Hwnd hwnd) const {
    auto* r = s->find(hwnd);
    return r ? r->kind : WidgetKind::Plain;
}

Style Platform::windowStyle(Hwnd hwnd) const {
    auto* r = s->find(hwnd);
    return r ? r->style : 0;
}

bool Platform::setWindowStyle(Hwnd hwnd, Style style) {
    auto* r = s->require(hwnd);
    if (!r) return false;
    r->style = style;
    if (r->widget) r->widget->update();
    return true;
}

double Platform::dialogUnit() const { return s->dialogUnit; }

namespace {

// Also false for a null record, so callers can pass the result of a lookup straight in. With 8
// bytes of words, a width of 4 fits at offset 4 but not at 5.
bool wordsFit(const WindowRecord* r, int offset, int width) {
    return r && offset >= 0 && std::size_t(offset + width) <= r->words.size();
}

} // namespace

bool Platform::setWindowUShort(Hwnd hwnd, int offset, std::uint16_t value) {
    auto* r = s->require(hwnd);
    if (!wordsFit(r, offset, 2)) return false;
    // Low byte first, whatever the machine's own order: 0x1234 at offset 4 becomes 0x34 at 4 and
    // 0x12 at 5.
    r->words[offset] = std::uint8_t(value);
    r->words[offset + 1] = std::uint8_t(value >> 8);
    return true;
}

std::uint16_t Platform::windowUShort(Hwnd hwnd, int offset) const {
    auto* r = s->find(hwnd);
    if (!wordsFit(r, offset, 2)) return 0;
    return std::uint16_t(r->words[offset] | (r->words[offset + 1] << 8));
}

bool Platform::setWindowULong(Hwnd hwnd, int offset, std::uint32_t value) {
    // The low half comes first, so 0x00050002 reads back through windowUShort as 2 at offset and
    // as 5 at offset + 2.
    return setWindowUShort(hwnd, offset, std::uint16_t(value)) &&
           setWindowUShort(hwnd, offset + 2, std::uint16_t(value >> 16));
}

std::uint32_t Platform::windowULong(Hwnd hwnd, int offset) const {
    if (!wordsFit(s->find(hwnd), offset, 4)) return 0;
    return windowUShort(hwnd, offset) | (std::uint32_t(windowUShort(hwnd, offset + 2)) << 16);
}

bool Platform::setUserData(Hwnd hwnd, std::shared_ptr<void> data) {
    auto* r = s->require(hwnd);
    if (!r) return false;
    r->userData = std::move(data);
    return true;
}

void* Platform::userData(Hwnd hwnd) const {
    auto* r = s->find(hwnd);
    return r ? r->userData.get() : nullptr;
}

// Runs a nested event loop until dismiss or quitLoops ends it, then gives the result that dismiss
// stored. A window dismissed beforehand gets no loop and returns its result at once, so
// clearDismissed has to come first when a window is to run again.
std::uint16_t Platform::processModal(Hwnd hwnd) {
    auto* r = s->require(hwnd);
    if (!r || s->quitting) return 0;
    // A window owned by another keeps its owner from input while it runs.
    const Hwnd blocked = r->owner > HWND_OBJECT ? topLevel(r->owner) : 0;
    // A count, not a flag: with two modal windows over the same owner, the first to end must not
    // free it for input.
    if (auto* b = s->find(blocked)) ++b->blockers;
    QEventLoop loop;
    r->loop = &loop;
    if (!r->dismissed) loop.exec();
    std::uint16_t result = 0;
    // The window may have been destroyed while its loop ran. Dismissed, it
    // is hidden, and shown again it is modal only when run again.
    if (auto* after = s->find(hwnd)) {
        // The loop lives on this call's stack, so the record must not keep its address for a later
        // dismiss or quitLoops.
        after->loop = nullptr;
        result = after->result;
        if (after->widget && after->widget->isHidden())
            after->widget->setWindowModality(Qt::NonModal);
    }
    if (auto* b = s->find(blocked)) --b->blockers;
    return result;
}

bool Platform::dismiss(Hwnd hwnd, std::uint16_t result) {
    auto* r = s->require(hwnd);
    if (!r) return false;
    r->dismissed = true;
    r->result = result;
    // Gone from the screen at once, even when inner loops still run.
    if (r->widget) r->widget->hide();
    // Result and flag are stored before this, since processModal reads the result when its loop
    // returns. That happens only after loops nested inside it have ended.
    if (r->loop) r->loop->exit(0);
    return true;
}

bool Platform::clearDismissed(Hwnd hwnd) {
    auto* r = s->require(hwnd);
    if (!r) return false;
    r->dismissed = false;
    return true;
}

bool Platform::isDismissed(Hwnd hwnd) const {
    auto* r = s->find(hwnd);
    return r && r->dismissed;
}

bool Platform::isQuitting() const { return s->quitting; }

std::optional<std::string> Platform::messageText(const std::string& file,
                                                 std::uint32_t number) const {
    if (QFileInfo(QString::fromStdString(file)).isAbsolute())
        return store::readMessage(file, number);
    // Installed, the program is in bin/ and its data in share/rirezi/; the
    // build defines the way from one to the other (RIREZI_DATA_FROM_PROGRAM).
    const std::string installed = s->programDirectory + "/" RIREZI_DATA_FROM_PROGRAM;
    // The current directory comes first, then the program's, then the installed data. The first
    // file that exists decides, even if it has no message of that number.
    for (const std::string& dir :
         {QDir::currentPath().toStdString(), s->programDirectory, installed}) {
        const std::string path = dir + "/" + file;
        if (QFileInfo::exists(QString::fromStdString(path)))
            return store::readMessage(path, number);
    }
    return std::nullopt;
}

void Platform::setProgramDirectory(std::string directory) {
    s->programDirectory = std::move(directory);
}

const std::string& Platform::programDirectory() const { return s->programDirectory; }

store::ProfileStore& Platform::profiles() { return s->profiles; }

const store::ProfileStore& Platform::profiles() const { return s->profiles; }

// An unknown handle gives module 0 and no error, so callers that need to tell the two apart must
// check the handle themselves.
ResourceModule& Platform::module(ModuleHandle handle) {
    return handle < s->modules.size() ? s->modules[handle] : s->modules[0];
}

ModuleHandle Platform::addModule(ResourceModule module) {
    s->modules.push_back(std::move(module));
    return ModuleHandle(s->modules.size() - 1);
}

// Null both for an unknown handle and for a window without a widget, such as the desktop.
QWidget* Platform::widget(Hwnd hwnd) const {
    auto* r = s->find(hwnd);
    return r ? r->widget.data() : nullptr;
}

} // namespace rirezi::platform
