#include "shell/core/face_code_page.h"

#include <array>
#include <cstdint>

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

// The character starting at `at`, which moves past it; none for a
// sequence that is no UTF-8 or a character beyond 16 bits (the code page
// has none of those), where only the first byte is stepped over.
std::optional<char16_t> nextCharacter(std::string_view utf8, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(utf8[at++]);
    if (lead < 0x80) return char16_t(lead);
    const std::size_t length = lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead >= 0xF0 || at + length - 1 > utf8.size()) return std::nullopt;
    std::uint32_t code = lead & (length == 2 ? 0x1Fu : 0x0Fu);
    for (std::size_t i = 0; i + 1 < length; ++i) {
        const auto next = static_cast<unsigned char>(utf8[at + i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        code = (code << 6) | (next & 0x3Fu);
    }
    at += length - 1;
    return char16_t(code);
}

} // namespace

std::string codePageText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();)
        if (const auto c = nextCharacter(utf8, at))
            if (const auto byte = codePageByte(*c)) out += char(*byte);
    return out;
}

std::string faceText(std::string_view codePageBytes) {
    std::string out;
    out.reserve(codePageBytes.size());
    for (char byte : codePageBytes) {
        const auto b = static_cast<unsigned char>(byte);
        appendUtf8(out, b < 0x80 ? char16_t(b) : UPPER_HALF[b - 0x80]);
    }
    return out;
}

std::optional<unsigned char> codePageByte(char16_t character) {
    if (character < 0x80) return static_cast<unsigned char>(character);
    for (std::size_t i = 0; i < UPPER_HALF.size(); ++i)
        if (UPPER_HALF[i] == character) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

} // namespace rirezi
