#pragma once
// The desktop program's own windows: the face and the windows it opens (the
// settings dialog, the BASE, PARTS and HYP tool boxes, the editor, the
// variables window and the About box). Each is one record: the fixed facts
// in OWN_WINDOWS (shell/core/own_window_records.h), the open flag and the
// saved place in ShellState::windows, the reference in Face::windows. All
// open through one opener, close through one close step, and their
// procedures start with one shared step.

#include <cstdint>
#include <optional>
#include <string_view>

#include "gui/default_handling.h"
#include "gui/gui.h"
#include "gui/platform/platform.h"
#include "gui/window_protocol.h"
#include "shell/core/own_window_records.h"
#include "shell/windows/face.h"

namespace rirezi {

// The reference of a window: the face's own, or one of Face::windows.
GuiWindow& referenceOf(Face& face, OwnWindow window);

// Names the window's template, kind and procedure in its reference; the
// face is loaded with it at start-up (createFace).
void initOwnWindow(Face& face, OwnWindow window);

// The opener: unless the window is open, adds its template the first time,
// then loads it with the given owner and runs it until it is dismissed and
// destroyed. The editor comes through openEditor.
void openWindow(Face& face, OwnWindow window, WindowOwner owner);
void openWindow(Face& face, OwnWindow window);

// From the menu the editor is owned by the desktop (the face stays usable),
// from the keyboard and the EDIT key by the face (which then waits for it).
void openEditor(Face& face, WindowOwner owner);

// The close step: the open flag cleared and the window w (the reference
// unless given) dismissed.
void closeWindow(Face& face, OwnWindow window);
void closeWindow(Face& face, OwnWindow window, GuiWindow& w);

// The saved place: taken from w, or given back to w when there is one.
void rememberPlace(Face& face, OwnWindow window, const GuiWindow& w);
void restorePlace(Face& face, OwnWindow window, const GuiWindow& w);

// Closing the face: every window with a dismiss order that is open, or
// still there though counted as closed (PARTS hidden with the face), is
// dismissed in that order (BASE, HYP, editor, variables, PARTS), and its
// open flag cleared: no loop of one of them is left to keep the program
// running.
void dismissOwnWindows(Face& face);

// The face was hidden: the open windows that hide with it hide.
void hideWithFace(Face& face);

// The procedure of every own dialog (all but the About box, whose client's
// class has its own): the shared step, then the window's own messages
// (faceMessages, settingsMessages, ...), then the dialog default handling.
MsgResult ownWindowProcedure(Face& face, OwnWindow window, Hwnd hwnd, Msg msg, MsgParam mp1,
                             MsgParam mp2);

// ---- Steps the procedures share -----------------------------------------

using DefaultHandling = MsgResult (*)(Gui& gui, Hwnd hwnd, Msg msg, MsgParam mp1, MsgParam mp2);

// Adds the template build() makes to the program's resources under id the
// first time the window opens: none is built at start-up, none twice.
template <class Build>
void addTemplateOnce(platform::Platform& platform, std::uint16_t id, Build&& build) {
    platform::ResourceModule& resources = platform.module(0);
    if (!resources.dialog(id)) resources.addDialog(id, build());
}

// WM_WINDOWPOSCHANGED: a new size is passed on to every control as
// WM_GUIPARENTRESIZED. The change's flags: SWP_MOVE for a new position,
// SWP_SIZE for a new size, 0 for neither.
inline std::uint32_t passOnResize(Gui& gui, Hwnd hwnd, MsgParam mp1) {
    const auto* pos = platform::toPointer<platform::WindowPos>(mp1);
    if (!pos) return 0;
    if (pos->flags & platform::SWP_SIZE) broadcastParentResized(gui, hwnd);
    return pos->flags & (platform::SWP_MOVE | platform::SWP_SIZE);
}

// What every own window's procedure does first: WM_GUIGETWINDOW is answered
// with the window's reference `self`; until the window is loaded the default
// handling answers everything else; WM_WINDOWPOSCHANGED passes a new size on
// to the controls and then calls placed(flags) with the change's SWP_MOVE
// and SWP_SIZE. Any other message goes to own(hwnd, msg, mp1, mp2), and
// what it leaves to the default handling.
template <class Own, class Placed>
MsgResult sharedWindowStep(Gui& gui, const GuiWindow& self, Hwnd hwnd, Msg msg, MsgParam mp1,
                           MsgParam mp2, DefaultHandling fallback, Own&& own, Placed&& placed) {
    if (msg == WM_GUIGETWINDOW) {
        *platform::toPointer<GuiWindow>(mp2) = self;
        return 0;
    }
    // Still loading: the framework answers everything.
    if (!self.window) return fallback(gui, hwnd, msg, mp1, mp2);
    if (msg == platform::WM_WINDOWPOSCHANGED) {
        if (const std::uint32_t flags = passOnResize(gui, hwnd, mp1)) placed(flags);
    } else if (const std::optional<MsgResult> answer = own(hwnd, msg, mp1, mp2)) {
        return *answer;
    }
    return fallback(gui, hwnd, msg, mp1, mp2);
}

} // namespace rirezi
