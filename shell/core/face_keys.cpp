/*
 * Describes the calculator's key face as one constant table and answers lookups in it by key id,
 * by typed character, by character with a virtual key and by virtual key. The four lookups hand a
 * test to firstKey, which scans the table from the top and returns a pointer into it, or null when
 * no row fits. Static assertions compare the table with the key ids and row sizes declared
 * elsewhere, so an edit that loses or doubles a key stops the build. Nothing here changes at run
 * time, and no call has to come before another.
 */
#include "shell/core/face_keys.h"

#include <cstring>

namespace rirezi {

namespace {

using enum KeyLook;

// Fills a shift column where the key has no label; the members keep ShiftLabel's defaults.
// FACE_KEYS is constexpr, so this constant and the three helpers below have to be constexpr as
// well.
constexpr ShiftLabel NONE{};
constexpr ShiftLabel L(const char* text) { return {text}; }
// The text is stored just as L stores it; only the second member, set here, tells the two apart.
// The "p" on KEY_SPACE therefore differs from L("p") by that flag alone.
constexpr ShiftLabel SYMBOL(const char* text) { return {text, true}; }
// For a label that also carries an id, such as "DROP" with LABEL_DROP. The members are filled by
// position, so the false has to be written out to reach the third one; the text is thus flagged as
// L's is by default or by value, not as SYMBOL's.
constexpr ShiftLabel ADDRESSED(const char* text, FaceLabelId id) { return {text, false, id}; }

// Each row: id, text, place and size, look, left and right shift labels,
// alpha letter; its name shown and spoken; the keyboard in words, the typed
// characters, the characters with a virtual key and the virtual key that
// press it; in use. "\v" is character 11, "\x1b" Escape.
// clang-format off
constexpr FaceKey FACE_KEYS[] = {
    {KEY_ON,          "ON",    24,   6, 18, 11, Text,   L("CONT"),            L("OFF"),                       nullptr, "ON",                  nullptr,       "Escape (abandons the command line, whatever shift is pending)", "\x1b", nullptr, VK_NONE, true},
    {KEY_0,           "0",     54,   6, 18, 11, Text,   L("="),               NONE,                           nullptr, "0",                   nullptr,       "0",          "0",    "0",     VK_NONE,         true},
    {KEY_POINT,       ".",     84,   6, 18, 11, Text,   L(","),               SYMBOL("¿"),                    nullptr, ".",                   nullptr,       ".",          nullptr, ",",   VK_NONE,         true},
    {KEY_SPACE,       "SPC",   114,  6, 18, 11, Text,   SYMBOL("p"),          SYMBOL("®"),                    nullptr, "SPC",                 nullptr,       "Space",      nullptr, nullptr, VK_SPACE,      true},
    {KEY_PLUS,        "+",     144,  6, 18, 11, Text,   L("{ }"),             L(": :"),                       nullptr, "+",                   nullptr,       "+ (typed into the command line after an exponent's E or inside an unclosed \"(\")", "+", "+", VK_NONE, true},

    {KEY_RIGHT_SHIFT, "#1005", 24,  22, 18, 11, Bitmap, NONE,                 NONE,                           nullptr, "right shift (cyan)",  "right shift", nullptr,      nullptr, nullptr, VK_NONE,       true},
    {KEY_1,           "1",     54,  23, 18, 11, Text,   L("RAD"),             L("POLAR"),                     nullptr, "1",                   nullptr,       "1",          "1",    "1",     VK_NONE,         true},
    {KEY_2,           "2",     84,  23, 18, 11, Text,   NONE,                 NONE,                           nullptr, "2",                   nullptr,       "2",          "2",    "2",     VK_NONE,         true},
    {KEY_3,           "3",     114, 23, 18, 11, Text,   NONE,                 NONE,                           nullptr, "3",                   nullptr,       "3",          "3",    "3",     VK_NONE,         true},
    {KEY_MINUS,       "-",     144, 23, 18, 11, Text,   SYMBOL("<<>>"),       L("\" \""),                     nullptr, "-",                   nullptr,       "- (typed into the command line after an exponent's E or inside an unclosed \"(\")", "-", "-", VK_NONE, true},

    {KEY_LEFT_SHIFT,  "#1004", 24,  38, 18, 11, Bitmap, NONE,                 NONE,                           nullptr, "left shift (orange)", "left shift",  nullptr,      nullptr, nullptr, VK_NONE,       true},
    {KEY_4,           "4",     54,  38, 18, 11, Text,   L("TIME"),            NONE,                           nullptr, "4",                   nullptr,       "4",          "4",    "4",     VK_NONE,         true},
    {KEY_5,           "5",     84,  38, 18, 11, Text,   L("STAT"),            NONE,                           nullptr, "5",                   nullptr,       "5",          "5",    "5",     VK_NONE,         true},
    {KEY_6,           "6",     114, 38, 18, 11, Text,   L("UNITS"),           NONE,                           nullptr, "6",                   nullptr,       "6",          "6",    "6",     VK_NONE,         true},
    {KEY_TIMES,       "X",     144, 38, 18, 11, Text,   L("[ ]"),             L("_"),                         nullptr, "×",                   nullptr,       "*",          "*",    "*",     VK_NONE,         true},

    {KEY_ALPHA,       "a",     24,  54, 18, 11, Symbol, L("USR"),             L("ENTRY"),                     nullptr, "α",                   nullptr,       nullptr,      nullptr, nullptr, VK_NONE,       true},
    {KEY_7,           "7",     54,  55, 18, 11, Text,   L("SOLVE"),           NONE,                           nullptr, "7",                   nullptr,       "7",          "7",    "7",     VK_NONE,         true},
    {KEY_8,           "8",     84,  55, 18, 11, Text,   L("PLOT"),            NONE,                           nullptr, "8",                   nullptr,       "8",          "8",    "8",     VK_NONE,         true},
    {KEY_9,           "9",     114, 55, 18, 11, Text,   L("ALGEBRA"),         NONE,                           nullptr, "9",                   nullptr,       "9",          "9",    "9",     VK_NONE,         true},
    {KEY_DIVIDE,      "/",     144, 55, 18, 11, Text,   L("( )"),             L("#"),                         nullptr, "/",                   nullptr,       "/",          "/",    "/",     VK_NONE,         true},

    {KEY_ENTER,       "ENTER", 9,   71, 42, 12, Text,   L("EQUATION"),        L("MATRIX"),                    nullptr, "ENTER",               nullptr,       "Enter or keypad Enter", "\v\r", "\v", VK_KEYPAD_ENTER, true},
    {KEY_SIGN,        "+/-",   62,  71, 22, 12, Text,   L("EDIT"),            ADDRESSED("VISIT", LABEL_VISIT), "Y",    "+/-",                 nullptr,       "F9",         nullptr, nullptr, VK_F9,           true},
    {KEY_EEX,         "EEX",   91,  71, 22, 12, Text,   L("2D"),              L("3D"),                        "Z",     "EEX",                 nullptr,       nullptr,      nullptr, nullptr, VK_NONE,       true},
    {KEY_DEL,         "DEL",   119, 71, 22, 12, Text,   ADDRESSED("PURGE", LABEL_PURGE), NONE,                nullptr, "DEL",                 nullptr,       "Delete",     nullptr, nullptr, VK_DELETE,     true},
    {KEY_BACKSPACE,   "#1003", 148, 71, 22, 12, Bitmap, ADDRESSED("DROP", LABEL_DROP), ADDRESSED("CLR", LABEL_CLR), nullptr, "←",        "backspace",   "Backspace",  nullptr, nullptr, VK_BACKSPACE,  true},

    {KEY_SIN,         "SIN",   6,   88, 22, 12, Text,   L("ASIN"),            NONE,                           "S",     "SIN",                 nullptr,       nullptr,      nullptr, nullptr, VK_NONE,       true},
    {KEY_COS,         "COS",   34,  88, 22, 12, Text,   L("ACOS"),            NONE,                           "T",     "COS",                 nullptr,       nullptr,      nullptr, nullptr, VK_NONE,       true},
    {KEY_TAN,         "TAN",   63,  88, 22, 12, Text,   L("ATAN"),            SYMBOL("å"),                    "U",     "TAN",                 nullptr,       nullptr,      nullptr, nullptr, VK_NONE,       true},
    {KEY_ROOT,        "#1006", 91,  88, 22, 12, Bitmap, L("x²"),              NONE,                           "V",     "√x",                  "square root", nullptr,      nullptr, nullptr, VK_NONE,       true},
    {KEY_POWER,       "#1008", 119, 88, 22, 12, Bitmap, L("10^x"),            L("LOG"),                       "W",     "y^x",                 "power",       nullptr,      nullptr, nullptr, VK_NONE,       true},
    {KEY_INVERSE,     "#1001", 148, 88, 22, 12, Bitmap, L("e^x"),             L("LN"),                        "X",     "1/x",                 "inverse",     nullptr,      nullptr, nullptr, VK_NONE,       true},

    {KEY_QUOTE,       "'",     6,  107, 20, 12, Text,   L("UP"),              L("HOME"),                      "M",     "'",                   nullptr,       nullptr,      nullptr, nullptr, VK_NONE,       true},
    {KEY_STO,         "STO",   34, 107, 22, 12, Text,   L("DEF"),             NONE,                           "N",     "STO",                 nullptr,       nullptr,      nullptr, nullptr, VK_NONE,       true},
    {KEY_EVAL,        "EVAL",  63, 107, 22, 12, Text,   L("→Q"),              L("→NUM"),                      "O",     "EVAL",                nullptr,       nullptr,      nullptr, nullptr, VK_NONE,       true},
    {KEY_LEFT,        "\x11",  91, 107, 22, 12, Arrow,  L("GRAPH"),           NONE,                           "P",     "◄",                   "left arrow",  "Left arrow", nullptr, nullptr, VK_LEFT,       true},
    {KEY_DOWN,        "\x1F",  119, 107, 22, 12, Arrow, L("REVIEW"),          NONE,                           "Q",     "▼",                   "down arrow",  "Down arrow", nullptr, nullptr, VK_DOWN,       true},
    {KEY_RIGHT,       "\x10",  148, 107, 22, 12, Arrow, L("SWAP"),            NONE,                           "R",     "►",                   "right arrow", "Right arrow (moves the cursor only, never swaps)", nullptr, nullptr, VK_RIGHT, true},

    {KEY_MTH,         "MTH",   6,  125, 22, 12, Text,   L("I/O"),             NONE,                           "G",     "MTH",                 nullptr,       nullptr,      nullptr, nullptr, VK_NONE,       false},
    {KEY_PRG,         "PRG",   34, 125, 22, 12, Text,   L("PRINT"),           NONE,                           "H",     "PRG",                 nullptr,       nullptr,      nullptr, nullptr, VK_NONE,       false},
    {KEY_CST,         "CST",   63, 125, 22, 12, Text,   L("MODES"),           NONE,                           "I",     "CST",                 nullptr,       nullptr,      nullptr, nullptr, VK_NONE,       false},
    {KEY_VAR,         "VAR",   91, 125, 22, 12, Text,   L("MEMORY"),          NONE,                           "J",     "VAR",                 nullptr,       nullptr,      nullptr, nullptr, VK_NONE,       false},
    {KEY_UP,          "\x1E",  119, 125, 22, 12, Arrow, L("LIBRARY"),         NONE,                           "K",     "▲",                   "up arrow",    "Up arrow",   nullptr, nullptr, VK_UP,         true},
    {KEY_NXT,         "NXT",   148, 125, 22, 12, Text,  L("PREV"),            NONE,                           "L",     "NXT",                 nullptr,       nullptr,      nullptr, nullptr, VK_NONE,       false},

    {KEY_SOFT_A,      "",      6,  142, 22, 12, Soft,   NONE,                 NONE,                           "A",     "soft key A",          "soft key 1",  nullptr,      nullptr, nullptr, VK_NONE,       true},
    {KEY_SOFT_B,      "",      34, 142, 22, 12, Soft,   NONE,                 NONE,                           "B",     "soft key B",          "soft key 2",  nullptr,      nullptr, nullptr, VK_NONE,       true},
    {KEY_SOFT_C,      "",      63, 142, 22, 12, Soft,   NONE,                 NONE,                           "C",     "soft key C",          "soft key 3",  nullptr,      nullptr, nullptr, VK_NONE,       true},
    {KEY_SOFT_D,      "",      91, 142, 22, 12, Soft,   NONE,                 NONE,                           "D",     "soft key D",          "soft key 4",  nullptr,      nullptr, nullptr, VK_NONE,       true},
    {KEY_SOFT_E,      "",      119, 142, 22, 12, Soft,  NONE,                 NONE,                           "E",     "soft key E",          "soft key 5",  nullptr,      nullptr, nullptr, VK_NONE,       true},
    {KEY_SOFT_F,      "",      148, 142, 22, 12, Soft,  NONE,                 NONE,                           "F",     "soft key F",          "soft key 6",  nullptr,      nullptr, nullptr, VK_NONE,       true},
};
// clang-format on

// The table holds every key of the face once, ENTER among them, and its
// rows fill the face's rows.
constexpr bool holdsEveryKeyOnce() {
    // Walks the ids and not the rows, because a missing key has no row that could show its
    // absence. A row whose id lies outside 0 to LAST_FACE_KEY goes unseen here, but it still
    // counts in the table size asserted below.
    for (int id = 0; id <= LAST_FACE_KEY; ++id) {
        int rows = 0;
        // Each comparison adds 0 or 1, so rows ends as the number of rows with this id: 0 for a
        // forgotten key, 2 for a row pasted twice without changing its id.
        for (const FaceKey& key : FACE_KEYS)
            rows += key.id == id;
        // Ids in the range that isFaceKeyId refuses must have no row at all; the others need
        // exactly one. That is why the expected count depends on the id instead of being 1
        // throughout.
        if (rows != (isFaceKeyId(id) ? 1 : 0)) return false;
    }
    return true;
}
// Adding or removing a key means changing FACE_KEY_COUNT, the table and FACE_ROW_SIZES together;
// with one of them left behind, this assertion or the one on the row sizes fails.
static_assert(std::size(FACE_KEYS) == FACE_KEY_COUNT, "the face has 49 keys");
// The size alone would accept one key entered twice in place of another, since the total stays the
// same; this check catches that. It runs in the compiler, so its pass over the table for each id
// costs nothing at run time.
static_assert(holdsEveryKeyOnce(), "one row for each key of the face");

// Adds up the sizes at compile time, which is what lets the assertion below use the result.
constexpr int rowSizesTotal() {
    int total = 0;
    for (int size : FACE_ROW_SIZES)
        total += size;
    return total;
}
// Compares the sum only. Moving one key from a row's size to another's keeps the total and still
// passes, so the split into rows has to be checked against the table by hand.
static_assert(rowSizesTotal() == FACE_KEY_COUNT, "the rows hold every key");

// Searches a zero-terminated list for one character code. The match is exact, with no folding of
// case, and a code above 255 fits no entry.
bool holds(const char* characters, int ch) {
    // A null list is how the table says that a key has no such characters, as on KEY_SIN, so it
    // must be caught before the loop reads through the pointer. Zero and negative codes stand for
    // no character and match nothing.
    if (!characters || ch <= 0) return false;
    // The cast matters where char is signed: a byte such as 0xE5 would otherwise compare as -27
    // and never equal the code 229.
    for (; *characters; ++characters)
        if (static_cast<unsigned char>(*characters) == ch) return true;
    return false;
}

// The scan shared by the lookups. Matches is any callable that takes a FaceKey and gives a truth
// value; as a template parameter it needs no std::function around the lambdas passed in.
template <class Matches>
const FaceKey* firstKey(Matches matches) {
    // The loop variable must stay a reference: its address is returned, and a copy would be gone
    // once the function ends. The table has static storage, so the pointer stays valid for the
    // whole run and the caller frees nothing. When several rows match, the earliest wins; the
    // assertions cover ids and counts, not characters or virtual keys.
    for (const FaceKey& key : FACE_KEYS)
        if (matches(key)) return &key;
    // No match is an ordinary outcome, for instance a typed letter that belongs to no key, so
    // callers have to test the pointer before using it.
    return nullptr;
}

} // namespace

// A view of the table itself, without copying, in table order: KEY_ON first, KEY_SOFT_F last.
// Reordering the rows changes what callers see when they walk or index it.
std::span<const FaceKey> faceKeys() { return FACE_KEYS; }

// At most one row can match, as the assertions hold each id to a single row. Rows marked as not in
// use, such as KEY_MTH, are found like the others, so a caller that cares has to look at that mark
// itself. An id without a row gives null.
const FaceKey* findFaceKey(int id) {
    return firstKey([id](const FaceKey& key) { return key.id == id; });
}

// Looks only at the typed-characters column. Codes 11 and 13 both find KEY_ENTER and 27 finds
// KEY_ON, while a space finds nothing, because KEY_SPACE is listed by its virtual key alone.
const FaceKey* faceKeyForCharacter(int ch) {
    return firstKey([ch](const FaceKey& key) { return holds(key.characters, ch); });
}

// Uses the separate column for characters that come with a virtual key, and the two columns
// differ: a comma finds KEY_POINT here but nothing in faceKeyForCharacter, and 13 finds KEY_ENTER
// there but nothing here. A new character may therefore need an entry in both.
const FaceKey* faceKeyForVirtualKeyCharacter(int ch) {
    return firstKey([ch](const FaceKey& key) { return holds(key.virtualKeyCharacters, ch); });
}

const FaceKey* faceKeyForVirtualKey(VirtualKey vk) {
    // VK_NONE marks the rows that no virtual key presses, and KEY_ON, the first row, is one of
    // them. Without this test, asking for VK_NONE would return KEY_ON instead of null.
    if (vk == VK_NONE) return nullptr;
    return firstKey([vk](const FaceKey& key) { return key.virtualKey == vk; });
}

} // namespace rirezi
