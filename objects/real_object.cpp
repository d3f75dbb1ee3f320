#include "objects/real_object.h"

#include <cmath>
#include <numbers>

#include "engine/formats.h"
#include "engine/settings.h"

namespace rirezi {

namespace {

constexpr double kPi = std::numbers::pi;

// A full turn in the current unit; 0 for radians.
double fullTurn() {
    switch (angleMode) {
    case ANGLE_DEG: return 360.0;
    case ANGLE_GRAD: return 400.0;
    default: return 0.0;
    }
}

enum class Trig { Sin, Cos, Tan };

// sin, cos and tan of an angle in degrees or grads. The angle is first
// reduced in its own unit (fmod is exact), so whole quarter turns give exact
// results: sin 180 = 0, cos 90 = 0, tan 45 = 1, tan 90 = infinity.
double trigInUnit(Trig fn, double angle, double turn) {
    if (!std::isfinite(angle)) return std::nan("");
    double r = std::fmod(angle, turn);
    if (r < 0) r += turn;
    if (r >= turn) r = 0; // -tiny + turn may round up to a whole turn
    const double quarter = turn / 4;
    if (r == 0 || r == quarter || r == 2 * quarter || r == 3 * quarter) {
        int q = static_cast<int>(r / quarter);
        static constexpr double kSin[4] = {0, 1, 0, -1};
        static constexpr double kCos[4] = {1, 0, -1, 0};
        switch (fn) {
        case Trig::Sin: return kSin[q];
        case Trig::Cos: return kCos[q];
        case Trig::Tan:
            if (q == 1) return INFINITY;
            if (q == 3) return -INFINITY;
            return 0.0;
        }
    }
    if (fn == Trig::Tan && (r == turn / 8 || r == 5 * turn / 8)) return 1.0;
    if (fn == Trig::Tan && (r == 3 * turn / 8 || r == 7 * turn / 8)) return -1.0;
    // Take the nearer way round so the radian argument stays small.
    if (r > turn / 2) r -= turn;
    const double radians = toRadians(r);
    switch (fn) {
    case Trig::Sin: return std::sin(radians);
    case Trig::Cos: return std::cos(radians);
    case Trig::Tan: return std::tan(radians);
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

double toRadians(double value) {
    if (value == 0) return value;
    switch (angleMode) {
    case ANGLE_DEG: return value / 180 * kPi;
    case ANGLE_GRAD: return value / 200 * kPi;
    default: return value;
    }
}

double fromRadians(double radians) {
    switch (angleMode) {
    case ANGLE_DEG: return radians / kPi * 180;
    case ANGLE_GRAD: return radians / kPi * 200;
    default: return radians;
    }
}

int decimalExponent(double x) {
    double v = std::fabs(x);
    if (!std::isfinite(v) || v == 0) return 0;
    int count = 0;
    while (v > 10) {
        v /= 10;
        ++count;
    }
    while (v < 1) {
        v *= 10;
        --count;
    }
    return count;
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
