// The calculator face as a dialog template: seven display lines, the 49 keys
// of the face-key table (shell/core/face_keys.h) and the labels around
// them, in dialog units from the lower left. Texts are UTF-8.

#include <cstring>
#include <string>

#include "gui/control_classes.h"
#include "shell/core/face_keys.h"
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

constexpr Style KEY = BS_NOPOINTERFOCUS;
constexpr const char* ARROW_FONT = "14.Courier Bold";
constexpr const char* SYMBOL_KEY_FONT = "14.Symbol Set";

// A key's style besides BS_PUSHBUTTON: SPC takes the focus and the tab
// stop, ENTER is the default button.
Style keyStyle(const FaceKey& k) {
    Style style = k.id == FACE_KEY_SPC ? WS_TABSTOP : KEY;
    if (k.look == KeyLook::Bitmap) style |= BS_BITMAP;
    if (k.id == KEY_ENTER) style |= BS_DEFAULT;
    if (!k.inUse) style |= WS_DISABLED;
    return style;
}

// The face's font when it is not the keys' own; null: the keys' font.
const char* keyFont(const FaceKey& k) {
    switch (k.look) {
    case KeyLook::Arrow: return ARROW_FONT;
    case KeyLook::Symbol: return SYMBOL_KEY_FONT;
    case KeyLook::Text:
    case KeyLook::Bitmap:
    case KeyLook::Soft: return nullptr;
    }
    return nullptr;
}

// A label above a key: its text, the face it is drawn in and its id (0 for
// the labels the program never addresses).
struct Label {
    const char* text = nullptr; // null: no label
    const char* font = LABEL_FONT;
    std::uint16_t id = 0;
};

Label label(const ShiftLabel& l) {
    return {l.text, l.symbol ? SYMBOL_LABEL_FONT : LABEL_FONT, l.id};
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

PresParams keyColours(const FaceKey& k) {
    PresParams p = k.look == KeyLook::Soft ? SOFT_KEY_COLOURS : KEY_COLOURS;
    if (const char* font = keyFont(k)) p.font = font;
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
void addLabels(std::vector<ControlTemplate>& controls, const FaceKey& k) {
    const int y = k.y + k.cy;
    const int cx = k.cx + (k.cx < 20 ? 10 : 4); // the small keys stand further apart
    const int x = k.x + k.cx / 2 - cx / 2;
    const Label left = label(k.left), right = label(k.right);
    if (left.text && right.text) {
        const int l = int(std::strlen(left.text)), r = int(std::strlen(right.text));
        const int split = cx * l / (l + r);
        controls.push_back(label(left, LEFT_SHIFT, k.id, x, y, split, DT_CENTER));
        controls.push_back(label(right, RIGHT_SHIFT, k.id, x + split, y, cx - split, DT_CENTER));
    } else if (left.text) {
        controls.push_back(label(left, LEFT_SHIFT, k.id, x, y, cx, DT_CENTER));
    } else if (right.text) {
        controls.push_back(label(right, RIGHT_SHIFT, k.id, x, y, cx, DT_CENTER));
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
    for (const FaceKey& k : faceKeys()) {
        t.controls.push_back({CLASS_BUTTON, k.text, std::uint16_t(k.id), k.x, k.y, k.cx, k.cy,
                              BS_PUSHBUTTON | keyStyle(k), keyColours(k),
                              k.spoken ? k.spoken : ""});
        addLabels(t.controls, k);
    }
    // The ON key's other name, under it.
    t.controls.push_back(
        label({"ATTN", LABEL_FONT}, OTHER_NAME, KEY_ON, 24 - 4, 0, 18 + 8, DT_CENTER));
    return t;
}

} // namespace

// A disabled key's text is a mid grey, well apart from the white of the
// keys that work.
PresParams keyColours(const char* font) {
    return {.foreground = 0xFBFBFB,
            .background = 0x191919,
            .highlightForeground = 0xF6F6F6,
            .highlightBackground = 0x121212,
            .disabledForeground = 0x808080,
            .disabledBackground = 0x181818,
            .font = font};
}

void addFaceTemplate(Platform& platform) {
    platform.module(0).addDialog(FACE_WINDOW, faceTemplate());
}

} // namespace rirezi
