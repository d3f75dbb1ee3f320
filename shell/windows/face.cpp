#include "shell/windows/face.h"

#include "engine/calculator.h"
#include "gui/control_classes.h"
#include "gui/default_handling.h"
#include "gui/help.h"
#include "gui/window_protocol.h"
#include "shell/core/face_code_page.h"
#include "shell/core/key_routing.h"
#include "shell/windows/face_clipboard.h"
#include "shell/windows/face_fonts.h"
#include "shell/windows/face_menu.h"
#include "shell/windows/key_tooltips.h"
#include "shell/windows/own_windows.h"
#include "shell/windows/profile.h"
#include "shell/windows/tool_windows.h"

namespace rirezi {

namespace {

// The profile, read once as the face is loaded and written by Save.
void readSavedProfile(Face& face) { readProfile(face.gui, face.calc, face.shell); }
void saveProfile(Face& face) { writeProfile(face.gui, face.calc, face.shell); }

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
    default: return VK_OTHER;
    }
}

// WM_CHAR's parameters as a key event. The platform reports characters as
// Unicode; the engine works in the display code page, so a character that
// the code page lacks arrives without the character flag. Keys held with
// Ctrl are no calculator keys: they arrive as nothing, never typed.
KeyEvent keyEvent(MsgParam mp1, MsgParam mp2) {
    const std::uint16_t flags = platform::lowHalf(mp1);
    KeyEvent event;
    event.keyUp = flags & platform::KC_KEYUP;
    if (flags & platform::KC_CTRL) return event;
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
        openEditor(face, EditorOwner::Face);
        refreshDisplay(face);
    }
    if (outcome.quit) switchOff(face);
}

bool handleKeyboard(Face& face, Msg msg, MsgParam mp1, MsgParam mp2) {
    if (msg != platform::WM_CHAR) return false;
    const RouteOutcome outcome = rirezi::handleKeyboard(face.calc, face.shell, keyEvent(mp1, mp2));
    if (!outcome.handled) return false;
    finish(face, outcome);
    return true;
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
    case MENU_SETTINGS: openSettings(face); break;
    case MENU_EXIT: exitProgram(face); break;
    case MENU_BASE_TOOLS: openBaseTools(face); break;
    case MENU_PART_TOOLS: openPartTools(face); break;
    case MENU_HYP_TOOLS: openHypTools(face); break;
    case MENU_VARIABLES: openVariables(face); break;
    case MENU_EDITOR: openEditor(face, EditorOwner::Desktop); break;
    case MENU_HELP_INDEX:
    case MENU_HELP_CONTENTS: showHelp(face, platform::HM_HELP_CONTENTS); break;
    case MENU_HELP_FOR_HELP: showHelp(face, platform::HM_DISPLAY_HELP); break;
    case MENU_ABOUT: openAbout(face); break;
    case MENU_COPY: copyToClipboard(face); break;
    case MENU_PASTE: pasteFromClipboard(face); break;
    default: return;
    }
    // A window opened by the command has been dismissed by now.
    refreshDisplay(face);
}

void command(Face& face, std::uint16_t id) {
    if (id >= MENU_FILE && id <= MENU_PASTE) {
        menuCommand(face, id);
        return;
    }
    if (!isKnownKeyId(id)) return;
    finish(face, clickKey(face.calc, face.shell, id));
}

void loadSequence(Face& face) {
    ShellState& s = face.shell;
    s.editorPosSaved = s.mainPosSaved = s.partsPosSaved = s.settingsPosSaved = 0;
    s.settingsOpen = s.baseOpen = s.partsOpen = s.editorOpen = s.variablesOpen = 0;
    readSavedProfile(face);
    if (s.mainPosSaved == 1) {
        setProperty(face.gui, face.window, PROPERTY_X, s.mainX);
        setProperty(face.gui, face.window, PROPERTY_Y, s.mainY);
    }
    GuiWindow spc;
    findControl(face.gui, face.window, spc, FACE_KEY_SPC, "Push Button");
    setFocus(face.gui, spc);
    fitDisplayFonts(face);
    refreshDisplay(face);
    addKeyTooltips(face.gui.platform, face.window.window, KeyWindow::Face);
}

// A size change tells the controls and remembers where the face stands.
void positionChanged(Face& face, Hwnd hwnd, MsgParam mp1) {
    if (!passOnResize(face.gui, hwnd, mp1)) return;
    fitDisplayFonts(face);
    face.shell.mainX = getProperty(face.gui, face.window, PROPERTY_X);
    face.shell.mainY = getProperty(face.gui, face.window, PROPERTY_Y);
    face.shell.mainPosSaved = 1;
}

} // namespace

void exitProgram(Face& face) {
    saveOnExit(face);
    clearStack(face.calc);
    postQuit(face.gui, 0);
}

void switchOff(Face& face) {
    saveOnExit(face);
    postQuit(face.gui, 0);
}

void closeFace(Face& face) {
    dismissToolWindows(face);
    clearStack(face.calc);
    saveOnExit(face);
    dismissWindow(face.gui, face.window, 0);
}

int createFace(Face& face) {
    initWindow(
        face.gui, face.window, FACE_WINDOW, KIND_DIALOG,
        [&face](Hwnd h, Msg m, MsgParam a, MsgParam b) { return faceProcedure(face, h, m, a, b); });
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
}

MsgResult faceProcedure(Face& face, Hwnd hwnd, Msg msg, MsgParam mp1, MsgParam mp2) {
    if (handleKeyboard(face, msg, mp1, mp2)) return 0;
    if (msg == WM_GUIGETWINDOW) {
        *platform::toPointer<GuiWindow>(mp2) = face.window;
        return 0;
    }
    // Still loading: the framework answers everything.
    if (!face.window.window) return defaultDialogHandling(face.gui, hwnd, msg, mp1, mp2);
    switch (msg) {
    case platform::WM_COMMAND: command(face, platform::lowHalf(mp1)); return 0;
    case platform::WM_CLOSE: closeFace(face); return 0;
    case platform::WM_CONTEXTMENU:
        if (displayLineMenu(face, platform::lowHalf(mp1))) return 1;
        break;
    case platform::WM_SHOW:
        if (mp1 == 0) hideWithFace(face);
        break;
    case platform::WM_WINDOWPOSCHANGED: positionChanged(face, hwnd, mp1); break;
    case WM_GUIWINDOWLOADED: loadSequence(face); return 0;
    default: break;
    }
    return defaultDialogHandling(face.gui, hwnd, msg, mp1, mp2);
}

} // namespace rirezi
