#pragma once
// The face and the system clipboard. Ctrl+C and Ctrl+Insert copy the text
// of the object on level 1, or of the command line while one is open;
// Ctrl+V and Shift+Insert type the clipboard's text into the command line;
// a right click on a display line opens a menu with Undo and Redo
// (engine/undo.h), Copy (what that line shows) and Paste. What is copied is an object's own text,
// as the editor shows it (the standard format's, whatever the display format), never the padded
// display line with its level number.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/calculator.h"
#include "shell/windows/face.h"

namespace rirezi {

// A pasted text of more bytes than this (in the code page) is refused, and
// lines 0 and 1 show PASTE_TITLE and TEXT_TOO_LARGE as the engine shows
// its errors.
inline constexpr std::size_t PASTE_LIMIT = 1048576;
inline constexpr const char* PASTE_TITLE = "PASTE";
inline constexpr const char* TEXT_TOO_LARGE = "Text Too Large";

// The text part, in code-page bytes as the engine keeps them.

// What Ctrl+C copies: the open command line, else level 1's object; none
// when that text is empty or the stack is.
std::optional<std::string> copyText(const Calculator& calc);

// What Copy takes from display line `line` (0 to 6): the object of the
// stack level the line shows, or the command line on line 6 while it shows
// there; none for the annunciator, mode and path lines and an empty level.
std::optional<std::string> lineCopyText(const Calculator& calc, int line);

// The clipboard's UTF-8 text as it is typed: each line break (\r\n, \r or
// \n) a blank, in the code page with the characters it lacks and the
// control characters left out; none when that is more than PASTE_LIMIT
// bytes.
std::optional<std::string> pasteText(std::string_view utf8);

// Types the clipboard's text into the command line through typeText (which
// opens the line and leaves out control characters). A text over the limit
// types nothing and shows its error.
void paste(Calculator& calc, std::string_view utf8);

// The face's part, through the platform's clipboard; both refresh the
// display as a key does.
void copyToClipboard(Face& face);    // Ctrl+C, Ctrl+Insert
void pasteFromClipboard(Face& face); // Ctrl+V, Shift+Insert

// WM_CONTEXTMENU from the face's control `id`: a display line shows the
// menu and the chosen item is done. False for the other controls. Undo and
// Redo are disabled while there is no step to undo or redo.
bool displayLineMenu(Face& face, std::uint16_t id);

} // namespace rirezi
