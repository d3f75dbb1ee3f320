#include "shell/windows/editor_window.h"

#include "engine/entry.h"
#include "gui/control_classes.h"
#include "gui/default_handling.h"
#include "gui/window_protocol.h"
#include "shell/core/face_code_page.h"
#include "shell/windows/own_windows.h"

namespace rirezi {

using namespace platform;

namespace {

// The field keeps these margins to the editor's edges, in window
// coordinates: room for the buttons below it and the title bar above.
constexpr int TEXT_LEFT = 10, TEXT_RIGHT = 11, TEXT_BELOW = 45, TEXT_ABOVE = 29;

DialogTemplate editorTemplate() {
    DialogTemplate t;
    t.title = "Editor";
    t.x = 223;
    t.y = 124;
    t.cx = 202;
    t.cy = 106;
    t.frameFlags = FCF_TITLEBAR | FCF_SYSMENU | FCF_HIDEBUTTON | FCF_SIZEBORDER;
    // The field's place here is replaced by the layout rule as it loads.
    t.controls = {
        {CLASS_MLE, "", EDITOR_TEXT, 4, 19, 194, 75,
         MLS_WORDWRAP | MLS_BORDER | MLS_VSCROLL | WS_TABSTOP},
        {CLASS_BUTTON, "Ok", DID_OK, 6, 3, 40, 13, BS_PUSHBUTTON | BS_DEFAULT | WS_TABSTOP},
        {CLASS_BUTTON, "Cancel", DID_CANCEL, 50, 3, 40, 13, BS_PUSHBUTTON | WS_TABSTOP},
        {CLASS_BUTTON, "Help", EDITOR_HELP, 94, 3, 40, 13, BS_PUSHBUTTON | BS_HELP | WS_TABSTOP},
    };
    t.controls.front().name = "Editor text"; // no label names the field
    return t;
}

GuiWindow textField(Face& face) {
    GuiWindow field;
    findControl(face.gui, face.tools.editor, field, EDITOR_TEXT, "Multi-Line Entry");
    return field;
}

void setUpdates(Face& face, std::int16_t on) {
    setProperty(face.gui, face.tools.editor, PROPERTY_UPDATE, on);
}

// The field follows the editor's size with fixed margins.
void layout(Face& face) {
    Gui& gui = face.gui;
    const GuiWindow& editor = face.tools.editor;
    const GuiWindow field = textField(face);
    const int width = getProperty(gui, editor, PROPERTY_WIDTH);
    const int height = getProperty(gui, editor, PROPERTY_HEIGHT);
    setProperty(gui, field, PROPERTY_UPDATE, 0);
    setProperty(gui, field, PROPERTY_X, TEXT_LEFT);
    setProperty(gui, field, PROPERTY_WIDTH, std::int16_t(width - TEXT_LEFT - TEXT_RIGHT));
    setProperty(gui, field, PROPERTY_Y, TEXT_BELOW);
    setProperty(gui, field, PROPERTY_HEIGHT, std::int16_t(height - TEXT_BELOW - TEXT_ABOVE));
    setProperty(gui, field, PROPERTY_UPDATE, 1);
}

// The place and size of the last OK.
void restorePlace(Face& face) {
    const ShellState& s = face.shell;
    if (s.editorPosSaved != 1) return;
    const GuiWindow& editor = face.tools.editor;
    setProperty(face.gui, editor, PROPERTY_X, s.editorX);
    setProperty(face.gui, editor, PROPERTY_Y, s.editorY);
    setProperty(face.gui, editor, PROPERTY_HEIGHT, s.editorCy);
    setProperty(face.gui, editor, PROPERTY_WIDTH, s.editorCx);
}

void fill(Face& face) {
    setUpdates(face, 0);
    takeLevelOneIntoLine(face.calc); // or the open line as it is
    refreshDisplay(face);
    setTextProperty(face.gui, textField(face), faceText(face.calc.commandLine));
    restorePlace(face);
    layout(face);
    face.shell.editorOpen = 1;
    setUpdates(face, 1);
}

void rememberPlace(Face& face) {
    ShellState& s = face.shell;
    const GuiWindow& editor = face.tools.editor;
    s.editorX = getProperty(face.gui, editor, PROPERTY_X);
    s.editorY = getProperty(face.gui, editor, PROPERTY_Y);
    s.editorCx = getProperty(face.gui, editor, PROPERTY_WIDTH);
    s.editorCy = getProperty(face.gui, editor, PROPERTY_HEIGHT);
    s.editorPosSaved = 1;
}

// OK: the edited text replaces the command line and is entered. A text
// that does not parse stays in the command line with its error shown.
void accept(Face& face) {
    rememberPlace(face);
    face.shell.editorOpen = 0;
    Calculator& calc = face.calc;
    std::string edited;
    getTextProperty(face.gui, edited, textField(face));
    replaceCommandLine(calc, codePageText(edited));
    enter(calc);
    refreshDisplay(face);
    dismissWindow(face.gui, face.tools.editor, 0);
}

// Cancel: the line as it was before editing is entered again, so level 1
// comes back or the line being typed is entered.
void cancel(Face& face) {
    enter(face.calc);
    refreshDisplay(face);
    dismissWindow(face.gui, face.tools.editor, 0);
    face.shell.editorOpen = 0;
}

// Close: the line stays open in the command line.
void close(Face& face) {
    face.shell.editorOpen = 0;
    dismissWindow(face.gui, face.tools.editor, 0);
}

void command(Face& face, std::uint16_t id) {
    switch (id) {
    case DID_OK: accept(face); break;
    case DID_CANCEL: cancel(face); break;
    default: break;
    }
}

void positionChanged(Face& face, Hwnd hwnd, MsgParam mp1) {
    if (passOnResize(face.gui, hwnd, mp1)) layout(face);
}

MsgResult editorProcedure(Face& face, Hwnd hwnd, Msg msg, MsgParam mp1, MsgParam mp2) {
    GuiWindow& editor = face.tools.editor;
    if (!editor.window) return defaultDialogHandling(face.gui, hwnd, msg, mp1, mp2);
    switch (msg) {
    case WM_GUIGETWINDOW: *toPointer<GuiWindow>(mp2) = editor; return 0;
    case WM_GUIWINDOWLOADED: fill(face); return 0;
    case WM_COMMAND: command(face, lowHalf(mp1)); return 0;
    case WM_CLOSE: close(face); return 0;
    case WM_WINDOWPOSCHANGED: positionChanged(face, hwnd, mp1); break;
    default: break;
    }
    return defaultDialogHandling(face.gui, hwnd, msg, mp1, mp2);
}

} // namespace

void addEditorTemplate(Platform& platform) {
    addTemplateOnce(platform, EDITOR_WINDOW, editorTemplate);
}

void runEditor(Face& face, const GuiWindow& owner) {
    addEditorTemplate(face.gui.platform);
    initWindow(face.gui, face.tools.editor, EDITOR_WINDOW, KIND_DIALOG,
               [&face](Hwnd h, Msg m, MsgParam a, MsgParam b) {
                   return editorProcedure(face, h, m, a, b);
               });
    runWindow(face.gui, face.tools.editor, owner);
}

} // namespace rirezi
