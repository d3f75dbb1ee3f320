// The functions of two reals: percentages, extremes, the x-th root and
// decimal rounding. a is stack level 2, b level 1. Expressions in either
// position give the function applied to both texts.
#include <cfloat>
#include <cmath>

#include "engine/parser.h"
#include "objects/function_support.h"
#include "objects/functions.h"

namespace rirezi {

namespace {

// Decimal rounding and truncation scale by 10 in extended precision (a
// 64-bit mantissa), so that repeated scaling rounds far below the last
// digit of a double.
using Wide = long double;
constexpr Wide kTenWide = 10.0L;

// From this magnitude on an extended value has no fraction left, so more
// scaling could not change what rounding does; it could only overflow.
constexpr Wide kWholeFrom = 9223372036854775808.0L; // 2^63

// Doubles round to infinity from the midpoint between the largest double
// and 2^1024 on; narrowing checks it first so no conversion is out of range.
constexpr Wide kDoubleOverflow = static_cast<Wide>(DBL_MAX) + 0x1p970L;

double narrow(Wide v) {
    if (std::fabs(v) >= kDoubleOverflow) return v > 0 ? INFINITY : -INFINITY;
    return static_cast<double>(v);
}

enum class Rounding { Nearest, TowardZero };

// v rounded to a whole number: half away from zero, or truncated.
Wide roundWhole(Wide v, Rounding how) {
    const double d = narrow(v);
    RealObject whole(d);
    whole.ip();
    RealObject fraction(d);
    fraction.fp();
    const Wide i = whole.value;
    if (how == Rounding::TowardZero) return i;
    if (fraction.value >= 0.5 && i >= 0) return i + 1;
    if (fraction.value <= -0.5 && i <= 0) return i - 1;
    return i;
}

// a rounded at the decimal position b: b > 0 counts places after the point
// (a fractional b counts as the next whole number), b < 0 places before it
// (truncated toward zero). The scaling stops early once the value is zero,
// infinite, NaN or already whole, so every b ends at once, NaN and infinities
// included, and b is never converted to an integer.
double roundDecimal(double a, double b, Rounding how) {
    Wide v = a;
    long scaled = 0; // multiplications by 10 done; negative for divisions
    if (b > 0) {
        while (static_cast<double>(scaled) < b && v != 0 && std::fabs(v) < kWholeFrom) {
            v *= kTenWide;
            ++scaled;
        }
    } else if (b < 0) {
        const double places = std::fabs(std::trunc(b));
        while (static_cast<double>(-scaled) < places && v != 0 && std::isfinite(v)) {
            v /= kTenWide;
            --scaled;
        }
    }
    v = roundWhole(v, how);
    // Undo the scaling. A zero or infinite value stays what it is, however
    // many steps are left.
    for (; scaled > 0; --scaled)
        v /= kTenWide;
    for (; scaled < 0 && v != 0 && std::isfinite(v); ++scaled)
        v *= kTenWide;
    return narrow(v);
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
        case TYPE_REAL: return makeReal(realValue(a) * realValue(b) / 100);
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
        case TYPE_REAL: return makeReal(100 * (realValue(b) - realValue(a)) / realValue(a));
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
        case TYPE_REAL: return makeReal(100 * realValue(b) / realValue(a));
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
        case TYPE_REAL: return makeReal(std::pow(realValue(a), 1 / realValue(b)));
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
