#pragma once
// The framework's error boxes and message boxes, and a trace of window
// messages for diagnostics.
//
// A framework operation that fails shows the "Runtime Error" box with a code,
// a sub code and the cause, then returns 0; the program carries on.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gui/gui.h"

namespace rirezi {

enum ErrorCode : std::uint32_t {
    ERROR_NONE = 0,
    ERROR_OUT_OF_MEMORY = 1,
    ERROR_DIVIDE_BY_ZERO = 2,
    ERROR_WINDOW_LOAD_FAILED = 3,   // createWindow: the template could not be loaded
    ERROR_WINDOW_NOT_CREATED = 4,   // an operation on a GuiWindow that holds no window
    ERROR_RECURSIVE_EVENT_LOOP = 5, // handlers nested deeper than the guard allows
    ERROR_THREAD_ALREADY_STARTED = 6,
    ERROR_THREAD_NOT_STARTED = 7,
};

// A message of the message file and the style of the box that shows it; the
// number is also the box's window id. The fallback is the text shown when
// the message file does not give the message.
struct MessageRecord {
    std::uint32_t number = 0;
    std::uint32_t style = 0; // MB_ buttons and icon
    std::string_view fallback = {};
};

// "No Error" ... "Thread not started"; "Unknown error" for any other code.
std::string_view causeText(std::uint32_t code);

// The three lines of the Runtime Error box.
std::string runtimeErrorText(std::uint32_t code, std::uint32_t subCode, const char* detail);

// Shows the Runtime Error box over the desktop and answers 0.
int reportRuntimeError(Gui& gui, std::uint32_t code, std::uint32_t subCode,
                       const char* detail = nullptr);

// Shows text in a box owned by window's client and answers the button that
// closed it. An empty caption becomes "Warning", "Error" or the program title
// by the box's icon.
std::uint16_t showMessage(Gui& gui, const GuiWindow& window, const MessageRecord& message,
                          std::string_view caption, std::string_view text);

// The text of the message's number in the current message file, without
// trailing carriage returns and line feeds; the message's fallback when the
// file is missing or unreadable, lacks the number or gives it empty.
std::string loadMessageText(Gui& gui, const MessageRecord& message);

// The trace line for a message of window name, or nothing for the messages
// the trace skips (hit tests, pointer queries, mouse moves, the pointer
// property).
std::optional<std::string> messageTraceText(const char* name, Msg msg, MsgParam mp1);

// Writes the trace line to the standard error stream.
void messageTrace(const char* name, Msg msg, MsgParam mp1);

} // namespace rirezi
