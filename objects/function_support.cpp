#include "objects/function_support.h"

#include <string>

#include "engine/parser.h"

namespace rirezi {

ObjectPtr makeReal(double v) { return std::make_unique<RealObject>(v); }

ObjectPtr makeComplex(Complex z) { return makeComplex(z.real(), z.imag()); }

ObjectPtr makeComplex(double re, double im) { return std::make_unique<ComplexObject>(re, im); }

ObjectPtr makeBinary(std::uint32_t v) { return std::make_unique<BinaryObject>(v); }

ObjectPtr applyReal(const CalcObject& x, RealObject& (RealObject::*op)()) {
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
    form += ';';
    form += b.toText();
    form += ')';
    return symbolicFromText(form);
}

} // namespace rirezi
