#include "shell/windows/tool_boxes.h"

#include <span>

#include "gui/control_classes.h"
#include "gui/default_handling.h"
#include "gui/window_protocol.h"
#include "shell/core/key_routing.h"
#include "shell/core/tool_buttons.h"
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

// One tool box: its template and the shell's records of it.
struct ToolBox {
    std::uint16_t id;
    const char* title;
    int x, y, cx, cy; // dialog units
    std::span<const ToolButton> buttons;
    GuiWindow ToolWindows::*window;
    std::int16_t ShellState::*open;
    std::int16_t ShellState::*posSaved;
    std::int16_t ShellState::*savedX;
    std::int16_t ShellState::*savedY;
    bool closesWhenHidden; // hidden with the face, it counts as closed
};

const ToolBox BASE_BOX = {.id = BASE_TOOLS_WINDOW,
                          .title = "BASE ToolBox",
                          .x = 215,
                          .y = 93,
                          .cx = 210,
                          .cy = 76,
                          .buttons = toolButtons(ToolBoxKind::Base),
                          .window = &ToolWindows::base,
                          .open = &ShellState::baseOpen,
                          .posSaved = &ShellState::basePosSaved,
                          .savedX = &ShellState::baseX,
                          .savedY = &ShellState::baseY,
                          .closesWhenHidden = false};
const ToolBox PARTS_BOX = {.id = PARTS_TOOLS_WINDOW,
                           .title = "PARTS ToolBox",
                           .x = 215,
                           .y = 2,
                           .cx = 210,
                           .cy = 77,
                           .buttons = toolButtons(ToolBoxKind::Parts),
                           .window = &ToolWindows::parts,
                           .open = &ShellState::partsOpen,
                           .posSaved = &ShellState::partsPosSaved,
                           .savedX = &ShellState::partsX,
                           .savedY = &ShellState::partsY,
                           .closesWhenHidden = true};
const ToolBox HYP_BOX = {.id = HYP_TOOLS_WINDOW,
                         .title = "HYP ToolBox",
                         .x = 215,
                         .y = 183,
                         .cx = 210,
                         .cy = 45,
                         .buttons = toolButtons(ToolBoxKind::Hyp),
                         .window = &ToolWindows::hyp,
                         .open = &ShellState::hypOpen,
                         .posSaved = &ShellState::hypPosSaved,
                         .savedX = &ShellState::hypX,
                         .savedY = &ShellState::hypY,
                         .closesWhenHidden = false};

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

void capturePosition(Face& face, const ToolBox& box, const GuiWindow& w) {
    face.shell.*box.posSaved = 1;
    face.shell.*box.savedX = getProperty(face.gui, w, PROPERTY_X);
    face.shell.*box.savedY = getProperty(face.gui, w, PROPERTY_Y);
}

// The close button keeps the position for the next opening.
void closeButton(Face& face, const ToolBox& box, GuiWindow& w) {
    face.shell.*box.open = 0;
    capturePosition(face, box, w);
    dismissWindow(face.gui, w, 0);
}

// The system menu's close forgets nothing and remembers nothing.
void systemClose(Face& face, const ToolBox& box, GuiWindow& w) {
    face.shell.*box.open = 0;
    dismissWindow(face.gui, w, 0);
}

void loaded(Face& face, const ToolBox& box) {
    face.shell.*box.open = 1;
    addKeyTooltips(face.gui.platform, (face.tools.*box.window).window, KeyWindow::ToolBox);
    if (face.shell.*box.posSaved != 1) return;
    const GuiWindow& w = face.tools.*box.window;
    setProperty(face.gui, w, PROPERTY_X, face.shell.*box.savedX);
    setProperty(face.gui, w, PROPERTY_Y, face.shell.*box.savedY);
}

void command(Face& face, const ToolBox& box, GuiWindow& w, std::uint16_t id) {
    if (id == TOOL_BOX_CLOSE)
        closeButton(face, box, w);
    else if (isEnabledButton(box, id))
        pressButton(face, id);
}

// A window of this tool box that is not the one its reference names: one
// closed earlier whose loop has not ended yet. It must not touch the flags.
bool isCurrent(const Face& face, const ToolBox& box, Hwnd hwnd) {
    const GuiWindow& w = face.tools.*box.window;
    return hwnd == w.window || hwnd == w.client;
}

MsgResult toolBoxProcedure(Face& face, const ToolBox& box, Hwnd hwnd, Msg msg, MsgParam mp1,
                           MsgParam mp2) {
    GuiWindow& w = face.tools.*box.window;
    if (msg == WM_GUIGETWINDOW) {
        *toPointer<GuiWindow>(mp2) = w;
        return 0;
    }
    // Still loading: the framework answers everything.
    if (!w.window) return defaultDialogHandling(face.gui, hwnd, msg, mp1, mp2);
    // This very window: after boxes were closed out of order, the reference
    // may already name a newer one.
    GuiWindow self = w;
    self.window = self.client = hwnd;
    switch (msg) {
    case WM_GUIWINDOWLOADED: loaded(face, box); return 0;
    case WM_COMMAND: command(face, box, self, lowHalf(mp1)); return 0;
    case WM_CLOSE: systemClose(face, box, self); return 0;
    case WM_DESTROY:
        if (isCurrent(face, box, hwnd)) face.shell.*box.open = 0;
        break;
    case WM_SHOW:
        if (box.closesWhenHidden && mp1 == 0 && isCurrent(face, box, hwnd))
            face.shell.*box.open = 0;
        break;
    case WM_WINDOWPOSCHANGED: passOnResize(face.gui, hwnd, mp1); break;
    default: break;
    }
    return defaultDialogHandling(face.gui, hwnd, msg, mp1, mp2);
}

void runToolBox(Face& face, const ToolBox& box) {
    addTemplateOnce(face.gui.platform, box.id, [&box] { return toolBoxTemplate(box); });
    GuiWindow& w = face.tools.*box.window;
    initWindow(face.gui, w, box.id, KIND_DIALOG,
               [&face, &box](Hwnd h, Msg m, MsgParam a, MsgParam b) {
                   return toolBoxProcedure(face, box, h, m, a, b);
               });
    runWindow(face.gui, w, face.gui.desktop);
}

} // namespace

void runBaseTools(Face& face) { runToolBox(face, BASE_BOX); }
void runPartTools(Face& face) { runToolBox(face, PARTS_BOX); }
void runHypTools(Face& face) { runToolBox(face, HYP_BOX); }

} // namespace rirezi
