/*
 * Turns the result of a failed save into the sentence an error box shows. A store::ProfileProblem
 * picks a message number from a table, errorMessage wraps the number with its built-in text as the
 * fallback, loadMessageText gives the wording, and filledIn puts in the path and the system's
 * words. Saves of the profile and of the state share this path and part only at TooLarge. Both
 * tables are indexed by enum value, so their order must follow the enums.
 */
#include "shell/windows/program_messages.h"

#include <array>
#include <cstring>

namespace rirezi {

namespace {

// The built-in texts by ProgramMessage, word for word as RIREZI.msg has
// them; index 0 is no message.
constexpr std::array<std::string_view, MESSAGE_COUNT> BUILT_IN_TEXTS = {
    "",
    "The length must be a whole number of digits from 0 to 12.",             // MESSAGE_BAD_LENGTH
    "The display width must be a whole number of characters from 22 to 49.", // ..._DISPLAY_WIDTH
    "%1 was not saved: a folder, a pipe or a device has its name.",      // MESSAGE_SAVE_NOT_A_FILE
    "%1 was not saved: the profile is, or would be, larger than 1 MiB.", // MESSAGE_SAVE_TOO_LARGE
    "%1 was not saved: the file cannot be read as a profile.",           // MESSAGE_SAVE_UNREADABLE
    "%1 was not saved: the file is read-only.",                       // MESSAGE_SAVE_NOT_WRITABLE
    "%1 was not saved: its folder cannot be written to.",             // ..._FOLDER_NOT_WRITABLE
    "%1 was not saved: the disk is full.",                            // MESSAGE_SAVE_DISK_FULL
    "%1 was not saved: it would pass the largest file size allowed.", // ..._FILE_SIZE_LIMIT
    "%1 was not saved: %2.",                                          // MESSAGE_SAVE_SYSTEM_ERROR
    "%1 was not saved: the stack and the variables would take more than 64 MiB.", // ..._TOO_LARGE
};
// MESSAGE_COUNT sizes the array, so a message added to the enum without a text would silently get
// an empty one; this stops the build when one is added after the last.
static_assert(BUILT_IN_TEXTS.size() == MESSAGE_STATE_TOO_LARGE + 1);

using store::ProfileProblem;

// The message of each problem of a save, by store::ProfileProblem.
constexpr std::array<std::uint32_t, 9> SAVE_FAILURE_MESSAGES = {
    0,                                // None: saved
    MESSAGE_SAVE_NOT_A_FILE,          // NotAFile
    MESSAGE_SAVE_TOO_LARGE,           // TooLarge
    MESSAGE_SAVE_UNREADABLE,          // Unreadable
    MESSAGE_SAVE_NOT_WRITABLE,        // NotWritable
    MESSAGE_SAVE_FOLDER_NOT_WRITABLE, // FolderNotWritable
    MESSAGE_SAVE_DISK_FULL,           // DiskFull
    MESSAGE_SAVE_FILE_SIZE_LIMIT,     // FileSizeLimit
    MESSAGE_SAVE_SYSTEM_ERROR,        // SystemError
};
// Ties the rows to the enum: nine rows fit only while SystemError is 8.
static_assert(SAVE_FAILURE_MESSAGES.size() == std::size_t(ProfileProblem::SystemError) + 1);

// text with every "%1" replaced by first and every "%2" by second.
std::string filledIn(std::string_view text, std::string_view first, std::string_view second) {
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // One pass over the original text, so a "%2" inside an inserted path stays as it is. A '%'
        // at the end, or before another character, is copied unchanged.
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
            filled += text[i + 1] == '1' ? first : second;
            ++i;
        } else
            filled += text[i];
    }
    return filled;
}

// The message `number` with the file and the system's words filled in.
std::string failureText(Gui& gui, ProgramMessage number, const store::ProfileOutcome& outcome) {
    // Copied into a string at once, as a later strerror call may overwrite its buffer.
    const std::string system = outcome.error ? std::strerror(outcome.error) : "unknown error";
    return filledIn(loadMessageText(gui, errorMessage(number)), outcome.path, system);
}

} // namespace

std::string_view builtInMessageText(std::uint32_t number) {
    return number < BUILT_IN_TEXTS.size() ? BUILT_IN_TEXTS[number] : std::string_view();
}

MessageRecord errorMessage(ProgramMessage number) {
    return {number, platform::MB_OK | platform::MB_ERROR, builtInMessageText(number)};
}

std::uint32_t saveFailureMessage(ProfileProblem problem) {
    const auto index = std::size_t(problem);
    // A value outside the table still gets a message, the general one with the system's words,
    // instead of a read past the end.
    return index < SAVE_FAILURE_MESSAGES.size() ? SAVE_FAILURE_MESSAGES[index]
                                                : MESSAGE_SAVE_SYSTEM_ERROR;
}

std::string saveFailureText(Gui& gui, const store::ProfileOutcome& outcome) {
    return failureText(gui, ProgramMessage(saveFailureMessage(outcome.problem)), outcome);
}

std::uint32_t stateSaveFailureMessage(ProfileProblem problem) {
    // The profile's text for TooLarge names a limit of 1 MiB and the state's one of 64 MiB, hence
    // a number of its own.
    return problem == ProfileProblem::TooLarge ? MESSAGE_STATE_TOO_LARGE
                                               : saveFailureMessage(problem);
}

std::string stateSaveFailureText(Gui& gui, const store::ProfileOutcome& outcome) {
    return failureText(gui, ProgramMessage(stateSaveFailureMessage(outcome.problem)), outcome);
}

} // namespace rirezi
