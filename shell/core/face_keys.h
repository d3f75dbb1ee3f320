#pragma once
// The keys of the face, bottom row first and left to right as the face
// shows them: one table that the face lays out (shell/windows/
// face_template.cpp), the key routing consults for the disabled keys and
// the keyboard's characters and virtual keys, and the tooltips and the
// manual name (shell/core/key_descriptions.h). Texts are UTF-8.

#include <cstdint>
#include <span>

#include "engine/key_ids.h"

namespace rirezi {

// Virtual keys the keyboard routing knows.
enum VirtualKey : int {
    VK_NONE = 0,
    VK_BACKSPACE,
    VK_SPACE,
    VK_LEFT,
    VK_RIGHT,
    VK_DELETE,
    VK_UP,
    VK_DOWN,
    VK_KEYPAD_ENTER,
    VK_F9,
    VK_OTHER,
};

// How a key's face is drawn.
enum class KeyLook : std::uint8_t {
    Text,   // its text, in the keys' font
    Bitmap, // its text "#n" names bitmap n
    Arrow,  // an arrow glyph, in the arrow font
    Symbol, // a letter of the symbol font stands for its symbol (α)
    Soft,   // a light soft key without a text
};

// The labels the program addresses by id; the others have none.
enum FaceLabelId : std::uint16_t {
    LABEL_VISIT = 3008,
    LABEL_PURGE = 3009,
    LABEL_DROP = 3010,
    LABEL_CLR = 3011,
};

// A shift label over a key. In the symbol font a letter or mark stands for
// a symbol: "p" pi, "®" the right arrow, "¿" the Enter mark, "å" sigma.
struct ShiftLabel {
    const char* text = nullptr; // null: no label
    bool symbol = false;        // drawn in the symbol font
    std::uint16_t id = 0;       // 0: the program never addresses it
};

// One key of the face.
struct FaceKey {
    KeyId id;
    const char* text;                 // on the key
    int x, y, cx, cy;                 // dialog units from the face's lower left
    KeyLook look;                     //
    ShiftLabel left, right;           // the orange and the cyan label
    const char* alpha;                // the letter beside it, typed with alpha; null: none
    const char* shown;                // its name in the tooltips and the manual
    const char* spoken;               // what screen readers call it; null: its text
    const char* keyboard;             // the keyboard's equivalent in words; null: none
    const char* characters;           // typed characters that press it; null: none
    const char* virtualKeyCharacters; // characters a virtual key brings that press it
    VirtualKey virtualKey;            // the virtual key that presses it; VK_NONE: none
    bool inUse;                       // false: shown disabled, does nothing
};

// Every key, in the order the face shows them.
std::span<const FaceKey> faceKeys();

// How many keys each row of the face holds, bottom row first.
inline constexpr int FACE_ROW_SIZES[] = {5, 5, 5, 5, 5, 6, 6, 6, 6};

// The key of that id; null for ids that are no key of the face.
const FaceKey* findFaceKey(int id);

// The key a keyboard event presses: by a typed character, by the character
// a virtual key brings, or by the virtual key itself; null: none.
const FaceKey* faceKeyForCharacter(int ch);
const FaceKey* faceKeyForVirtualKeyCharacter(int ch);
const FaceKey* faceKeyForVirtualKey(VirtualKey vk);

} // namespace rirezi
