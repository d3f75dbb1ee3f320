#include "objects/formats.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "objects/modes.h"

namespace rirezi {

namespace {

// Drop trailing zeros of the fraction (before any exponent), then a point
// left at the end of the mantissa. The exponent is never touched.
std::string trimFraction(std::string text) {
    std::size_t point = text.find('.');
    if (point == std::string::npos) return text;
    std::size_t exp = text.find_first_of("eE", point);
    std::size_t end = exp == std::string::npos ? text.size() : exp;
    std::size_t last = end;
    while (last > point + 1 && text[last - 1] == '0')
        --last;
    if (last == point + 1) last = point; // nothing left after the point
    text.erase(last, end - last);
    return text;
}

// The C library's %.<digits>G or %.<digits>E, written without the locale:
// the decimal point is always ".", whatever the desktop's number format.
std::string printReal(double x, char letter) {
    // A NaN's sign bit means nothing to the user, and which sign a domain
    // error leaves depends on the machine; a zero is 0 whatever its sign.
    // Both texts read back as numbers.
    if (std::isnan(x)) return "NAN";
    if (x == 0) x = 0.0;
    // A damaged profile may carry any digit count; keep it to what the
    // settings dialog allows, which also bounds the text.
    int digits = std::clamp(digitCount, 0, 12);
    char buffer[64];
    auto format = letter == 'E' ? std::chars_format::scientific : std::chars_format::general;
    // %G takes precision 0 as 1; to_chars follows printf here too.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, x, format, digits);
    std::string text(buffer, ec == std::errc() ? end : buffer);
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return trimFraction(text);
}

} // namespace

std::string formatReal(double x) {
    char letter = (formatMode == 2 || formatMode == 3) ? 'E' : 'G';
    return printReal(x, letter);
}

std::string formatLevelNumber(int n) {
    // Level numbers are whole and at most three digits; written directly so
    // that a small digit count never turns level 10 into "1E+01".
    return std::to_string(n);
}

std::string formatBinary(std::uint32_t v) {
    char buffer[40];
    switch (baseMode) {
    case 1: std::snprintf(buffer, sizeof buffer, "%Xh", v); return buffer;
    case 3: std::snprintf(buffer, sizeof buffer, "%oo", v); return buffer;
    case 4: {
        std::string bits;
        for (int bit = 31; bit >= 0; --bit)
            bits += ((v >> bit) & 1u) ? '1' : '0';
        std::size_t first = bits.find('1');
        bits.erase(0, first == std::string::npos ? bits.size() - 1 : first);
        return bits + "b";
    }
    default: // decimal, also for base values a damaged profile might hold
        std::snprintf(buffer, sizeof buffer, "%ud", v);
        return buffer;
    }
}

} // namespace rirezi
