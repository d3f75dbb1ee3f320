#include "shell/windows/face.h"

#include "engine/calculator.h"
#include "gui/control_classes.h"
#include "gui/default_handling.h"
#include "gui/errors.h"
#include "gui/help.h"
#include "gui/window_protocol.h"
#include "shell/core/face_code_page.h"
#include "shell/core/key_routing.h"
#include "shell/core/profile.h"
#include "shell/windows/face_clipboard.h"
#include "shell/windows/face_fonts.h"
#include "shell/windows/face_menu.h"
#include "shell/windows/face_zoom.h"
#include "shell/windows/key_tooltips.h"
#include "shell/windows/own_windows.h"
#include "shell/windows/program_messages.h"
#include "shell/windows/state_saving.h"

namespace rirezi {

namespace {

// The profile, read once as the face is loaded and written by Save and at
// the ways out. A save that failed says so in an error box owned by the
// face, which names the file and the reason; at a way out the program
// ends once the box is closed.
void readSavedProfile(Face& face) { readProfile(face.calc, face.shell); }
void saveProfile(Face& face) {
    const store::ProfileOutcome saved = writeProfile(face.calc, face.shell);
    if (saved.ok()) return;
    const MessageRecord message = errorMessage(ProgramMessage(saveFailureMessage(saved.problem)));
    showMessage(face.gui, face.window, message, "Error", saveFailureText(face.gui, saved));
}

// The routing's virtual keys from the platform's.
VirtualKey routingKey(std::uint16_t vk) {
    switch (vk) {
    case platform::VK_NONE: return VK_NONE;
    case platform::VK_BACKSPACE: return VK_BACKSPACE;
    case platform::VK_SPACE: return VK_SPACE;
    case platform::VK_LEFT: return VK_LEFT;
    case platform::VK_RIGHT: return VK_RIGHT;
    case platform::VK_DELETE: return VK_DELETE;
    case platform::VK_UP: return VK_UP;
    case platform::VK_DOWN: return VK_DOWN;
    case platform::VK_ENTER: return VK_KEYPAD_ENTER;
    case platform::functionKey(9): return VK_F9;
    default: return VK_OTHER;
    }
}

// WM_CHAR's parameters as a key event. The platform reports characters as
// Unicode; the engine works in the display code page, so a character that
// the code page lacks arrives without the character flag. Keys held with
// Ctrl say so: the routing never types them (the zoom takes Ctrl+plus,
// Ctrl+minus and Ctrl+0 before it).
KeyEvent keyEvent(MsgParam mp1, MsgParam mp2) {
    const std::uint16_t flags = platform::lowHalf(mp1);
    KeyEvent event;
    event.keyUp = flags & platform::KC_KEYUP;
    event.ctrl = flags & platform::KC_CTRL;
    event.alt = flags & platform::KC_ALT;
    event.virtualKey = flags & platform::KC_VIRTUALKEY;
    event.vk = event.virtualKey ? routingKey(platform::highHalf(mp2)) : VK_NONE;
    if (flags & platform::KC_CHAR) {
        if (const auto byte = codePageByte(char16_t(platform::lowHalf(mp2)))) {
            event.character = true;
            event.ch = *byte;
        }
    }
    return event;
}

// The profile as the program ends, when the user asked for it.
void saveOnExit(Face& face) {
    if (face.shell.saveOnExit == 1) saveProfile(face);
}

// After a routed key or click: OFF ends the program, EDIT opens the editor
// owned by the face (the routing took the request, and asks for no editor
// while one is open).
void finish(Face& face, const RouteOutcome& outcome) {
    refreshDisplay(face);
    if (outcome.openEditor) {
        openEditor(face, WindowOwner::Face);
        refreshDisplay(face);
    }
    if (outcome.quit) switchOff(face);
}

// Help Index and Help Contents both show the contents page; Help for Help
// the page on using help. Each first makes the program's help file the one
// for the next display. Without a help instance nothing happens.
void showHelp(Face& face, Msg request) {
    useHelpFile(face.gui, nullptr, 0);
    requestHelp(face.gui, request, 0, 0);
}

void menuCommand(Face& face, std::uint16_t id) {
    switch (id) {
    case MENU_SAVE: saveProfile(face); break;
    case MENU_SETTINGS: openWindow(face, OwnWindow::Settings); break;
    case MENU_EXIT: exitProgram(face); break;
    case MENU_BASE_TOOLS: openWindow(face, OwnWindow::Base); break;
    case MENU_PART_TOOLS: openWindow(face, OwnWindow::Parts); break;
    case MENU_HYP_TOOLS: openWindow(face, OwnWindow::Hyp); break;
    case MENU_VARIABLES: openWindow(face, OwnWindow::Variables); break;
    case MENU_EDITOR: openEditor(face, WindowOwner::Desktop); break;
    case MENU_HELP_INDEX:
    case MENU_HELP_CONTENTS: showHelp(face, platform::HM_HELP_CONTENTS); break;
    case MENU_HELP_FOR_HELP: showHelp(face, platform::HM_DISPLAY_HELP); break;
    case MENU_ABOUT: openWindow(face, OwnWindow::About); break;
    case MENU_COPY: copyToClipboard(face); break;
    case MENU_PASTE: pasteFromClipboard(face); break;
    case MENU_UNDO: undoKey(face.calc, face.shell); break;
    case MENU_REDO: redoKey(face.calc, face.shell); break;
    default: return;
    }
    // A window opened by the command has been dismissed by now.
    refreshDisplay(face);
}

void command(Face& face, std::uint16_t id) {
    if (id >= MENU_FILE && id <= LAST_MENU_COMMAND) {
        menuCommand(face, id);
        return;
    }
    if (!isKnownKeyId(id)) return;
    finish(face, clickKey(face.calc, face.shell, id));
}

// The places the profile may give back are forgotten first (BASE's stays),
// and every window the face opens counts as closed (HYP's flag stays).
void loadSequence(Face& face) {
    PerWindow<WindowState>& w = face.shell.windows;
    for (OwnWindow id : {OwnWindow::Editor, OwnWindow::Face, OwnWindow::Parts, OwnWindow::Settings})
        w[id].placeSaved = 0;
    for (OwnWindow id : {OwnWindow::Settings, OwnWindow::Base, OwnWindow::Parts, OwnWindow::Editor,
                         OwnWindow::Variables})
        w[id].open = 0;
    readSavedProfile(face);
    loadFaceState(face);
    // Zoomed first, so that the place given back is that of the zoomed
    // face; the new size would have the face remember the place it had.
    const WindowState saved = face.shell.windows[OwnWindow::Face];
    startFaceZoom(face);
    face.shell.windows[OwnWindow::Face] = saved;
    restorePlace(face, OwnWindow::Face, face.window);
    GuiWindow spc;
    findControl(face.gui, face.window, spc, FACE_KEY_SPC, "Push Button");
    setFocus(face.gui, spc);
    fitDisplayFonts(face);
    refreshDisplay(face);
    addKeyTooltips(face.gui.platform, face.window.window, KeyWindow::Face);
}

} // namespace

bool faceKeyboard(Face& face, MsgParam mp1, MsgParam mp2) {
    if (zoomKey(face, mp1, mp2)) return true;
    const RouteOutcome outcome = handleKeyboard(face.calc, face.shell, keyEvent(mp1, mp2));
    if (!outcome.handled) return false;
    finish(face, outcome);
    return true;
}

void faceResized(Face& face) {
    fitDisplayFonts(face);
    rememberPlace(face, OwnWindow::Face, face.window);
}

void faceMoved(Face& face) { rememberPlace(face, OwnWindow::Face, face.window); }

void exitProgram(Face& face) {
    saveOnExit(face);
    clearStack(face.calc);
    saveStateAtWayOut(face, StateParts::VariablesOnly);
    postQuit(face.gui, 0);
}

void switchOff(Face& face) {
    saveOnExit(face);
    saveStateAtWayOut(face, StateParts::All);
    postQuit(face.gui, 0);
}

void closeFace(Face& face) {
    dismissOwnWindows(face);
    clearStack(face.calc);
    saveOnExit(face);
    saveStateAtWayOut(face, StateParts::VariablesOnly);
    dismissWindow(face.gui, face.window, 0);
}

int createFace(Face& face) {
    initOwnWindow(face, OwnWindow::Face);
    return createWindow(face.gui, face.window, face.gui.desktop);
}

void refreshDisplay(Face& face) {
    for (int i = FACE_DISPLAY_LINES - 1; i >= 0; --i) {
        // A field already showing its line is left alone: the display
        // fields are read-only, so only the engine changes what they show,
        // and a key then costs the lines it changed.
        if (face.filled && face.shown[i] == face.calc.displayLines[i]) continue;
        face.shown[i] = face.calc.displayLines[i];
        GuiWindow field;
        findControl(face.gui, face.window, field, std::uint16_t(FACE_DISPLAY_FIRST + i),
                    "Entry Field");
        setTextProperty(face.gui, field, faceText(face.shown[i]));
    }
    face.filled = true;
    // Whatever changed the display may have changed the state.
    noteStateChange(face);
}

std::optional<MsgResult> faceMessages(Face& face, Hwnd, Msg msg, MsgParam mp1, MsgParam mp2) {
    switch (msg) {
    case platform::WM_CHAR:
        if (faceKeyboard(face, mp1, mp2)) return 0;
        break;
    case platform::WM_COMMAND: command(face, platform::lowHalf(mp1)); return 0;
    case platform::WM_CLOSE: closeFace(face); return 0;
    case platform::WM_CONTEXTMENU:
        if (displayLineMenu(face, platform::lowHalf(mp1))) return 1;
        break;
    case platform::WM_SHOW:
        // A hide by the program; a minimised face is not hidden, and what
        // it owns the window manager minimises with it or leaves.
        if (mp1 == 0) hideWithFace(face);
        break;
    case WM_GUIWINDOWLOADED: loadSequence(face); return 0;
    case platform::WM_ZOOM: zoomFace(face, int(mp1)); return 0;
    default: break;
    }
    return std::nullopt;
}

} // namespace rirezi
