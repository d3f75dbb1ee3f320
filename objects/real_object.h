#pragma once
// RealObject: one IEEE double. The in-place operations change the object's
// own value and return the object, so a function works on a copy:
//   auto r = std::make_unique<RealObject>(x.value); r->sin();
// The trigonometric ones honour the calculator's angle unit (angleMode).

#include "objects/calc_object.h"

namespace rirezi {

enum AngleMode : int { ANGLE_RAD = 5, ANGLE_DEG = 6, ANGLE_GRAD = 7 };

class RealObject final : public CalcObject {
  public:
    explicit RealObject(double v = 0.0) : CalcObject(TYPE_REAL), value(v) {}

    std::string toText() const override;
    ObjectPtr duplicate() const override;

    RealObject& sqrt();
    RealObject& cos();
    RealObject& sin();
    RealObject& tan();
    RealObject& acos(); // results in the current angle unit
    RealObject& asin();
    RealObject& atan();
    RealObject& cosh();
    RealObject& sinh();
    RealObject& tanh();
    RealObject& ceil();
    RealObject& floor();
    RealObject& exponent(); // decimal exponent, the XPON rule
    RealObject& ip();       // integer part, toward zero
    RealObject& fp();       // x - ip(x), with the sign of x

    double value;
};

// An angle in the current unit (angleMode) converted to radians.
double toRadians(double value);
// An angle in radians converted to the current unit.
double fromRadians(double radians);

// The decimal exponent of XPON: the power of ten of x's first significant
// digit in its shortest decimal form (3 for 1234 and for 1000, -13 for
// 1E-13); 0 for 0, INF and NaN.
int decimalExponent(double x);

} // namespace rirezi
