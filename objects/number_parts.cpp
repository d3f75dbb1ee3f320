// Number parts: mantissa and exponent, whole and fractional parts, floor and
// ceiling, the parts of a complex number; the range constants MAXR and MINR.
#include <cfloat>
#include <cmath>

#include "objects/decimal_digits.h"
#include "objects/function_support.h"
#include "objects/functions.h"

namespace rirezi {

namespace {

// 1.797693E308 as the calculator has always shown it, a little below DBL_MAX.
constexpr double kMaxr = 1.797693E308;
// The smallest normal double, not the smallest subnormal.
constexpr double kMinr = 2.2250738585072014E-308;
static_assert(kMinr == DBL_MIN);

// The mantissa that goes with XPON: the significant digits of x's shortest
// decimal form with the point after the first, so 1 <= |MANT| < 10 and
// every power of ten has the mantissa 1. Scaling the binary value by ten
// instead rounds at every step and can stop on the wrong side of a power of
// ten: 1E-13, whose double lies just below it, would give 10 times 10^-14.
// 0, infinities and NaN are their own mantissa.
double mantissa(double x) {
    if (x == 0 || !std::isfinite(x)) return x;
    DecimalDigits decimal = shortestDigits(x);
    decimal.exponent = 0;
    return toDouble(decimal);
}

} // namespace

ObjectPtr cmdMant(const CalcObject& x) {
    switch (x.type) {
    case TYPE_REAL: return makeReal(mantissa(realValue(x)));
    case TYPE_ALGEBRAIC: return symbolicCall("MANT", x);
    default: return makeError();
    }
}

ObjectPtr cmdXpon(const CalcObject& x) {
    switch (x.type) {
    case TYPE_REAL: return applyReal(x, &RealObject::exponent);
    case TYPE_ALGEBRAIC: return symbolicCall("XPON", x);
    default: return makeError();
    }
}

ObjectPtr cmdIp(const CalcObject& x) {
    switch (x.type) {
    case TYPE_REAL: return applyReal(x, &RealObject::ip);
    case TYPE_ALGEBRAIC: return symbolicCall("IP", x);
    default: return makeError();
    }
}

ObjectPtr cmdFp(const CalcObject& x) {
    switch (x.type) {
    case TYPE_REAL: return applyReal(x, &RealObject::fp);
    case TYPE_ALGEBRAIC: return symbolicCall("FP", x);
    default: return makeError();
    }
}

ObjectPtr cmdFloor(const CalcObject& x) {
    switch (x.type) {
    case TYPE_REAL: return applyReal(x, &RealObject::floor);
    case TYPE_ALGEBRAIC: return symbolicCall("FLOOR", x);
    default: return makeError();
    }
}

ObjectPtr cmdCeil(const CalcObject& x) {
    switch (x.type) {
    case TYPE_REAL: return applyReal(x, &RealObject::ceil);
    case TYPE_ALGEBRAIC: return symbolicCall("CEIL", x);
    default: return makeError();
    }
}

// RE, IM and CONJ take complex numbers only: a real is not read as one.
ObjectPtr cmdRe(const CalcObject& x) {
    switch (x.type) {
    case TYPE_COMPLEX: return makeReal(complexValue(x).real());
    default: return makeError();
    }
}

ObjectPtr cmdIm(const CalcObject& x) {
    switch (x.type) {
    case TYPE_COMPLEX: return makeReal(complexValue(x).imag());
    default: return makeError();
    }
}

// The imaginary part times -1, so a zero imaginary part becomes -0.
ObjectPtr cmdConj(const CalcObject& x) {
    switch (x.type) {
    case TYPE_COMPLEX: return makeComplex({complexValue(x).real(), complexValue(x).imag() * -1});
    default: return makeError();
    }
}

ObjectPtr cmdMaxr() { return makeReal(kMaxr); }

ObjectPtr cmdMinr() { return makeReal(kMinr); }

} // namespace rirezi
