#include "objects/decimal_digits.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace rirezi {

DecimalDigits shortestDigits(double x) {
    // Scientific notation without a precision is the shortest form:
    // "-1.234e+03", "5e-324".
    char buffer[64];
    const char* end =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific).ptr;
    DecimalDigits decimal;
    const char* p = buffer;
    if (*p == '-') {
        decimal.negative = true;
        ++p;
    }
    for (; p != end && *p != 'e'; ++p)
        if (*p != '.') decimal.digits += *p;
    if (p != end) {
        ++p; // past the 'e'
        if (*p == '+') ++p;
        std::from_chars(p, end, decimal.exponent);
    }
    return decimal;
}

double toDouble(const DecimalDigits& decimal) {
    const double sign = decimal.negative ? -1.0 : 1.0;
    if (decimal.digits.empty()) return sign * 0.0;
    std::string text = decimal.digits.substr(0, 1);
    if (decimal.digits.size() > 1) text += "." + decimal.digits.substr(1);
    text += "e" + std::to_string(decimal.exponent);
    double value = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    // Out of range leaves value alone: past the largest double or below the
    // smallest, which the exponent's sign tells apart.
    if (read.ec == std::errc::result_out_of_range) value = decimal.exponent > 0 ? INFINITY : 0.0;
    return sign * value;
}

} // namespace rirezi
