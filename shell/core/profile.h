#pragma once
// The profile: window positions, the save-on-exit choice, the display width,
// the display modes and the zoom of the face, kept between runs in
// "RIREZI.INI" under the application "RIREZI", in the folder of the
// program's files (ShellState::filesFolder: the current folder unless an
// option names another, shell/core/files_folder.h).
//
// Shorts are stored as exactly 2 bytes, little-endian; texts as their
// characters and one zero byte. A short stored with any other size is
// ignored. The file is opened and closed around each operation, in a
// profile store of its own (store/profile.h), so neither needs the window
// framework; a file that cannot be opened (or created) means nothing is
// read or written.

#include "engine/calculator.h"
#include "shell/core/shell_state.h"
#include "store/profile.h"

namespace rirezi {

inline constexpr const char* PROFILE_FILE = "RIREZI.INI";
inline constexpr const char* PROFILE_APP = "RIREZI";

// Reads the 24 keys and the zoom into `shell` and applies what they say: the display
// width (23 when absent or outside 22 to 49), and the base, format and
// angle modes when their values are in range. The two texts become "23"
// and "9" when absent. An out-of-range mode stays in its field and changes
// no running mode; an out-of-range width stays in its field while the
// display uses 23. Both are written back as they were read. The digit
// count is left alone: the settings dialog sets it. The zoom becomes 100
// when absent; the face applies it (shell/core/zoom.h) and keeps one out
// of range as the width is kept.
void readProfile(Calculator& calc, ShellState& shell);

// Writes the 24 keys and the zoom from `shell`; a key the file refuses does not stop the
// others. The calculator is not read: the profile holds what the settings
// dialog accepted, not the running modes. Answers whether the file was
// saved, and when not, why (store/profile.h).
store::ProfileOutcome writeProfile(const Calculator& calc, const ShellState& shell);

} // namespace rirezi
