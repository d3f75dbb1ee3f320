/*
 * Turns a window message into one line of text and writes it to standard error. messageTrace asks
 * messageTraceText for the line and prints nothing when there is none. The text comes from the
 * first step that fits: frequent messages are dropped, property messages show their property
 * number, known messages show their name from a sorted table, and the rest show their number in
 * hexadecimal. The table is searched by halving, so its order is part of the code and is checked
 * at compile time.
 */
#include <algorithm>
#include <cstdio>
#include <iostream>

#include "gui/errors.h"

namespace rirezi {

namespace {

// One row of the name table. The rows must stay in ascending order of number, because messageName
// relies on it.
struct MessageName {
    Msg number;
    const char* name;
};

// The messages the trace writes by name, in the order of their numbers.
constexpr MessageName MESSAGE_NAMES[] = {
    {platform::WM_NULL, "WM_NULL"},
    {platform::WM_CREATE, "WM_CREATE"},
    {platform::WM_DESTROY, "WM_DESTROY"},
    {platform::WM_ENABLE, "WM_ENABLE"},
    {platform::WM_SHOW, "WM_SHOW"},
    {platform::WM_MOVE, "WM_MOVE"},
    {platform::WM_SIZE, "WM_SIZE"},
    {platform::WM_ADJUSTWINDOWPOS, "WM_ADJUSTWINDOWPOS"},
    {platform::WM_CALCVALIDRECTS, "WM_CALCVALIDRECTS"},
    {platform::WM_SETWINDOWPARAMS, "WM_SETWINDOWPARAMS"},
    {platform::WM_QUERYWINDOWPARAMS, "WM_QUERYWINDOWPARAMS"},
    {platform::WM_ACTIVATE, "WM_ACTIVATE"},
    {platform::WM_SETFOCUS, "WM_SETFOCUS"},
    {platform::WM_SETSELECTION, "WM_SETSELECTION"},
    {platform::WM_COMMAND, "WM_COMMAND"},
    {platform::WM_SYSCOMMAND, "WM_SYSCOMMAND"},
    {platform::WM_HELP, "WM_HELP"},
    {platform::WM_PAINT, "WM_PAINT"},
    {platform::WM_TIMER, "WM_TIMER"},
    {platform::WM_SEM1, "WM_SEM1"},
    {platform::WM_SEM2, "WM_SEM2"},
    {platform::WM_SEM3, "WM_SEM3"},
    {platform::WM_SEM4, "WM_SEM4"},
    {platform::WM_CLOSE, "WM_CLOSE"},
    {platform::WM_QUIT, "WM_QUIT"},
    {platform::WM_SYSCOLORCHANGE, "WM_SYSCOLORCHANGE"},
    {platform::WM_SYSVALUECHANGED, "WM_SYSVALUECHANGED"},
    {platform::WM_CONTROL, "WM_CONTROL"},
    {platform::WM_VSCROLL, "WM_VSCROLL"},
    {platform::WM_HSCROLL, "WM_HSCROLL"},
    {platform::WM_INITMENU, "WM_INITMENU"},
    {platform::WM_MENUSELECT, "WM_MENUSELECT"},
    {platform::WM_MENUEND, "WM_MENUEND"},
    {platform::WM_DRAWITEM, "WM_DRAWITEM"},
    {platform::WM_MEASUREITEM, "WM_MEASUREITEM"},
    {platform::WM_CONTROLHEAP, "WM_CONTROLHEAP"},
    {platform::WM_QUERYDLGCODE, "WM_QUERYDLGCODE"},
    {platform::WM_INITDLG, "WM_INITDLG"},
    {platform::WM_SUBSTITUTESTRING, "WM_SUBSTITUTESTRING"},
    {platform::WM_MATCHMNEMONIC, "WM_MATCHMNEMONIC"},
    {platform::WM_FLASHWINDOW, "WM_FLASHWINDOW"},
    {platform::WM_FORMATFRAME, "WM_FORMATFRAME"},
    {platform::WM_UPDATEFRAME, "WM_UPDATEFRAME"},
    {platform::WM_FOCUSCHANGE, "WM_FOCUSCHANGE"},
    {platform::WM_SETBORDERSIZE, "WM_SETBORDERSIZE"},
    {platform::WM_TRACKFRAME, "WM_TRACKFRAME"},
    {platform::WM_MINMAXFRAME, "WM_MINMAXFRAME"},
    {platform::WM_SETICON, "WM_SETICON"},
    {platform::WM_QUERYICON, "WM_QUERYICON"},
    {platform::WM_SETACCELTABLE, "WM_SETACCELTABLE"},
    {platform::WM_QUERYACCELTABLE, "WM_QUERYACCELTABLE"},
    {platform::WM_TRANSLATEACCEL, "WM_TRANSLATEACCEL"},
    {platform::WM_QUERYTRACKINFO, "WM_QUERYTRACKINFO"},
    {platform::WM_QUERYBORDERSIZE, "WM_QUERYBORDERSIZE"},
    {platform::WM_NEXTMENU, "WM_NEXTMENU"},
    {platform::WM_ERASEBACKGROUND, "WM_ERASEBACKGROUND"},
    {platform::WM_QUERYFRAMEINFO, "WM_QUERYFRAMEINFO"},
    {platform::WM_QUERYFOCUSCHAIN, "WM_QUERYFOCUSCHAIN"},
    {platform::WM_OWNERPOSCHANGE, "WM_OWNERPOSCHANGE"},
    {platform::WM_CALCFRAMERECT, "WM_CALCFRAMERECT"},
    {platform::WM_SYSTEMSHUTDOWN, "WM_SYSTEMSHUTDOWN"},
    {platform::WM_WINDOWPOSCHANGED, "WM_WINDOWPOSCHANGED"},
    {platform::WM_ADJUSTFRAMEPOS, "WM_ADJUSTFRAMEPOS"},
    {platform::WM_FRAMEDESTROY, "WM_FRAMEDESTROY"},
    {platform::WM_QUERYTASKFOCUS, "WM_QUERYTASKFOCUS"},
    {platform::WM_QUERYFRAMECTLCOUNT, "WM_QUERYFRAMECTLCOUNT"},
    {platform::WM_BUTTON1DOWN, "WM_BUTTON1DOWN"},
    {WM_GUIDATAINDEX, "WM_GUIDATAINDEX"},
    {WM_GUIGETWINDOW, "WM_GUIGETWINDOW"},
    {WM_GUIWINDOWLOADED, "WM_GUIWINDOWLOADED"},
    {WM_GUIPARENTRESIZED, "WM_GUIPARENTRESIZED"},
    {WM_GUITHREADENDED, "WM_GUITHREADENDED"},
};
// Adding or removing a row stops the build until this count is changed with it.
static_assert(std::size(MESSAGE_NAMES) == 72);
// A row put in the wrong place would make the search in messageName miss names that are in the
// table, so the build stops instead.
static_assert(std::is_sorted(std::begin(MESSAGE_NAMES), std::end(MESSAGE_NAMES),
                             [](const MessageName& a, const MessageName& b) {
                                 // Strictly less, as std::is_sorted needs; two rows with an equal
                                 // number therefore pass, and the search would find the first of
                                 // them.
                                 return a.number < b.number;
                             }));

// Finds the name by binary search, or gives null for a number that has no row. The name points to
// a string literal, so it stays valid for the whole run.
const char* messageName(Msg msg) {
    auto it = std::lower_bound(std::begin(MESSAGE_NAMES), std::end(MESSAGE_NAMES), msg,
                               [](const MessageName& m, Msg n) { return m.number < n; });
    // lower_bound stops at the first row not below msg, which may be a later message or the end.
    // The end is tested first because it must not be dereferenced.
    return it != std::end(MESSAGE_NAMES) && it->number == msg ? it->name : nullptr;
}

// Formats in two passes, one to measure and one to write, so a name of any length fits. The
// compiler may not check the pattern here: it must take a string and then a value of exactly type
// T. For the name "main" and the number 0x20, "%s: %08X" measures 14 characters and gives "main:
// 00000020".
template <class T>
std::string format(const char* pattern, const char* name, T value) {
    const int length = std::snprintf(nullptr, 0, pattern, name, value);
    std::string text(std::size_t(length), '\0');
    // The size passed includes the closing zero, which lands on the string's own terminator;
    // without the + 1 the last character would be cut off.
    std::snprintf(text.data(), text.size() + 1, pattern, name, value);
    return text;
}

} // namespace

// The name must not be null, since it is made into a std::string below. The high half of mp1 is a
// property number only for the two property messages, which getProperty and setProperty pack that
// way; the other cases ignore it.
std::optional<std::string> messageTraceText(const char* name, Msg msg, MsgParam mp1) {
    const int property = platform::highHalf(mp1);
    switch (msg) {
    // Too frequent to be worth a line.
    case platform::WM_HITTEST:
    case platform::WM_CONTROLPOINTER:
    case platform::WM_MOUSEMOVE: return std::nullopt;
    case WM_GUIGETPROPERTY:
        // Only reading this property is left out; setting it still gets a line.
        if (property == PROPERTY_POINTER) return std::nullopt;
        return format("%s: WM_GUIGETPROPERTY(%d)", name, property);
    case WM_GUISETPROPERTY: return format("%s: WM_GUISETPROPERTY(%d)", name, property);
    default: break;
    }
    // The table is asked before the hexadecimal form, so a number appears only for a message
    // without a row.
    if (const char* known = messageName(msg)) return std::string(name) + ": " + known;
    return format("%s: %08X", name, static_cast<unsigned>(msg));
}

void messageTrace(const char* name, Msg msg, MsgParam mp1) {
    if (auto line = messageTraceText(name, msg, mp1)) std::cerr << *line << '\n';
}

} // namespace rirezi
