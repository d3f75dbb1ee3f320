/*
 * Writes complex, binary and string values as text, copies them, and does the word operations on
 * 32-bit binaries. Shifts and rotations change the object in place and return it, so calls can be
 * chained; the byte forms run the one-bit forms eight times.
 */
#include "objects/simple_objects.h"

#include <cmath>

#include "objects/formats.h"

namespace rirezi {

std::string ComplexObject::toText() const {
    return "(" + formatReal(re) + "," + formatReal(im) + ")";
}

ObjectPtr ComplexObject::duplicate() const { return std::make_unique<ComplexObject>(re, im); }

std::string BinaryObject::toText() const { return "# " + formatBinary(value); }

ObjectPtr BinaryObject::duplicate() const { return std::make_unique<BinaryObject>(value); }

BinaryObject& BinaryObject::shiftLeft() {
    value <<= 1;
    return *this;
}

BinaryObject& BinaryObject::shiftRight() {
    // The word is unsigned, so a zero enters at the top: 0x80000000 becomes 0x40000000 and
    // signedValue() turns positive.
    value >>= 1;
    return *this;
}

BinaryObject& BinaryObject::rotateLeft() {
    // The top bit returns as bit 0: 0x80000001 becomes 0x00000003.
    value = (value << 1) | (value >> 31);
    return *this;
}

BinaryObject& BinaryObject::rotateRight() {
    value = (value >> 1) | (value << 31);
    return *this;
}

BinaryObject& BinaryObject::shiftLeftByte() {
    for (int i = 0; i < 8; ++i)
        shiftLeft();
    return *this;
}

BinaryObject& BinaryObject::shiftRightByte() {
    for (int i = 0; i < 8; ++i)
        shiftRight();
    return *this;
}

BinaryObject& BinaryObject::rotateLeftByte() {
    for (int i = 0; i < 8; ++i)
        rotateLeft();
    return *this;
}

BinaryObject& BinaryObject::rotateRightByte() {
    for (int i = 0; i < 8; ++i)
        rotateRight();
    return *this;
}

BinaryObject& BinaryObject::complement() {
    value = ~value;
    return *this;
}

std::uint32_t binaryFromDouble(double x) {
    // Anything that does not truncate into the 64-bit range gives 0; the
    // bounds are exact powers of two, so the comparison itself is exact.
    if (!(x > -9223372036854775808.0 && x < 9223372036854775808.0)) return 0;
    auto wide = static_cast<std::int64_t>(std::trunc(x));
    // Going through unsigned keeps the value modulo 2^32: -1.5 truncates to -1 and gives
    // 0xFFFFFFFF, 4294967297.0 gives 1.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(wide));
}

std::string StringObject::toText() const { return "\"" + text + "\""; }

ObjectPtr StringObject::duplicate() const { return std::make_unique<StringObject>(text); }

} // namespace rirezi
