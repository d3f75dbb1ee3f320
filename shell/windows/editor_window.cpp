#include "shell/windows/editor_window.h"

#include "engine/entry.h"
#include "engine/undo.h"
#include "gui/control_classes.h"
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

GuiWindow& editor(Face& face) { return referenceOf(face, OwnWindow::Editor); }

GuiWindow textField(Face& face) {
    GuiWindow field;
    findControl(face.gui, editor(face), field, EDITOR_TEXT, "Multi-Line Entry");
    return field;
}

void setUpdates(Face& face, std::int16_t on) {
    setProperty(face.gui, editor(face), PROPERTY_UPDATE, on);
}

// The field follows the editor's size with fixed margins.
void layout(Face& face) {
    Gui& gui = face.gui;
    const GuiWindow field = textField(face);
    const int width = getProperty(gui, editor(face), PROPERTY_WIDTH);
    const int height = getProperty(gui, editor(face), PROPERTY_HEIGHT);
    setProperty(gui, field, PROPERTY_UPDATE, 0);
    setProperty(gui, field, PROPERTY_X, TEXT_LEFT);
    setProperty(gui, field, PROPERTY_WIDTH, std::int16_t(width - TEXT_LEFT - TEXT_RIGHT));
    setProperty(gui, field, PROPERTY_Y, TEXT_BELOW);
    setProperty(gui, field, PROPERTY_HEIGHT, std::int16_t(height - TEXT_BELOW - TEXT_ABOVE));
    setProperty(gui, field, PROPERTY_UPDATE, 1);
}

// From its opening to its OK, Cancel or close the editor is one step of the
// undo history: its undo gives back level 1, or the line, as before.
void fill(Face& face) {
    setUpdates(face, 0);
    beginUndoStep(face.calc);
    takeLevelOneIntoLine(face.calc); // or the open line as it is
    refreshDisplay(face);
    // The field holds any text the command line can, not the 32 characters
    // a field starts with.
    setProperty(face.gui, textField(face), PROPERTY_CLASS_15, -1);
    setTextProperty(face.gui, textField(face), faceText(face.calc.commandLine));
    restorePlace(face, OwnWindow::Editor, editor(face)); // of the last OK
    layout(face);
    face.shell.windows[OwnWindow::Editor].open = 1;
    setUpdates(face, 1);
}

// OK: the edited text replaces the command line and is entered. A text
// that does not parse stays in the command line with its error shown. The
// text of level 1 left as it was puts back the very object taken.
void accept(Face& face) {
    rememberPlace(face, OwnWindow::Editor, editor(face));
    std::string edited;
    getTextProperty(face.gui, edited, textField(face));
    enterEdited(face.calc, codePageText(edited));
    endKey(face.calc); // OK ends as a key does: its error lasts until the next key
    endUndoStep(face.calc);
    refreshDisplay(face);
    closeWindow(face, OwnWindow::Editor);
}

// Cancel: level 1 comes back as the very object taken, or the line being
// typed is entered.
void cancel(Face& face) {
    cancelEdit(face.calc);
    endKey(face.calc);
    endUndoStep(face.calc);
    refreshDisplay(face);
    closeWindow(face, OwnWindow::Editor);
}

void command(Face& face, std::uint16_t id) {
    switch (id) {
    case DID_OK: accept(face); break;
    case DID_CANCEL: cancel(face); break;
    default: break;
    }
}

} // namespace

void addEditorTemplate(Platform& platform) {
    addTemplateOnce(platform, EDITOR_WINDOW, editorTemplate);
}

void editorResized(Face& face) { layout(face); }

std::optional<MsgResult> editorMessages(Face& face, Hwnd, Msg msg, MsgParam mp1, MsgParam) {
    switch (msg) {
    case WM_GUIWINDOWLOADED: fill(face); return 0;
    case WM_COMMAND: command(face, lowHalf(mp1)); return 0;
    case WM_CLOSE: // the line stays open, as text
        leaveEditOpen(face.calc);
        endUndoStep(face.calc);
        closeWindow(face, OwnWindow::Editor);
        return 0;
    default: break;
    }
    return std::nullopt;
}

} // namespace rirezi
