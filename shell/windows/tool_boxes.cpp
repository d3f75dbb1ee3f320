#include "shell/windows/tool_boxes.h"

#include <memory>
#include <span>

#include "gui/control_classes.h"
#include "gui/window_protocol.h"
#include "shell/core/key_routing.h"
#include "shell/core/tool_buttons.h"
#include "shell/windows/face_zoom.h"
#include "shell/windows/key_tooltips.h"
#include "shell/windows/own_windows.h"

namespace rirezi {

using namespace platform;

namespace {

// The colours of the face's keys, in the tool boxes' own font.
const PresParams BUTTON_COLOURS = keyColours("8.Helvetica Bold");
constexpr std::uint32_t BOX_BACKGROUND = 0x2B2B2B;

// Buttons stand in rows of six, top row first; the close button takes the
// last place of the bottom row.
constexpr int COLUMNS = 6;
constexpr int BUTTON_CX = 28, BUTTON_CY = 12;
constexpr int COLUMN_STEP = 34, ROW_STEP = 17;
constexpr int LEFT = 6, BOTTOM = 8;

// One tool box: its template. Its window's record (shell/windows/own_windows.h)
// holds the rest.
struct ToolBox {
    OwnWindow window;
    const char* title;
    int x, y, cx, cy; // dialog units
    std::span<const ToolButton> buttons;
};

const ToolBox BASE_BOX = {
    OwnWindow::Base, "BASE ToolBox", 215, 93, 210, 76, toolButtons(ToolBoxKind::Base)};
const ToolBox PARTS_BOX = {
    OwnWindow::Parts, "PARTS ToolBox", 215, 2, 210, 77, toolButtons(ToolBoxKind::Parts)};
const ToolBox HYP_BOX = {
    OwnWindow::Hyp, "HYP ToolBox", 215, 183, 210, 45, toolButtons(ToolBoxKind::Hyp)};

ControlTemplate buttonAt(const ToolButton& b, int place, int rows) {
    const int row = place / COLUMNS, column = place % COLUMNS;
    Style style = BS_PUSHBUTTON | BS_NOPOINTERFOCUS;
    if (!b.enabled) style |= WS_DISABLED;
    return {CLASS_BUTTON,
            b.text,
            b.id,
            LEFT + column * COLUMN_STEP,
            BOTTOM + (rows - 1 - row) * ROW_STEP,
            BUTTON_CX,
            BUTTON_CY,
            style,
            BUTTON_COLOURS};
}

DialogTemplate toolBoxTemplate(const ToolBox& box) {
    DialogTemplate t;
    t.title = box.title;
    t.x = box.x;
    t.y = box.y;
    t.cx = box.cx;
    t.cy = box.cy;
    t.frameFlags = FCF_TITLEBAR | FCF_SYSMENU;
    t.presParams = {.background = BOX_BACKGROUND};
    const int places = int(box.buttons.size()) + 1; // and the close button
    const int rows = (places + COLUMNS - 1) / COLUMNS;
    int place = 0;
    for (const ToolButton& b : box.buttons)
        t.controls.push_back(buttonAt(b, place++, rows));
    // The close button: the default one, at the lower right.
    ControlTemplate close = buttonAt({TOOL_BOX_CLOSE, "#1009"}, rows * COLUMNS - 1, rows);
    close.style = BS_PUSHBUTTON | BS_DEFAULT | BS_BITMAP | WS_TABSTOP;
    close.name = "close"; // the picture's CANCEL, as screen readers call it
    t.controls.push_back(close);
    return t;
}

bool isEnabledButton(const ToolBox& box, std::uint16_t id) {
    for (const ToolButton& b : box.buttons)
        if (b.id == id) return b.enabled;
    return false;
}

// A button press: the key routing with the button's id, as for a face key.
void pressButton(Face& face, std::uint16_t id) {
    clickKey(face.calc, face.shell, id);
    refreshDisplay(face);
}

// A key pressed while the box is active, taken by the face's keyboard
// routing as if typed on the face; key releases and keys held with Alt
// stay with the box.
bool keyToFace(Face& face, MsgParam mp1, MsgParam mp2) {
    if (lowHalf(mp1) & (KC_KEYUP | KC_ALT)) return false;
    return faceKeyboard(face, mp1, mp2);
}

// The keys typed in the box go to the face before the box or its focused
// button use them (Enter would press the close button, Space the focused
// one). A key a button leaves goes on to the box as before, and is not
// offered to the face a second time.
void passKeysToFace(Face& face, Hwnd box) {
    Platform& p = face.gui.platform;
    auto fromButton = std::make_shared<bool>(false);
    for (Hwnd button : p.children(box))
        p.subclass(button,
                   [&face, fromButton, previous = p.procedure(button)](Hwnd h, Msg m, MsgParam a,
                                                                       MsgParam b) -> MsgResult {
                       if (m != WM_CHAR) return previous(h, m, a, b);
                       if (keyToFace(face, a, b)) return 1;
                       *fromButton = true;
                       const MsgResult result = previous(h, m, a, b);
                       *fromButton = false;
                       return result;
                   });
    p.subclass(box,
               [&face, fromButton, previous = p.procedure(box)](Hwnd h, Msg m, MsgParam a,
                                                                MsgParam b) -> MsgResult {
                   if (m == WM_CHAR && !*fromButton && keyToFace(face, a, b)) return 1;
                   return previous(h, m, a, b);
               });
}

void loaded(Face& face, const ToolBox& box) {
    face.shell.windows[box.window].open = 1;
    const GuiWindow& w = referenceOf(face, box.window);
    addKeyTooltips(face.gui.platform, w.window, KeyWindow::ToolBox);
    passKeysToFace(face, w.window);
    // Zoomed first: the place given back is that of the zoomed box.
    zoomWithFace(face, w.window);
    restorePlace(face, box.window, w);
}

// The close button keeps the position for the next opening; the system
// menu's close forgets nothing and remembers nothing.
void command(Face& face, const ToolBox& box, GuiWindow& self, std::uint16_t id) {
    if (id == TOOL_BOX_CLOSE) {
        rememberPlace(face, box.window, self);
        closeWindow(face, box.window, self);
    } else if (isEnabledButton(box, id)) {
        pressButton(face, id);
    }
}

// A window of this tool box that is not the one its reference names: one
// closed earlier whose loop has not ended yet. It must not touch the flags.
bool isCurrent(Face& face, const ToolBox& box, Hwnd hwnd) {
    const GuiWindow& w = referenceOf(face, box.window);
    return hwnd == w.window || hwnd == w.client;
}

std::optional<MsgResult> toolBoxMessages(Face& face, const ToolBox& box, Hwnd hwnd, Msg msg,
                                         MsgParam mp1) {
    // This very window: after boxes were closed out of order, the reference
    // may already name a newer one.
    GuiWindow self = referenceOf(face, box.window);
    self.window = self.client = hwnd;
    std::int16_t& open = face.shell.windows[box.window].open;
    switch (msg) {
    case WM_GUIWINDOWLOADED: loaded(face, box); return 0;
    case WM_COMMAND: command(face, box, self, lowHalf(mp1)); return 0;
    case WM_CLOSE: closeWindow(face, box.window, self); return 0;
    case WM_DESTROY:
        if (isCurrent(face, box, hwnd)) open = 0;
        break;
    case WM_SHOW:
        if (ownWindow(box.window).hidesWithFace && mp1 == 0 && isCurrent(face, box, hwnd)) open = 0;
        break;
    default: break;
    }
    return std::nullopt;
}

} // namespace

void addBaseToolsTemplate(Platform& platform) {
    addTemplateOnce(platform, BASE_TOOLS_WINDOW, [] { return toolBoxTemplate(BASE_BOX); });
}
void addPartToolsTemplate(Platform& platform) {
    addTemplateOnce(platform, PARTS_TOOLS_WINDOW, [] { return toolBoxTemplate(PARTS_BOX); });
}
void addHypToolsTemplate(Platform& platform) {
    addTemplateOnce(platform, HYP_TOOLS_WINDOW, [] { return toolBoxTemplate(HYP_BOX); });
}

std::optional<MsgResult> baseToolsMessages(Face& face, Hwnd hwnd, Msg msg, MsgParam mp1, MsgParam) {
    return toolBoxMessages(face, BASE_BOX, hwnd, msg, mp1);
}
std::optional<MsgResult> partToolsMessages(Face& face, Hwnd hwnd, Msg msg, MsgParam mp1, MsgParam) {
    return toolBoxMessages(face, PARTS_BOX, hwnd, msg, mp1);
}
std::optional<MsgResult> hypToolsMessages(Face& face, Hwnd hwnd, Msg msg, MsgParam mp1, MsgParam) {
    return toolBoxMessages(face, HYP_BOX, hwnd, msg, mp1);
}

} // namespace rirezi
