#include "shell/windows/tool_windows.h"

#include "gui/window_protocol.h"
#include "shell/windows/about_box.h"
#include "shell/windows/editor_window.h"
#include "shell/windows/settings_dialog.h"
#include "shell/windows/tool_boxes.h"
#include "shell/windows/variables_window.h"

namespace rirezi {

namespace {

// A tool window's reference and the flag that says it is open.
struct OpenWindow {
    GuiWindow ToolWindows::*window;
    std::int16_t ShellState::*open;
};

// The order in which closing the face dismisses them.
constexpr OpenWindow kDismissOrder[] = {
    {&ToolWindows::base, &ShellState::baseOpen},
    {&ToolWindows::hyp, &ShellState::hypOpen},
    {&ToolWindows::editor, &ShellState::editorOpen},
    {&ToolWindows::variables, &ShellState::variablesOpen},
    {&ToolWindows::parts, &ShellState::partsOpen},
};

} // namespace

// Each window's own file pair builds and runs it; these keep the open
// flags.
void openSettings(Face& face) {
    if (face.shell.settingsOpen) return;
    runSettings(face);
}

void openBaseTools(Face& face) {
    if (face.shell.baseOpen) return;
    runBaseTools(face);
}

void openPartTools(Face& face) {
    if (face.shell.partsOpen) return;
    runPartTools(face);
}

void openHypTools(Face& face) {
    if (face.shell.hypOpen) return;
    runHypTools(face);
}

void openVariables(Face& face) {
    if (face.shell.variablesOpen) return;
    runVariables(face);
}

void openEditor(Face& face, EditorOwner owner) {
    if (face.shell.editorOpen) return;
    runEditor(face, owner == EditorOwner::Desktop ? face.gui.desktop : face.window);
    refreshDisplay(face);
}

void openAbout(Face& face) { runAbout(face); }

void dismissToolWindows(Face& face) {
    for (const OpenWindow& w : kDismissOrder) {
        if (!(face.shell.*w.open)) continue;
        GuiWindow& window = face.tools.*w.window;
        if (window.window) dismissWindow(face.gui, window, 0);
        face.shell.*w.open = 0;
    }
}

void hideWithFace(Face& face) {
    if (face.shell.partsOpen && face.tools.parts.window)
        setProperty(face.gui, face.tools.parts, PROPERTY_VISIBLE, 0);
}

} // namespace rirezi
