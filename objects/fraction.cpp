// ->Q: a real as the expression 'p/q'.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>

#include "objects/algebraic_object.h"
#include "objects/decimal_digits.h"
#include "objects/eval.h"
#include "objects/real_object.h"

namespace rirezi {

namespace {

// The largest denominator ->Q looks for. The numerator stays within 2^53,
// where every whole number is a double and so shows exactly.
constexpr std::int64_t kMaxDenominator = 1'000'000'000'000;
constexpr std::int64_t kMaxNumerator = std::int64_t{1} << 53;

struct Fraction {
    std::int64_t p;
    std::int64_t q;
};

Fraction operator+(Fraction a, Fraction b) { return {a.p + b.p, a.q + b.q}; }
Fraction scaled(Fraction a, std::int64_t j) { return {a.p * j, a.q * j}; }

// x in 12 significant digits, whatever the display mode: what two numbers
// must share to count as the same.
std::string twelveDigits(double x) {
    char buffer[40];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 11);
    return std::string(buffer, end.ptr);
}

// Which side of v the fraction lies on: -1 below, 0 on it, 1 above. Exact:
// p and q are doubles exactly, fma rounds p - q v only once, and a p - q v
// that is not 0 is a whole multiple of v's last binary place, so it cannot
// round to 0.
int sideOf(Fraction f, double v) {
    const double difference = std::fma(-static_cast<double>(f.q), v, static_cast<double>(f.p));
    return (difference > 0) - (difference < 0);
}

// The fractions base + j step (j = 1, 2, ...) move from base's side of v
// toward it. The largest j up to jMax whose fraction is still on that side;
// j = 1 is known to be.
std::int64_t lastOnSide(Fraction base, Fraction step, std::int64_t jMax, double v, int side) {
    std::int64_t good = 1;
    std::int64_t bad = jMax + 1;
    while (bad - good > 1) {
        const std::int64_t j = good + (bad - good) / 2;
        if (sideOf(base + scaled(step, j), v) == side) {
            good = j;
        } else {
            bad = j;
        }
    }
    return good;
}

// The smallest j in 1..jLast whose fraction shows as v does. They approach
// v, so once one does, all later ones do.
std::optional<std::int64_t> firstShowing(Fraction base, Fraction step, std::int64_t jLast,
                                         const std::string& shown) {
    auto shows = [&](std::int64_t j) {
        const Fraction f = base + scaled(step, j);
        return twelveDigits(static_cast<double>(f.p) / static_cast<double>(f.q)) == shown;
    };
    if (!shows(jLast)) return std::nullopt;
    std::int64_t bad = 0;
    std::int64_t good = jLast;
    while (good - bad > 1) {
        const std::int64_t j = bad + (good - bad) / 2;
        if (shows(j)) {
            good = j;
        } else {
            bad = j;
        }
    }
    return good;
}

// How far base can move by step within the bounds on p and q.
std::int64_t stepsWithinBounds(Fraction base, Fraction step) {
    std::int64_t j = (kMaxDenominator - base.q) / step.q;
    if (step.p > 0) j = std::min(j, (kMaxNumerator - base.p) / step.p);
    return j;
}

// Of the fractions that show as v (positive, not whole) does in 12 digits,
// the one with the smallest denominator; nothing when its denominator would
// pass kMaxDenominator. The whole numbers next to v come first, the nearer
// one before the other. Then a descent of the Stern-Brocot tree toward v:
// lo < v < hi are neighbours (hi.p lo.q - lo.p hi.q = 1), so every
// fraction between them has a denominator of at least lo.q + hi.q, and
// their mediant is the only one that small. The mediants visited are the
// convergents and semiconvergents of v, in order of their denominators, and
// the first that shows as v has the smallest denominator of all. A run of
// mediants on one side of v is taken by bisection, so partial quotients in
// the billions cost a few dozen steps, not billions.
std::optional<Fraction> simplestShowingAs(double v) {
    const std::string shown = twelveDigits(v);
    const auto whole = static_cast<std::int64_t>(std::floor(v));
    Fraction lo{whole, 1};
    Fraction hi{whole + 1, 1};
    const bool hiNearer = hi.p - v <= v - lo.p;
    for (Fraction f : {hiNearer ? hi : lo, hiNearer ? lo : hi})
        if (twelveDigits(static_cast<double>(f.p)) == shown) return f;
    for (;;) {
        const Fraction mediant = lo + hi;
        if (mediant.q > kMaxDenominator || mediant.p > kMaxNumerator) return std::nullopt;
        const int side = sideOf(mediant, v);
        if (side == 0) return mediant;
        // Below v the lower bound moves up by hi, above it the upper bound
        // moves down by lo.
        Fraction& base = side < 0 ? lo : hi;
        const Fraction step = side < 0 ? hi : lo;
        const std::int64_t jLast = lastOnSide(base, step, stepsWithinBounds(base, step), v, side);
        if (auto j = firstShowing(base, step, jLast, shown)) return base + scaled(step, *j);
        base = base + scaled(step, jLast);
    }
}

// The exact decimal fraction of v's shortest decimal digits (v positive,
// not whole), reduced: 1.5E-13 is 3/20000000000000. Nothing when the power
// of ten would pass 10^18, the last one a 64-bit integer holds.
std::optional<Fraction> decimalFraction(double v) {
    const DecimalDigits decimal = shortestDigits(v);
    const int places = static_cast<int>(decimal.digits.size()) - 1 - decimal.exponent;
    if (places > 18) return std::nullopt;
    std::int64_t p = 0;
    for (char digit : decimal.digits)
        p = p * 10 + (digit - '0');
    std::int64_t q = 1;
    for (int i = 0; i < places; ++i)
        q *= 10;
    const std::int64_t g = std::gcd(p, q);
    return Fraction{p / g, q / g};
}

ObjectPtr fractionExpression(double p, double q) {
    return finishSymbolic(
        buildBinary(std::make_unique<RealObject>(p), std::make_unique<RealObject>(q), OP_DIV));
}

} // namespace

// The fraction with the smallest denominator (up to 10^12) whose value,
// shown in 12 significant digits, is x shown in 12 significant digits:
// 1/3 for 0.333333333333, 15432/125 for 123.456. A whole x is x/1 at any
// size ('1E+300/1'). When no denominator that small will do, as for values
// below about 1E-12, the exact decimal fraction of x's digits; infinities,
// NaN and decimals beyond 18 places are rejected.
ObjectPtr toFraction(const CalcObject& x) {
    if (x.type != TYPE_REAL) return makeError();
    const double value = static_cast<const RealObject&>(x).value;
    if (!std::isfinite(value)) return makeError();
    if (std::floor(value) == value) return fractionExpression(value, 1);

    const double sign = value < 0 ? -1 : 1;
    std::optional<Fraction> f = simplestShowingAs(std::fabs(value));
    if (!f) f = decimalFraction(std::fabs(value));
    if (!f) return makeError();
    return fractionExpression(sign * static_cast<double>(f->p), static_cast<double>(f->q));
}

} // namespace rirezi
