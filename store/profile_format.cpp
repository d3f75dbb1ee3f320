#include "store/profile_format.h"

#include <cstdint>

namespace rirezi::store {

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::string_view BYTE_ARRAY_OPEN = "@ByteArray(";
constexpr std::string_view INVALID_VALUE = "@Invalid()";

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\n' || c == '\r'; }
bool isSpace(char c) { return isBlank(c) || isLineEnd(c) || c == '\v' || c == '\f'; }

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// One logical line: the text from its first non-blank character up to the
// end of the line or an unquoted ";", and where its first unquoted "=" is.
// A backslash escapes the next character, so that a backslash at the end
// of a line continues it. Unlike a quote in QSettings, an unbalanced quote
// does not run on past the end of its line.
struct Line {
    std::string_view text;
    std::size_t equals = std::string_view::npos;
};

bool nextLine(std::string_view data, std::size_t& pos, Line& line) {
    for (;;) {
        std::size_t start = pos;
        while (start < data.size() && isSpace(data[start]))
            ++start;
        if (start < data.size() && data[start] == ';') { // a comment, to the end of its line
            pos = start;
            while (pos < data.size() && !isLineEnd(data[pos]))
                ++pos;
            continue;
        }
        std::size_t i = start;
        bool inQuotes = false;
        line.equals = std::string_view::npos;
        while (i < data.size()) {
            const char c = data[i];
            if (isLineEnd(c) || (c == ';' && !inQuotes)) break;
            if (c == '\\') {
                if (++i == data.size()) break;
                const char escaped = data[i++];
                if (isLineEnd(escaped) && i < data.size() && isLineEnd(data[i]) &&
                    data[i] != escaped)
                    ++i; // an escaped \r\n or \n\r
                continue;
            }
            if (c == '"') inQuotes = !inQuotes;
            if (c == '=' && !inQuotes && line.equals == std::string_view::npos)
                line.equals = i - start;
            ++i;
        }
        pos = i;
        line.text = data.substr(start, i - start);
        return !line.text.empty();
    }
}

// A section or key name: "\" is "/", "%XX" the byte XX and "%UXXXX" that
// character in UTF-8; any other "%" is itself.
std::string unescapedName(std::string_view name) {
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '\\') {
            out += '/';
            continue;
        }
        const bool wide = c == '%' && i + 1 < name.size() && name[i + 1] == 'U';
        const std::size_t first = i + (wide ? 2 : 1), digits = wide ? 4 : 2;
        std::uint32_t value = 0;
        bool ok = c == '%' && first + digits <= name.size();
        for (std::size_t d = 0; ok && d < digits; ++d) {
            const int h = hexValue(name[first + d]);
            ok = h >= 0;
            value = value * 16 + std::uint32_t(h);
        }
        if (!ok) {
            out += c;
            continue;
        }
        if (wide)
            appendUtf8(out, value);
        else
            out += char(value);
        i = first + digits - 1;
    }
    return out;
}

// A value's characters after its escapes and quotes: each one a byte of the
// file, or a character an escape gave.
struct Unit {
    std::uint32_t value;
    bool escaped;
};

char simpleEscape(char c) {
    switch (c) {
    case 'a': return '\a';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    case '"':
    case '?':
    case '\'':
    case '\\': return c;
    default: return 0;
    }
}

// Reads the digits of a \x or octal escape; the value saturates instead of
// wrapping, so a long run of digits stays one (invalid) character.
std::uint32_t escapeDigits(std::string_view text, std::size_t& i, int base, std::uint32_t value) {
    for (; i < text.size(); ++i) {
        const int d = hexValue(text[i]);
        if (d < 0 || d >= base) break;
        value = value > 0xFFFFFF ? value : value * std::uint32_t(base) + std::uint32_t(d);
    }
    return value;
}

std::vector<Unit> unescapedValue(std::string_view text) {
    std::vector<Unit> units;
    bool quoted = false, inQuotes = false;
    std::size_t keep = 0; // trailing blanks after this many units go, unless quoted
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && isBlank(text[i]))
            ++i;
    };
    skipBlanks();
    while (i < text.size()) {
        const char c = text[i++];
        if (c == '"') {
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) skipBlanks();
            keep = units.size();
            continue;
        }
        if (c != '\\') {
            units.push_back({std::uint8_t(c), false});
            continue;
        }
        if (i >= text.size()) break;
        const char e = text[i++];
        if (const char simple = simpleEscape(e)) {
            units.push_back({std::uint8_t(simple), true});
        } else if (e == 'x' && i < text.size() && hexValue(text[i]) >= 0) {
            units.push_back({escapeDigits(text, i, 16, 0), true});
        } else if (e >= '0' && e <= '7') {
            units.push_back({escapeDigits(text, i, 8, std::uint32_t(e - '0')), true});
        } else if (isLineEnd(e) && i < text.size() && isLineEnd(text[i]) && text[i] != e) {
            ++i; // a continued line: the line end is dropped
        }
        keep = units.size();
    }
    if (!quoted)
        while (units.size() > keep && !units.back().escaped && isBlank(char(units.back().value)))
            units.pop_back();
    return units;
}

bool startsWith(const std::vector<Unit>& units, std::string_view prefix, std::size_t at = 0) {
    if (units.size() < at + prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (units[at + i].value != std::uint8_t(prefix[i])) return false;
    return true;
}

// The bytes of a value: @ByteArray(...) gives each character as one byte
// (Latin-1, "?" beyond it), a plain text its characters in UTF-8. Nothing
// for @Invalid().
bool valueBytes(const std::vector<Unit>& units, std::string& bytes) {
    bytes.clear();
    if (units.size() == INVALID_VALUE.size() && startsWith(units, INVALID_VALUE)) return false;
    const bool byteArray = units.size() > BYTE_ARRAY_OPEN.size() &&
                           startsWith(units, BYTE_ARRAY_OPEN) && units.back().value == ')';
    std::size_t first = 0, last = units.size();
    if (byteArray) {
        first = BYTE_ARRAY_OPEN.size();
        last = units.size() - 1;
    } else if (startsWith(units, "@@")) {
        first = 1; // "@@" stands for a text that starts with "@"
    }
    for (std::size_t i = first; i < last; ++i) {
        const Unit& u = units[i];
        if (!u.escaped)
            bytes += char(u.value);
        else if (byteArray)
            bytes += u.value <= 0xFF ? char(u.value) : '?';
        else
            appendUtf8(bytes, u.value);
    }
    return true;
}

// A path without empty components: "/a//b/" is "a/b".
std::string normalizedPath(std::string_view path) {
    std::string out;
    std::size_t i = 0;
    while (i < path.size()) {
        const std::size_t slash = std::min(path.find('/', i), path.size());
        if (slash > i) {
            if (!out.empty()) out += '/';
            out.append(path, i, slash - i);
        }
        i = slash + 1;
    }
    return out;
}

// The path prefix a section header stands for.
std::string sectionPrefix(std::string_view header) {
    std::string_view name = header.substr(1);
    if (const std::size_t close = name.find(']'); close != std::string_view::npos)
        name = name.substr(0, close);
    name = trimmed(name);
    if (equalsIgnoringCase(name, "general")) return {};
    if (equalsIgnoringCase(name, "%general")) return std::string(name.substr(1));
    return unescapedName(name);
}

// Returns the size of the path the entry spelled out: 0 when it names no
// key, as "=value" does.
std::size_t readEntry(const std::string& section, const Line& line, ProfileValues& values) {
    std::string_view key = line.text.substr(0, line.equals);
    while (!key.empty() && isBlank(key.back()))
        key.remove_suffix(1);
    const std::string name = normalizedPath(unescapedName(key));
    std::string bytes;
    if (name.empty() || !valueBytes(unescapedValue(line.text.substr(line.equals + 1)), bytes))
        return 0;
    std::string path = normalizedPath(section + '/' + name);
    const std::size_t size = path.size();
    values.set(std::move(path), std::move(bytes));
    return size;
}

bool isPlainNameByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

constexpr char HEX_UPPER[] = "0123456789ABCDEF";
constexpr char HEX_LOWER[] = "0123456789abcdef";

void appendEscapedName(std::string& out, std::string_view name) {
    for (const char c : name) {
        if (c == '/') {
            out += '\\';
        } else if (isPlainNameByte(c)) {
            out += c;
        } else {
            out += '%';
            out += HEX_UPPER[std::uint8_t(c) >> 4];
            out += HEX_UPPER[std::uint8_t(c) & 15];
        }
    }
}

// The letter of the escape that writes a control character, or 0.
char escapeLetter(char c) {
    constexpr std::string_view controls = "\a\b\f\n\r\t\v", letters = "abfnrtv";
    const std::size_t at = controls.find(c);
    return at == std::string_view::npos ? 0 : letters[at];
}

void appendHexEscape(std::string& out, std::uint8_t b) {
    out += "\\x";
    if (b >= 16) out += HEX_LOWER[b >> 4];
    out += HEX_LOWER[b & 15];
}

// @ByteArray(bytes) with the escapes QSettings writes: a hex digit right
// after a numeric escape is escaped too, so that it is not read as part of
// it; quotes when the bytes hold ";", "," or "=".
void appendEscapedValue(std::string& out, std::string_view bytes) {
    const bool quoted = bytes.find_first_of(";,=") != std::string_view::npos;
    if (quoted) out += '"';
    out += BYTE_ARRAY_OPEN;
    bool afterNumber = false;
    for (const char c : bytes) {
        const auto b = std::uint8_t(c);
        if (afterNumber && hexValue(c) >= 0) {
            appendHexEscape(out, b);
            continue;
        }
        afterNumber = false;
        if (c == '\0') {
            out += "\\0";
            afterNumber = true;
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (const char letter = escapeLetter(c)) {
            out += '\\';
            out += letter;
        } else if (b <= 0x1F || b >= 0x7F) {
            appendHexEscape(out, b);
            afterNumber = true;
        } else {
            out += c;
        }
    }
    out += ')';
    if (quoted) out += '"';
}

std::string_view sectionOf(const std::string& path) {
    const std::size_t slash = path.find('/');
    return slash == std::string::npos ? std::string_view()
                                      : std::string_view(path).substr(0, slash);
}

std::string_view keyOf(const std::string& path) {
    const std::size_t slash = path.find('/');
    return slash == std::string::npos ? std::string_view(path)
                                      : std::string_view(path).substr(slash + 1);
}

void appendHeader(std::string& out, std::string_view section) {
    if (section.empty()) {
        out += "[General]\n";
        return;
    }
    std::string name;
    appendEscapedName(name, section);
    // "[General]" holds the keys without a section; a section of that name
    // is written "[%General]".
    out += equalsIgnoringCase(name, "general") ? "[%" : "[";
    out += name;
    out += "]\n";
}

} // namespace

const std::string* ProfileValues::find(std::string_view path) const {
    const auto it = index.find(path);
    return it == index.end() ? nullptr : &list[it->second].bytes;
}

void ProfileValues::set(std::string path, std::string bytes) {
    if (const auto it = index.find(path); it != index.end()) {
        list[it->second].bytes = std::move(bytes);
        return;
    }
    index.emplace(path, list.size());
    list.push_back({std::move(path), std::move(bytes)});
}

bool ProfileValues::operator==(const ProfileValues& other) const {
    if (list.size() != other.list.size()) return false;
    for (const Entry& entry : list) {
        const std::string* bytes = other.find(entry.path);
        if (!bytes || *bytes != entry.bytes) return false;
    }
    return true;
}

std::string profilePath(std::string_view app, std::string_view key) {
    std::string path(app);
    path += '/';
    path += key;
    return normalizedPath(path);
}

std::optional<ProfileValues> parseProfile(std::string_view text) {
    ProfileValues values;
    std::size_t pos =
        text.substr(0, BYTE_ORDER_MARK.size()) == BYTE_ORDER_MARK ? BYTE_ORDER_MARK.size() : 0;
    std::string section;
    std::size_t pathBytes = 0;
    Line line;
    while (nextLine(text, pos, line)) {
        if (line.text.front() == '[') {
            section = sectionPrefix(line.text);
        } else if (line.equals != std::string_view::npos) {
            pathBytes += readEntry(section, line, values);
            if (pathBytes > PROFILE_PATHS_LIMIT) return std::nullopt;
        }
    }
    return values;
}

std::string formatProfile(const ProfileValues& values) {
    // Sections in the order of their first key, each with its keys in order.
    const auto& entries = values.entries();
    std::vector<std::pair<std::string_view, std::vector<std::size_t>>> sections;
    std::map<std::string_view, std::size_t> sectionIndex;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string_view section = sectionOf(entries[i].path);
        const auto [it, added] = sectionIndex.try_emplace(section, sections.size());
        if (added) sections.push_back({section, {}});
        sections[it->second].second.push_back(i);
    }
    std::string out;
    for (const auto& [section, members] : sections) {
        if (!out.empty()) out += '\n';
        appendHeader(out, section);
        for (const std::size_t i : members) {
            appendEscapedName(out, keyOf(entries[i].path));
            out += '=';
            appendEscapedValue(out, entries[i].bytes);
            out += '\n';
        }
    }
    return out;
}

} // namespace rirezi::store
