#include "shell/windows/variables_window.h"

#include "engine/variables.h"
#include "gui/control_classes.h"
#include "gui/default_handling.h"
#include "gui/window_protocol.h"
#include "shell/windows/own_windows.h"

namespace rirezi {

using namespace platform;

namespace {

DialogTemplate variablesTemplate() {
    DialogTemplate t;
    t.title = "Variabels";
    t.x = 97;
    t.y = 35;
    t.cx = 208;
    t.cy = 108;
    t.frameFlags = FCF_TITLEBAR | FCF_SYSMENU;
    t.controls = {
        {CLASS_LISTBOX, "", VARIABLES_LIST, 1, 25, 206, 81, WS_TABSTOP, {}, "Variables"},
        {CLASS_BUTTON, "Ok", DID_OK, 6, 5, 40, 14, BS_PUSHBUTTON | BS_DEFAULT | WS_TABSTOP},
        {CLASS_BUTTON, "Help", VARIABLES_HELP, 50, 5, 40, 14, BS_PUSHBUTTON | BS_HELP | WS_TABSTOP},
    };
    return t;
}

// Newest first, as variableText counts them.
void fillList(Face& face) {
    face.shell.variablesOpen = 1;
    GuiWindow list;
    findControl(face.gui, face.tools.variables, list, VARIABLES_LIST, "Listbox");
    for (int i = 1; i <= variableCount(face.calc); ++i)
        insertListItem(face.gui, list, LIT_END, variableText(face.calc, i));
}

void close(Face& face) {
    face.shell.variablesOpen = 0;
    dismissWindow(face.gui, face.tools.variables, 0);
}

MsgResult variablesProcedure(Face& face, Hwnd hwnd, Msg msg, MsgParam mp1, MsgParam mp2) {
    GuiWindow& window = face.tools.variables;
    if (!window.window) return defaultDialogHandling(face.gui, hwnd, msg, mp1, mp2);
    switch (msg) {
    case WM_GUIGETWINDOW: *toPointer<GuiWindow>(mp2) = window; return 0;
    case WM_GUIWINDOWLOADED: fillList(face); return 0;
    case WM_COMMAND:
        // Only Ok: a selection or double click in the list does nothing.
        if (lowHalf(mp1) == DID_OK) close(face);
        return 0;
    case WM_CLOSE: close(face); return 0;
    case WM_WINDOWPOSCHANGED: passOnResize(face.gui, hwnd, mp1); break;
    default: break;
    }
    return defaultDialogHandling(face.gui, hwnd, msg, mp1, mp2);
}

} // namespace

void addVariablesTemplate(Platform& platform) {
    addTemplateOnce(platform, VARIABLES_WINDOW, variablesTemplate);
}

void runVariables(Face& face) {
    addVariablesTemplate(face.gui.platform);
    initWindow(face.gui, face.tools.variables, VARIABLES_WINDOW, KIND_DIALOG,
               [&face](Hwnd h, Msg m, MsgParam a, MsgParam b) {
                   return variablesProcedure(face, h, m, a, b);
               });
    runWindow(face.gui, face.tools.variables, face.gui.desktop);
}

} // namespace rirezi
