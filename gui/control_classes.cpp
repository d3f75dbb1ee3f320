/*
 * Wraps the standard window controls in classes of the framework's own. Registration gives each
 * class a procedure that captures the Gui and the class name and hands its messages to
 * controlProc. That function answers the framework's own queries about the window and its class
 * properties, and passes other messages on to default handling together with the standard
 * control's procedure. The procedure and data size of the standard control are kept per class in
 * gui.controlClasses, filled in when a control is created. The functions for fonts and list items
 * at the end work on finished controls, and first check that the window exists.
 */
#include "gui/control_classes.h"

#include <algorithm>
#include <array>
#include <climits>

#include "gui/default_handling.h"
#include "gui/errors.h"
#include "gui/window_protocol.h"

namespace rirezi {

using namespace platform;

namespace {

// Each class and the standard class it wraps.
struct ControlClass {
    const char* name;
    const char* standard;
};

// The scroll bar must stay the last entry: registerScrollBarClass takes it by position, while
// registerControlClasses skips it by name.
constexpr ControlClass CONTROL_CLASSES[] = {
    {CLASS_BUTTON, "#BUTTON"},       {CLASS_ENTRYFIELD, "#ENTRYFIELD"}, {CLASS_MLE, "#MLE"},
    {CLASS_LISTBOX, "#LISTBOX"},     {CLASS_COMBOBOX, "#COMBOBOX"},     {CLASS_STATIC, "#STATIC"},
    {CLASS_SCROLLBAR, "#SCROLLBAR"},
};

// The framework's 16 bytes after the standard control's window words.
constexpr int FRAMEWORK_WORDS = 16;

// Kind names of buttons, by the kind in the low bits of the style.
constexpr std::array<std::string_view, 8> BUTTON_KINDS = {
    "Push Button",      // BS_PUSHBUTTON, also with a bitmap or an icon
    "Checkbox",         // BS_CHECKBOX
    "Checkbox",         // BS_AUTOCHECKBOX
    "Radio Button",     // BS_RADIOBUTTON
    "Radio Button",     // BS_AUTORADIOBUTTON
    "3-State Checkbox", // BS_3STATE
    "3-State Checkbox", // BS_AUTO3STATE
    "User Button",      // BS_USERBUTTON
};
static_assert(BUTTON_KINDS.size() == BS_USERBUTTON + 1);

// Kind names of statics, by the kind in the low bits of the style.
constexpr std::array<std::string_view, 12> STATIC_KINDS = {
    "Static Text", // no kind
    "Static Text", // SS_TEXT
    "Group Box",   // SS_GROUPBOX
    "Icon",        // SS_ICON
    "Bitmap",      // SS_BITMAP
    "Rectangle",   // SS_FGNDRECT
    "Rectangle",   // SS_HALFTONERECT
    "Rectangle",   // SS_BKGNDRECT
    "Rectangle",   // SS_FGNDFRAME
    "Rectangle",   // SS_HALFTONEFRAME
    "Rectangle",   // SS_BKGNDFRAME
    "System Icon", // SS_SYSICON
};
static_assert(STATIC_KINDS.size() == SS_SYSICON + 1);

// Compares names by content, not by pointer. A name outside the table gives an empty string rather
// than null.
const char* standardOf(std::string_view name) {
    for (const auto& c : CONTROL_CLASSES)
        if (name == c.name) return c.standard;
    return "";
}

// Guard for the font and list functions below: it reports the error itself, so a caller only has
// to return its own failure value (LIT_NONE, 0 or empty text).
bool created(Gui& gui, const GuiWindow& w) {
    if (w.window) return true;
    reportRuntimeError(gui, ERROR_WINDOW_NOT_CREATED, 0);
    return false;
}

// Reads the low half as signed, so 0xFFFF becomes -1 and 0x8000 becomes -32768.
std::int16_t low16(MsgParam value) { return static_cast<std::int16_t>(lowHalf(value)); }

// Property 15's value as a text limit: a multi-line field takes -1 as no
// limit at all; otherwise the value is read unsigned, as it always was.
int textLimitOf(std::string_view name, MsgParam value) {
    // The value 0xFFFF means no limit for a multi-line field but 65535 for an entry field; 40000
    // stays 40000 for both instead of turning negative.
    if (name == CLASS_MLE && low16(value) == -1) return platform::NO_TEXT_LIMIT;
    return lowHalf(value);
}

// A "#n" text of a bitmap or icon button or static: the image of resource n
// from the module of the owner's template, shown instead of the text.
MsgResult createControl(Gui& gui, const std::string& name, ControlClassData& data, Hwnd hwnd,
                        MsgParam mp1, MsgParam mp2) {
    Platform& p = gui.platform;
    // Looked up again at each creation and stored before the default handling below, which needs
    // the standard procedure. If the lookup fails, the values already stored stay in place.
    if (auto info = p.classInfo(standardOf(name))) {
        data.standardProc = info->procedure;
        data.standardDataSize = info->dataSize;
    }
    auto* params = toPointer<CreateParams>(mp2);
    ImageHandle image = 0;
    const Style templateStyle = params ? params->style : 0;
    const Style staticKind = templateStyle & SS_KIND_MASK;
    const bool imageButton = name == CLASS_BUTTON && (templateStyle & (BS_BITMAP | BS_ICON));
    const bool imageStatic =
        name == CLASS_STATIC && (staticKind == SS_ICON || staticKind == SS_BITMAP);
    // Without creation parameters the style above counts as 0 and no image is loaded, so the
    // control is created in the plain way.
    if (params && (imageButton || imageStatic) && params->text.starts_with('#')) {
        GuiWindow owner;
        guiWindowOf(gui, params->owner, owner);
        // "#300" gives resource 300. Reading stops at the first character that is not a digit, and
        // only the low 16 bits are kept, so "#65537" gives resource 1.
        const auto id =
            static_cast<std::uint16_t>(textToNumber(std::string_view(params->text).substr(1)));
        // A button with both BS_ICON and BS_BITMAP set is treated as an icon.
        const bool icon = imageButton ? (templateStyle & BS_ICON) != 0 : staticKind == SS_ICON;
        image = icon ? p.loadPointer(owner.module, id) : p.loadBitmap(owner.module, id);
        // The parameters change only once the image has loaded; otherwise the control is created
        // with its "#n" text and style untouched. A button receives the image through the
        // parameters, while a static loses its kind bits here and gets style and image after
        // creation.
        if (image) {
            params->text.clear();
            if (imageButton)
                params->image = image;
            else
                params->style &= ~Style(0xF);
        }
    }
    const MsgResult result = defaultHandling(gui, hwnd, WM_CREATE, mp1, mp2, data.standardProc);
    // The standard control has now been created without the icon or bitmap kind, so the template's
    // full style is put back first, then the image set and the window redrawn.
    if (image && imageStatic) {
        p.setWindowStyle(hwnd, templateStyle);
        p.setStaticImage(hwnd, image);
        p.invalidate(hwnd);
    }
    return result;
}

// Separates the properties answered here from those left to default handling. The text property
// belongs here only for a multi-line field; other classes have it handled by default.
bool isClassProperty(std::string_view name, std::uint16_t number) {
    return number >= PROPERTY_CLASS_15 || (name == CLASS_MLE && number == PROPERTY_TEXT);
}

// Numbers 15 to 17 mean something different in each class, such as check state, selection or
// scroll range. A number without a branch for its class reads as 0.
MsgResult getClassProperty(Gui& gui, std::string_view name, Hwnd hwnd, std::uint16_t number,
                           MsgParam buffer) {
    Platform& p = gui.platform;
    const auto [start, end] = p.selection(hwnd);
    if (name == CLASS_BUTTON) {
        if (number == 15) return p.checkState(hwnd);
        if (number == 17) return (p.windowStyle(hwnd) & BS_DEFAULT) ? 1 : 0;
    } else if (name == CLASS_ENTRYFIELD || name == CLASS_MLE) {
        if (number == PROPERTY_TEXT && name == CLASS_MLE) {
            // The buffer is a std::string owned by the caller; it receives the whole text and the
            // result is its length. A null buffer gives 0.
            if (auto* out = toPointer<std::string>(buffer)) {
                *out = p.windowText(hwnd);
                return MsgResult(out->size());
            }
            return 0;
        }
        if (number == 15 && name == CLASS_MLE) return p.textLimit(hwnd);
        if (number == 16) return start;
        if (number == 17) return end;
    } else if (name == CLASS_LISTBOX || name == CLASS_COMBOBOX) {
        if (number == 15) return p.itemCount(hwnd);
        if (number == 16) return p.selectedItem(hwnd);
        if (number == 17) return p.topIndex(hwnd);
    } else if (name == CLASS_SCROLLBAR) {
        const auto [first, last] = p.scrollRange(hwnd);
        if (number == 15) return first;
        if (number == 16) return last;
        if (number == 17) return p.scrollPos(hwnd);
    }
    return 0;
}

// Takes the same numbers as getClassProperty, but a number without a branch here, such as a
// listbox's item count, is silently ignored.
void setClassProperty(Gui& gui, std::string_view name, Hwnd hwnd, std::uint16_t number,
                      MsgParam value) {
    Platform& p = gui.platform;
    const auto [start, end] = p.selection(hwnd);
    if (name == CLASS_BUTTON) {
        if (number == 15) p.setCheckState(hwnd, low16(value));
        if (number == 17) p.setDefaultButton(hwnd, low16(value) != 0);
    } else if (name == CLASS_ENTRYFIELD || name == CLASS_MLE) {
        if (number == PROPERTY_TEXT && name == CLASS_MLE) {
            const char* text = toPointer<const char>(value);
            p.setMleText(hwnd, text ? text : "");
        }
        if (number == 15) p.setTextLimit(hwnd, textLimitOf(name, value));
        // One end of the selection changes and the other keeps the value read above: with 2 to 5
        // selected, setting property 16 to 4 selects 4 to 5. The scroll range below works the same
        // way.
        if (number == 16) p.setSelection(hwnd, low16(value), end);
        if (number == 17) p.setSelection(hwnd, start, low16(value));
    } else if (name == CLASS_LISTBOX || name == CLASS_COMBOBOX) {
        if (number == 17) p.setTopIndex(hwnd, low16(value));
    } else if (name == CLASS_SCROLLBAR) {
        const auto [first, last] = p.scrollRange(hwnd);
        if (number == 15) p.setScrollRange(hwnd, low16(value), last);
        if (number == 16) p.setScrollRange(hwnd, first, low16(value));
        if (number == 17) p.setScrollPos(hwnd, low16(value));
    }
}

MsgResult controlProc(Gui& gui, const std::string& name, Hwnd hwnd, Msg msg, MsgParam mp1,
                      MsgParam mp2) {
    ControlClassData& data = gui.controlClasses[name];
    switch (msg) {
    case WM_CREATE: return createControl(gui, name, data, hwnd, mp1, mp2);
    // The standard control's own window words come first, so their size is also the index at which
    // the framework's bytes start.
    case WM_GUIDATAINDEX: return data.standardDataSize;
    case WM_GUIGETWINDOW:
        if (auto* out = toPointer<GuiWindow>(mp2)) {
            out->setKind(controlKindName(name, gui.platform.windowStyle(hwnd)));
            out->id = gui.platform.windowId(hwnd);
            // A control has no separate client window, so both handles are the same.
            out->window = out->client = hwnd;
            out->parent = gui.platform.parent(hwnd);
            out->procedure = data.classProc;
        }
        return 0;
    case WM_GUIGETPROPERTY:
        // The high half of mp1 carries the property number. Numbers that are not class properties
        // leave the switch and reach the default handling at the end.
        if (isClassProperty(name, highHalf(mp1)))
            return getClassProperty(gui, name, hwnd, highHalf(mp1), mp2);
        break;
    case WM_GUISETPROPERTY:
        if (isClassProperty(name, highHalf(mp1))) {
            setClassProperty(gui, name, hwnd, highHalf(mp1), mp2);
            return 0;
        }
        break;
    default: break;
    }
    return defaultHandling(gui, hwnd, msg, mp1, mp2, data.standardProc);
}

bool registerControlClass(Gui& gui, const ControlClass& c) {
    auto info = gui.platform.classInfo(c.standard);
    if (!info) return false;
    const std::string name = c.name;
    // The Gui is captured by reference and must outlive the registered class; the name is captured
    // as a copy.
    WindowProc proc = [&gui, name](Hwnd h, Msg m, MsgParam a, MsgParam b) {
        return controlProc(gui, name, h, m, a, b);
    };
    // Stored before the move below, which would otherwise leave nothing to copy. WM_GUIGETWINDOW
    // hands out this procedure.
    gui.controlClasses[name].classProc = proc;
    // The private class keeps the standard style except CS_PUBLIC, and reserves the framework's
    // bytes after the standard ones: 8 standard bytes would make 24.
    return gui.platform.registerClass(name, std::move(proc), info->style & ~Style(CS_PUBLIC),
                                      info->dataSize + FRAMEWORK_WORDS, info->widget);
}

} // namespace

bool registerControlClasses(Gui& gui) {
    bool all = true;
    // The registration call stands before "&& all", so one failure does not keep the remaining
    // classes from being registered.
    for (const auto& c : CONTROL_CLASSES)
        if (std::string_view(c.name) != CLASS_SCROLLBAR) all = registerControlClass(gui, c) && all;
    return all;
}

bool registerScrollBarClass(Gui& gui) {
    return registerControlClass(gui, CONTROL_CLASSES[std::size(CONTROL_CLASSES) - 1]);
}

// Names the kind shown for a control. A button or static whose kind lies beyond its table gets the
// table's first name, and a class not listed here gets KIND_UNKNOWN.
std::string_view controlKindName(std::string_view className, Style style) {
    if (className == CLASS_BUTTON) {
        const Style kind = style & BS_KIND_MASK;
        return kind < BUTTON_KINDS.size() ? BUTTON_KINDS[kind] : BUTTON_KINDS[0];
    }
    if (className == CLASS_STATIC) {
        const Style kind = style & SS_KIND_MASK;
        return kind < STATIC_KINDS.size() ? STATIC_KINDS[kind] : STATIC_KINDS[0];
    }
    if (className == CLASS_ENTRYFIELD) return "Entry Field";
    if (className == CLASS_MLE) return "Multi-Line Entry";
    if (className == CLASS_LISTBOX) return "Listbox";
    if (className == CLASS_COMBOBOX) return "Combobox";
    if (className == CLASS_SCROLLBAR)
        return (style & SBS_VERT) ? "Vert. Scrollbar" : "Horz. Scrollbar";
    return KIND_UNKNOWN;
}

std::string fontText(Gui& gui, const GuiWindow& control) {
    if (!created(gui, control)) return {};
    Platform& p = gui.platform;
    // A multi-line field is asked for its font attributes, from which the text is built: size 10
    // and face "Courier" give "10.Courier". Other controls take the font from their presentation
    // parameters.
    if (p.className(control.window) == CLASS_MLE) {
        const auto [size, face] = p.fontAttributes(control.window);
        return std::to_string(size) + "." + face; // "%d.%s"
    }
    return p.presParams(control.window).font;
}

int insertListItem(Gui& gui, const GuiWindow& list, int position, std::string_view text) {
    if (!created(gui, list)) return LIT_NONE;
    return gui.platform.insertItem(list.window, position, text);
}

int deleteListItem(Gui& gui, const GuiWindow& list, int index) {
    if (!created(gui, list)) return 0;
    return gui.platform.deleteItem(list.window, index) ? 1 : 0;
}

int deleteAllListItems(Gui& gui, const GuiWindow& list) {
    if (!created(gui, list)) return 0;
    return gui.platform.deleteAllItems(list.window) ? 1 : 0;
}

int selectListItem(Gui& gui, const GuiWindow& list, int index, bool select) {
    if (!created(gui, list)) return 0;
    return gui.platform.selectItem(list.window, index, select) ? 1 : 0;
}

int selectedListItem(Gui& gui, const GuiWindow& list) {
    // LIT_NONE rather than 0, because 0 is the index of the first item.
    if (!created(gui, list)) return LIT_NONE;
    return gui.platform.selectedItem(list.window);
}

std::string listItemText(Gui& gui, const GuiWindow& list, int index) {
    if (!created(gui, list)) return {};
    // The length first, then the text of that length.
    const int length = gui.platform.itemTextLength(list.window, index);
    std::string text = gui.platform.itemText(list.window, index);
    // The result has exactly the length asked for first: longer text is cut, shorter text is
    // filled up with null characters.
    text.resize(std::size_t(length));
    return text;
}

int setListItemText(Gui& gui, const GuiWindow& list, int index, std::string_view text) {
    if (!created(gui, list)) return 0;
    return gui.platform.setItemText(list.window, index, text) ? 1 : 0;
}

std::uintptr_t listItemHandle(Gui& gui, const GuiWindow& list, int index) {
    if (!created(gui, list)) return 0;
    return gui.platform.itemHandle(list.window, index);
}

int setListItemHandle(Gui& gui, const GuiWindow& list, int index, std::uintptr_t handle) {
    if (!created(gui, list)) return 0;
    return gui.platform.setItemHandle(list.window, index, handle) ? 1 : 0;
}

// Skips leading blanks and tabs, takes one optional sign and stops at the first other character: "
// -12ab" gives -12. Text without digits gives 0.
int textToNumber(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    // Digits beyond what an int holds keep the largest int: far out of
    // range either way.
    long long value = 0;
    // Limiting at each step keeps the next multiplication by ten well within a long long, however
    // many digits follow. The smallest result is therefore -INT_MAX.
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        value = std::min(value * 10 + (text[at] - '0'), (long long)INT_MAX);
    return static_cast<int>(negative ? -value : value);
}

} // namespace rirezi
