#include "shell/core/typed_signs.h"

#include <algorithm>
#include <string>

namespace rirezi {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A character a name, a command or a binary integer can hold before its
// digits: the run of digits after one is no number of its own ("X1E",
// "#1E"). The code page's symbols above 127 count as name characters.
bool continuesAWord(char c) {
    return isLetter(c) || c == '_' || c == '#' || static_cast<unsigned char>(c) >= 128;
}

// The text before the cursor ends in an exponent letter that follows the
// digits or the decimal point of a number: "12E", "1.5e", "-3.E".
bool afterExponentLetter(const std::string& before) {
    if (before.empty() || (before.back() != 'E' && before.back() != 'e')) return false;
    const std::size_t letter = before.size() - 1;
    std::size_t start = letter;
    while (start > 0 && (isDigit(before[start - 1]) || before[start - 1] == '.'))
        --start;
    if (start == letter) return false; // no digit or point before the letter
    return start == 0 || !continuesAWord(before[start - 1]);
}

// More "(" than ")" before the cursor, outside quotes.
bool insideOpenParenthesis(const std::string& before) {
    bool quoted = false;
    int depth = 0;
    for (char c : before) {
        if (c == '\'' || c == '"')
            quoted = !quoted;
        else if (!quoted && c == '(')
            ++depth;
        else if (!quoted && c == ')' && depth > 0)
            --depth;
    }
    return depth > 0;
}

} // namespace

bool signTypedAtCursor(const Calculator& calc) {
    if (!calc.entryActive || calc.cursor < 0) return false;
    const std::string before = calc.commandLine.substr(
        0, std::min<std::size_t>(std::size_t(calc.cursor), calc.commandLine.size()));
    return afterExponentLetter(before) || insideOpenParenthesis(before);
}

} // namespace rirezi
