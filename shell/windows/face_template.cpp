// The calculator face as a dialog template: seven display lines, the 49 keys
// and the labels around them, in dialog units from the lower left.
//
// Texts are UTF-8. In the symbol face a letter or mark stands for a symbol:
// "p" pi, "®" the right arrow, "¿" the Enter mark, "å" sigma.

#include <cstring>
#include <string>

#include "gui/control_classes.h"
#include "shell/windows/face.h"

namespace rirezi {

using namespace platform;

namespace {

// The colours of an ordinary key.
const PresParams KEY_COLOURS = keyColours("8.Helv Bold");

// The soft keys are light and carry no label of their own.
const PresParams SOFT_KEY_COLOURS = {.foreground = 0x000000,
                                     .background = 0xF5F5F5,
                                     .highlightForeground = 0x000000,
                                     .highlightBackground = 0xF0F0F0,
                                     .disabledForeground = 0x808080,
                                     .disabledBackground = 0xF5F5F5,
                                     .font = "8.Helv Bold"};

constexpr std::uint32_t LEFT_SHIFT_COLOUR = 0xFF9508;
constexpr std::uint32_t RIGHT_SHIFT_COLOUR = 0x00FFF6;
constexpr std::uint32_t ALPHA_COLOUR = 0xFAFAFA;
constexpr std::uint32_t DISPLAY_COLOUR = 0xA5FFFF;

constexpr const char* LABEL_FONT = "8.Helvetica";
constexpr const char* SYMBOL_LABEL_FONT = "8.Symbol Set";

// A label above a key: its text, the face it is drawn in and its id (0 for
// the labels the program never addresses).
struct Label {
    const char* text = nullptr; // null: no label
    const char* font = LABEL_FONT;
    std::uint16_t id = 0;
};

enum class Look { Key, Soft, Disabled };

// One key: id, face text ("#n" is bitmap n), place and size, the face's font
// when it is not the keys' own, and the labels above and beside it.
struct KeyFace {
    std::uint16_t id;
    const char* text;
    int x, y, cx, cy;
    Style style; // besides BS_PUSHBUTTON
    Look look;
    const char* font; // null: the keys' font
    Label left, right;
    const char* alpha;
};

constexpr std::uint16_t KEY_ON = 3013;
constexpr Style KEY = BS_NOPOINTERFOCUS;
constexpr Style BITMAP_KEY = BS_NOPOINTERFOCUS | BS_BITMAP;
constexpr const char* ARROW_FONT = "14.Courier Bold";

// Bottom to top, left to right, as the face shows them.
const KeyFace KEYS[] = {
    {KEY_ON, "ON", 24, 6, 18, 11, KEY, Look::Key, nullptr, {"CONT"}, {"OFF"}, nullptr},
    {3012, "0", 54, 6, 18, 11, KEY, Look::Key, nullptr, {"="}, {}, nullptr},
    {3014, ".", 84, 6, 18, 11, KEY, Look::Key, nullptr, {","}, {"¿", SYMBOL_LABEL_FONT}, nullptr},
    {3015,
     "SPC",
     114,
     6,
     18,
     11,
     WS_TABSTOP,
     Look::Key,
     nullptr,
     {"p", SYMBOL_LABEL_FONT},
     {"®", SYMBOL_LABEL_FONT},
     nullptr},
    {3016, "+", 144, 6, 18, 11, KEY, Look::Key, nullptr, {"{ }"}, {": :"}, nullptr},

    {3017, "#1005", 24, 22, 18, 11, BITMAP_KEY, Look::Key, nullptr, {}, {}, nullptr},
    {3018, "1", 54, 23, 18, 11, KEY, Look::Key, nullptr, {"RAD"}, {"POLAR"}, nullptr},
    {3019, "2", 84, 23, 18, 11, KEY, Look::Key, nullptr, {}, {}, nullptr},
    {3020, "3", 114, 23, 18, 11, KEY, Look::Key, nullptr, {}, {}, nullptr},
    {3021,
     "-",
     144,
     23,
     18,
     11,
     KEY,
     Look::Key,
     nullptr,
     {"<<>>", SYMBOL_LABEL_FONT},
     {"\" \""},
     nullptr},

    {3022, "#1004", 24, 38, 18, 11, BITMAP_KEY, Look::Key, nullptr, {}, {}, nullptr},
    {3023, "4", 54, 38, 18, 11, KEY, Look::Key, nullptr, {"TIME"}, {}, nullptr},
    {3024, "5", 84, 38, 18, 11, KEY, Look::Key, nullptr, {"STAT"}, {}, nullptr},
    {3025, "6", 114, 38, 18, 11, KEY, Look::Key, nullptr, {"UNITS"}, {}, nullptr},
    {3026, "X", 144, 38, 18, 11, KEY, Look::Key, nullptr, {"[ ]"}, {"_"}, nullptr},

    {3027, "a", 24, 54, 18, 11, KEY, Look::Key, "14.Symbol Set", {"USR"}, {"ENTRY"}, nullptr},
    {3028, "7", 54, 55, 18, 11, KEY, Look::Key, nullptr, {"SOLVE"}, {}, nullptr},
    {3029, "8", 84, 55, 18, 11, KEY, Look::Key, nullptr, {"PLOT"}, {}, nullptr},
    {3030, "9", 114, 55, 18, 11, KEY, Look::Key, nullptr, {"ALGEBRA"}, {}, nullptr},
    {3031, "/", 144, 55, 18, 11, KEY, Look::Key, nullptr, {"( )"}, {"#"}, nullptr},

    {1,
     "ENTER",
     9,
     71,
     42,
     12,
     KEY | BS_DEFAULT,
     Look::Key,
     nullptr,
     {"EQUATION"},
     {"MATRIX"},
     nullptr},
    {3033,
     "+/-",
     62,
     71,
     22,
     12,
     KEY,
     Look::Key,
     nullptr,
     {"EDIT"},
     {"VISIT", LABEL_FONT, 3008},
     "Y"},
    {3034, "EEX", 91, 71, 22, 12, KEY, Look::Key, nullptr, {"2D"}, {"3D"}, "Z"},
    {3035,
     "DEL",
     119,
     71,
     22,
     12,
     KEY,
     Look::Key,
     nullptr,
     {"PURGE", LABEL_FONT, 3009},
     {},
     nullptr},
    {3036,
     "#1003",
     148,
     71,
     22,
     12,
     BITMAP_KEY,
     Look::Key,
     nullptr,
     {"DROP", LABEL_FONT, 3010},
     {"CLR", LABEL_FONT, 3011},
     nullptr},

    {3037, "SIN", 6, 88, 22, 12, KEY, Look::Key, nullptr, {"ASIN"}, {}, "S"},
    {3038, "COS", 34, 88, 22, 12, KEY, Look::Key, nullptr, {"ACOS"}, {}, "T"},
    {3039, "TAN", 63, 88, 22, 12, KEY, Look::Key, nullptr, {"ATAN"}, {"å", SYMBOL_LABEL_FONT}, "U"},
    {3040, "#1006", 91, 88, 22, 12, BITMAP_KEY, Look::Key, nullptr, {"x²"}, {}, "V"},
    {3041, "#1008", 119, 88, 22, 12, BITMAP_KEY, Look::Key, nullptr, {"10^x"}, {"LOG"}, "W"},
    {3042, "#1001", 148, 88, 22, 12, BITMAP_KEY, Look::Key, nullptr, {"e^x"}, {"LN"}, "X"},

    {3043, "'", 6, 107, 20, 12, KEY, Look::Key, nullptr, {"UP"}, {"HOME"}, "M"},
    {3044, "STO", 34, 107, 22, 12, KEY, Look::Key, nullptr, {"DEF"}, {}, "N"},
    {3045, "EVAL", 63, 107, 22, 12, KEY, Look::Key, nullptr, {"→Q"}, {"→NUM"}, "O"},
    {3046, "\x11", 91, 107, 22, 12, KEY, Look::Key, ARROW_FONT, {"GRAPH"}, {}, "P"},
    {3047, "\x1F", 119, 107, 22, 12, KEY, Look::Key, ARROW_FONT, {"REVIEW"}, {}, "Q"},
    {3048, "\x10", 148, 107, 22, 12, KEY, Look::Key, ARROW_FONT, {"SWAP"}, {}, "R"},

    {3049, "MTH", 6, 125, 22, 12, KEY | WS_DISABLED, Look::Disabled, nullptr, {"I/O"}, {}, "G"},
    {3050, "PRG", 34, 125, 22, 12, KEY | WS_DISABLED, Look::Disabled, nullptr, {"PRINT"}, {}, "H"},
    {3051, "CST", 63, 125, 22, 12, KEY | WS_DISABLED, Look::Disabled, nullptr, {"MODES"}, {}, "I"},
    {3052, "VAR", 91, 125, 22, 12, KEY | WS_DISABLED, Look::Disabled, nullptr, {"MEMORY"}, {}, "J"},
    {3053, "\x1E", 119, 125, 22, 12, KEY, Look::Key, ARROW_FONT, {"LIBRARY"}, {}, "K"},
    {3054, "NXT", 148, 125, 22, 12, KEY | WS_DISABLED, Look::Disabled, nullptr, {"PREV"}, {}, "L"},

    {3055, "", 6, 142, 22, 12, KEY, Look::Soft, nullptr, {}, {}, "A"},
    {3056, "", 34, 142, 22, 12, KEY, Look::Soft, nullptr, {}, {}, "B"},
    {3057, "", 63, 142, 22, 12, KEY, Look::Soft, nullptr, {}, {}, "C"},
    {3058, "", 91, 142, 22, 12, KEY, Look::Soft, nullptr, {}, {}, "D"},
    {3059, "", 119, 142, 22, 12, KEY, Look::Soft, nullptr, {}, {}, "E"},
    {3060, "", 148, 142, 22, 12, KEY, Look::Soft, nullptr, {}, {}, "F"},
};
static_assert(std::size(KEYS) == 49, "the face has 49 keys");

// What screen readers call the keys whose face is a picture, an arrow
// glyph or nothing; the other keys are called by their text.
struct KeyName {
    std::uint16_t id;
    const char* name;
};

// clang-format off
const KeyName KEY_NAMES[] = {
    {3017, "right shift"}, // bitmap 1005
    {3022, "left shift"},  // bitmap 1004
    {3036, "backspace"},   // bitmap 1003
    {3040, "square root"}, // bitmap 1006
    {3041, "power"},       // bitmap 1008
    {3042, "inverse"},     // bitmap 1001
    {3046, "left arrow"},  // ◄
    {3047, "down arrow"},  // ▼
    {3048, "right arrow"}, // ►
    {3053, "up arrow"},    // ▲
    {3055, "soft key 1"},
    {3056, "soft key 2"},
    {3057, "soft key 3"},
    {3058, "soft key 4"},
    {3059, "soft key 5"},
    {3060, "soft key 6"},
};
// clang-format on

const char* keyName(std::uint16_t id) {
    for (const KeyName& k : KEY_NAMES)
        if (k.id == id) return k.name;
    return "";
}

// The symbol-face labels in words: a screen reader would spell the
// letters that stand for the symbols.
struct SymbolWord {
    const char* text;
    const char* word;
};

// clang-format off
const SymbolWord SYMBOL_WORDS[] = {
    {"p", "pi"},
    {"®", "right arrow"},
    {"¿", "new line"},
    {"å", "sigma"},
    {"<<>>", "<< >>"},
};
// clang-format on

std::string spokenLabel(const Label& l) {
    if (std::strcmp(l.font, SYMBOL_LABEL_FONT) == 0)
        for (const SymbolWord& w : SYMBOL_WORDS)
            if (std::strcmp(w.text, l.text) == 0) return w.word;
    return l.text;
}

// The display lines, top to bottom: id, y, height, initial text, font, and
// what screen readers call the line.
struct DisplayLine {
    std::uint16_t id;
    int y, cy;
    const char* text;
    const char* font;
    const char* name;
};

const DisplayLine DISPLAY[] = {
    {3001, 201, 7, "", "10.Nocturo", "annunciators"},
    {3002, 194, 7, "", "10.Nocturo", "mode"},
    {3003, 186, 8, "{ HOME }                      ", "10.Nocturo.Underscore", "path"},
    {3004, 179, 7, "4:", "10.Vespera", "stack level 4"},
    {3005, 171, 8, "3:", "10.Vespera", "stack level 3"},
    {3006, 164, 7, "2:", "10.Vespera", "stack level 2"},
    {3007, 156, 8, "1:", "10.Vespera", "stack level 1"},
};
static_assert(std::size(DISPLAY) == FACE_DISPLAY_LINES);

constexpr int DISPLAY_X = 13;
constexpr int DISPLAY_CX = 150;
constexpr int LABEL_CY = 6;

PresParams displayColours(const DisplayLine& line) {
    PresParams p{.background = DISPLAY_COLOUR, .font = line.font};
    // The annunciator line and the command line set their whole look.
    if (line.id == FACE_DISPLAY_FIRST || line.id == FACE_DISPLAY_FIRST + 6) {
        p.foreground = 0x000000;
        p.highlightForeground = 0xA5FFFF;
        p.highlightBackground = 0x000000;
        p.border = DISPLAY_COLOUR;
    }
    return p;
}

PresParams keyColours(const KeyFace& k) {
    PresParams p = k.look == Look::Soft ? SOFT_KEY_COLOURS : KEY_COLOURS;
    if (k.font) p.font = k.font;
    return p;
}

// A label of a key, by its colour: what it tells a screen reader before
// its text.
struct LabelKind {
    std::uint32_t colour;
    const char* spoken;
};
constexpr LabelKind LEFT_SHIFT = {LEFT_SHIFT_COLOUR, "left shift: "};
constexpr LabelKind RIGHT_SHIFT = {RIGHT_SHIFT_COLOUR, "right shift: "};
constexpr LabelKind ALPHA = {ALPHA_COLOUR, "alpha: "};
constexpr LabelKind OTHER_NAME = {ALPHA_COLOUR, ""};

// Screen readers take the label as one of its key's labels, named by
// what it does with the key ("left shift: ASIN"), not as a text of its own.
ControlTemplate label(const Label& l, const LabelKind& kind, std::uint16_t key, int x, int y,
                      int cx, Style align) {
    ControlTemplate t{CLASS_STATIC,
                      l.text,
                      l.id,
                      x,
                      y,
                      cx,
                      LABEL_CY,
                      SS_TEXT | DT_VCENTER | align,
                      {.foreground = kind.colour, .font = l.font}};
    t.name = kind.spoken + spokenLabel(l);
    t.labelFor = key;
    return t;
}

// The labels of a key stand in a band over it, a little wider than the key:
// one shift label, or both side by side with the band split by their
// lengths, each centred in its part. The alpha letter
// stands at the key's lower right.
void addLabels(std::vector<ControlTemplate>& controls, const KeyFace& k) {
    const int y = k.y + k.cy;
    const int cx = k.cx + (k.cx < 20 ? 10 : 4); // the small keys stand further apart
    const int x = k.x + k.cx / 2 - cx / 2;
    if (k.left.text && k.right.text) {
        const int l = int(std::strlen(k.left.text)), r = int(std::strlen(k.right.text));
        const int split = cx * l / (l + r);
        controls.push_back(label(k.left, LEFT_SHIFT, k.id, x, y, split, DT_CENTER));
        controls.push_back(label(k.right, RIGHT_SHIFT, k.id, x + split, y, cx - split, DT_CENTER));
    } else if (k.left.text) {
        controls.push_back(label(k.left, LEFT_SHIFT, k.id, x, y, cx, DT_CENTER));
    } else if (k.right.text) {
        controls.push_back(label(k.right, RIGHT_SHIFT, k.id, x, y, cx, DT_CENTER));
    }
    if (k.alpha)
        controls.push_back(
            label({k.alpha, "8.Helv Bold"}, ALPHA, k.id, k.x + k.cx, k.y, 5, DT_LEFT | DT_BOTTOM));
}

DialogTemplate faceTemplate() {
    DialogTemplate t;
    t.title = "RIREZI - alfa III";
    t.x = 40;
    t.y = 20;
    t.cx = 180;
    t.cy = 218;
    t.frameFlags = FCF_TITLEBAR | FCF_SYSMENU | FCF_MINBUTTON;
    t.presParams = {.background = 0x2F2F2F};
    for (const DisplayLine& line : DISPLAY)
        t.controls.push_back({CLASS_ENTRYFIELD, line.text, line.id, DISPLAY_X, line.y, DISPLAY_CX,
                              line.cy, ES_READONLY, displayColours(line), line.name});
    for (const KeyFace& k : KEYS) {
        t.controls.push_back({CLASS_BUTTON, k.text, k.id, k.x, k.y, k.cx, k.cy,
                              BS_PUSHBUTTON | k.style, keyColours(k), keyName(k.id)});
        addLabels(t.controls, k);
    }
    // The ON key's other name, under it.
    t.controls.push_back(
        label({"ATTN", LABEL_FONT}, OTHER_NAME, KEY_ON, 24 - 4, 0, 18 + 8, DT_CENTER));
    return t;
}

} // namespace

PresParams keyColours(const char* font) {
    return {.foreground = 0xFBFBFB,
            .background = 0x191919,
            .highlightForeground = 0xF6F6F6,
            .highlightBackground = 0x121212,
            .disabledForeground = 0xF8F8F8,
            .disabledBackground = 0x181818,
            .font = font};
}

void addFaceTemplate(Platform& platform) {
    platform.module(0).addDialog(FACE_WINDOW, faceTemplate());
}

} // namespace rirezi
