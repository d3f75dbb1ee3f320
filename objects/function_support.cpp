#include "objects/function_support.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "objects/engine_seam.h"

namespace rirezi {

Complex complexQuotient(Complex x, Complex y) {
    const double a = x.real();
    const double b = x.imag();
    const double c = y.real();
    const double d = y.imag();
    const bool finite =
        std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
    // Must come before the scaling: ilogb of zero, an infinity or NaN returns a special value, not
    // a usable exponent.
    if (!finite || (c == 0 && d == 0)) return x / y;
    // Both pairs scaled to a largest part in [1, 2): the scaling is exact,
    // c^2 + d^2 lies in [1, 8), and the exponents come back once at the end.
    const double top = std::max(std::fabs(a), std::fabs(b));
    // A zero dividend is legal here and needs no scaling, hence exponent 0.
    const int kx = top == 0 ? 0 : std::ilogb(top);
    const int ky = std::ilogb(std::max(std::fabs(c), std::fabs(d)));
    const double as = std::scalbn(a, -kx);
    const double bs = std::scalbn(b, -kx);
    const double cs = std::scalbn(c, -ky);
    const double ds = std::scalbn(d, -ky);
    const double n = cs * cs + ds * ds;
    // For (4,0) / (2,0), kx = 2 and ky = 1, so the scaled quotient 1 times 2^1 gives 2.
    return {std::scalbn((as * cs + bs * ds) / n, kx - ky),
            std::scalbn((bs * cs - as * ds) / n, kx - ky)};
}

// a^2 - b^2 as (a - b)(a + b), exact for nearly equal parts. One factor
// may overflow while the other is zero (equal or opposite huge parts): the
// product is then 0, not infinity times zero. 2ab doubles the smaller part
// first, which is exact, so (-1E308)·(1E-308)·2 is -2 and not an overflow.
Complex complexSquare(Complex z) {
    const double a = z.real();
    const double b = z.imag();
    const double difference = a - b;
    const double sum = a + b;
    const bool finite = std::isfinite(a) && std::isfinite(b);
    const double real = finite && (difference == 0 || sum == 0) ? 0.0 : difference * sum;
    const double imag = std::fabs(a) < std::fabs(b) ? (2 * a) * b : a * (2 * b);
    return {real, imag};
}

ObjectPtr makeReal(double v) { return std::make_unique<RealObject>(v); }

ObjectPtr makeComplex(Complex z) { return makeComplex(z.real(), z.imag()); }

ObjectPtr makeComplex(double re, double im) { return std::make_unique<ComplexObject>(re, im); }

ObjectPtr makeBinary(std::uint32_t v) { return std::make_unique<BinaryObject>(v); }

ObjectPtr applyReal(const CalcObject& x, RealObject& (RealObject::*op)()) {
    // The operation changes only this copy; the reference it returns is ignored.
    auto copy = std::make_unique<RealObject>(realValue(x));
    ((*copy).*op)();
    return copy;
}

ObjectPtr applyBinary(const CalcObject& x, BinaryObject& (BinaryObject::*op)()) {
    auto copy = std::make_unique<BinaryObject>(binaryValue(x));
    ((*copy).*op)();
    return copy;
}

ObjectPtr symbolicCall(std::string_view name, const CalcObject& x) {
    std::string form(name);
    form += '(';
    form += x.toText();
    form += ')';
    return symbolicFromText(form);
}

ObjectPtr symbolicCall(std::string_view name, const CalcObject& a, const CalcObject& b) {
    std::string form(name);
    form += '(';
    form += a.toText();
    // The semicolon separates the arguments, a before b; order matters for functions such as %CH.
    form += ';';
    form += b.toText();
    form += ')';
    return symbolicFromText(form);
}

} // namespace rirezi
