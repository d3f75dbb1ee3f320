#include "engine/lexer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

#include "engine/settings.h"

namespace rirezi {

namespace {

struct Keyword {
    int token;
    const char* text;
};

// The infix words, in token order: a whole name spelled exactly so (upper
// case) is the keyword instead.
constexpr std::array<Keyword, 3> kKeywords{{
    {TOKEN_AND, "AND"},
    {TOKEN_OR, "OR"},
    {TOKEN_XOR, "XOR"},
}};
static_assert(kKeywords[0].token == TOKEN_AND && kKeywords[1].token == TOKEN_OR &&
                  kKeywords[2].token == TOKEN_XOR,
              "keyword rows follow the token numbers");

struct NumberWord {
    const char* text;
    double value;
};

// The words the real display writes for infinity and NaN, read back as
// numbers so that every real's text parses to a real again.
constexpr std::array<NumberWord, 2> kNumberWords{{
    {"INF", std::numeric_limits<double>::infinity()},
    {"NAN", std::numeric_limits<double>::quiet_NaN()},
}};

struct BaseSuffix {
    int base;
    char letter;
};

// The suffixes of binary literals, tried in this order (see readBinary).
constexpr std::array<BaseSuffix, 4> kSuffixes{{{2, 'b'}, {8, 'o'}, {10, 'd'}, {16, 'h'}}};

// The base of a literal without suffix, by baseMode (1 hex, 2 decimal,
// 3 octal, 4 binary); any other value reads decimal, as the display does.
BaseSuffix modeBase() {
    switch (baseMode) {
    case 1: return {16, 'h'};
    case 3: return {8, 'o'};
    case 4: return {2, 'b'};
    default: return {10, 'd'};
    }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isHexDigit(char c) { return digitValue(c) >= 0; }

// Blanks, tabs, line feeds and carriage returns all separate tokens alike:
// the editor joins its lines with line feeds, and a pasted text may bring
// tabs and carriage returns.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Characters that end a name. Others ("," "<" "=" "!" and the like) belong
// to the name when they follow its first character.
bool endsName(char c) {
    switch (c) {
    case '\0':
    case ' ':
    case '\t':
    case '\n':
    case '\r':
    case '\'':
    case '(':
    case ')':
    case '*':
    case '+':
    case '-':
    case '/':
    case '^':
    case ';': return true;
    default: return false;
    }
}

const char* here(const ParseState& p) { return p.input + p.position; }

void advanceTo(ParseState& p, const char* next) {
    p.position = static_cast<std::int32_t>(next - p.input);
}

// "<", ">", "=" or "!", alone or followed by "=".
int comparison(ParseState& p, int alone, int withEquals) {
    const bool pair = here(p)[1] == '=';
    advanceTo(p, here(p) + (pair ? 2 : 1));
    return pair ? withEquals : alone;
}

// Which way a decimal text the conversion could not represent lies: its
// first significant digit's decimal position plus the written exponent.
// Positive means above the largest double, otherwise below the smallest.
double outOfRange(const char* first, const char* last) {
    long long magnitude = 0;
    const char* p = first;
    while (p < last && *p == '0')
        ++p;
    if (p < last && isDigit(*p)) {
        while (p < last && isDigit(*p))
            ++p, ++magnitude;
    } else if (p < last && *p == '.') {
        for (++p; p < last && *p == '0'; ++p)
            --magnitude;
    }
    const char* e = std::find_if(first, last, [](char c) { return c == 'e' || c == 'E'; });
    long long exponent = 0; // held below any text length, so the sum's sign is right
    if (e != last) {
        const bool negative = e[1] == '-';
        for (p = e + 1 + (e[1] == '-' || e[1] == '+'); p < last; ++p)
            exponent = std::min(exponent * 10 + (*p - '0'), 1000000000000000LL);
        if (negative) exponent = -exponent;
    }
    return magnitude + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

// The end of a decimal real: digits, an optional fraction, an optional
// exponent "e" or "E" with an optional sign, which counts only when a digit
// follows. So "1E" is the real 1 followed by a name.
const char* decimalEnd(const char* p) {
    while (isDigit(*p))
        ++p;
    if (*p == '.')
        for (++p; isDigit(*p);)
            ++p;
    if (*p == 'e' || *p == 'E') {
        const char* q = p + 1 + (p[1] == '+' || p[1] == '-');
        if (isDigit(*q)) {
            while (isDigit(*q))
                ++q;
            p = q;
        }
    }
    return p;
}

// A decimal real, converted by the locale-independent conversion: a point
// is always the decimal point, and "0x" is no hexadecimal prefix.
int readNumber(ParseState& p, LexValue& value) {
    const char* first = here(p);
    const char* last = decimalEnd(first);
    auto [next, error] = std::from_chars(first, last, value.number);
    if (error == std::errc::result_out_of_range) value.number = outOfRange(first, next);
    advanceTo(p, next);
    return TOKEN_NUMBER;
}

// A character no rule accepts: the parse stops with an error there, so the
// rest of the line is kept for the user instead of silently ignored.
int stray(ParseState& p, const char* next) {
    const char c = *here(p);
    advanceTo(p, next);
    return static_cast<unsigned char>(c);
}

// A string literal: everything up to the next double quote, no escapes. An
// unterminated one is an error that takes the rest of the text.
int readString(ParseState& p, LexValue& value) {
    const char* first = here(p) + 1;
    const char* close = std::strchr(first, '"');
    if (!close) return stray(p, first + std::strlen(first));
    value.text.assign(first, close);
    advanceTo(p, close + 1);
    return TOKEN_STRING;
}

// Digits of one base, saturating at the largest 32-bit word. A blank right
// (or any other separator) after "#" is skipped. *end is where the digits stop, or `text` itself
// when there are none.
double convertDigits(const char* text, int base, const char** end) {
    const char* p = text + isBlank(*text);
    const char* first = p;
    std::uint64_t value = 0;
    for (int d; (d = digitValue(*p)) >= 0 && d < base; ++p)
        value =
            std::min<std::uint64_t>(value * base + d, std::numeric_limits<std::uint32_t>::max());
    *end = p == first ? text : p;
    return static_cast<double>(value);
}

// Whether a literal may end before this character: the end of the text, a
// blank, or a character that starts a token of its own. A letter, a digit
// or a point would run on into the literal's text.
bool endsLiteral(char c) {
    switch (c) {
    case ',':
    case '<':
    case '>':
    case '=':
    case '!':
    case '"':
    case '#': return true;
    default: return endsName(c);
    }
}

// One way of reading the digits after "#": its value and where it ends.
struct Reading {
    double value;
    const char* end;
};

// The digits in `base` followed by that base's suffix letter, or none.
bool suffixReading(const char* digits, BaseSuffix suffix, Reading& reading) {
    const char* end = nullptr;
    reading.value = convertDigits(digits, suffix.base, &end);
    reading.end = end + 1;
    return end != digits && *end == suffix.letter;
}

// "#" followed by a hexadecimal digit, or by one blank (tab, line end) and
// such a digit. A suffix b, o, d or h names the base; without one the
// digits are read in the display base (and that base's own suffix letter,
// when present, is part of the literal, so the display's "# 0h" reads back).
// A "#" that starts no literal is an error.
//
// Several readings may end at a suffix letter: "#1bh" is 1 in binary with
// the letter h after it, or 1B in hexadecimal. The reading after which the
// literal ends (at a blank, an operator, the end of the text) wins; after
// it, the display base's reading without suffix when that ends there; only
// when none ends, the first suffix reading in the order b, o, d, h, then
// the display base's. Zero with a suffix is zero like any other value.
// So, in every display base:
//   #1bh  27       #bh  11       #0h  0      #0d  0      #777o  511
// and in hexadecimal, where b and d are also digits, a b or d after digits
// of its base is the suffix: #0b is 0, #11b is 3, #1d is 1, while #1b0 is
// 1B0h and #bd is BDh (no binary or decimal digits before the letter).
int readBinary(ParseState& p, LexValue& value) {
    const char* digits = here(p) + 1;
    if (!isHexDigit(digits[0]) && !(isBlank(digits[0]) && isHexDigit(digits[1])))
        return stray(p, digits);
    Reading first{0, nullptr};
    for (const BaseSuffix& suffix : kSuffixes) {
        Reading reading{0, nullptr};
        if (!suffixReading(digits, suffix, reading)) continue;
        if (endsLiteral(*reading.end)) {
            value.number = reading.value;
            advanceTo(p, reading.end);
            return TOKEN_BINARY;
        }
        if (!first.end) first = reading;
    }
    const BaseSuffix mode = modeBase();
    const char* end = nullptr;
    const double number = convertDigits(digits, mode.base, &end);
    if (first.end && !(end != digits && endsLiteral(*end))) {
        value.number = first.value;
        advanceTo(p, first.end);
        return TOKEN_BINARY;
    }
    value.number = number;
    advanceTo(p, end);
    return TOKEN_BINARY;
}

// INF or NAN standing alone; a comma after it ends it too, so that a
// complex number's "(INF,NAN)" reads back.
const NumberWord* numberWordAt(const char* text) {
    for (const NumberWord& word : kNumberWords) {
        const std::size_t length = std::strlen(word.text);
        // Compare first: the text may end before the word's length.
        if (std::strncmp(text, word.text, length) != 0) continue;
        const char after = text[length];
        if (endsName(after) || after == ',') return &word;
    }
    return nullptr;
}

// A name runs to the next character that ends names. The whole words AND,
// OR and XOR are tokens of their own, INF and NAN are numbers.
int readName(ParseState& p, LexValue& value) {
    const char* first = here(p);
    if (const NumberWord* word = numberWordAt(first)) {
        value.number = word->value;
        advanceTo(p, first + std::strlen(word->text));
        return TOKEN_NUMBER;
    }
    const char* last = first + 1;
    while (!endsName(*last))
        ++last;
    advanceTo(p, last);
    const std::string_view word(first, static_cast<std::size_t>(last - first));
    for (const Keyword& keyword : kKeywords)
        if (word == keyword.text) return keyword.token;
    value.text.assign(word);
    return TOKEN_NAME;
}

} // namespace

const char* keywordText(int token) {
    for (const Keyword& keyword : kKeywords)
        if (keyword.token == token) return keyword.text;
    return "";
}

int nextToken(ParseState& p, LexValue& value) {
    while (isBlank(*here(p)))
        ++p.position;
    p.tokenStart = p.position;
    const char c = *here(p);
    switch (c) {
    case '\0': return TOKEN_END;
    case '!': return comparison(p, '!', TOKEN_NE);
    case '<': return comparison(p, TOKEN_LT, TOKEN_LE);
    case '>': return comparison(p, TOKEN_GT, TOKEN_GE);
    case '=': return comparison(p, '=', TOKEN_EQ);
    case '\'':
    case '(':
    case ')':
    case '*':
    case '+':
    case ',':
    case '-':
    case '/':
    case '^':
    case ';': ++p.position; return c;
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9': return readNumber(p, value);
    case '.': return isDigit(here(p)[1]) ? readNumber(p, value) : stray(p, here(p) + 1);
    case '"': return readString(p, value);
    case '#': return readBinary(p, value);
    default: return readName(p, value);
    }
}

} // namespace rirezi
