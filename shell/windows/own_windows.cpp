#include "shell/windows/own_windows.h"

#include "gui/window_protocol.h"
#include "shell/windows/about_box.h"
#include "shell/windows/editor_window.h"
#include "shell/windows/settings_dialog.h"
#include "shell/windows/tool_boxes.h"
#include "shell/windows/variables_window.h"

namespace rirezi {

namespace {

// The template ids the windows' own files name are those of the records.
static_assert(ownWindow(OwnWindow::Face).templateId == FACE_WINDOW);
static_assert(ownWindow(OwnWindow::Parts).templateId == PARTS_TOOLS_WINDOW);
static_assert(ownWindow(OwnWindow::Base).templateId == BASE_TOOLS_WINDOW);
static_assert(ownWindow(OwnWindow::Settings).templateId == SETTINGS_WINDOW);
static_assert(ownWindow(OwnWindow::Editor).templateId == EDITOR_WINDOW);
static_assert(ownWindow(OwnWindow::Hyp).templateId == HYP_TOOLS_WINDOW);
static_assert(ownWindow(OwnWindow::Variables).templateId == VARIABLES_WINDOW);
static_assert(ownWindow(OwnWindow::About).templateId == ABOUT_WINDOW);

// Adds the window's template to the program's resources the first time.
void addTemplate(platform::Platform& platform, OwnWindow window) {
    switch (window) {
    case OwnWindow::Face: addFaceTemplate(platform); return;
    case OwnWindow::Parts: addPartToolsTemplate(platform); return;
    case OwnWindow::Base: addBaseToolsTemplate(platform); return;
    case OwnWindow::Settings: addSettingsTemplate(platform); return;
    case OwnWindow::Editor: addEditorTemplate(platform); return;
    case OwnWindow::Hyp: addHypToolsTemplate(platform); return;
    case OwnWindow::Variables: addVariablesTemplate(platform); return;
    case OwnWindow::About: addAboutTemplate(platform); return;
    }
}

// The window's own messages, after the shared step. The About box has
// none here: its client's class has its procedure.
std::optional<MsgResult> ownMessages(Face& face, OwnWindow window, Hwnd hwnd, Msg msg, MsgParam mp1,
                                     MsgParam mp2) {
    switch (window) {
    case OwnWindow::Face: return faceMessages(face, hwnd, msg, mp1, mp2);
    case OwnWindow::Parts: return partToolsMessages(face, hwnd, msg, mp1, mp2);
    case OwnWindow::Base: return baseToolsMessages(face, hwnd, msg, mp1, mp2);
    case OwnWindow::Settings: return settingsMessages(face, hwnd, msg, mp1, mp2);
    case OwnWindow::Editor: return editorMessages(face, hwnd, msg, mp1, mp2);
    case OwnWindow::Hyp: return hypToolsMessages(face, hwnd, msg, mp1, mp2);
    case OwnWindow::Variables: return variablesMessages(face, hwnd, msg, mp1, mp2);
    case OwnWindow::About: break;
    }
    return std::nullopt;
}

// After the shared step passed a new size on to the controls: flags says
// whether the window moved (SWP_MOVE), took a new size (SWP_SIZE) or both.
void placed(Face& face, OwnWindow window, std::uint32_t flags) {
    const bool sized = flags & platform::SWP_SIZE;
    switch (window) {
    case OwnWindow::Face:
        if (sized)
            faceResized(face);
        else
            faceMoved(face);
        return;
    case OwnWindow::Editor:
        if (sized) editorResized(face);
        return;
    default: return;
    }
}

std::string_view kindName(WindowKind kind) {
    switch (kind) {
    case WindowKind::Dialog: return KIND_DIALOG;
    case WindowKind::Frame: return KIND_FRAME;
    }
    return KIND_UNKNOWN;
}

} // namespace

GuiWindow& referenceOf(Face& face, OwnWindow window) {
    return window == OwnWindow::Face ? face.window : face.windows[window];
}

void initOwnWindow(Face& face, OwnWindow window) {
    const OwnWindowRecord& record = ownWindow(window);
    WindowProc procedure;
    if (record.kind == WindowKind::Dialog)
        procedure = [&face, window](Hwnd h, Msg m, MsgParam a, MsgParam b) {
            return ownWindowProcedure(face, window, h, m, a, b);
        };
    initWindow(face.gui, referenceOf(face, window), record.templateId, kindName(record.kind),
               std::move(procedure));
}

void openWindow(Face& face, OwnWindow window, WindowOwner owner) {
    if (face.shell.windows[window].open) return;
    addTemplate(face.gui.platform, window);
    initOwnWindow(face, window);
    runWindow(face.gui, referenceOf(face, window),
              owner == WindowOwner::Desktop ? face.gui.desktop : face.window);
}

void openWindow(Face& face, OwnWindow window) { openWindow(face, window, ownWindow(window).owner); }

void openEditor(Face& face, WindowOwner owner) {
    if (face.shell.windows[OwnWindow::Editor].open) return;
    openWindow(face, OwnWindow::Editor, owner);
    refreshDisplay(face);
}

void closeWindow(Face& face, OwnWindow window) {
    closeWindow(face, window, referenceOf(face, window));
}

void closeWindow(Face& face, OwnWindow window, GuiWindow& w) {
    face.shell.windows[window].open = 0;
    dismissWindow(face.gui, w, 0);
}

void rememberPlace(Face& face, OwnWindow window, const GuiWindow& w) {
    WindowState& s = face.shell.windows[window];
    s.x = getProperty(face.gui, w, PROPERTY_X);
    s.y = getProperty(face.gui, w, PROPERTY_Y);
    if (ownWindow(window).keepsSize) {
        s.cx = getProperty(face.gui, w, PROPERTY_WIDTH);
        s.cy = getProperty(face.gui, w, PROPERTY_HEIGHT);
    }
    s.placeSaved = 1;
}

void restorePlace(Face& face, OwnWindow window, const GuiWindow& w) {
    // A copy: each step moves the window, and a window that remembers its
    // moves (the face) would overwrite what the next step gives back.
    const WindowState s = face.shell.windows[window];
    if (s.placeSaved != 1) return;
    setProperty(face.gui, w, PROPERTY_X, s.x);
    setProperty(face.gui, w, PROPERTY_Y, s.y);
    if (!ownWindow(window).keepsSize) return;
    setProperty(face.gui, w, PROPERTY_HEIGHT, s.cy);
    setProperty(face.gui, w, PROPERTY_WIDTH, s.cx);
}

void dismissOwnWindows(Face& face) {
    for (int place = 1; place <= int(OWN_WINDOW_COUNT); ++place)
        for (const OwnWindowRecord& record : OWN_WINDOWS) {
            if (record.dismissOrder != place) continue;
            // A window counted as closed may still be there, its loop
            // running: PARTS hidden with the face, or a box closed while
            // another's loop ran inside its own. It goes too, or the face's
            // loop, outside the window's, could never end.
            std::int16_t& open = face.shell.windows[record.window].open;
            GuiWindow& w = referenceOf(face, record.window);
            if (!open && !w.window) continue;
            if (w.window) dismissWindow(face.gui, w, 0);
            open = 0;
        }
}

void hideWithFace(Face& face) {
    for (const OwnWindowRecord& record : OWN_WINDOWS) {
        if (!record.hidesWithFace || !face.shell.windows[record.window].open) continue;
        const GuiWindow& w = referenceOf(face, record.window);
        if (w.window) setProperty(face.gui, w, PROPERTY_VISIBLE, 0);
    }
}

MsgResult ownWindowProcedure(Face& face, OwnWindow window, Hwnd hwnd, Msg msg, MsgParam mp1,
                             MsgParam mp2) {
    return sharedWindowStep(
        face.gui, referenceOf(face, window), hwnd, msg, mp1, mp2, defaultDialogHandling,
        [&](Hwnd h, Msg m, MsgParam a, MsgParam b) {
            return ownMessages(face, window, h, m, a, b);
        },
        [&](std::uint32_t flags) { placed(face, window, flags); });
}

} // namespace rirezi
