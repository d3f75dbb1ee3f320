#include "objects/real_object.h"

#include <cmath>
#include <numbers>

#include "objects/decimal_digits.h"
#include "objects/formats.h"
#include "objects/modes.h"

namespace rirezi {

namespace {

constexpr double kPi = std::numbers::pi;
// No product of a value up to this with 200 (or π) overflows.
constexpr double kLargestFactor = 1E306;

// A full turn in the current unit; 0 for radians.
double fullTurn() {
    switch (angleMode) {
    case ANGLE_DEG: return 360.0;
    case ANGLE_GRAD: return 400.0;
    default: return 0.0;
    }
}

enum class Trig { Sin, Cos, Tan };

// sin, cos and tan at a whole number of quarter turns, exactly.
double trigAtQuarter(Trig fn, int quadrant) {
    static constexpr double kSin[4] = {0, 1, 0, -1};
    static constexpr double kCos[4] = {1, 0, -1, 0};
    static constexpr double kTan[4] = {0, INFINITY, 0, -INFINITY};
    switch (fn) {
    case Trig::Sin: return kSin[quadrant];
    case Trig::Cos: return kCos[quadrant];
    case Trig::Tan: return kTan[quadrant];
    }
    return 0.0;
}

// sin(quadrant quarter turns + t), t in radians.
double sineBeside(int quadrant, double t) {
    switch (quadrant) {
    case 0: return std::sin(t);
    case 1: return std::cos(t);
    case 2: return -std::sin(t);
    default: return -std::cos(t);
    }
}

// tan(quadrant quarter turns + t); eighth says t is exactly half a quarter
// turn either way, where the tangent is exactly ±1.
double tangentBeside(int quadrant, double t, bool eighth) {
    const double tangent = eighth ? std::copysign(1.0, t) : std::tan(t);
    return quadrant % 2 == 0 ? tangent : -1 / tangent;
}

// sin, cos and tan of an angle in degrees or grads. The angle is reduced in
// its own unit to the remainder beside the nearest whole quarter turn
// (remquo is exact), and only that remainder is converted to radians.
// Converting the whole angle instead would round it by far more than the
// result is worth beside the zeros and poles: sin 179.9999 degrees would be
// wrong in the 11th digit, sin 179.9999999999 in the 4th. Whole quarter
// turns come out exact: sin 180 = 0, cos 90 = 0, tan 90 = infinity.
double trigInUnit(Trig fn, double angle, double turn) {
    if (!std::isfinite(angle)) return std::nan("");
    const double quarter = turn / 4;
    int quotient = 0;
    const double beside = std::remquo(angle, quarter, &quotient);
    // remquo gives the low bits of the quotient with its sign.
    const int quadrant = (quotient % 4 + 4) % 4;
    if (beside == 0) return trigAtQuarter(fn, quadrant);
    const double t = toRadians(beside);
    switch (fn) {
    case Trig::Sin: return sineBeside(quadrant, t);
    case Trig::Cos: return sineBeside((quadrant + 1) % 4, t);
    case Trig::Tan: return tangentBeside(quadrant, t, std::fabs(beside) == quarter / 2);
    }
    return 0.0;
}

double trig(Trig fn, double value) {
    double turn = fullTurn();
    if (turn != 0) return trigInUnit(fn, value, turn);
    switch (fn) {
    case Trig::Sin: return std::sin(value);
    case Trig::Cos: return std::cos(value);
    case Trig::Tan: return std::tan(value);
    }
    return 0.0;
}

} // namespace

// The conversions multiply first and divide last, so that an angle among
// the subnormals keeps its digits: ASIN 5E-324 in degrees is 5E-324·180/π =
// 2.8E-322, where dividing by π first would leave 0. Only an angle whose
// product would overflow (past 1E306, never a reduced angle or an inverse
// function's result) divides first.
double toRadians(double value) {
    const double half = fullTurn() / 2;
    if (value == 0 || half == 0) return value;
    return std::fabs(value) > kLargestFactor ? value / half * kPi : value * kPi / half;
}

double fromRadians(double radians) {
    const double half = fullTurn() / 2;
    if (half == 0) return radians;
    return std::fabs(radians) > kLargestFactor ? radians / kPi * half : radians * half / kPi;
}

int decimalExponent(double x) {
    if (!std::isfinite(x) || x == 0) return 0;
    return shortestDigits(x).exponent;
}

std::string RealObject::toText() const { return formatReal(value); }

ObjectPtr RealObject::duplicate() const { return std::make_unique<RealObject>(value); }

RealObject& RealObject::sqrt() {
    value = std::sqrt(value);
    return *this;
}

RealObject& RealObject::sin() {
    value = trig(Trig::Sin, value);
    return *this;
}

RealObject& RealObject::cos() {
    value = trig(Trig::Cos, value);
    return *this;
}

RealObject& RealObject::tan() {
    value = trig(Trig::Tan, value);
    return *this;
}

RealObject& RealObject::asin() {
    value = fromRadians(std::asin(value));
    return *this;
}

RealObject& RealObject::acos() {
    value = fromRadians(std::acos(value));
    return *this;
}

RealObject& RealObject::atan() {
    value = fromRadians(std::atan(value));
    return *this;
}

RealObject& RealObject::cosh() {
    value = std::cosh(value);
    return *this;
}

RealObject& RealObject::sinh() {
    value = std::sinh(value);
    return *this;
}

RealObject& RealObject::tanh() {
    value = std::tanh(value);
    return *this;
}

RealObject& RealObject::ceil() {
    value = std::ceil(value);
    return *this;
}

RealObject& RealObject::floor() {
    value = std::floor(value);
    return *this;
}

RealObject& RealObject::exponent() {
    value = decimalExponent(value);
    return *this;
}

RealObject& RealObject::ip() {
    if (value > 0 || std::isnan(value)) return floor();
    return ceil();
}

RealObject& RealObject::fp() {
    // x - ip(x) rather than (ip(x) - x) * -1: the same value, but whole
    // numbers give +0 instead of a displayed "-0".
    double x = value;
    ip();
    value = x - value;
    return *this;
}

} // namespace rirezi
