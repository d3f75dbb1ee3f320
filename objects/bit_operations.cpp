// The bit operations: AND, OR and XOR on binary integers, on reals as truth
// values, on strings character by character and symbolically; the shifts,
// rotations and complement of the 32-bit word; the real/binary conversions.
#include <string>

#include "objects/engine_seam.h"
#include "objects/function_support.h"
#include "objects/functions.h"

namespace rirezi {

namespace {

// What tells AND, OR and XOR apart. One switch on the tags serves all three.
struct Logical {
    const char* word;                                    // the infix word of the symbolic form
    std::uint32_t (*bits)(std::uint32_t, std::uint32_t); // on words and characters
    bool (*truth)(bool, bool);                           // on reals as truth values
};

constexpr Logical kAnd{"AND", [](std::uint32_t x, std::uint32_t y) { return x & y; },
                       [](bool x, bool y) { return x && y; }};
constexpr Logical kOr{"OR", [](std::uint32_t x, std::uint32_t y) { return x | y; },
                      [](bool x, bool y) { return x || y; }};
constexpr Logical kXor{"XOR", [](std::uint32_t x, std::uint32_t y) { return x ^ y; },
                       [](bool x, bool y) { return x != y; }};

// A real is false when it equals 0 (either sign) and true otherwise, NaN too.
bool truthOf(const CalcObject& x) { return realValue(x) != 0; }

// Character by character; the result ends at the first zero code, since a
// string holds none. Strings of any length; unequal lengths are rejected.
ObjectPtr combineStrings(const Logical& op, const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return makeError();
    std::string result;
    result.reserve(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto code = static_cast<char>(
            op.bits(static_cast<unsigned char>(a[i]), static_cast<unsigned char>(b[i])));
        if (code == 0) break;
        result += code;
    }
    return std::make_unique<StringObject>(std::move(result));
}

// Ta word Tb, the word set off by blanks: written against a real ('X'OR1)
// it would be read as part of a name.
ObjectPtr symbolicLogical(const Logical& op, const CalcObject& a, const CalcObject& b) {
    return symbolicFromText(a.toText() + " " + op.word + " " + b.toText());
}

// Bit 31, the sign of the word read as a signed integer, stays and is copied
// into bit 30, so a negative word stays negative: #80000000h gives
// #C0000000h, the signed word halved toward minus infinity.
std::uint32_t arithmeticShiftRight(std::uint32_t v) { return (v >> 1) | (v & 0x80000000u); }

const std::string& textOf(const CalcObject& x) { return static_cast<const StringObject&>(x).text; }

ObjectPtr logical(const Logical& op, const CalcObject& a, const CalcObject& b) {
    switch (a.type) {
    case TYPE_BINARY:
        switch (b.type) {
        case TYPE_BINARY: return makeBinary(op.bits(binaryValue(a), binaryValue(b)));
        default: return makeError();
        }
    case TYPE_REAL:
        switch (b.type) {
        case TYPE_REAL: return makeReal(op.truth(truthOf(a), truthOf(b)) ? 1 : 0);
        case TYPE_ALGEBRAIC: return symbolicLogical(op, a, b);
        default: return makeError();
        }
    case TYPE_STRING:
        switch (b.type) {
        case TYPE_STRING: return combineStrings(op, textOf(a), textOf(b));
        default: return makeError();
        }
    case TYPE_COMPLEX:
        switch (b.type) {
        case TYPE_ALGEBRAIC: return symbolicLogical(op, a, b);
        default: return makeError();
        }
    case TYPE_ALGEBRAIC:
        switch (b.type) {
        case TYPE_REAL:
        case TYPE_COMPLEX:
        case TYPE_ALGEBRAIC: return symbolicLogical(op, a, b);
        default: return makeError();
        }
    default: return makeError();
    }
}

} // namespace

ObjectPtr cmdAnd(const CalcObject& a, const CalcObject& b) { return logical(kAnd, a, b); }
ObjectPtr cmdOr(const CalcObject& a, const CalcObject& b) { return logical(kOr, a, b); }
ObjectPtr cmdXor(const CalcObject& a, const CalcObject& b) { return logical(kXor, a, b); }

// The one-argument word operations: a copy of the binary with one in-place
// operation applied. ASL is SL; ASR, unlike SR, keeps the sign bit.
ObjectPtr cmdNot(const CalcObject& x) {
    switch (x.type) {
    case TYPE_BINARY: return applyBinary(x, &BinaryObject::complement);
    default: return makeError();
    }
}

ObjectPtr cmdSl(const CalcObject& x) {
    switch (x.type) {
    case TYPE_BINARY: return applyBinary(x, &BinaryObject::shiftLeft);
    default: return makeError();
    }
}

ObjectPtr cmdSr(const CalcObject& x) {
    switch (x.type) {
    case TYPE_BINARY: return applyBinary(x, &BinaryObject::shiftRight);
    default: return makeError();
    }
}

ObjectPtr cmdAsl(const CalcObject& x) {
    switch (x.type) {
    case TYPE_BINARY: return applyBinary(x, &BinaryObject::shiftLeft);
    default: return makeError();
    }
}

ObjectPtr cmdAsr(const CalcObject& x) {
    switch (x.type) {
    case TYPE_BINARY: return makeBinary(arithmeticShiftRight(binaryValue(x)));
    default: return makeError();
    }
}

ObjectPtr cmdSlb(const CalcObject& x) {
    switch (x.type) {
    case TYPE_BINARY: return applyBinary(x, &BinaryObject::shiftLeftByte);
    default: return makeError();
    }
}

ObjectPtr cmdSrb(const CalcObject& x) {
    switch (x.type) {
    case TYPE_BINARY: return applyBinary(x, &BinaryObject::shiftRightByte);
    default: return makeError();
    }
}

ObjectPtr cmdRl(const CalcObject& x) {
    switch (x.type) {
    case TYPE_BINARY: return applyBinary(x, &BinaryObject::rotateLeft);
    default: return makeError();
    }
}

ObjectPtr cmdRr(const CalcObject& x) {
    switch (x.type) {
    case TYPE_BINARY: return applyBinary(x, &BinaryObject::rotateRight);
    default: return makeError();
    }
}

ObjectPtr cmdRlb(const CalcObject& x) {
    switch (x.type) {
    case TYPE_BINARY: return applyBinary(x, &BinaryObject::rotateLeftByte);
    default: return makeError();
    }
}

ObjectPtr cmdRrb(const CalcObject& x) {
    switch (x.type) {
    case TYPE_BINARY: return applyBinary(x, &BinaryObject::rotateRightByte);
    default: return makeError();
    }
}

ObjectPtr cmdRtoB(const CalcObject& x) {
    switch (x.type) {
    case TYPE_REAL: return makeBinary(binaryFromDouble(realValue(x)));
    default: return makeError();
    }
}

// The word read as a signed two's-complement integer: FFFFFFFFh is -1.
ObjectPtr cmdBtoR(const CalcObject& x) {
    switch (x.type) {
    case TYPE_BINARY: return makeReal(static_cast<const BinaryObject&>(x).signedValue());
    default: return makeError();
    }
}

} // namespace rirezi
