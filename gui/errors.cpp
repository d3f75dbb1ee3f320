/*
 * Builds the texts of the framework's errors and messages and puts them in platform message boxes.
 * A runtime error code picks its cause from a fixed table, is formatted with the sub code and is
 * shown over the desktop. A program message takes its text from the message file named in the Gui,
 * or else its own fallback, and its box takes id and style from the same record. No state is kept
 * here between calls.
 */
#include "gui/errors.h"

#include <array>
#include <cstdio>

namespace rirezi {

namespace {

// Cause texts by ErrorCode.
constexpr std::array<std::string_view, 8> CAUSES = {
    "No Error",               // ERROR_NONE
    "Out of memory",          // ERROR_OUT_OF_MEMORY
    "Divide by zero",         // ERROR_DIVIDE_BY_ZERO
    "Window load failed",     // ERROR_WINDOW_LOAD_FAILED
    "Window not created",     // ERROR_WINDOW_NOT_CREATED
    "Recursive event loop",   // ERROR_RECURSIVE_EVENT_LOOP
    "Thread already started", // ERROR_THREAD_ALREADY_STARTED
    "Thread not started",     // ERROR_THREAD_NOT_STARTED
};
// A code added after ERROR_THREAD_NOT_STARTED must be named here and get its text in the table;
// otherwise causeText answers "Unknown error" for it.
static_assert(CAUSES.size() == ERROR_THREAD_NOT_STARTED + 1);

} // namespace

std::string_view causeText(std::uint32_t code) {
    return code < CAUSES.size() ? CAUSES[code] : "Unknown error";
}

std::string runtimeErrorText(std::uint32_t code, std::uint32_t subCode, const char* detail) {
    std::string detailPart;
    if (detail && *detail) detailPart = "(" + std::string(detail) + ")";
    const std::string cause(causeText(code));
    // The first call only measures, so a long detail is not cut; both calls must keep the same
    // format and arguments.
    const int length =
        std::snprintf(nullptr, 0, "ErrCode: %08lX\nSubCode: %08lX %s\nCause: %s.",
                      static_cast<unsigned long>(code), static_cast<unsigned long>(subCode),
                      detailPart.c_str(), cause.c_str());
    std::string text(std::size_t(length), '\0');
    // size() + 1 leaves room for the terminating zero, which lands on the string's own.
    std::snprintf(text.data(), text.size() + 1, "ErrCode: %08lX\nSubCode: %08lX %s\nCause: %s.",
                  static_cast<unsigned long>(code), static_cast<unsigned long>(subCode),
                  detailPart.c_str(), cause.c_str());
    return text;
}

int reportRuntimeError(Gui& gui, std::uint32_t code, std::uint32_t subCode, const char* detail) {
    platform::MessageBoxRequest box;
    box.parent = platform::HWND_DESKTOP;
    box.owner = platform::HWND_DESKTOP;
    box.text = runtimeErrorText(code, subCode, detail);
    box.caption = "Runtime Error";
    box.id = 0;
    box.style = platform::MB_OK | platform::MB_ERROR | platform::MB_MOVEABLE;
    gui.platform.messageBox(box);
    return 0;
}

std::uint16_t showMessage(Gui& gui, const GuiWindow& window, const MessageRecord& message,
                          std::string_view caption, std::string_view text) {
    platform::MessageBoxRequest box;
    box.caption = std::string(caption);
    if (box.caption.empty()) {
        const auto icon = message.style & platform::MB_ICON_MASK;
        box.caption = icon == platform::MB_WARNING ? "Warning"
                      : icon == platform::MB_ERROR ? "Error"
                                                   : PROGRAM_TITLE;
    }
    box.parent = platform::HWND_DESKTOP;
    box.owner = window.client;
    box.text = std::string(text);
    // The box id has 16 bits, so number 70000 would give 4464.
    box.id = static_cast<std::uint16_t>(message.number);
    box.style = message.style;
    return gui.platform.messageBox(box);
}

std::string loadMessageText(Gui& gui, const MessageRecord& message) {
    std::string text = gui.platform.messageText(gui.messageFile, message.number).value_or("");
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
        text.pop_back();
    // A text of line ends alone is empty by now and gives the fallback too.
    if (text.empty()) return std::string(message.fallback);
    return text;
}

} // namespace rirezi
