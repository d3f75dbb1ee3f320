#include "shell/face_fonts.h"

#include <algorithm>
#include <vector>

#include "gui/window_protocol.h"

namespace rirezi {

namespace {

// A stack line too long for the display width is cut to this many
// characters, whatever the width.
constexpr int CUT_LINE_COLUMNS = 21;

// As long a text as an entry field's text-limit property can name.
constexpr int FIELD_TEXT_LIMIT = 0x7FFF;

constexpr std::uint16_t FACE_STACK_FIRST = FACE_DISPLAY_FIRST + 3; // level 4
constexpr std::uint16_t FACE_DISPLAY_LAST = FACE_DISPLAY_FIRST + FACE_DISPLAY_LINES - 1;

// The display fields from first to last, which share one font size.
std::vector<Hwnd> fields(Face& face, std::uint16_t first, std::uint16_t last) {
    std::vector<Hwnd> found;
    for (std::uint16_t id = first; id <= last; ++id) {
        GuiWindow field;
        findControl(face.gui, face.window, field, id, "Entry Field");
        if (field.window) found.push_back(field.window);
    }
    return found;
}

} // namespace

int stackLineColumns(const Calculator& calc) {
    return std::max(calc.displayWidth - 2, CUT_LINE_COLUMNS);
}

void fitDisplayFonts(Face& face) {
    platform::Platform& p = face.gui.platform;
    // An entry field takes 32 characters unless told otherwise; the lines
    // of a wide display and long command lines are longer.
    for (Hwnd hwnd : fields(face, FACE_DISPLAY_FIRST, FACE_DISPLAY_LAST))
        p.setTextLimit(hwnd, FIELD_TEXT_LIMIT);
    p.fitFont(fields(face, FACE_DISPLAY_FIRST, FACE_STACK_FIRST - 1), FACE_TOP_LINE_COLUMNS);
    p.fitFont(fields(face, FACE_STACK_FIRST, FACE_DISPLAY_LAST), stackLineColumns(face.calc));
}

} // namespace rirezi
