// The functions of two reals: percentages, extremes, the x-th root and
// decimal rounding. a is stack level 2, b level 1. Expressions in either
// position give the function applied to both texts.
#include <algorithm>
#include <cmath>
#include <string>

#include "objects/decimal_digits.h"
#include "objects/engine_seam.h"
#include "objects/function_support.h"
#include "objects/functions.h"

namespace rirezi {

namespace {

// x * y / z with no overflow or underflow on the way: the three are split
// into mantissas in [0.5, 1) and binary exponents, the mantissas combined
// (their quotient lies between 0.25 and 2) and the exponents put back last.
// So 1E300 * 1E10 / 100 gives 1E308 rather than the product's infinity,
// and an infinity or a zero comes only from a result beyond the doubles.
// Within the normal range it rounds exactly as x * y / z. Zeros,
// infinities and NaN keep the plain formula and its IEEE result.
double productQuotient(double x, double y, double z) {
    const bool plain =
        !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z) || x == 0 || y == 0 || z == 0;
    if (plain) return x * y / z;
    int ex = 0;
    int ey = 0;
    int ez = 0;
    const double mx = std::frexp(x, &ex);
    const double my = std::frexp(y, &ey);
    const double mz = std::frexp(z, &ez);
    return std::ldexp(mx * my / mz, ex + ey - ez);
}

// 100 (b - a) / a. When b - a itself overflows (a and b huge, of opposite
// signs) the halves are subtracted instead; the result is finite.
double percentChange(double a, double b) {
    const double change = b - a;
    if (std::isinf(change) && std::isfinite(a) && std::isfinite(b))
        return productQuotient(200, b / 2 - a / 2, a);
    return productQuotient(100, change, a);
}

enum class Rounding { Nearest, TowardZero };

// The decimal places b asks for: b > 0 counts places after the point (a
// fractional b as the next whole number), b < 0 places before it (truncated
// toward zero), NaN none. Held to +-400: a double's digits lie between
// 10^308 and 10^-340, so beyond that nothing more is kept or dropped, and
// every b converts to an int.
int decimalPlaces(double b) {
    constexpr double kBeyondEveryDigit = 400;
    if (b > 0) return static_cast<int>(std::min(std::ceil(b), kBeyondEveryDigit));
    if (b < 0) return static_cast<int>(std::max(std::trunc(b), -kBeyondEveryDigit));
    return 0;
}

// One more in the last digit, carrying; no digits at all, or only nines,
// carry into a new leading 1.
void incrementLastDigit(DecimalDigits& decimal) {
    std::string& digits = decimal.digits;
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9')
        digits[--i] = '0';
    if (i > 0) {
        ++digits[i - 1];
        return;
    }
    digits.insert(digits.begin(), '1');
    ++decimal.exponent;
}

// a rounded half away from zero, or truncated, at the decimal position b.
// The work is done on a's shortest decimal digits, the ones shown, not on
// its binary value: 0.29 is 0.28999999999999998 in binary and 1.005 is
// 1.00499999999999989, which scaled by 100 would truncate to 0.28 and round
// to 1. The result is the double nearest to the decimal that is left, as if
// it had been typed; past the largest double it is an infinity. A result
// with no digit left is a zero with the sign of a, as IP gives.
double roundDecimal(double a, double b, Rounding how) {
    if (a == 0 || !std::isfinite(a)) return a;
    DecimalDigits decimal = shortestDigits(a);
    // The digits whose place is 10^-places or more stay.
    const int kept = decimal.exponent + decimalPlaces(b) + 1;
    if (kept >= static_cast<int>(decimal.digits.size())) return a;
    const bool up = how == Rounding::Nearest && kept >= 0 && decimal.digits[kept] >= '5';
    decimal.digits.resize(kept > 0 ? kept : 0);
    if (up) incrementLastDigit(decimal);
    return toDouble(decimal);
}

// The b-th root of a, a raised to 1/b. An odd whole b gives a negative
// radicand its real root, -8 XROOT 3 = -2, where the power alone is NaN
// because 1/b is not a whole number. Other negative cases, an even or a
// fractional b, have no real root and keep the power's NaN.
double realRoot(double a, double b) {
    const bool oddWhole = std::fabs(std::fmod(b, 2.0)) == 1.0;
    if (a < 0 && oddWhole) return -std::pow(-a, 1 / b);
    return std::pow(a, 1 / b);
}

// The b-th root of a as an expression: a raised to 1/b. The base is put in
// parentheses, which the expression drops where they are not needed: a
// negative real written bare would read back as -(8^(1/N)).
ObjectPtr symbolicRoot(const CalcObject& a, const CalcObject& b) {
    return symbolicFromText("(" + a.toText() + ")^(1/" + b.toText() + ")");
}

} // namespace

ObjectPtr cmdPercent(const CalcObject& a, const CalcObject& b) {
    switch (a.type) {
    case TYPE_REAL:
        switch (b.type) {
        case TYPE_REAL: return makeReal(productQuotient(realValue(a), realValue(b), 100));
        case TYPE_ALGEBRAIC: return symbolicCall("%", a, b);
        default: return makeError();
        }
    case TYPE_ALGEBRAIC:
        switch (b.type) {
        case TYPE_REAL:
        case TYPE_ALGEBRAIC: return symbolicCall("%", a, b);
        default: return makeError();
        }
    default: return makeError();
    }
}

ObjectPtr cmdPercentChange(const CalcObject& a, const CalcObject& b) {
    switch (a.type) {
    case TYPE_REAL:
        switch (b.type) {
        case TYPE_REAL: return makeReal(percentChange(realValue(a), realValue(b)));
        case TYPE_ALGEBRAIC: return symbolicCall("%CH", a, b);
        default: return makeError();
        }
    case TYPE_ALGEBRAIC:
        switch (b.type) {
        case TYPE_REAL:
        case TYPE_ALGEBRAIC: return symbolicCall("%CH", a, b);
        default: return makeError();
        }
    default: return makeError();
    }
}

ObjectPtr cmdPercentTotal(const CalcObject& a, const CalcObject& b) {
    switch (a.type) {
    case TYPE_REAL:
        switch (b.type) {
        case TYPE_REAL: return makeReal(productQuotient(100, realValue(b), realValue(a)));
        case TYPE_ALGEBRAIC: return symbolicCall("%T", a, b);
        default: return makeError();
        }
    case TYPE_ALGEBRAIC:
        switch (b.type) {
        case TYPE_REAL:
        case TYPE_ALGEBRAIC: return symbolicCall("%T", a, b);
        default: return makeError();
        }
    default: return makeError();
    }
}

// MAX and MIN keep a whenever the comparison fails: on equal values and
// when either is NaN the result is level 2.
ObjectPtr cmdMax(const CalcObject& a, const CalcObject& b) {
    switch (a.type) {
    case TYPE_REAL:
        switch (b.type) {
        case TYPE_REAL: return makeReal(realValue(b) > realValue(a) ? realValue(b) : realValue(a));
        default: return makeError();
        }
    default: return makeError();
    }
}

ObjectPtr cmdMin(const CalcObject& a, const CalcObject& b) {
    switch (a.type) {
    case TYPE_REAL:
        switch (b.type) {
        case TYPE_REAL: return makeReal(realValue(b) < realValue(a) ? realValue(b) : realValue(a));
        default: return makeError();
        }
    default: return makeError();
    }
}

ObjectPtr cmdXroot(const CalcObject& a, const CalcObject& b) {
    switch (a.type) {
    case TYPE_REAL:
        switch (b.type) {
        case TYPE_REAL: return makeReal(realRoot(realValue(a), realValue(b)));
        case TYPE_ALGEBRAIC: return symbolicRoot(a, b);
        default: return makeError();
        }
    case TYPE_ALGEBRAIC:
        switch (b.type) {
        case TYPE_REAL:
        case TYPE_ALGEBRAIC: return symbolicRoot(a, b);
        default: return makeError();
        }
    default: return makeError();
    }
}

ObjectPtr cmdRnd(const CalcObject& a, const CalcObject& b) {
    switch (a.type) {
    case TYPE_REAL:
        switch (b.type) {
        case TYPE_REAL:
            return makeReal(roundDecimal(realValue(a), realValue(b), Rounding::Nearest));
        case TYPE_ALGEBRAIC: return symbolicCall("RND", a, b);
        default: return makeError();
        }
    case TYPE_ALGEBRAIC:
        switch (b.type) {
        case TYPE_REAL:
        case TYPE_ALGEBRAIC: return symbolicCall("RND", a, b);
        default: return makeError();
        }
    default: return makeError();
    }
}

ObjectPtr cmdTrnc(const CalcObject& a, const CalcObject& b) {
    switch (a.type) {
    case TYPE_REAL:
        switch (b.type) {
        case TYPE_REAL:
            return makeReal(roundDecimal(realValue(a), realValue(b), Rounding::TowardZero));
        case TYPE_ALGEBRAIC: return symbolicCall("TRNC", a, b);
        default: return makeError();
        }
    case TYPE_ALGEBRAIC:
        switch (b.type) {
        case TYPE_REAL:
        case TYPE_ALGEBRAIC: return symbolicCall("TRNC", a, b);
        default: return makeError();
        }
    default: return makeError();
    }
}

} // namespace rirezi
