// The scientific functions of one argument. Reals go through RealObject's
// in-place operations where it has one (the trigonometric ones honour the
// angle unit), complex numbers through the standard complex functions in
// radians, expressions become the function applied to them.
#include <algorithm>
#include <cmath>

#include "objects/function_support.h"
#include "objects/functions.h"

namespace rirezi {

namespace {

// The bases of EXP and 10^, which are powers of a constant.
constexpr double kE = 2.718281828459045;
constexpr double kTen = 10.0;

// Above this real part e^a overflows a double (e^709.78 is the largest).
constexpr double kLargestExponent = 709;

// e^z − 1 with the real part computed as expm1(a)·cos b − 2·sin²(b/2): the
// same value as exp(z) − 1, without losing the digits near z = 0. Past
// a = 709, e^a alone overflows though e^a·cos b or e^a·sin b may not: there
// each part is e^(a/2)·(cos or sin b)·e^(a/2), so (710,2) gives
// (-9.3E307,INF) and not (-INF,INF).
Complex complexExpm1(Complex z) {
    const double a = z.real();
    const double b = z.imag();
    if (a > kLargestExponent) {
        const double half = std::exp(a / 2);
        const double imag = b == 0 ? b : half * std::sin(b) * half;
        return {half * std::cos(b) * half - 1, imag};
    }
    const double half = std::sin(b / 2);
    return {std::expm1(a) * std::cos(b) - 2 * half * half, std::exp(z).imag()};
}

// The sign of a complex number is its unit vector; zero has none and gives 0.
// Both parts are first scaled by the same power of two to a larger part in
// [1, 2) (exactly), so a modulus past the largest double or among the
// subnormals neither overflows nor loses its digits.
Complex complexSign(Complex z) {
    const double a = z.real();
    const double b = z.imag();
    if (a == 0 && b == 0) return {0, 0};
    if (!std::isfinite(a) || !std::isfinite(b)) {
        const double modulus = std::hypot(a, b);
        return {a / modulus, b / modulus};
    }
    const int scale = std::ilogb(std::max(std::fabs(a), std::fabs(b)));
    const double as = std::scalbn(a, -scale);
    const double bs = std::scalbn(b, -scale);
    const double modulus = std::hypot(as, bs);
    return {as / modulus, bs / modulus};
}

double realSign(double x) {
    if (x < 0) return -1;
    if (x > 0) return 1;
    return 0; // zero of either sign, NaN
}

ObjectPtr realRoot(double x) {
    if (x >= 0) return makeReal(std::sqrt(x));
    return makeComplex({0, std::sqrt(-x)}); // negatives and NaN
}

} // namespace

ObjectPtr cmdSin(const CalcObject& x) {
    switch (x.type) {
    case TYPE_REAL: return applyReal(x, &RealObject::sin);
    case TYPE_COMPLEX: return makeComplex(std::sin(complexValue(x)));
    case TYPE_ALGEBRAIC: return symbolicCall("SIN", x);
    default: return makeError();
    }
}

ObjectPtr cmdCos(const CalcObject& x) {
    switch (x.type) {
    case TYPE_REAL: return applyReal(x, &RealObject::cos);
    case TYPE_COMPLEX: return makeComplex(std::cos(complexValue(x)));
    case TYPE_ALGEBRAIC: return symbolicCall("COS", x);
    default: return makeError();
    }
}

ObjectPtr cmdTan(const CalcObject& x) {
    switch (x.type) {
    case TYPE_REAL: return applyReal(x, &RealObject::tan);
    // std::tan rather than sin z / cos z: the quotient is inf/inf = NaN once
    // the imaginary part passes about 710, where the tangent is i.
    case TYPE_COMPLEX: return makeComplex(std::tan(complexValue(x)));
    case TYPE_ALGEBRAIC: return symbolicCall("TAN", x);
    default: return makeError();
    }
}

ObjectPtr cmdAsin(const CalcObject& x) {
    switch (x.type) {
    case TYPE_REAL: return applyReal(x, &RealObject::asin);
    case TYPE_ALGEBRAIC: return symbolicCall("ASIN", x);
    default: return makeError();
    }
}

ObjectPtr cmdAcos(const CalcObject& x) {
    switch (x.type) {
    case TYPE_REAL: return applyReal(x, &RealObject::acos);
    case TYPE_ALGEBRAIC: return symbolicCall("ACOS", x);
    default: return makeError();
    }
}

ObjectPtr cmdAtan(const CalcObject& x) {
    switch (x.type) {
    case TYPE_REAL: return applyReal(x, &RealObject::atan);
    case TYPE_ALGEBRAIC: return symbolicCall("ATAN", x);
    default: return makeError();
    }
}

ObjectPtr cmdSinh(const CalcObject& x) {
    switch (x.type) {
    case TYPE_REAL: return applyReal(x, &RealObject::sinh);
    case TYPE_COMPLEX: return makeComplex(std::sinh(complexValue(x)));
    case TYPE_ALGEBRAIC: return symbolicCall("SINH", x);
    default: return makeError();
    }
}

ObjectPtr cmdCosh(const CalcObject& x) {
    switch (x.type) {
    case TYPE_REAL: return applyReal(x, &RealObject::cosh);
    case TYPE_COMPLEX: return makeComplex(std::cosh(complexValue(x)));
    case TYPE_ALGEBRAIC: return symbolicCall("COSH", x);
    default: return makeError();
    }
}

ObjectPtr cmdTanh(const CalcObject& x) {
    switch (x.type) {
    case TYPE_REAL: return applyReal(x, &RealObject::tanh);
    // std::tanh for the same reason as TAN: sinh z / cosh z overflows to NaN.
    case TYPE_COMPLEX: return makeComplex(std::tanh(complexValue(x)));
    case TYPE_ALGEBRAIC: return symbolicCall("TANH", x);
    default: return makeError();
    }
}

// The inverse hyperbolic functions take reals only. The standard functions
// are accurate over the whole range and give NaN outside the domain.
ObjectPtr cmdAsinh(const CalcObject& x) {
    switch (x.type) {
    case TYPE_REAL: return makeReal(std::asinh(realValue(x)));
    default: return makeError();
    }
}

ObjectPtr cmdAcosh(const CalcObject& x) {
    switch (x.type) {
    case TYPE_REAL: return makeReal(std::acosh(realValue(x)));
    default: return makeError();
    }
}

ObjectPtr cmdAtanh(const CalcObject& x) {
    switch (x.type) {
    case TYPE_REAL: return makeReal(std::atanh(realValue(x)));
    default: return makeError();
    }
}

ObjectPtr cmdExp(const CalcObject& x) {
    switch (x.type) {
    case TYPE_REAL: return makeReal(std::pow(kE, realValue(x)));
    case TYPE_COMPLEX: return makeComplex(std::exp(complexValue(x)));
    case TYPE_ALGEBRAIC: return symbolicCall("e^", x);
    default: return makeError();
    }
}

// EXPM and LNP1 exist for arguments near 0, where e^x − 1 and ln(1 + x)
// written out would lose half their digits.
ObjectPtr cmdExpm(const CalcObject& x) {
    switch (x.type) {
    case TYPE_REAL: return makeReal(std::expm1(realValue(x)));
    case TYPE_COMPLEX: return makeComplex(complexExpm1(complexValue(x)));
    case TYPE_ALGEBRAIC: return symbolicCall("EXPM", x);
    default: return makeError();
    }
}

ObjectPtr cmdLn(const CalcObject& x) {
    switch (x.type) {
    case TYPE_REAL: return makeReal(std::log(realValue(x)));
    case TYPE_ALGEBRAIC: return symbolicCall("LN", x);
    default: return makeError();
    }
}

ObjectPtr cmdLnp1(const CalcObject& x) {
    switch (x.type) {
    case TYPE_REAL: return makeReal(std::log1p(realValue(x)));
    case TYPE_ALGEBRAIC: return symbolicCall("LNP1", x);
    default: return makeError();
    }
}

ObjectPtr cmdLog(const CalcObject& x) {
    switch (x.type) {
    case TYPE_REAL: return makeReal(std::log10(realValue(x)));
    case TYPE_ALGEBRAIC: return symbolicCall("LOG", x);
    default: return makeError();
    }
}

ObjectPtr cmdAlog(const CalcObject& x) {
    switch (x.type) {
    case TYPE_REAL: return makeReal(std::pow(kTen, realValue(x)));
    case TYPE_ALGEBRAIC: return symbolicCall("10^", x);
    default: return makeError();
    }
}

ObjectPtr cmdRoot(const CalcObject& x) {
    switch (x.type) {
    case TYPE_REAL: return realRoot(realValue(x));
    case TYPE_COMPLEX: return makeComplex(std::sqrt(complexValue(x)));
    case TYPE_ALGEBRAIC: return symbolicCall("ROOT", x);
    default: return makeError();
    }
}

ObjectPtr cmdAbs(const CalcObject& x) {
    switch (x.type) {
    case TYPE_REAL: return makeReal(std::fabs(realValue(x)));
    // hypot scales, so (1E200,1E200) gives 1.41E200, not an overflow.
    case TYPE_COMPLEX: return makeReal(std::hypot(complexValue(x).real(), complexValue(x).imag()));
    case TYPE_ALGEBRAIC: return symbolicCall("ABS", x);
    default: return makeError();
    }
}

ObjectPtr cmdSign(const CalcObject& x) {
    switch (x.type) {
    case TYPE_REAL: return makeReal(realSign(realValue(x)));
    case TYPE_COMPLEX: return makeComplex(complexSign(complexValue(x)));
    case TYPE_ALGEBRAIC: return symbolicCall("SIGN", x);
    default: return makeError();
    }
}

} // namespace rirezi
