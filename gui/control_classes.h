#pragma once
// The framework's control classes: every control of the program's templates
// is of one of them. Each wraps the standard control of its kind, keeping
// its look and behaviour, and adds the framework's protocol (kind names,
// properties), images for "#n" texts and 16 bytes of window words with the
// creation place and size and the mouse pointer.
//
// Class properties (number, get / set):
//   GUIBUTTON      15 check state 0, 1, 2 / same;  17 default button 1 or 0 / same
//   GUIENTRYFIELD  15 - / text limit;  16 selection start / same, end kept;
//                  17 selection end / same, start kept
//   GUIMLE         10 whole text, lines ended by line feeds (into a std::string*
//                  buffer) / replaces it and forgets Undo;  15 text limit / same,
//                  -1 for none (the field starts at 32 characters);
//                  16 and 17 as the entry field
//   GUILISTBOX,    15 item count / -;  16 first selected item or LIT_NONE / -;
//   GUICOMBOBOX    17 top item / scroll it to the top
//   GUISCROLLBAR   15 range start / same;  16 range end / same;  17 position / same
// A property a class does not know answers 0 and is not set.

#include <cstdint>
#include <string>
#include <string_view>

#include "gui/gui.h"

namespace rirezi {

inline constexpr const char* CLASS_BUTTON = "GUIBUTTON";
inline constexpr const char* CLASS_ENTRYFIELD = "GUIENTRYFIELD";
inline constexpr const char* CLASS_MLE = "GUIMLE";
inline constexpr const char* CLASS_LISTBOX = "GUILISTBOX";
inline constexpr const char* CLASS_COMBOBOX = "GUICOMBOBOX";
inline constexpr const char* CLASS_STATIC = "GUISTATIC";
inline constexpr const char* CLASS_SCROLLBAR = "GUISCROLLBAR";

// Registers the six classes the templates use; GUISCROLLBAR is left out.
bool registerControlClasses(Gui& gui);
// GUISCROLLBAR exists for a program that wants it; nothing registers it at start.
bool registerScrollBarClass(Gui& gui);

// The kind name a control of the class and style reports: "Push Button",
// "Radio Button", "Entry Field", "Static Text", ...
std::string_view controlKindName(std::string_view className, platform::Style style);

// The control's font as point size, dot and face name ("10.Vespera"); empty
// when the control has no font of its own.
std::string fontText(Gui& gui, const GuiWindow& control);

// The usual item operations of list boxes (and combination boxes).
int insertListItem(Gui& gui, const GuiWindow& list, int position, std::string_view text);
int deleteListItem(Gui& gui, const GuiWindow& list, int index);
int deleteAllListItems(Gui& gui, const GuiWindow& list);
int selectListItem(Gui& gui, const GuiWindow& list, int index, bool select = true);
int selectedListItem(Gui& gui, const GuiWindow& list); // LIT_NONE when none
std::string listItemText(Gui& gui, const GuiWindow& list, int index);
int setListItemText(Gui& gui, const GuiWindow& list, int index, std::string_view text);
std::uintptr_t listItemHandle(Gui& gui, const GuiWindow& list, int index);
int setListItemHandle(Gui& gui, const GuiWindow& list, int index, std::uintptr_t handle);

// A number the way the settings dialog reads one: leading blanks skipped, an
// optional sign, then decimal digits up to the first other character; 0 when
// there are none.
int textToNumber(std::string_view text);

} // namespace rirezi
