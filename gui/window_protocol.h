#pragma once
// The life of a window, from the program's side:
//
//   initWindow    names the template, the kind and the procedure
//   createWindow  loads the template; the client gets WM_GUIWINDOWLOADED
//   processWindow shows the window and runs its modal loop until dismissed
//   dismissWindow ends that loop with a result
//   destroyWindow takes the window away
//
// runWindow does create, process and destroy in one. Loops nest: a window
// opened from inside another's loop runs its own loop, and the windows of the
// program stay usable meanwhile; a window owned by another (not by the
// desktop) keeps its owner from input while it runs.
//
// Every operation on a GuiWindow without a window shows the Runtime Error
// box for "Window not created" and answers 0.

#include <string>
#include <string_view>

#include "gui/gui.h"

namespace rirezi {

void initWindow(Gui& gui, GuiWindow& w, std::uint16_t id, std::string_view kind,
                WindowProc procedure, ModuleHandle module = 0);
// 1 when the window was loaded; 0 after the "Window load failed" box.
int createWindow(Gui& gui, GuiWindow& w, const GuiWindow& owner);
// The dismiss result, or 0 when the program quit first.
std::int16_t processWindow(Gui& gui, GuiWindow& w);
// -1 when the window could not be loaded.
int runWindow(Gui& gui, GuiWindow& w, const GuiWindow& owner);
int dismissWindow(Gui& gui, GuiWindow& w, std::uint16_t result);
int destroyWindow(Gui& gui, GuiWindow& w);

// Fills out for the control id of kind inside w: "Menu Bar" names w's menu,
// "Sub Menu" and "Menu Item" w itself, every other kind the child of w's
// client with that id (0 when there is none).
int findControl(Gui& gui, const GuiWindow& w, GuiWindow& out, std::uint16_t id,
                std::string_view kind);

// Property number of w (gui/gui_window.h, gui/control_classes.h).
std::int16_t getProperty(Gui& gui, const GuiWindow& w, std::uint16_t number,
                         void* buffer = nullptr);
int setProperty(Gui& gui, const GuiWindow& w, std::uint16_t number, std::int16_t value);
// Property 10, the window text.
void getTextProperty(Gui& gui, std::string& out, const GuiWindow& w);
int setTextProperty(Gui& gui, const GuiWindow& w, std::string_view text);
int setFocus(Gui& gui, const GuiWindow& w);

// Sends to a window; the desktop and the object window are answered by the
// default handling, so that their references answer framework messages too.
MsgResult sendToWindow(Gui& gui, Hwnd hwnd, Msg msg, MsgParam mp1 = 0, MsgParam mp2 = 0);
// The GuiWindow of a handle: the fixed records of the desktop and the object
// window, the empty record for a window that is none of the program's, and
// otherwise what the window (a frame's client) answers to WM_GUIGETWINDOW.
void guiWindowOf(Gui& gui, Hwnd hwnd, GuiWindow& out);
// WM_GUIPARENTRESIZED to every descendant of hwnd.
void broadcastParentResized(Gui& gui, Hwnd hwnd);

// Stores the exit code and posts the quit message; every modal loop ends.
void postQuit(Gui& gui, std::int16_t code);
// The help file for the next help display; null selects "RIREZI.hlp", module 0.
void useHelpFile(Gui& gui, const char* name, ModuleHandle module);
// The message file of the message boxes; null selects "RIREZI.msg".
void useMessageFile(Gui& gui, const char* name);

} // namespace rirezi
