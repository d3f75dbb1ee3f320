#pragma once
// Pieces shared by the operators and the function library: reading an
// argument whose tag has already been checked, building results, and the
// symbolic forms.

#include <complex>
#include <string_view>

#include "objects/calc_object.h"
#include "objects/real_object.h"
#include "objects/simple_objects.h"

namespace rirezi {

using Complex = std::complex<double>;

// Only for an argument tagged TYPE_REAL.
inline double realValue(const CalcObject& x) { return static_cast<const RealObject&>(x).value; }
// Only for an argument tagged TYPE_COMPLEX.
inline Complex complexValue(const CalcObject& x) {
    const auto& z = static_cast<const ComplexObject&>(x);
    return {z.re, z.im};
}
// Only for an argument tagged TYPE_BINARY.
inline std::uint32_t binaryValue(const CalcObject& x) {
    return static_cast<const BinaryObject&>(x).value;
}

// x / y, with the parts scaled by powers of two first so that nothing
// overflows or underflows on the way: (1,2) / (1E200,1E200) is
// (1.5E-200,5E-201), not the (0,0) of the textbook formula, whose
// c^2 + d^2 is infinite. Infinities, NaN and a zero divisor give the
// standard library's quotient.
Complex complexQuotient(Complex x, Complex y);
// z * z with the real part as (a - b)(a + b): a^2 - b^2 would be INF - INF
// for huge equal parts, and loses digits when the parts are close.
Complex complexSquare(Complex z);

ObjectPtr makeReal(double v);
ObjectPtr makeComplex(Complex z);
ObjectPtr makeComplex(double re, double im);
ObjectPtr makeBinary(std::uint32_t v);

// A copy of a real argument with one in-place operation of RealObject applied.
ObjectPtr applyReal(const CalcObject& x, RealObject& (RealObject::*op)());
// A copy of a binary argument with one in-place operation of BinaryObject applied.
ObjectPtr applyBinary(const CalcObject& x, BinaryObject& (BinaryObject::*op)());

// The function applied to an expression: the text name + "(" + T + ")" read
// back as an expression.
ObjectPtr symbolicCall(std::string_view name, const CalcObject& x);
// name + "(" + Ta + ";" + Tb + ")" read back as an expression.
ObjectPtr symbolicCall(std::string_view name, const CalcObject& a, const CalcObject& b);

} // namespace rirezi
