/*
 * Builds the settings dialog from a table of controls and answers its window messages. Once the
 * window is loaded, fill copies the calculator's modes and the texts kept in ShellState into the
 * controls. From then on the controls alone hold the user's choices; a click on a format button
 * only enables or disables the Length. OK runs accept, which checks both entry fields, then hands
 * the values to the calculator and the shell settings, redraws and dismisses the dialog. The
 * ANGLES, FORMATS and BASES rows serve both ways, to check a button from a mode and to get the
 * mode from the checked button.
 */
#include "shell/windows/settings_dialog.h"

#include <algorithm>
#include <string>

#include "engine/modes.h"
#include "engine/stack_display.h"
#include "gui/control_classes.h"
#include "gui/default_handling.h"
#include "gui/errors.h"
#include "gui/window_protocol.h"
#include "shell/core/shell_state.h"
#include "shell/windows/face_fonts.h"
#include "shell/windows/own_windows.h"

namespace rirezi {

using namespace platform;

namespace {

// ---- The template ----------------------------------------------------------

constexpr Style RADIO = BS_AUTORADIOBUTTON;
// WS_GROUP opens a group that runs to the next control with WS_GROUP, and checking one automatic
// radio button unchecks the others of its group. The plain RADIO rows must therefore follow their
// FIRST_RADIO directly in the table.
constexpr Style FIRST_RADIO = BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP; // starts a row
constexpr Style CHECK_BOX = BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP;
constexpr Style GROUP_BOX = SS_GROUPBOX | WS_GROUP;
constexpr Style TEXT = SS_TEXT | DT_LEFT | DT_VCENTER | WS_GROUP;
constexpr Style FIELD = ES_MARGIN | WS_TABSTOP | WS_GROUP;
constexpr Style PUSH = BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP;

// One control: class, text, id (0 for the texts the dialog never
// addresses), place and size in dialog units from the lower left, style.
struct SettingsControl {
    const char* className;
    const char* text;
    std::uint16_t id;
    // y grows upwards: Radians at 122 stands above Grades at 102.
    int x, y, cx, cy;
    Style style;
    std::uint16_t labelFor = 0; // a text: the field it names
};

// The entry fields keep the framework's limit of 32 characters. Three columns: angles, coordinates
// and the buttons; format, length and the check boxes; base, display width and font. The controls
// that do nothing are there, disabled, so that the dialog looks as it always has.
const SettingsControl CONTROLS[] = {
    {CLASS_STATIC, "Angle-mode", 0, 6, 100, 96, 42, GROUP_BOX},
    {CLASS_BUTTON, "Radians", SETTINGS_RADIANS, 12, 122, 84, 10, FIRST_RADIO},
    {CLASS_BUTTON, "Degrees", SETTINGS_DEGREES, 12, 112, 84, 10, RADIO},
    {CLASS_BUTTON, "Grades", SETTINGS_GRADES, 12, 102, 84, 10, RADIO},

    {CLASS_STATIC, "Format", 0, 108, 70, 96, 72, GROUP_BOX},
    {CLASS_BUTTON, "Standard", SETTINGS_STANDARD, 114, 122, 84, 10, FIRST_RADIO},
    {CLASS_BUTTON, "Scientific", SETTINGS_SCIENTIFIC, 114, 112, 84, 10, RADIO},
    {CLASS_BUTTON, "Fixed", SETTINGS_FIXED, 114, 102, 84, 10, RADIO | WS_DISABLED},
    {CLASS_BUTTON, "Engineering", SETTINGS_ENGINEERING, 114, 92, 84, 10, RADIO},
    {CLASS_STATIC, "Length :", 0, 114, 76, 40, 10, TEXT, SETTINGS_LENGTH},
    {CLASS_ENTRYFIELD, "8", SETTINGS_LENGTH, 156, 76, 40, 10, FIELD},

    {CLASS_STATIC, "Base", 0, 210, 88, 102, 54, GROUP_BOX},
    {CLASS_BUTTON, "Hexadecimal", SETTINGS_HEXADECIMAL, 216, 122, 90, 10, FIRST_RADIO},
    {CLASS_BUTTON, "Decimal", SETTINGS_DECIMAL, 216, 112, 90, 10, RADIO},
    {CLASS_BUTTON, "Octal", SETTINGS_OCTAL, 216, 102, 90, 10, RADIO},
    {CLASS_BUTTON, "Binary", SETTINGS_BINARY, 216, 92, 90, 10, RADIO},

    {CLASS_BUTTON, "Symbolic mode", SETTINGS_SYMBOLIC, 108, 54, 100, 10, CHECK_BOX | WS_DISABLED},
    {CLASS_BUTTON, "Save settings on exit", SETTINGS_SAVE_ON_EXIT, 108, 44, 100, 10, CHECK_BOX},
    {CLASS_BUTTON, "Beep", SETTINGS_BEEP, 108, 34, 100, 10, CHECK_BOX | WS_DISABLED},

    {CLASS_STATIC, "Displaywidth", 0, 210, 72, 58, 10, TEXT, SETTINGS_DISPLAY_WIDTH},
    {CLASS_ENTRYFIELD, "23", SETTINGS_DISPLAY_WIDTH, 270, 72, 36, 10, FIELD},
    {CLASS_STATIC, "Font name", 0, 210, 58, 58, 10, TEXT | WS_DISABLED, SETTINGS_FONT},
    {CLASS_COMBOBOX, "Courier", SETTINGS_FONT, 210, 44, 96, 12,
     CBS_DROPDOWNLIST | WS_TABSTOP | WS_GROUP | WS_DISABLED},

    {CLASS_BUTTON, "~OK", SETTINGS_OK, 6, 8, 46, 14, PUSH | BS_DEFAULT},
    {CLASS_BUTTON, "~Cancel", SETTINGS_CANCEL, 58, 8, 46, 14, PUSH},
    {CLASS_BUTTON, "~Help", SETTINGS_HELP, 110, 8, 46, 14, PUSH},

    {CLASS_STATIC, "Coordintsystem", 0, 6, 52, 96, 42, GROUP_BOX},
    {CLASS_BUTTON, "Chartesian", SETTINGS_CARTESIAN, 12, 74, 84, 10, FIRST_RADIO | WS_DISABLED},
    {CLASS_BUTTON, "Cylindrical", SETTINGS_CYLINDRICAL, 12, 64, 84, 10, RADIO | WS_DISABLED},
    {CLASS_BUTTON, "Spherical", SETTINGS_SPHERICAL, 12, 54, 84, 10, RADIO | WS_DISABLED},
};

DialogTemplate settingsTemplate() {
    DialogTemplate t;
    t.title = "RIREZI Settings";
    t.x = 60;
    t.y = 40;
    // The controls must fit in this size: the Base group ends at 210 + 102 = 312 across and 88 +
    // 54 = 142 up.
    t.cx = 318;
    t.cy = 146;
    t.frameFlags = FCF_TITLEBAR | FCF_SYSMENU;
    t.presParams = {.foreground = 0x000000, .background = 0xC7C7C7};
    // The table's order is kept, as the radio groups depend on it.
    for (const SettingsControl& c : CONTROLS)
        t.controls.push_back(
            {c.className, c.text, c.id, c.x, c.y, c.cx, c.cy, c.style, {}, {}, c.labelFor});
    return t;
}

// ---- The controls ----------------------------------------------------------

GuiWindow& dialog(Face& face) { return referenceOf(face, OwnWindow::Settings); }

// The kind only names the reference; each control answers by its class.
GuiWindow control(Face& face, std::uint16_t id) {
    GuiWindow c;
    findControl(face.gui, dialog(face), c, id, "Control");
    return c;
}

bool isChecked(Face& face, std::uint16_t id) {
    // Radio buttons and check boxes both keep their check state in this property; a value other
    // than 1 counts as not checked.
    return getProperty(face.gui, control(face, id), PROPERTY_CLASS_15) == 1;
}

void setChecked(Face& face, std::uint16_t id, bool on) {
    setProperty(face.gui, control(face, id), PROPERTY_CLASS_15, on ? 1 : 0);
}

void setEnabled(Face& face, std::uint16_t id, bool on) {
    setProperty(face.gui, control(face, id), PROPERTY_ENABLED, on ? 1 : 0);
}

std::string textOf(Face& face, std::uint16_t id) {
    std::string text;
    getTextProperty(face.gui, text, control(face, id));
    return text;
}

// ---- The rows the radio buttons stand for -----------------------------------

struct AngleRow {
    std::uint16_t button;
    std::int16_t setting; // as the profile stores it
    // The same unit as the calculator takes it. checkAngle compares with this one, while
    // applyAngle writes both forms so that they agree.
    AngleUnit unit;
};
// In the order OK looks at them: the first checked one applies.
constexpr AngleRow ANGLES[] = {
    {SETTINGS_DEGREES, 2, AngleUnit::Degrees},
    {SETTINGS_GRADES, 3, AngleUnit::Grades},
    {SETTINGS_RADIANS, 1, AngleUnit::Radians},
};

struct ModeRow {
    std::uint16_t button;
    int mode; // formatMode or baseMode
};
// Fixed is disabled in the template but keeps its row, so a calculator already in mode 1 shows it
// checked and OK leaves that mode in place.
constexpr ModeRow FORMATS[] = {
    {SETTINGS_STANDARD, 0},
    {SETTINGS_FIXED, 1},
    {SETTINGS_SCIENTIFIC, 2},
    {SETTINGS_ENGINEERING, 3},
};
// These modes count from 1, not from 0 as the formats do.
constexpr ModeRow BASES[] = {
    {SETTINGS_HEXADECIMAL, 1},
    {SETTINGS_DECIMAL, 2},
    {SETTINGS_OCTAL, 3},
    {SETTINGS_BINARY, 4},
};

constexpr int STANDARD_DIGITS = 12; // standard notation shows every digit it has
// The highest Length taken; the text of MESSAGE_BAD_LENGTH names the same limit and has to change
// with it.
constexpr int MAX_DIGITS = 12;

// ---- The fill sequence ------------------------------------------------------

void showStackFont(Face& face) {
    GuiWindow level1;
    findControl(face.gui, face.window, level1, FACE_DISPLAY_FIRST + 6, "Entry Field");
    // For show only: the font control is disabled and OK does not read it.
    setTextProperty(face.gui, control(face, SETTINGS_FONT), fontText(face.gui, level1));
}

// Checks the matching button and unchecks none, so it counts on a freshly loaded dialog. A unit
// without a row leaves the three as they are.
void checkAngle(Face& face) {
    for (const AngleRow& row : ANGLES)
        if (row.unit == face.calc.angleState) setChecked(face, row.button, true);
}

void checkMode(Face& face, const ModeRow (&rows)[4], int mode) {
    for (const ModeRow& row : rows)
        if (row.mode == mode) setChecked(face, row.button, true);
}

void fill(Face& face) {
    ShellState& s = face.shell;
    s.windows[OwnWindow::Settings].open = 1;
    showStackFont(face);
    checkAngle(face);
    if (face.calc.symbolicMode == 1) setChecked(face, SETTINGS_SYMBOLIC, true);
    checkMode(face, BASES, currentBinaryBase(face.calc));
    checkMode(face, FORMATS, currentRealFormat(face.calc));
    // Format 0 is Standard. The field is set here because formatClicked runs only for a click.
    if (currentRealFormat(face.calc) == 0) setEnabled(face, SETTINGS_LENGTH, false);
    setChecked(face, SETTINGS_SAVE_ON_EXIT, s.saveOnExit == 1);
    restorePlace(face, OwnWindow::Settings, dialog(face));
    // These are the texts as last accepted, and they replace the template's "8" and "23".
    setTextProperty(face.gui, control(face, SETTINGS_LENGTH), s.digitsText);
    setTextProperty(face.gui, control(face, SETTINGS_DISPLAY_WIDTH), s.displayWidthText);
}

// ---- The format rule --------------------------------------------------------

// The Length counts only where a notation has a digit count.
void formatClicked(Face& face, std::uint16_t id) {
    // Only the button that ends up checked decides: Scientific enables the Length, Standard
    // disables it.
    if (!isChecked(face, id)) return;
    setEnabled(face, SETTINGS_LENGTH, id != SETTINGS_STANDARD);
}

bool isFormatButton(std::uint16_t id) {
    return std::ranges::any_of(FORMATS, [id](const ModeRow& row) { return row.button == id; });
}

// ---- The OK sequence --------------------------------------------------------

void showRefusal(Face& face, ProgramMessage number) {
    const MessageRecord message = errorMessage(number);
    showMessage(face.gui, dialog(face), message, "Error", loadMessageText(face.gui, message));
}

// With Grades checked, the Degrees row is skipped, 3 goes to the shell and AngleUnit::Grades to
// the calculator. If no button is checked, both stay as they were.
void applyAngle(Face& face) {
    for (const AngleRow& row : ANGLES) {
        if (!isChecked(face, row.button)) continue;
        face.shell.angleSetting = row.setting;
        setAngleUnit(face.calc, row.unit);
        return;
    }
}

void applyFormat(Face& face) {
    for (const ModeRow& row : FORMATS) {
        if (!isChecked(face, row.button)) continue;
        face.shell.formatSetting = std::int16_t(row.mode);
        const bool standard = row.button == SETTINGS_STANDARD;
        // Standard gets 12 digits whatever the Length says. The other notations read back the
        // count the calculator holds, so accept must have set the Length before this runs.
        setRealFormat(face.calc, row.mode,
                      standard ? STANDARD_DIGITS : currentDigitCount(face.calc));
        return;
    }
}

void applyBase(Face& face) {
    for (const ModeRow& row : BASES) {
        if (!isChecked(face, row.button)) continue;
        face.shell.baseSetting = std::int16_t(row.mode);
        setBinaryBase(face.calc, row.mode);
        return;
    }
}

void takeDisplayWidth(Face& face, const std::string& text, int width) {
    face.shell.displayWidthText = text;
    // The calculator and the setting get the number, the shell also keeps the text as typed for
    // the next fill. The fonts are fitted last, when the new width is in place.
    setDisplayWidth(face.calc, width);
    face.shell.displayWidthSetting = std::int16_t(width);
    fitDisplayFonts(face);
}

void redraw(Face& face) {
    // The calculator's levels and status lines are rebuilt first, so that the refresh has the new
    // ones to show.
    redrawLevels(face.calc);
    rebuildStatusLines(face.calc);
    refreshDisplay(face);
}

// An empty Length is taken too: it leaves the digit count as it is.
bool isLength(const std::string& text) {
    if (text.empty()) return true;
    // 0 and 12 pass, 13 does not.
    const int digits = textToNumber(text);
    return digits >= 0 && digits <= MAX_DIGITS;
}

// Both fields are checked before either is taken, so a refused OK (the
// dialog stays open for another try or Cancel) changes nothing.
void accept(Face& face) {
    ShellState& s = face.shell;
    s.windows[OwnWindow::Settings].open = 0; // a refused value leaves the dialog open
    const std::string lengthText = textOf(face, SETTINGS_LENGTH);
    const std::string widthText = textOf(face, SETTINGS_DISPLAY_WIDTH);

    // The Length is checked even while Standard has it disabled, so a bad text left there still
    // refuses OK.
    if (!isLength(lengthText)) {
        showRefusal(face, MESSAGE_BAD_LENGTH);
        refreshDisplay(face);
        return;
    }
    // An empty width has no exception like that of the Length; it is converted and tested as any
    // other text. The refusal's text gives the range as 22 to 49, which must match isDisplayWidth.
    const int width = textToNumber(widthText);
    if (!isDisplayWidth(width)) {
        showRefusal(face, MESSAGE_BAD_DISPLAY_WIDTH);
        return;
    }
    // setRealFormat takes mode and digits together, so the new count goes in with the old mode.
    // With Length "4" and a change to Scientific, this sets 4 digits and applyFormat then sets
    // mode 2 with the count it reads back.
    if (!lengthText.empty())
        setRealFormat(face.calc, currentRealFormat(face.calc), textToNumber(lengthText));
    // Kept even when Standard is chosen or the text is empty, so the next opening shows what was
    // typed.
    s.digitsText = lengthText;
    takeDisplayWidth(face, widthText, width);
    // The place and the checked buttons are read from the window, so these steps must come before
    // dismissWindow.
    rememberPlace(face, OwnWindow::Settings, dialog(face));
    s.saveOnExit = isChecked(face, SETTINGS_SAVE_ON_EXIT) ? 1 : 0;
    applyAngle(face);
    applyFormat(face);
    applyBase(face);
    // One redraw, after the width, angle, format and base are all set.
    redraw(face);
    dismissWindow(face.gui, dialog(face), 0);
}

void command(Face& face, std::uint16_t id) {
    switch (id) {
    case SETTINGS_OK: accept(face); break;
    // Closes without reading a control, so edits in the dialog are dropped.
    case SETTINGS_CANCEL: closeWindow(face, OwnWindow::Settings); break;
    default: break; // Help has nothing to show
    }
}

MsgResult controlNotified(Face& face, Hwnd hwnd, MsgParam mp1, MsgParam mp2) {
    const std::uint16_t id = lowHalf(mp1);
    // The low half of mp1 is the control's id, the high half the kind of notice. Other notices,
    // and clicks on other controls, need no action until OK.
    if (highHalf(mp1) != BN_CLICKED || !isFormatButton(id)) return 0;
    // leaveHandler is called only after an enterHandler that returned true. An early return added
    // between the two would break the pair.
    if (!enterHandler(face.gui, std::uint32_t(mp1)))
        return defaultDialogHandling(face.gui, hwnd, WM_CONTROL, mp1, mp2);
    formatClicked(face, id);
    leaveHandler(face.gui);
    return 0;
}

} // namespace

void addSettingsTemplate(Platform& platform) {
    addTemplateOnce(platform, SETTINGS_WINDOW, settingsTemplate);
}

// A value returned here is the answer to the message; nullopt means that the message was not
// answered and its further handling is left to the caller.
std::optional<MsgResult> settingsMessages(Face& face, Hwnd hwnd, Msg msg, MsgParam mp1,
                                          MsgParam mp2) {
    switch (msg) {
    case WM_GUIWINDOWLOADED: fill(face); return 0;
    case WM_COMMAND: command(face, lowHalf(mp1)); return 0;
    case WM_CONTROL: return controlNotified(face, hwnd, mp1, mp2);
    case WM_CLOSE: closeWindow(face, OwnWindow::Settings); return 0;
    // Clears the flag that fill set, whichever way the window ends, and breaks instead of
    // returning 0 so that the destruction is still handled further.
    case WM_DESTROY: face.shell.windows[OwnWindow::Settings].open = 0; break;
    default: break;
    }
    return std::nullopt;
}

} // namespace rirezi
