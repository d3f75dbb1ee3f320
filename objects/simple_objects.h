#pragma once
// The plain value classes: complex numbers, 32-bit binary integers, strings.

#include <cstdint>

#include "objects/calc_object.h"

namespace rirezi {

class ComplexObject final : public CalcObject {
  public:
    ComplexObject(double r, double i) : CalcObject(TYPE_COMPLEX), re(r), im(i) {}
    std::string toText() const override; // (re,im)
    ObjectPtr duplicate() const override;

    double re;
    double im;
};

// A 32-bit word, shown unsigned in the current base and read as a signed
// two's-complement integer when combined with reals.
class BinaryObject final : public CalcObject {
  public:
    explicit BinaryObject(std::uint32_t v) : CalcObject(TYPE_BINARY), value(v) {}
    std::string toText() const override; // "# " digits and base letter
    ObjectPtr duplicate() const override;

    BinaryObject& shiftLeft();
    BinaryObject& shiftRight();
    BinaryObject& shiftLeftByte();
    BinaryObject& shiftRightByte();
    BinaryObject& rotateLeft();
    BinaryObject& rotateRight();
    BinaryObject& rotateLeftByte();
    BinaryObject& rotateRightByte();
    BinaryObject& complement();

    std::int32_t signedValue() const { return static_cast<std::int32_t>(value); }

    std::uint32_t value;
};

// Real to binary: truncation toward zero to 64 bits, low 32 bits kept. NaN,
// infinities and values outside the 64-bit range give 0.
std::uint32_t binaryFromDouble(double x);

class StringObject final : public CalcObject {
  public:
    explicit StringObject(std::string t) : CalcObject(TYPE_STRING), text(std::move(t)) {}
    std::string toText() const override; // "text"
    ObjectPtr duplicate() const override;

    std::string text;
};

} // namespace rirezi
