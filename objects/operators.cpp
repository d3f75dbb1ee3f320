/*
 * Applies the five binary operators, square and inverse to calculator objects by switching on the
 * types of the operands. Numbers and strings are computed at once, while names and expressions go
 * to a SymbolicMaker that builds a larger expression. The arithmetic is written once, in the
 * functions ending in With, and the public entry points differ in the maker they pass: one that
 * copies the operands, or one that moves them out of the caller's pointers. A pair of types
 * without a case gives an error object, so supporting a new pair means adding it under the left
 * operand's type.
 */
#include "objects/operators.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <complex>

#include "objects/algebraic_object.h"
#include "objects/engine_seam.h"
#include "objects/function_support.h"
#include "objects/real_object.h"
#include "objects/simple_objects.h"

namespace rirezi {

namespace {

// The casts here and in str are unchecked: the caller must have tested x.type first, as the type
// switches below do.
const ComplexObject& cplx(const CalcObject& x) { return static_cast<const ComplexObject&>(x); }
const std::string& str(const CalcObject& x) { return static_cast<const StringObject&>(x).text; }

// A binary integer as a real: its word read as a signed 32-bit integer.
double binToReal(const CalcObject& x) { return static_cast<const BinaryObject&>(x).signedValue(); }

// A real result of mixed binary arithmetic, back to a word.
ObjectPtr binaryFromReal(double v) { return makeBinary(binaryFromDouble(v)); }
ObjectPtr makeString(std::string s) { return std::make_unique<StringObject>(std::move(s)); }

// A string operand contributes its bare text, anything else its toText.
ObjectPtr concat(const CalcObject& a, const CalcObject& b) {
    // The lambda returns a string by value, because one branch refers to text inside the operand
    // and the other may produce new text.
    auto text = [](const CalcObject& x) { return x.type == TYPE_STRING ? str(x) : x.toText(); };
    return makeString(text(a) + text(b));
}

// How a symbolic result is made. On operands that stay with their owner
// (add, subtract, ...) it is built from copies of them and writes the lines
// of one more copy of itself. The commands and evaluation hand over
// operands they no longer need instead: copying at every level made EVAL
// of a long sum take time cubic in its length, and every "+" of a sum
// typed key by key copied the whole sum.
class SymbolicMaker {
  public:
    virtual ~SymbolicMaker() = default;
    // a and b are the operands the caller has already examined, in written order. The result is
    // either an error object or a new expression; numeric results never come through here.
    virtual ObjectPtr make(const CalcObject& a, const CalcObject& b, OperatorKind kind) const = 0;
};

// Works from the operands alone, so an oversized result is refused before anything is copied,
// moved or written. A sum that lands exactly on a limit passes, since both tests use a strict
// comparison.
bool exceedsLimits(const CalcObject& a, const CalcObject& b) {
    return std::max(expressionHeight(a), expressionHeight(b)) + 2 > MAX_EXPRESSION_DEPTH ||
           expressionNodes(a) + expressionNodes(b) + 2 > MAX_EXPRESSION_NODES;
}

// An operand that stays with its owner, as the result's: an expression's
// tree never changes, so the result shares it, writing the lines of the
// copy it stands for; other operands are copied.
ObjectPtr operandCopy(const CalcObject& x) {
    // Only expressions can be shared this way. The lines are written explicitly because the shared
    // tree stands in for a full copy that is not made.
    if (x.type != TYPE_ALGEBRAIC) return x.duplicate();
    writeCopyLines(x);
    return x.sharingCopy();
}

// Has no state, so the entry points create one on the spot for each call.
class CopyingMaker final : public SymbolicMaker {
  public:
    ObjectPtr make(const CalcObject& a, const CalcObject& b, OperatorKind kind) const override {
        // Refuse before copying: the result would exceed the depth or size limit.
        if (exceedsLimits(a, b)) return makeError();
        // The right operand is copied first: its lines come first.
        ObjectPtr right = operandCopy(b);
        // Kept as a statement of its own: C++ leaves the evaluation order of function arguments
        // open, so making both copies inside the buildBinary call could swap their lines.
        ObjectPtr left = operandCopy(a);
        return finishSymbolic(buildBinary(std::move(left), std::move(right), kind));
    }
};

// Operands given up by their owner are built in themselves. As commands
// (`asCommand`), the result also writes the lines of the copies
// CopyingMaker would make, in the same order, and that of its own copy;
// evaluation copies only its final value and writes none here.
class TakingMaker final : public SymbolicMaker {
  public:
    // Keeps references to the caller's pointers, so it must not outlive them, and both must be
    // non-null when make runs. The operands later passed to make have to be the objects these two
    // pointers own.
    TakingMaker(ObjectPtr& left, ObjectPtr& right, bool asCommand)
        : left_(left), right_(right), asCommand_(asCommand) {}
    ObjectPtr make(const CalcObject& a, const CalcObject& b, OperatorKind kind) const override {
        // A refusal returns before either pointer is moved from, so the caller still owns both
        // operands after this error.
        if (exceedsLimits(a, b)) return makeError();
        if (!asCommand_) return buildBinary(std::move(left_), std::move(right_), kind);
        // The lines must be written before the moves: a and b refer to the objects held by left_
        // and right_, which buildBinary then takes over. Right comes before left, matching
        // CopyingMaker.
        writeCopyLines(b);
        writeCopyLines(a);
        return finishSymbolic(buildBinary(std::move(left_), std::move(right_), kind));
    }

  private:
    // References rather than owned pointers, so that moving from them leaves the caller's own
    // pointers null. This is also why make can be const and still take the operands.
    ObjectPtr& left_;
    ObjectPtr& right_;
    bool asCommand_;
};

ObjectPtr symbolic(const CalcObject& a, const CalcObject& b, OperatorKind kind) {
    return CopyingMaker{}.make(a, b, kind);
}

// Both zeros count, since -0 == 0, but NaN does not. A complex divisor is zero only when both
// parts are: (0,2) is accepted. Names and expressions are never zero here, whatever they might
// evaluate to.
bool isZeroDivisor(const CalcObject& b) {
    switch (b.type) {
    case TYPE_REAL: return realValue(b) == 0;
    case TYPE_COMPLEX: return cplx(b).re == 0 && cplx(b).im == 0;
    case TYPE_BINARY: return binaryValue(b) == 0;
    default: return false;
    }
}

// For example (1,2) times (3,4) gives 1·3 − 2·4 = -5 and 2·3 + 4·1 = 10, so (-5,10).
Complex complexProduct(const ComplexObject& a, const ComplexObject& b) {
    return {a.re * b.re - a.im * b.im, a.im * b.re + b.im * a.re};
}

} // namespace

// The static initialiser runs on the first call only, so calling this at the start of every
// operation costs little. With these traps off, an overflow or a division by zero yields an
// infinity instead of a signal; the invalid-operation trap is left as it was.
void maskFloatingPointTraps() {
    static const bool masked = [] {
        fedisableexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW);
        return true;
    }();
    (void)masked;
}

namespace {

// Mixed numbers follow one rule here and in subtraction, multiplication and division: a real
// joined with a complex gives a complex, a real joined with a binary gives a binary, and complex
// with binary is refused. The operands are changed only through sym.
ObjectPtr addWith(const CalcObject& a, const CalcObject& b, const SymbolicMaker& sym) {
    maskFloatingPointTraps();
    // Tested before the switch so that a string on the right accepts a left operand of any type
    // but an error. The string case further down therefore never sees a second string.
    if (b.type == TYPE_STRING && a.type != TYPE_ERROR) return concat(a, b);
    switch (a.type) {
    case TYPE_REAL:
        switch (b.type) {
        case TYPE_REAL: return makeReal(realValue(a) + realValue(b));
        case TYPE_COMPLEX: return makeComplex(realValue(a) + cplx(b).re, cplx(b).im);
        case TYPE_BINARY: return binaryFromReal(realValue(a) + binToReal(b));
        case TYPE_NAME:
        case TYPE_ALGEBRAIC: return sym.make(a, b, OP_ADD);
        default: return makeError();
        }
    case TYPE_COMPLEX:
        switch (b.type) {
        case TYPE_REAL: return makeComplex(cplx(a).re + realValue(b), cplx(a).im);
        case TYPE_COMPLEX: return makeComplex(cplx(a).re + cplx(b).re, cplx(a).im + cplx(b).im);
        case TYPE_NAME:
        case TYPE_ALGEBRAIC: return sym.make(a, b, OP_ADD);
        default: return makeError();
        }
    // Two words are added directly, without passing through a double; only a real partner brings
    // in the signed reading. There is no symbolic case for a binary in addition.
    case TYPE_BINARY:
        switch (b.type) {
        case TYPE_REAL: return binaryFromReal(binToReal(a) + realValue(b));
        case TYPE_BINARY: return makeBinary(binaryValue(a) + binaryValue(b));
        default: return makeError();
        }
    // Narrower than the test at the top: with the string on the left, only the types listed here
    // can be appended.
    case TYPE_STRING:
        switch (b.type) {
        case TYPE_REAL:
        case TYPE_COMPLEX:
        case TYPE_BINARY:
        case TYPE_NAME:
        case TYPE_ALGEBRAIC: return concat(a, b);
        default: return makeError();
        }
    case TYPE_NAME:
    case TYPE_ALGEBRAIC:
        switch (b.type) {
        case TYPE_REAL:
        case TYPE_COMPLEX:
        case TYPE_NAME:
        case TYPE_ALGEBRAIC: return sym.make(a, b, OP_ADD);
        default: return makeError();
        }
    default: return makeError();
    }
}

// Unlike addition, a name is not accepted on either side, while a binary may be combined with an
// expression in either order.
ObjectPtr subtractWith(const CalcObject& a, const CalcObject& b, const SymbolicMaker& sym) {
    maskFloatingPointTraps();
    switch (a.type) {
    case TYPE_REAL:
        switch (b.type) {
        case TYPE_REAL: return makeReal(realValue(a) - realValue(b));
        // Both parts of b are subtracted, so 5 − (2,3) gives (3,-3). Negating the part turns a
        // zero imaginary part into -0.
        case TYPE_COMPLEX: return makeComplex(realValue(a) - cplx(b).re, -cplx(b).im);
        case TYPE_BINARY: return binaryFromReal(realValue(a) - binToReal(b));
        case TYPE_ALGEBRAIC: return sym.make(a, b, OP_SUB);
        default: return makeError();
        }
    case TYPE_COMPLEX:
        switch (b.type) {
        case TYPE_REAL: return makeComplex(cplx(a).re - realValue(b), cplx(a).im);
        case TYPE_COMPLEX: return makeComplex(cplx(a).re - cplx(b).re, cplx(a).im - cplx(b).im);
        case TYPE_ALGEBRAIC: return sym.make(a, b, OP_SUB);
        default: return makeError();
        }
    case TYPE_BINARY:
        switch (b.type) {
        case TYPE_REAL: return binaryFromReal(binToReal(a) - realValue(b));
        case TYPE_BINARY: return makeBinary(binaryValue(a) - binaryValue(b));
        case TYPE_ALGEBRAIC: return sym.make(a, b, OP_SUB);
        default: return makeError();
        }
    case TYPE_ALGEBRAIC:
        switch (b.type) {
        case TYPE_REAL:
        case TYPE_COMPLEX:
        case TYPE_BINARY:
        case TYPE_ALGEBRAIC: return sym.make(a, b, OP_SUB);
        default: return makeError();
        }
    default: return makeError();
    }
}

// Bare names are refused as in subtraction, and a binary cannot be multiplied by an expression.
ObjectPtr multiplyWith(const CalcObject& a, const CalcObject& b, const SymbolicMaker& sym) {
    maskFloatingPointTraps();
    switch (a.type) {
    case TYPE_REAL:
        switch (b.type) {
        case TYPE_REAL: return makeReal(realValue(a) * realValue(b));
        // The real scales each part separately instead of being treated as (r,0). With an infinite
        // part, 2·(3,INF) stays (6,INF), whereas the full product would add 0·INF and turn the
        // real part into NaN.
        case TYPE_COMPLEX: return makeComplex(realValue(a) * cplx(b).re, realValue(a) * cplx(b).im);
        case TYPE_BINARY: return binaryFromReal(realValue(a) * binToReal(b));
        case TYPE_ALGEBRAIC: return sym.make(a, b, OP_MUL);
        default: return makeError();
        }
    case TYPE_COMPLEX:
        switch (b.type) {
        case TYPE_REAL: return makeComplex(cplx(a).re * realValue(b), cplx(a).im * realValue(b));
        case TYPE_COMPLEX: return makeComplex(complexProduct(cplx(a), cplx(b)));
        case TYPE_ALGEBRAIC: return sym.make(a, b, OP_MUL);
        default: return makeError();
        }
    case TYPE_BINARY:
        switch (b.type) {
        case TYPE_REAL: return binaryFromReal(binToReal(a) * realValue(b));
        case TYPE_BINARY: return makeBinary(binaryValue(a) * binaryValue(b));
        default: return makeError();
        }
    case TYPE_ALGEBRAIC:
        switch (b.type) {
        case TYPE_REAL:
        case TYPE_COMPLEX:
        case TYPE_ALGEBRAIC: return sym.make(a, b, OP_MUL);
        default: return makeError();
        }
    default: return makeError();
    }
}

ObjectPtr divideWith(const CalcObject& a, const CalcObject& b, const SymbolicMaker& sym) {
    maskFloatingPointTraps();
    // Comes before the type switch, so dividing an expression by a literal zero is an error too
    // and builds nothing. It also keeps a zero word away from the integer division below, where
    // the behaviour would be undefined.
    if (isZeroDivisor(b)) return makeError();
    switch (a.type) {
    case TYPE_REAL:
        switch (b.type) {
        case TYPE_REAL: return makeReal(realValue(a) / realValue(b));
        case TYPE_COMPLEX: return makeComplex(complexQuotient(realValue(a), complexValue(b)));
        case TYPE_BINARY: return binaryFromReal(realValue(a) / binToReal(b));
        case TYPE_NAME:
        case TYPE_ALGEBRAIC: return sym.make(a, b, OP_DIV);
        default: return makeError();
        }
    case TYPE_COMPLEX:
        switch (b.type) {
        // Each part divided once: scaling by b and then by b^2 overflows
        // for a large b and underflows for a small one.
        case TYPE_REAL: return makeComplex(cplx(a).re / realValue(b), cplx(a).im / realValue(b));
        case TYPE_COMPLEX: return makeComplex(complexQuotient(complexValue(a), complexValue(b)));
        case TYPE_NAME:
        case TYPE_ALGEBRAIC: return sym.make(a, b, OP_DIV);
        default: return makeError();
        }
    case TYPE_BINARY:
        switch (b.type) {
        case TYPE_REAL: return binaryFromReal(binToReal(a) / realValue(b));
        // Division reads both words as signed and drops the fraction towards zero: -7 by 2 gives
        // -3.
        case TYPE_BINARY: {
            // In 64 bits the one overflowing quotient, the most negative
            // word by -1, wraps back to the dividend instead of trapping.
            std::int64_t q = std::int64_t{static_cast<const BinaryObject&>(a).signedValue()} /
                             std::int64_t{static_cast<const BinaryObject&>(b).signedValue()};
            // Keeps the low 32 bits of the quotient, so -3 becomes the word FFFFFFFD in
            // hexadecimal.
            return makeBinary(static_cast<std::uint32_t>(static_cast<std::uint64_t>(q)));
        }
        default: return makeError();
        }
    case TYPE_NAME:
    case TYPE_ALGEBRAIC:
        switch (b.type) {
        case TYPE_REAL:
        case TYPE_COMPLEX:
        case TYPE_NAME:
        case TYPE_ALGEBRAIC: return sym.make(a, b, OP_DIV);
        default: return makeError();
        }
    default: return makeError();
    }
}

// Binaries and bare names have no power, and an expression cannot be combined with a complex
// number on either side.
ObjectPtr powerWith(const CalcObject& a, const CalcObject& b, const SymbolicMaker& sym) {
    switch (a.type) {
    case TYPE_REAL:
        switch (b.type) {
        // Real operands keep a real result, so a negative base with a fractional exponent, such as
        // -8 to the 0.5, gives NaN. The same base given as a complex number takes the complex
        // branch instead.
        case TYPE_REAL: return makeReal(std::pow(realValue(a), realValue(b)));
        case TYPE_COMPLEX: return makeComplex(std::pow(realValue(a), complexValue(b)));
        case TYPE_ALGEBRAIC: return sym.make(a, b, OP_POW);
        default: return makeError();
        }
    case TYPE_COMPLEX:
        switch (b.type) {
        case TYPE_REAL: return makeComplex(std::pow(complexValue(a), realValue(b)));
        case TYPE_COMPLEX: return makeComplex(std::pow(complexValue(a), complexValue(b)));
        default: return makeError();
        }
    case TYPE_ALGEBRAIC:
        switch (b.type) {
        case TYPE_REAL:
        case TYPE_ALGEBRAIC: return sym.make(a, b, OP_POW);
        default: return makeError();
        }
    default: return makeError();
    }
}

} // namespace

ObjectPtr add(const CalcObject& a, const CalcObject& b) { return addWith(a, b, CopyingMaker{}); }
ObjectPtr subtract(const CalcObject& a, const CalcObject& b) {
    return subtractWith(a, b, CopyingMaker{});
}
ObjectPtr multiply(const CalcObject& a, const CalcObject& b) {
    return multiplyWith(a, b, CopyingMaker{});
}
ObjectPtr divide(const CalcObject& a, const CalcObject& b) {
    return divideWith(a, b, CopyingMaker{});
}
ObjectPtr power(const CalcObject& a, const CalcObject& b) {
    return powerWith(a, b, CopyingMaker{});
}

// Both pointers must be non-null, since they are dereferenced before anything is checked. The
// temporary TakingMaker lives until the whole call has returned, which is long enough for addWith
// to use it. The four functions below work the same way.
ObjectPtr addTaking(ObjectPtr& a, ObjectPtr& b) { return addWith(*a, *b, TakingMaker(a, b, true)); }
ObjectPtr subtractTaking(ObjectPtr& a, ObjectPtr& b) {
    return subtractWith(*a, *b, TakingMaker(a, b, true));
}
ObjectPtr multiplyTaking(ObjectPtr& a, ObjectPtr& b) {
    return multiplyWith(*a, *b, TakingMaker(a, b, true));
}
ObjectPtr divideTaking(ObjectPtr& a, ObjectPtr& b) {
    return divideWith(*a, *b, TakingMaker(a, b, true));
}
ObjectPtr powerTaking(ObjectPtr& a, ObjectPtr& b) {
    return powerWith(*a, *b, TakingMaker(a, b, true));
}

// The operands arrive by value, so those not built into the result are destroyed on return,
// including when the result is an error.
ObjectPtr combineTaking(OperatorKind kind, ObjectPtr left, ObjectPtr right) {
    return combineKeeping(kind, left, right);
}

// The caller's pointers become null only if an expression was built; after a numeric result or an
// error they still hold their operands. Null operands give an error here, unlike in the command
// forms above.
ObjectPtr combineKeeping(OperatorKind kind, ObjectPtr& left, ObjectPtr& right) {
    if (!left || !right) return makeError();
    // Passing false suppresses the copy lines, which belong to commands and not to the
    // intermediate steps of evaluation.
    const TakingMaker take(left, right, false);
    const CalcObject& a = *left;
    const CalcObject& b = *right;
    switch (kind) {
    case OP_ADD: return addWith(a, b, take);
    case OP_SUB: return subtractWith(a, b, take);
    case OP_MUL: return multiplyWith(a, b, take);
    case OP_DIV: return divideWith(a, b, take);
    case OP_POW: return powerWith(a, b, take);
    default: return makeError();
    }
}

ObjectPtr square(const CalcObject& x) {
    switch (x.type) {
    case TYPE_REAL: return makeReal(std::pow(realValue(x), 2.0));
    case TYPE_COMPLEX: return makeComplex(complexSquare(complexValue(x)));
    // Built from text, so the parentheses are needed: without them X+1 would become X+1^2,
    // squaring only the 1.
    case TYPE_ALGEBRAIC: return symbolicFromText("(" + x.toText() + ")^2");
    default: return makeError();
    }
}

ObjectPtr inverse(const CalcObject& x) {
    maskFloatingPointTraps();
    switch (x.type) {
    // Has no zero test, unlike divide: the inverse of 0 is an infinity, which is why the traps are
    // masked first.
    case TYPE_REAL: return makeReal(1.0 / realValue(x));
    case TYPE_COMPLEX: return makeComplex(complexQuotient(1.0, complexValue(x)));
    case TYPE_NAME:
    // Uses the copying maker because the 1 is a temporary on the stack and x stays with its owner,
    // so neither can be handed over. Names are accepted, as they are in division.
    case TYPE_ALGEBRAIC: return symbolic(RealObject(1.0), x, OP_DIV);
    default: return makeError();
    }
}

} // namespace rirezi
