#include "shell/windows/face_fonts.h"

#include <array>

#include "engine/stack_display.h"
#include "gui/window_protocol.h"

namespace rirezi {

namespace {

// As long a text as an entry field's text-limit property can name.
constexpr int FIELD_TEXT_LIMIT = 0x7FFF;

constexpr int TOP_LINES = 3; // the annunciator, mode and path lines; then the stack lines

// The seven display fields, top to bottom.
std::array<Hwnd, FACE_DISPLAY_LINES> displayFields(Face& face) {
    std::array<Hwnd, FACE_DISPLAY_LINES> found{};
    for (int i = 0; i < FACE_DISPLAY_LINES; ++i) {
        GuiWindow field;
        findControl(face.gui, face.window, field, std::uint16_t(FACE_DISPLAY_FIRST + i),
                    "Entry Field");
        found[std::size_t(i)] = field.window;
    }
    return found;
}

} // namespace

// A cut line is as long as a padded one, or longer at the narrowest widths.
int stackLineColumns(const Calculator& calc) { return cutLineLength(calc); }

void fitDisplayFonts(Face& face) {
    platform::Platform& p = face.gui.platform;
    const auto fields = displayFields(face);
    // An entry field takes 32 characters unless told otherwise; the lines
    // of a wide display and long command lines are longer.
    for (Hwnd hwnd : fields)
        p.setTextLimit(hwnd, FIELD_TEXT_LIMIT);
    // Each group shares one font size.
    const auto stack = fields.begin() + TOP_LINES;
    p.fitFont({fields.begin(), stack}, FACE_TOP_LINE_COLUMNS);
    p.fitFont({stack, fields.end()}, stackLineColumns(face.calc));
}

} // namespace rirezi
