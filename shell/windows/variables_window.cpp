#include "shell/windows/variables_window.h"

#include "engine/variables.h"
#include "gui/control_classes.h"
#include "gui/window_protocol.h"
#include "objects/calc_object.h"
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

// Between a variable's name and its value in the list.
constexpr const char* NAME_VALUE_SEPARATOR = " = ";

// The i-th newest variable as the list shows it: its name, the separator
// and its value's text ("RATE = 2.5E+00"). The engine's variableText runs
// the two together, so the entry is read here.
std::string listedText(const Calculator& calc, int i) {
    const CalcObject* entry = calc.variables.level(i);
    if (!entry || entry->type != TYPE_NAME) return variableText(calc, i);
    const auto& name = static_cast<const NameObject&>(*entry);
    return name.name() + NAME_VALUE_SEPARATOR + (name.value() ? name.value()->toText() : "");
}

// Newest first, as variableText counts them.
void fillList(Face& face) {
    face.shell.windows[OwnWindow::Variables].open = 1;
    GuiWindow list;
    findControl(face.gui, referenceOf(face, OwnWindow::Variables), list, VARIABLES_LIST, "Listbox");
    for (int i = 1; i <= variableCount(face.calc); ++i)
        insertListItem(face.gui, list, LIT_END, listedText(face.calc, i));
}

} // namespace

void addVariablesTemplate(Platform& platform) {
    addTemplateOnce(platform, VARIABLES_WINDOW, variablesTemplate);
}

std::optional<MsgResult> variablesMessages(Face& face, Hwnd, Msg msg, MsgParam mp1, MsgParam) {
    switch (msg) {
    case WM_GUIWINDOWLOADED: fillList(face); return 0;
    case WM_COMMAND:
        // Only Ok: a selection or double click in the list does nothing.
        if (lowHalf(mp1) == DID_OK) closeWindow(face, OwnWindow::Variables);
        return 0;
    case WM_CLOSE: closeWindow(face, OwnWindow::Variables); return 0;
    default: break;
    }
    return std::nullopt;
}

} // namespace rirezi
