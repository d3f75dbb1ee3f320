#pragma once
// The program's messages by number, as the message file (RIREZI.msg) holds
// them, each with a built-in text that the boxes show when the message file
// is missing, empty or unreadable, or lacks the message.
//
// A save that failed names the file as "%1" and the system's own words for
// the error as "%2" (store/profile.h says which problem is which).

#include <cstdint>
#include <string>

#include "gui/errors.h"
#include "gui/gui.h"
#include "store/profile.h"

namespace rirezi {

enum ProgramMessage : std::uint32_t {
    MESSAGE_BAD_LENGTH = 1,        // OK in the settings refuses the Length
    MESSAGE_BAD_DISPLAY_WIDTH = 2, // ... and the display width
    MESSAGE_SAVE_NOT_A_FILE = 3,   // the profile was not saved: store::ProfileProblem
    MESSAGE_SAVE_TOO_LARGE = 4,
    MESSAGE_SAVE_UNREADABLE = 5,
    MESSAGE_SAVE_NOT_WRITABLE = 6,
    MESSAGE_SAVE_FOLDER_NOT_WRITABLE = 7,
    MESSAGE_SAVE_DISK_FULL = 8,
    MESSAGE_SAVE_FILE_SIZE_LIMIT = 9,
    MESSAGE_SAVE_SYSTEM_ERROR = 10,
    MESSAGE_STATE_TOO_LARGE = 11, // the state file was not saved: over its size limit
    MESSAGE_COUNT                 // one past the last
};

// The message as an error box shows it: MB_OK, the error icon, and its
// built-in text as the fallback.
MessageRecord errorMessage(ProgramMessage number);

// The built-in text of a message; empty for a number that has none.
std::string_view builtInMessageText(std::uint32_t number);

// The message that says why the profile was not saved; none (0) for a save
// that worked.
std::uint32_t saveFailureMessage(store::ProfileProblem problem);

// The text of the box for a save that failed: its message with the file
// and the system's words filled in.
std::string saveFailureText(Gui& gui, const store::ProfileOutcome& outcome);

// The same for a write of the state file (RIREZI.STATE): the messages of
// the profile's saves, but for a state too large to be written.
std::uint32_t stateSaveFailureMessage(store::ProfileProblem problem);
std::string stateSaveFailureText(Gui& gui, const store::ProfileOutcome& outcome);

} // namespace rirezi
