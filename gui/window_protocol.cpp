/*
 * Takes a template window through its life and carries properties and notices to windows as
 * messages. initWindow fills in the kind, id, procedure and module that createWindow then reads;
 * createWindow puts the new handles in the GuiWindow, processWindow runs the modal loop, and
 * destroyHandle ends the window. runWindow chains these last three steps. The functions that take
 * a GuiWindow to act on its window first check that its handle is not 0, and report a runtime
 * error if it is.
 */
#include "gui/window_protocol.h"

#include "gui/default_handling.h"
#include "gui/errors.h"

namespace rirezi {

using namespace platform;

namespace {

bool created(Gui& gui, const GuiWindow& w) {
    if (w.window) return true;
    reportRuntimeError(gui, ERROR_WINDOW_NOT_CREATED, 0);
    return false;
}

// Frees the per-window record and destroys hwnd. w forgets the window only
// when it still names hwnd: after windows were closed out of order, w may
// already name a newer window of the same template.
void destroyHandle(Gui& gui, GuiWindow& w, Hwnd hwnd) {
    gui.platform.setUserData(hwnd, nullptr);
    gui.platform.destroyWindow(hwnd);
    // If w was opened as 5 and then again as 7, destroying 5 leaves 7 and its client in w.
    if (w.window == hwnd) {
        w.window = 0;
        w.client = 0;
    }
}

} // namespace

void initWindow(Gui& gui, GuiWindow& w, std::uint16_t id, std::string_view kind,
                WindowProc procedure, ModuleHandle module) {
    w.setKind(kind);
    w.id = id;
    w.procedure = std::move(procedure);
    w.module = module;
    w.parent = HWND_DESKTOP;
    // w.window is read here, not set: client follows whatever handle w already holds.
    const Hwnd client = w.isKind(KIND_FRAME) ? gui.platform.frameClient(w.window) : 0;
    w.client = client ? client : w.window;
}

int createWindow(Gui& gui, GuiWindow& w, const GuiWindow& owner) {
    Platform& p = gui.platform;
    const bool frame = w.isKind(KIND_FRAME);
    // A frame is loaded with an empty procedure, other kinds with w's own.
    const Hwnd hwnd = p.loadDialog(w.parent, owner.client, frame ? WindowProc{} : w.procedure,
                                   w.module, w.id, &w);
    if (!hwnd) {
        reportRuntimeError(gui, ERROR_WINDOW_LOAD_FAILED, p.lastError());
        return 0;
    }
    // The per-window record, and the frame procedure in front.
    auto record = std::make_shared<FrameRecord>();
    record->id = w.id;
    record->previous = p.procedure(hwnd);
    p.setUserData(hwnd, record);
    // The previous procedure is read before this call replaces it; read afterwards, it could lead
    // back to this same function. gui is held by reference and must outlive the window.
    p.subclass(hwnd, [&gui, previous = record->previous](Hwnd h, Msg m, MsgParam a, MsgParam b) {
        return frameProcedure(gui, h, m, a, b, previous);
    });
    w.window = hwnd;
    // The client: a frame's client window, else the window itself.
    const Hwnd client = frame ? p.frameClient(hwnd) : 0;
    w.client = client ? client : hwnd;
    // A frame's controls answer to its client.
    if (frame)
        for (Hwnd child : p.children(w.client))
            p.setOwner(child, w.client);
    // Menu, accelerator table and icon of the same id.
    if (const Hwnd menu = p.loadMenu(hwnd, w.module, w.id)) {
        p.subclass(menu,
                   [&gui, previous = p.procedure(menu)](Hwnd h, Msg m, MsgParam a, MsgParam b) {
                       return menuProcedure(gui, h, m, a, b, previous);
                   });
        // loadMenu made the menu before menuProcedure stood in front of it, so this message gives
        // that procedure its WM_CREATE.
        p.send(menu, WM_CREATE, 0, 0);
    }
    // A table or icon that yields no handle is passed over without an error.
    if (const AccelHandle accel = p.loadAccelTable(w.module, w.id)) p.setAccelTable(hwnd, accel);
    if (const ImageHandle icon = p.loadPointer(w.module, w.id)) p.setWindowIcon(hwnd, icon);
    // The frame fits itself around menu and client.
    p.send(hwnd, WM_UPDATEFRAME, 0, 0);
    // The control to focus first.
    if (frame || w.isKind(KIND_DIALOG)) {
        // Only noted here: the window is not shown yet, and processWindow sets the focus later.
        const Hwnd first = p.firstTabStop(w.client);
        record->firstFocus = first ? first : w.client;
    }
    // The client is told that the window is loaded.
    sendToWindow(gui, w.client, WM_GUIWINDOWLOADED, 0, 0);
    return 1;
}

std::int16_t processWindow(Gui& gui, GuiWindow& w) {
    if (!created(gui, w)) return 0;
    Platform& p = gui.platform;
    const Hwnd hwnd = w.window;
    // Cleared before showing, so that a dismissal made while the window is being shown or
    // activated still counts.
    p.clearDismissed(hwnd);
    p.showModal(hwnd);
    p.activate(hwnd);
    if (FrameRecord* record = frameRecord(gui, hwnd); record && record->firstFocus) {
        p.setFocus(record->firstFocus);
        // Used once: running the loop again on the same window leaves the focus alone.
        record->firstFocus = 0;
    }
    // Narrowed to 16 signed bits: 65535 becomes -1.
    return static_cast<std::int16_t>(p.processModal(hwnd));
}

int runWindow(Gui& gui, GuiWindow& w, const GuiWindow& owner) {
    if (!createWindow(gui, w, owner)) return -1;
    // This opening's own window: when its loop ends, w may name a newer one.
    const Hwnd hwnd = w.window;
    const std::int16_t result = processWindow(gui, w);
    destroyHandle(gui, w, hwnd);
    return result;
}

// Destroys nothing: w keeps its handle until destroyHandle runs.
int dismissWindow(Gui& gui, GuiWindow& w, std::uint16_t result) {
    if (!created(gui, w)) return 0;
    gui.platform.dismiss(w.window, result);
    return 1;
}

int destroyWindow(Gui& gui, GuiWindow& w) {
    if (!created(gui, w)) return 0;
    destroyHandle(gui, w, w.window);
    return 1;
}

// The answer 1 means that w has a window, not that the control was found; a 0 in out.window is
// caught by the next call that checks it.
int findControl(Gui& gui, const GuiWindow& w, GuiWindow& out, std::uint16_t id,
                std::string_view kind) {
    if (!created(gui, w)) return 0;
    Platform& p = gui.platform;
    out.setKind(kind);
    out.id = id;
    out.parent = w.window;
    out.module = w.module;
    // Submenus and menu items share the window's own handle, and the id sent with each property
    // message tells them apart. Other controls are looked up under the client, not the frame.
    if (kind == KIND_MENU_BAR)
        out.window = p.frameMenu(w.window);
    else if (kind == KIND_SUB_MENU || kind == KIND_MENU_ITEM)
        out.window = w.window;
    else
        out.window = p.childWithId(w.client, id);
    out.client = out.window;
    return 1;
}

// buffer goes as a bare pointer, so its type must suit the property: PROPERTY_TEXT gets a
// std::string, as getTextProperty passes.
std::int16_t getProperty(Gui& gui, const GuiWindow& w, std::uint16_t number, void* buffer) {
    if (!created(gui, w)) return 0;
    return static_cast<std::int16_t>(sendToWindow(gui, w.window, WM_GUIGETPROPERTY,
                                                  makeParam(w.id, number), fromPointer(buffer)));
}

int setProperty(Gui& gui, const GuiWindow& w, std::uint16_t number, std::int16_t value) {
    if (!created(gui, w)) return 0;
    // Going through the unsigned type keeps the value to 16 bits: -1 is sent as 65535.
    sendToWindow(gui, w.window, WM_GUISETPROPERTY, makeParam(w.id, number),
                 MsgParam(static_cast<std::uint16_t>(value)));
    return 1;
}

void getTextProperty(Gui& gui, std::string& out, const GuiWindow& w) {
    out.clear();
    if (!created(gui, w)) return;
    sendToWindow(gui, w.window, WM_GUIGETPROPERTY, makeParam(w.id, PROPERTY_TEXT),
                 fromPointer(&out));
}

int setTextProperty(Gui& gui, const GuiWindow& w, std::string_view text) {
    if (!created(gui, w)) return 0;
    // A string_view need not end in a zero byte, and the receiver gets a plain character pointer.
    // The copy supplies the zero and lives until the send returns.
    const std::string copy(text);
    sendToWindow(gui, w.window, WM_GUISETPROPERTY, makeParam(w.id, PROPERTY_TEXT),
                 fromPointer(copy.c_str()));
    return 1;
}

int setFocus(Gui& gui, const GuiWindow& w) {
    if (!created(gui, w)) return 0;
    gui.platform.setFocus(w.window);
    return 1;
}

// The desktop and object handles skip the platform's send and go straight to the default handling.
MsgResult sendToWindow(Gui& gui, Hwnd hwnd, Msg msg, MsgParam mp1, MsgParam mp2) {
    if (hwnd == HWND_DESKTOP || hwnd == HWND_OBJECT)
        return defaultHandling(gui, hwnd, msg, mp1, mp2, gui.defaultWindowTarget);
    return gui.platform.send(hwnd, msg, mp1, mp2);
}

void guiWindowOf(Gui& gui, Hwnd hwnd, GuiWindow& out) {
    Platform& p = gui.platform;
    if (hwnd == HWND_DESKTOP)
        out = gui.desktop;
    else if (hwnd == HWND_OBJECT)
        out = gui.object;
    else if (!p.isWindow(hwnd))
        out = gui.other;
    else {
        // A frame is described by its client, so id, parent and handle are the client's.
        const Hwnd client = p.frameClient(hwnd);
        const Hwnd asked = client ? client : hwnd;
        // What a window that does not answer is taken for.
        out = GuiWindow{};
        out.setKind(KIND_UNKNOWN);
        out.id = p.windowId(asked);
        out.window = out.client = asked;
        out.parent = p.parent(asked);
        sendToWindow(gui, asked, WM_GUIGETWINDOW, 0, fromPointer(&out));
    }
}

// Goes depth first, each child before its own children; hwnd itself is not told.
void broadcastParentResized(Gui& gui, Hwnd hwnd) {
    for (Hwnd child : gui.platform.children(hwnd)) {
        sendToWindow(gui, child, WM_GUIPARENTRESIZED, 0, 0);
        broadcastParentResized(gui, child);
    }
}

void postQuit(Gui& gui, std::int16_t code) {
    // Stored before the post, so the code is in place when WM_QUIT is taken up.
    gui.exitCode = code;
    gui.platform.post(0, WM_QUIT, 0, 0);
}

void useHelpFile(Gui& gui, const char* name, ModuleHandle module) {
    gui.helpFileRequested = name ? name : DEFAULT_HELP_FILE;
    // With a null name the module argument is ignored and 0 goes with the default file.
    gui.helpModuleRequested = name ? module : 0;
}

void useMessageFile(Gui& gui, const char* name) {
    gui.messageFile = name ? name : DEFAULT_MESSAGE_FILE;
}

} // namespace rirezi
