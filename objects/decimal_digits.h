#pragma once
// A double's shortest round-trip decimal form, the digits std::to_chars
// writes: the fewest digits that read back as the same double. They are
// the digits a person typed or reads for the number, so the decimal
// operations (mantissa and exponent, rounding to decimal places) work on
// them rather than on the binary value, whose expansion of 0.29 is
// 0.28999999999999998.

#include <string>

namespace rirezi {

// The number ±d.ddd × 10^exponent: digits holds the significant digits
// without a point, the first of them not 0.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// Only for finite, non-zero x.
DecimalDigits shortestDigits(double x);

// The double nearest to the decimal: an infinity beyond the largest double,
// a zero below the smallest, both with the decimal's sign. No digits at all
// stand for zero.
double toDouble(const DecimalDigits& decimal);

} // namespace rirezi
