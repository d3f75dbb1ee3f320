// The state file's form: every object, the command line and the variables
// come back exactly, up to the limits; damaged bytes are refused whole.
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/entry.h"
#include "engine/parser.h"
#include "engine/saved_state.h"
#include "engine/state_codec.h"
#include "engine/variables.h"
#include "objects/algebraic_object.h"
#include "tests/support/balanced_sum.h"
#include "tests/support/calc_fixture.h"

namespace rirezi {
namespace {

// Tests compare bit patterns because double comparison hides differences: -0 equals +0, and a NaN
// is unequal even to itself.
double fromBits(std::uint64_t bits) { return std::bit_cast<double>(bits); }
std::uint64_t bitsOf(double v) { return std::bit_cast<std::uint64_t>(v); }

// Every double the arithmetic can leave, and the odd ones it may meet.
const std::uint64_t kRealBits[] = {
    0x0000000000000000, // +0
    0x8000000000000000, // -0
    0x7FF0000000000000, // INF
    0xFFF0000000000000, // -INF
    0x7FF8000000000000, // the quiet NaN
    0xFFF8000000000000, // with its sign
    0x7FF0000000000001, // a signalling NaN
    0x7FFDEADBEEF12345, // a payload
    0x0000000000000001, // the smallest subnormal
    0x000FFFFFFFFFFFFF, // the largest subnormal
    0x7FEFFFFFFFFFFFFF, // the largest finite
    0x3FF0000000000001, // 1 and one unit in the last place
    0xC00921FB54442D18, // -pi
};

// Tests fill `calc`, and roundTrip carries it through `bytes` into `back`. Encoding `back` again
// checks the whole state at once, so a test only needs its own checks for what equal bytes would
// not explain. An ASSERT inside a helper ends that helper alone; the test body goes on after it.
class StateCodecTest : public testing::CalcTest {
  protected:
    // The calculator's state through the file's bytes into a second one.
    void roundTrip(StateParts parts = StateParts::All) {
        bytes = encodeState(calc, parts);
        SavedState state;
        ASSERT_EQ(decodeState(bytes, state), StateDecodeProblem::None);
        // `back` is set up anew on each trip, since a test may make more than one, as the command
        // line test does.
        initCalculator(back);
        applySavedState(back, std::move(state));
        // Written again, the state gives the same bytes: every bit came back.
        EXPECT_EQ(encodeState(back, StateParts::All), bytes);
    }
    void push(ObjectPtr obj) { ASSERT_TRUE(calc.stack.push(std::move(obj))); }
    void enterText(const std::string& text) {
        // The parser is given only the stack, so the command line under test stays as it was.
        ASSERT_EQ(parseLine(calc.stack, text + " ").result, PARSE_OK) << text;
    }
    static std::vector<std::string> texts(const ObjectArray& objects) {
        std::vector<std::string> all;
        // Level 1 is the top, so counting down from the depth lists the objects in the order they
        // were pushed.
        for (int n = objects.depth(); n >= 1; --n)
            all.push_back(objects.level(n)->toText());
        return all;
    }
    void expectSameTexts() {
        EXPECT_EQ(texts(back.stack), texts(calc.stack));
        // The counts must agree before the loop, which reads `back` at every index that `calc`
        // has.
        ASSERT_EQ(variableCount(back), variableCount(calc));
        for (int i = 1; i <= variableCount(calc); ++i)
            EXPECT_EQ(variableText(back, i), variableText(calc, i));
    }
    // A file around `body`, as the writer frames it.
    static std::string framed(const std::string& body, std::uint32_t version = 1) {
        // The frame is the mark, the version in four bytes with the lowest first (1 gives 01 00 00
        // 00), the body, and the checksum in the same byte order.
        std::string file(STATE_FILE_MARK);
        for (int i = 0; i < 4; ++i)
            file += char(version >> (8 * i));
        file += body;
        // The sum is taken before its own bytes are added and covers the mark and version too. A
        // file framed with another version therefore still has a right checksum.
        const std::uint32_t sum = stateChecksum(file);
        for (int i = 0; i < 4; ++i)
            file += char(sum >> (8 * i));
        return file;
    }

    Calculator back;
    std::string bytes;
};

TEST_F(StateCodecTest, RealsAndComplexNumbersKeepEveryBit) {
    for (std::uint64_t bits : kRealBits)
        push(std::make_unique<RealObject>(fromBits(bits)));
    for (std::uint64_t bits : kRealBits)
        push(std::make_unique<ComplexObject>(fromBits(bits), fromBits(~bits)));
    roundTrip();
    const int count = int(std::size(kRealBits));
    for (int i = 0; i < count; ++i) {
        // The reals went in first and lie deepest. With 13 patterns there are 26 levels: real 0 is
        // at level 26 and complex 0 at 13, while real 12 is at 14 and complex 12 at 1.
        const int level = 2 * count - i;
        const auto& real = static_cast<const RealObject&>(*back.stack.level(level));
        EXPECT_EQ(bitsOf(real.value), kRealBits[i]) << i;
        const auto& z = static_cast<const ComplexObject&>(*back.stack.level(count - i));
        EXPECT_EQ(bitsOf(z.re), kRealBits[i]) << i;
        EXPECT_EQ(bitsOf(z.im), ~kRealBits[i]) << i;
    }
}

TEST_F(StateCodecTest, StringsAndNamesKeepEveryByte) {
    // This includes the zero byte, so the objects are built from std::string, which carries its
    // length; a C string would end at that byte.
    std::string everyByte;
    for (int c = 0; c < 256; ++c)
        everyByte += char(c);
    for (const std::string& text : {std::string(), std::string("\"quoted\" 'and' \\"),
                                    std::string("two\nlines\r\n"), everyByte}) {
        push(std::make_unique<StringObject>(text));
        push(std::make_unique<NameObject>(text));
    }
    roundTrip();
    for (int n = 1; n <= calc.stack.depth(); ++n) {
        ASSERT_EQ(back.stack.level(n)->type, calc.stack.level(n)->type);
        EXPECT_EQ(back.stack.level(n)->toText(), calc.stack.level(n)->toText()) << n;
    }
    EXPECT_EQ(static_cast<const StringObject&>(*back.stack.level(2)).text, everyByte);
    EXPECT_EQ(static_cast<const NameObject&>(*back.stack.level(1)).name(), everyByte);
}

TEST_F(StateCodecTest, BinaryIntegersKeepValueAndWordSize) {
    // 0x7FFFFFFF and 0x80000000 lie on either side of the top bit, where a signed reading would
    // change the value. The last two values are also checked directly below, at levels 2 and 1.
    for (std::uint32_t v : {0u, 1u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 0xBEEFu})
        push(std::make_unique<BinaryObject>(v));
    roundTrip();
    EXPECT_EQ(static_cast<const BinaryObject&>(*back.stack.level(2)).value, 0xFFFFFFFFu);
    EXPECT_EQ(static_cast<const BinaryObject&>(*back.stack.level(1)).value, 0xBEEFu);
}

// Every operator, leaf and grouping the parser makes, read back with its
// text unchanged.
TEST_F(StateCodecTest, ExpressionsKeepTheirText) {
    // Several rows have parentheses that carry meaning: without them 'A-(B-C)' would become A-B-C,
    // a different value. '(-2)^X' and '-X^2' differ in what the minus applies to.
    for (const char* text : {
             "'X+1'",      "'A-(B-C)'",
             "'A/(B*C)'",  "'(A^B)^C'",
             "'-X'",       "'-(A+B)'",
             "'(-2)^X'",   "'SIN(X)'",
             "'MAX(1;2)'", "'F(A;B+1;-C;(1,2))'",
             "'A<B'",      "'A <B'",
             "'X+1 =Y'",   "'A>=B AND C!=D OR E==F XOR G<=H'",
             "'#FFh+X'",   "'(1.5,-2)*Z'",
             "'2'",        "'-X^2'",
             "'A=B=C'",    "'LOG(ALOG(X))/INV(Y)'",
         })
        enterText(text);
    roundTrip();
    // Both sides are texts made from objects, not the literals above, so a spelling the parser
    // changes on entry does not fail the test.
    expectSameTexts();
}

TEST_F(StateCodecTest, TheCommandLineComesBackWithTextCursorAndQuotes) {
    typeText(calc, "1 'A+B");
    // Moving the cursor off the end, inside the open quote, tells a restored cursor from one
    // merely placed after the text.
    cursorLeft(calc);
    cursorLeft(calc);
    roundTrip();
    EXPECT_TRUE(back.entryActive);
    EXPECT_EQ(back.commandLine, calc.commandLine);
    EXPECT_EQ(back.cursor, calc.cursor);
    EXPECT_EQ(back.inQuote, calc.inQuote);
    EXPECT_EQ(back.displayLines[6], calc.displayLines[6]);

    attention(calc); // a closed line: nothing of it lasts
    roundTrip();
    EXPECT_FALSE(back.entryActive);
    EXPECT_EQ(back.cursor, 0);
}

// While the editor has level 1, the state written is the one before the
// edit, with the very object (not its twelve-digit text) on level 1.
TEST_F(StateCodecTest, AnObjectTakenForEditIsWrittenAsItWas) {
    // Neither this value, 1 plus one unit in the last place, nor 1/3 survives being written with
    // twelve digits, so rebuilding level 1 from the line's text would change the bytes.
    push(std::make_unique<RealObject>(fromBits(0x3FF0000000000001)));
    push(std::make_unique<RealObject>(1.0 / 3));
    const std::string before = encodeState(calc, StateParts::All);
    takeLevelOneIntoLine(calc);
    ASSERT_TRUE(calc.entryActive);
    EXPECT_EQ(calc.stack.depth(), 1);
    // The stack is now one level short and the line is open, yet the bytes must equal those
    // written before the edit.
    EXPECT_EQ(encodeState(calc, StateParts::All), before);
    typeText(calc, "5"); // the line changed: it is what lasts
    roundTrip();
    EXPECT_TRUE(back.entryActive);
    EXPECT_EQ(back.commandLine, calc.commandLine);
    EXPECT_EQ(back.stack.depth(), 1);
}

// Exit and Close keep the variables alone.
TEST_F(StateCodecTest, VariablesOnlyLeavesTheStackAndTheLineOut) {
    enterText("5 'X' STO 7 'Y'");
    // The name is on top, so it is popped first, then the 7. Only this entry reaches
    // storeVariable. The STO in the text above adds no variable, which is why one is expected
    // below.
    ObjectPtr y = calc.stack.pop();
    ObjectPtr x = calc.stack.pop();
    ObjectPtr entry = storeOperation(*y, *x);
    ASSERT_TRUE(storeVariable(calc, entry));
    // The stack and the line both get content here, so their absence from the decoded state means
    // they were left out, not that they were empty.
    enterText("1 2");
    typeText(calc, "3");
    bytes = encodeState(calc, StateParts::VariablesOnly);
    SavedState state;
    ASSERT_EQ(decodeState(bytes, state), StateDecodeProblem::None);
    EXPECT_TRUE(state.stack.empty());
    EXPECT_FALSE(state.line.open);
    ASSERT_EQ(state.variables.size(), 1u);
    applySavedState(back, std::move(state));
    EXPECT_EQ(variableText(back, 1), "Y7");
    EXPECT_EQ(back.stack.depth(), 0);
}

// 'X' under `height` - 1 unary pluses: a top node of that height.
ObjectPtr plusChain(std::uint32_t height) {
    ObjectPtr expr = std::make_unique<NameObject>("X");
    // X alone has height 1 and each plus adds one: height 3 gives two pluses, while 0 or 1 gives
    // the bare name.
    while (expressionHeight(*expr) < height)
        expr = buildUnary(std::move(expr), OP_PLUS);
    return expr;
}

// A full stack and the most variables, the deepest and the largest
// expressions the limits accept among them.
TEST_F(StateCodecTest, TheLimitsRoundTrip) {
    // Each call builds a new object, because the stack and the variables each own theirs.
    const auto atLimit = [](int n) -> ObjectPtr {
        if (n == 0) return plusChain(MAX_EXPRESSION_DEPTH);
        if (n == 1) return testing::balancedSum(MAX_EXPRESSION_NODES / 2);
        return std::make_unique<RealObject>(n);
    };
    // These two checks make sure the samples sit exactly on the limits; below them the trip could
    // succeed without testing anything special.
    ASSERT_EQ(expressionHeight(*atLimit(0)), MAX_EXPRESSION_DEPTH);
    ASSERT_EQ(expressionNodes(*atLimit(1)), MAX_EXPRESSION_NODES);
    for (int n = 0; n < STACK_CAPACITY; ++n)
        push(atLimit(n));
    for (int n = 0; n < STACK_CAPACITY; ++n) {
        // The number keeps the names distinct. Storing under a name already present replaces its
        // value, and the count would fall short.
        ObjectPtr entry = std::make_unique<NameObject>("V" + std::to_string(n), atLimit(n));
        ASSERT_TRUE(storeVariable(calc, entry));
    }
    roundTrip();
    EXPECT_EQ(back.stack.depth(), STACK_CAPACITY);
    EXPECT_EQ(variableCount(back), STACK_CAPACITY);
    expectSameTexts();
}

// Beyond the limits (never on the stack, but a file may say so) the whole
// file is refused.
TEST_F(StateCodecTest, BeyondTheLimitsIsRefused) {
    std::vector<ObjectPtr> beyond;
    beyond.push_back(plusChain(MAX_EXPRESSION_DEPTH + 1));
    beyond.push_back(testing::balancedSum(MAX_EXPRESSION_NODES / 2 + 1));
    for (ObjectPtr& obj : beyond) {
        // One oversized object per file, so each limit is shown to cause a refusal by itself.
        // Neither push nor encodeState turns the object away, and the checksum is right, so the
        // refusal comes from decoding.
        calc.stack.clear();
        push(std::move(obj));
        SavedState state;
        EXPECT_EQ(decodeState(encodeState(calc, StateParts::All), state),
                  StateDecodeProblem::Damaged);
        EXPECT_TRUE(state.stack.empty());
    }
}

// The bytes kept from one write to the next give what a write from
// nothing gives, whatever the keys did in between.
TEST_F(StateCodecTest, AWriteFromTheCacheIsTheSameAsOneFromNothing) {
    StateEncodingCache cache;
    // Both kinds of write share one cache and alternate, so a variables-only write must not
    // disturb what the next full write takes from it. Without the cache argument, encodeState
    // gives the reference bytes.
    const auto same = [&] {
        EXPECT_EQ(encodeState(calc, StateParts::All, &cache), encodeState(calc, StateParts::All));
        EXPECT_EQ(encodeState(calc, StateParts::VariablesOnly, &cache),
                  encodeState(calc, StateParts::VariablesOnly));
    };
    enterText("1 'A+B' \"s\" 4");
    same();
    // The same objects in another order: bytes kept by position alone would come out wrong.
    calc.stack.swapTop();
    same();
    ObjectPtr top = calc.stack.pop();
    // After the swap the string "s" is on top, so the very object that was just written as a stack
    // level becomes the value of V.
    ObjectPtr entry = std::make_unique<NameObject>("V", std::move(top));
    ASSERT_TRUE(storeVariable(calc, entry));
    same();
    // Level 2 is 'A+B' at this point, between 1 and 4, so an entry goes from the middle while its
    // neighbours stay.
    calc.stack.remove(2);
    enterText("'X^2'");
    same();
    // The name is the same and the value new, so bytes kept for the old V must not be used again.
    ObjectPtr replaced = std::make_unique<NameObject>("V", std::make_unique<RealObject>(9));
    ASSERT_TRUE(storeVariable(calc, replaced));
    same();
    calc.stack.clear();
    same();
    // Entries of objects that are gone are dropped with them. One variable remains because both
    // stores used the name V.
    EXPECT_TRUE(cache.stack.empty());
    EXPECT_EQ(cache.variables.size(), 1u);
}

TEST_F(StateCodecTest, EveryTruncationAndEveryBitFlipIsRefused) {
    // The text puts a real, a string, an expression, a binary integer, a complex number and a name
    // into the file, and the open line adds its own fields.
    enterText("1.5 \"S\" 'A+SIN(B)' #12h (1,2) 'N'");
    typeText(calc, "4");
    bytes = encodeState(calc, StateParts::All);
    SavedState state;
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_EQ(decodeState(bytes.substr(0, size), state), StateDecodeProblem::Damaged) << size;
    EXPECT_EQ(decodeState(bytes + '\0', state), StateDecodeProblem::Damaged);
    const std::size_t versionAt = STATE_FILE_MARK.size();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // A flip in the version can give another answer: 1 with its second bit flipped is 3, a
        // newer version, not damage. VersionsAreCheckedFirst covers these bytes.
        if (i >= versionAt && i < versionAt + 4) continue; // below
        for (int bit = 0; bit < 8; ++bit) {
            std::string flipped = bytes;
            flipped[i] = char(flipped[i] ^ (1 << bit));
            ASSERT_EQ(decodeState(flipped, state), StateDecodeProblem::Damaged) << i << ":" << bit;
            EXPECT_TRUE(state.stack.empty());
        }
    }
}

// The zlib checksum, for every length around the eight bytes it takes at
// a time.
TEST_F(StateCodecTest, TheChecksumIsZlibs) {
    EXPECT_EQ(stateChecksum(""), 0u);
    EXPECT_EQ(stateChecksum("123456789"), 0xCBF43926u);
    EXPECT_EQ(stateChecksum("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
    // The text has 33 characters, so the lengths run through four full groups of eight and every
    // remainder from 0 to 7.
    const std::string text = "RIREZI state\n and some more bytes";
    for (std::size_t size = 0; size <= text.size(); ++size) {
        // This plain reference starts with all bits set and inverts them at the end. For size 0
        // the two cancel to 0, as in the first check above.
        std::uint32_t c = 0xFFFFFFFFu; // one bit at a time
        for (std::size_t i = 0; i < size; ++i) {
            c ^= std::uint8_t(text[i]);
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        EXPECT_EQ(stateChecksum(text.substr(0, size)), c ^ 0xFFFFFFFFu) << size;
    }
}

TEST_F(StateCodecTest, VersionsAreCheckedFirst) {
    // The smallest body is nine zero bytes: one for a closed line, four for no stack levels and
    // four for no variables. The length is passed because the literal would otherwise end at its
    // first zero.
    const std::string body = std::string("\0\0\0\0\0\0\0\0\0", 9);
    SavedState state;
    EXPECT_EQ(decodeState(framed(body), state), StateDecodeProblem::None);
    EXPECT_EQ(decodeState(framed(body, 0), state), StateDecodeProblem::Damaged);
    EXPECT_EQ(decodeState(framed(body, 2), state), StateDecodeProblem::NewerVersion);
    // The body is nonsense, but the version must be reported before anything in it is read.
    EXPECT_EQ(decodeState(framed("anything at all", 0xFFFFFFFF), state),
              StateDecodeProblem::NewerVersion);
}

// Bodies with a right checksum that the program never writes.
TEST_F(StateCodecTest, FormsTheProgramNeverWritesAreRefused) {
    const auto u32 = [](std::uint32_t v) {
        std::string out;
        for (int i = 0; i < 4; ++i)
            out += char(v >> (8 * i));
        return out;
    };
    const std::string closed("\0", 1), none = u32(0);
    // A real is its tag and the eight bytes of the double, lowest first: 1.0 is
    // 0x3FF0000000000000, so F0 3F come last.
    const std::string real1 = std::string("\x01", 1) + std::string("\0\0\0\0\0\0\xF0\x3F", 8);
    const std::string nameX = "\x04" + u32(1) + "X";
    // The last byte is not a count: 3 goes with two operands, while 1 and 2 each go with one. A
    // call with 1 has only its name.
    const auto node = [](OperatorKind kind, int operands) {
        return std::string("\x07", 1) + char(kind) + char(operands);
    };
    // Records come in postfix order, operands before their operator, so 1+X is three records: 1, X
    // and the sum. The frame around them is a closed line, one stack level and no variables.
    const auto expression = [&](std::uint32_t count, const std::string& records) {
        return closed + u32(1) + "\x06" + u32(count) + records + none;
    };
    // The accepted rows show that the helpers build valid bodies, so each refusal comes from the
    // flaw its row names. For example, "two roots" leaves two trees with no operator to join them,
    // and "a word too wide" puts 2^32 into a 32-bit word.
    const struct {
        const char* name;
        std::string body;
        bool taken;
    } rows[] = {
        {"well formed", expression(3, real1 + nameX + node(OP_ADD, 3)), true},
        {"a call", expression(3, nameX + real1 + node(OP_CALL, 3)), true},
        {"a call with no argument", expression(2, nameX + node(OP_CALL, 1)), true},
        {"open flag 2", std::string("\x02", 1) + none + none, false},
        {"cursor past the text", std::string("\x01\x00", 2) + u32(2) + u32(1) + "A" + none + none,
         false},
        {"101 levels", closed + u32(101) + none, false},
        {"a string in an expression", expression(3, real1 + "\x03" + u32(0) + node(OP_ADD, 3)),
         false},
        {"a quote inside", expression(2, real1 + node(OP_QUOTE, 2)), false},
        {"a separator outside a call", expression(3, real1 + real1 + node(OP_ARGS, 3)), false},
        {"a call of a number", expression(3, real1 + real1 + node(OP_CALL, 3)), false},
        {"a negation with two operands", expression(3, real1 + real1 + node(OP_NEG, 3)), false},
        {"a sum with one operand", expression(2, real1 + node(OP_ADD, 2)), false},
        {"an unknown operator", expression(3, real1 + real1 + node(OPERATOR_KIND_COUNT, 3)), false},
        {"two roots", expression(2, real1 + real1), false},
        {"more records than bytes", expression(1000, real1), false},
        {"no records", expression(0, ""), false},
        {"a 64-bit word", closed + u32(1) + "\x05\x40" + std::string(8, '\0') + none, false},
        {"a word too wide", closed + u32(1) + "\x05\x20" + u32(0) + u32(1) + none, false},
        {"an unknown tag", closed + u32(1) + "\x08" + none, false},
        {"a name stored twice",
         closed + none + u32(2) + u32(1) + "X" + real1 + u32(1) + "X" + real1, false},
        {"101 variables", closed + none + u32(101), false},
    };
    for (const auto& row : rows) {
        SavedState state;
        // framed gives every row a right checksum and the current version, so the body alone
        // decides the result.
        EXPECT_EQ(decodeState(framed(row.body), state) == StateDecodeProblem::None, row.taken)
            << row.name;
    }
}

} // namespace
} // namespace rirezi
