#pragma once
// The engine's display lines and typed characters are bytes of code page
// 865, where the calculator's special symbols (infinity, pi, the Greek
// letters, <= and >=) live above 0x7F. The window framework takes and gives
// UTF-8, so the face converts at its edge. Bytes below 0x80 pass unchanged;
// the framework itself draws 0x10, 0x11, 0x1E and 0x1F as arrows.

#include <optional>
#include <string>
#include <string_view>

namespace rirezi {

// A display line as UTF-8 for an entry field.
std::string faceText(std::string_view codePageBytes);

// UTF-8 text (the clipboard's) as code-page bytes; characters the code
// page lacks, and bytes that are no UTF-8, are left out.
std::string codePageText(std::string_view utf8);

// The code-page byte of a character the keyboard typed; none when the code
// page has no such character.
std::optional<unsigned char> codePageByte(char16_t character);

} // namespace rirezi
