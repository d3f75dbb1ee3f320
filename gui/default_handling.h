#pragma once
// What every window procedure of the framework and of the program ends in.
//
// A program's dialog procedure passes what it does not handle to
// defaultDialogHandling, a procedure of its own window class to
// defaultWindowHandling. Both answer the framework's questions first and end
// in the platform's default procedure. The control classes enter at the
// second level, defaultHandling, with the wrapped standard control as the
// final target.

#include <memory>

#include "gui/gui.h"

namespace rirezi {

// Kept for every window createWindow made, as the window's user data.
struct FrameRecord {
    WindowProc previous; // the window's procedure before the frame procedure
    std::uint16_t id = 0;
    platform::ImageHandle pointer = 0; // property 14
    Hwnd firstFocus = 0;               // given the focus by processWindow, then forgotten
};

FrameRecord* frameRecord(Gui& gui, Hwnd hwnd);

MsgResult defaultDialogHandling(Gui& gui, Hwnd hwnd, Msg msg, MsgParam mp1, MsgParam mp2);
MsgResult defaultWindowHandling(Gui& gui, Hwnd hwnd, Msg msg, MsgParam mp1, MsgParam mp2);
MsgResult defaultHandling(Gui& gui, Hwnd hwnd, Msg msg, MsgParam mp1, MsgParam mp2,
                          const WindowProc& finalTarget);

// Installed on every window createWindow made: help activation, the help
// instance, the data index of frames.
MsgResult frameProcedure(Gui& gui, Hwnd hwnd, Msg msg, MsgParam mp1, MsgParam mp2,
                         const WindowProc& previous);
// Installed on a window's menu: its kind and the item properties 10, 12, 20.
MsgResult menuProcedure(Gui& gui, Hwnd menu, Msg msg, MsgParam mp1, MsgParam mp2,
                        const WindowProc& previous);

// The keyboard rules of a frame's client that is not a dialog: Alt with a
// mnemonic, Tab and Backtab, the arrows in a group (clicking a radio button
// reached), Enter for the default push button; their key releases are
// swallowed. True when the key was taken.
bool dialogKeyboard(Gui& gui, Hwnd client, MsgParam mp1, MsgParam mp2);

// The nesting guard: false (after the "Recursive event loop" box with code as
// sub code) when one more handler would nest deeper than MAX_HANDLER_DEPTH;
// the caller then skips its handler and does not call leaveHandler.
inline constexpr int MAX_HANDLER_DEPTH = 5;
bool enterHandler(Gui& gui, std::uint32_t code);
void leaveHandler(Gui& gui);

// The message-filter hook: switches the help library before a help request,
// and asks the main window with WM_GUIQUERYQUIT before a quit goes through.
// True swallows the message.
bool messageFilterHook(Gui& gui, Hwnd hwnd, Msg msg, MsgParam mp1, MsgParam mp2);
void installMessageHook(Gui& gui);

} // namespace rirezi
