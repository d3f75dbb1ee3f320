/*
 * Converts between the bytes of code page 865 and Unicode, a whole string to UTF-8 in one
 * direction and a single character in the other. Values below 0x80 are the same on both sides; the
 * rest go through UPPER_HALF, indexed one way and searched the other, so one table serves both.
 */
#include "shell/face_code_page.h"

#include <array>

namespace rirezi {

namespace {

// Code page 865 from 0x80 to 0xFF, in Unicode.
constexpr std::array<char16_t, 128> UPPER_HALF = {
    u'Ç', u'ü', u'é', u'â', u'ä', u'à', u'å', u'ç',      // 0x80
    u'ê', u'ë', u'è', u'ï', u'î', u'ì', u'Ä', u'Å',      // 0x88
    u'É', u'æ', u'Æ', u'ô', u'ö', u'ò', u'û', u'ù',      // 0x90
    u'ÿ', u'Ö', u'Ü', u'ø', u'£', u'Ø', u'₧', u'ƒ',      // 0x98
    u'á', u'í', u'ó', u'ú', u'ñ', u'Ñ', u'ª', u'º',      // 0xA0
    u'¿', u'⌐', u'¬', u'½', u'¼', u'¡', u'«', u'¤',      // 0xA8
    u'░', u'▒', u'▓', u'│', u'┤', u'╡', u'╢', u'╖',      // 0xB0
    u'╕', u'╣', u'║', u'╗', u'╝', u'╜', u'╛', u'┐',      // 0xB8
    u'└', u'┴', u'┬', u'├', u'─', u'┼', u'╞', u'╟',      // 0xC0
    u'╚', u'╔', u'╩', u'╦', u'╠', u'═', u'╬', u'╧',      // 0xC8
    u'╨', u'╤', u'╥', u'╙', u'╘', u'╒', u'╓', u'╫',      // 0xD0
    u'╪', u'┘', u'┌', u'█', u'▄', u'▌', u'▐', u'▀',      // 0xD8
    u'α', u'ß', u'Γ', u'π', u'Σ', u'σ', u'µ', u'τ',      // 0xE0
    u'Φ', u'Θ', u'Ω', u'δ', u'∞', u'φ', u'ε', u'∩',      // 0xE8
    u'≡', u'±', u'≥', u'≤', u'⌠', u'⌡', u'÷', u'≈',      // 0xF0
    u'°', u'∙', u'·', u'√', u'ⁿ', u'²', u'■', u'\u00A0', // 0xF8
};

// Two bytes carry 11 bits and three carry 16: U+00E9 becomes C3 A9, U+221A becomes E2 88 9A.
void appendUtf8(std::string& out, char16_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string faceText(std::string_view codePageBytes) {
    std::string out;
    // Only a starting size: a byte from the upper half grows to two or three.
    out.reserve(codePageBytes.size());
    for (char byte : codePageBytes) {
        // Where char is signed, 0x82 would otherwise be negative and pass the test for the lower
        // half.
        const auto b = static_cast<unsigned char>(byte);
        appendUtf8(out, b < 0x80 ? char16_t(b) : UPPER_HALF[b - 0x80]);
    }
    return out;
}

// Gives the byte whose table entry matches, so U+00E9 at index 2 gives 0x82; a character the page
// lacks, such as U+20AC, gives nullopt, which the caller has to check.
std::optional<unsigned char> codePageByte(char16_t character) {
    if (character < 0x80) return static_cast<unsigned char>(character);
    for (std::size_t i = 0; i < UPPER_HALF.size(); ++i)
        if (UPPER_HALF[i] == character) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

} // namespace rirezi
