// The face's menu bar, its accelerator table and the help table, as data.
// "~" marks a menu item's mnemonic: Alt with that letter opens it.

#include "shell/windows/face_menu.h"

#include "gui/gui.h"

namespace rirezi {

using namespace platform;

namespace {

MenuItem item(MenuCommand id, const char* text) { return {id, text}; }
MenuItem separator() { return {0, "", true}; }
MenuItem submenu(MenuCommand id, const char* text, std::vector<MenuItem> items) {
    return {id, text, false, false, false, std::move(items)};
}

MenuTemplate faceMenu() {
    return {{
        submenu(MENU_FILE, "~File",
                {
                    item(MENU_SAVE, "Save F2"),
                    item(MENU_SETTINGS, "~Settings alt-S"),
                    item(MENU_EXIT, "Exit  alt-F4"),
                }),
        submenu(MENU_TOOLS, "~Tools",
                {
                    item(MENU_BASE_TOOLS, "~BASE Tools alt-B"),
                    item(MENU_PART_TOOLS, "~PART Tools alt-P"),
                    item(MENU_HYP_TOOLS, "~HYP Tools alt-H"),
                    separator(),
                    item(MENU_VARIABLES, "Variables  Alt-V"),
                    item(MENU_EDITOR, "Editor  Alt-E"),
                }),
        submenu(MENU_HELP, "~Help",
                {
                    item(MENU_HELP_INDEX, "Help ~Index"),
                    item(MENU_HELP_CONTENTS, "Help ~Contents"),
                    item(MENU_HELP_FOR_HELP, "Help for Help"),
                    separator(),
                    item(MENU_ABOUT, "~About"),
                }),
    }};
}

constexpr std::uint16_t F(int n) { return functionKey(n); }

// Matched before the keyboard rules of the face, so the clipboard keys
// never type. A letter with Alt or Ctrl is listed in both cases: the
// character tells whether Shift was down.
// clang-format off
const AccelEntry kAccelerators[] = {
    {AF_VIRTUALKEY,            F(2), MENU_SAVE},
    {AF_CHAR | AF_ALT,         'S',  MENU_SETTINGS},
    {AF_CHAR | AF_ALT,         's',  MENU_SETTINGS},
    {AF_VIRTUALKEY | AF_ALT,   F(4), MENU_EXIT},
    {AF_CHAR | AF_ALT,         'B',  MENU_BASE_TOOLS},
    {AF_CHAR | AF_ALT,         'b',  MENU_BASE_TOOLS},
    {AF_CHAR | AF_ALT,         'P',  MENU_PART_TOOLS},
    {AF_CHAR | AF_ALT,         'p',  MENU_PART_TOOLS},
    {AF_CHAR | AF_ALT,         'H',  MENU_HYP_TOOLS},
    {AF_CHAR | AF_ALT,         'h',  MENU_HYP_TOOLS},
    {AF_CHAR | AF_ALT,         'V',  MENU_VARIABLES},
    {AF_CHAR | AF_ALT,         'v',  MENU_VARIABLES},
    {AF_CHAR | AF_ALT,         'E',  MENU_EDITOR},
    {AF_CHAR | AF_ALT,         'e',  MENU_EDITOR},
    {AF_VIRTUALKEY | AF_SHIFT, F(1), MENU_HELP_INDEX},
    {AF_CHAR | AF_CONTROL,     'c',  MENU_COPY},
    {AF_CHAR | AF_CONTROL,     'C',  MENU_COPY},
    {AF_VIRTUALKEY | AF_CONTROL, VK_INSERT, MENU_COPY},
    {AF_CHAR | AF_CONTROL,     'v',  MENU_PASTE},
    {AF_CHAR | AF_CONTROL,     'V',  MENU_PASTE},
    {AF_VIRTUALKEY | AF_SHIFT, VK_INSERT, MENU_PASTE},
    // Ctrl+Z undoes, Ctrl+Shift+Z (its character upper case) and Ctrl+Y redo.
    {AF_CHAR | AF_CONTROL,     'z',  MENU_UNDO},
    {AF_CHAR | AF_CONTROL,     'Z',  MENU_REDO},
    {AF_CHAR | AF_CONTROL,     'y',  MENU_REDO},
    {AF_CHAR | AF_CONTROL,     'Y',  MENU_REDO},
};
// clang-format on
static_assert(std::size(kAccelerators) == 25, "the accelerator table has 25 entries");

// Each window of the program with its help subtable; the subtables hold no
// entries, so help for any of them is the library's own pages.
constexpr std::uint16_t kHelpWindows[] = {3000, 3061, 3062, 3086, 3105, 3128, 3131, 3133};
constexpr std::uint16_t FIRST_HELP_SUBTABLE = 4001;

HelpTable helpTable() {
    HelpTable table;
    std::uint16_t subtable = FIRST_HELP_SUBTABLE;
    for (std::uint16_t window : kHelpWindows)
        table.entries.push_back({window, subtable++});
    return table;
}

} // namespace

void addFaceMenu(Platform& platform) {
    ResourceModule& resources = platform.module(0);
    resources.addMenu(FACE_MENU, faceMenu());
    resources.addAccelTable(FACE_MENU, {865, std::vector<AccelEntry>(std::begin(kAccelerators),
                                                                     std::end(kAccelerators))});
    resources.addHelpTable(HELP_TABLE, helpTable());
}

} // namespace rirezi
