// The bit operations: the word shifts and rotations, NOT, the conversions,
// AND/OR/XOR on words, truth values and strings of any length, the
// rejected pairs and the symbolic forms.
#include "objects/functions.h"
#include "tests/objects/function_test_support.h"

namespace rirezi::test {
namespace {

struct WordRow {
    const char* name;
    UnaryOp fn;
    std::uint32_t in;
    std::uint32_t out;
};

// Failures name the row, not its bytes.
void PrintTo(const WordRow& row, std::ostream* os) { *os << row.name; }

using WordOperationTest = FunctionRowTest<WordRow>;

TEST_P(WordOperationTest, GivesTheWord) {
    const WordRow& row = GetParam();
    BinaryObject x(row.in);
    // The operation answers with a new object. Its type is asserted before the casts below, since
    // a static_cast on an error object would read a value that is not there.
    ObjectPtr result = row.fn(x);
    ASSERT_EQ(result->type, TYPE_BINARY);
    EXPECT_EQ(static_cast<BinaryObject&>(*result).value, row.out)
        << std::hex << static_cast<BinaryObject&>(*result).value;
    EXPECT_EQ(x.value, row.in) << "the argument must not change";
}

// The rows pin down the edge bits. An arithmetic right shift rounds down: -3 is FFFFFFFD and gives
// FFFFFFFE, which is -2 and not -1. A rotation brings the lost part back at the other end, so
// 11223344 becomes 22334411, where the byte shift fills with 00.
const WordRow kWords[] = {
    {"SlDropsBit31", cmdSl, 0x80000000u, 0},
    {"SrFromBit31", cmdSr, 0x80000000u, 0x40000000u},
    {"AsrKeepsTheSign", cmdAsr, 0x80000000u, 0xC0000000u},
    {"AsrOfMinusOne", cmdAsr, 0xFFFFFFFFu, 0xFFFFFFFFu},
    {"AsrOfMinusThree", cmdAsr, 0xFFFFFFFDu, 0xFFFFFFFEu},
    {"AsrOfPositive", cmdAsr, 0x7FFFFFFFu, 0x3FFFFFFFu},
    {"AsrDropsBit0", cmdAsr, 1, 0},
    {"AslOfOne", cmdAsl, 1, 2},
    {"RlBit31ToBit0", cmdRl, 0x80000000u, 1},
    {"RrBit0ToBit31", cmdRr, 1, 0x80000000u},
    {"RlbRotatesBytes", cmdRlb, 0x11223344u, 0x22334411u},
    {"RrbRotatesBytes", cmdRrb, 0x11223344u, 0x44112233u},
    {"SlbShiftsBytes", cmdSlb, 0x11223344u, 0x22334400u},
    {"SrbShiftsBytes", cmdSrb, 0x11223344u, 0x00112233u},
    {"NotOfZero", cmdNot, 0, 0xFFFFFFFFu},
    {"NotOfHighHalf", cmdNot, 0xFFFF0000u, 0x0000FFFFu},
};
// RowName makes the row's name part of the test's name. GoogleTest accepts only letters, digits
// and underscores there, and no name twice.
INSTANTIATE_TEST_SUITE_P(Words, WordOperationTest, ::testing::ValuesIn(kWords), RowName{});

TEST_F(FunctionTest, BinaryToRealReadsTheWordSigned) {
    const struct {
        std::uint32_t in;
        const char* text;
    } rows[] = {{0xFFFFFFFFu, "-1"}, {0x7FFFFFFFu, "2147483647"}, {0x80000000u, "-2147483648"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        expectResult(*cmdBtoR(BinaryObject(row.in)), TYPE_REAL, row.text);
    }
}

// The fraction is cut toward zero, so -5.7 gives -5, which is FFFFFFFB. Larger values keep what is
// left modulo 2^32: 4294967297 is 2^32 + 1 and gives 1, while the double nearest 1E30 is a
// multiple of 2^32 and gives 0. Infinity and NaN have no integer part and give 0 as well.
TEST_F(FunctionTest, RealToBinaryTruncatesAndKeepsTheLow32Bits) {
    const struct {
        double in;
        std::uint32_t out;
    } rows[] = {{-1, 0xFFFFFFFFu}, {5.7, 5}, {-5.7, 0xFFFFFFFBu}, {4294967297.0, 1}, {1E30, 0},
                {INFINITY, 0},     {NAN, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.in);
        ObjectPtr result = cmdRtoB(RealObject(row.in));
        ASSERT_EQ(result->type, TYPE_BINARY);
        EXPECT_EQ(static_cast<BinaryObject&>(*result).value, row.out);
    }
}

TEST_F(FunctionTest, WordOperationsTakeOnlyTheirOwnType) {
    const UnaryOp onWords[] = {cmdNot, cmdSl, cmdSr, cmdAsl, cmdAsr, cmdSlb,
                               cmdSrb, cmdRl, cmdRr, cmdRlb, cmdRrb, cmdBtoR};
    const Arg notWords[] = {R(1), C(1, 2), S("AB"), N("X"), A("X")};
    for (UnaryOp fn : onWords) {
        for (const Arg& arg : notWords) {
            SCOPED_TRACE(int(arg.tag));
            // A wrong type is answered with an error object, not with an exception, so the result
            // can be examined like any other.
            EXPECT_EQ(fn(*make(arg))->type, TYPE_ERROR);
        }
    }
    // The same list with the roles exchanged: a word takes the place of the real, because this
    // conversion accepts only reals.
    for (const Arg& arg : {B(1), C(1, 2), S("AB"), N("X"), A("X")}) {
        SCOPED_TRACE(int(arg.tag));
        EXPECT_EQ(cmdRtoB(*make(arg))->type, TYPE_ERROR);
    }
}

using LogicalTest = FunctionRowTest<BinaryRow>;

TEST_P(LogicalTest, GivesTypeAndText) {
    const BinaryRow& row = GetParam();
    // Set before the results are turned into text, because the text of a word depends on it: F0
    // AND 3C is 30 and reads "# 30h".
    baseMode = 1; // words in hexadecimal
    ObjectPtr a = make(row.a);
    ObjectPtr b = make(row.b);
    expectResult(*row.fn(*a, *b), row.type, row.text);
}

// A real counts as true when it differs from 0, so -0.0 is false and NaN is true. Strings combine
// byte by byte: 'b' AND '!' is 62 AND 21 = 20, a blank. In "xbc" XOR "abc" the first byte is 78
// XOR 61 = 19 and the second is 0, which ends the result. An expression combines symbolically with
// reals, complex numbers and other expressions, but gives an error with words and strings.
const BinaryRow kLogical[] = {
    {"AndTrueTrue", cmdAnd, R(2), R(3), TYPE_REAL, "1"},
    {"AndFalseTrue", cmdAnd, R(0), R(5), TYPE_REAL, "0"},
    {"AndMinusZeroIsFalse", cmdAnd, R(-0.0), R(1), TYPE_REAL, "0"},
    {"AndNanIsTrue", cmdAnd, R(NAN), R(1), TYPE_REAL, "1"},
    {"OrFalseFalse", cmdOr, R(0), R(0), TYPE_REAL, "0"},
    {"OrFalseTrue", cmdOr, R(0), R(-1), TYPE_REAL, "1"},
    {"XorTrueTrue", cmdXor, R(1), R(1), TYPE_REAL, "0"},
    {"XorFalseTrue", cmdXor, R(0), R(3), TYPE_REAL, "1"},
    {"AndWords", cmdAnd, B(0xF0), B(0x3C), TYPE_BINARY, "# 30h"},
    {"OrWords", cmdOr, B(0xF0), B(0x3C), TYPE_BINARY, "# FCh"},
    {"XorWords", cmdXor, B(0xF0), B(0x3C), TYPE_BINARY, "# CCh"},
    {"AndStrings", cmdAnd, S("ab"), S("a!"), TYPE_STRING, "\"a \""},
    {"OrStrings", cmdOr, S("ab"), S("  "), TYPE_STRING, "\"ab\""},
    {"XorEqualStringsIsEmpty", cmdXor, S("ab"), S("ab"), TYPE_STRING, "\"\""},
    {"XorEndsAtFirstZero", cmdXor, S("xbc"), S("abc"), TYPE_STRING, "\"\x19\""},
    {"AndEmptyStrings", cmdAnd, S(""), S(""), TYPE_STRING, "\"\""},
    {"AndStringsOfDifferentLengths", cmdAnd, S("abc"), S("ab"), TYPE_ERROR, ""},
    {"AndRealWord", cmdAnd, R(1), B(1), TYPE_ERROR, ""},
    {"AndWordReal", cmdAnd, B(1), R(1), TYPE_ERROR, ""},
    {"AndWordExpression", cmdAnd, B(1), A("X"), TYPE_ERROR, ""},
    {"AndExpressionWord", cmdAnd, A("X"), B(1), TYPE_ERROR, ""},
    {"AndComplexes", cmdAnd, C(1, 2), C(1, 2), TYPE_ERROR, ""},
    {"OrComplexReal", cmdOr, C(1, 2), R(1), TYPE_ERROR, ""},
    {"XorRealComplex", cmdXor, R(1), C(1, 2), TYPE_ERROR, ""},
    {"AndStringReal", cmdAnd, S("a"), R(1), TYPE_ERROR, ""},
    {"AndStringExpression", cmdAnd, S("a"), A("X"), TYPE_ERROR, ""},
    {"AndNames", cmdAnd, N("X"), N("Y"), TYPE_ERROR, ""},
    {"AndExpressions", cmdAnd, A("X"), A("Y"), TYPE_ALGEBRAIC, "'X AND Y'"},
    {"AndComplexExpression", cmdAnd, C(1, 2), A("X"), TYPE_ALGEBRAIC, "'(1,2) AND X'"},
    {"OrExpressionReal", cmdOr, APlus1("X"), R(1), TYPE_ALGEBRAIC, "'X+1 OR 1'"},
    {"XorRealExpression", cmdXor, R(2), A("X"), TYPE_ALGEBRAIC, "'2 XOR X'"},
    {"XorExpressionComplex", cmdXor, A("X"), C(0, 1), TYPE_ALGEBRAIC, "'X XOR (0,1)'"},
};
INSTANTIATE_TEST_SUITE_P(Logical, LogicalTest, ::testing::ValuesIn(kLogical), RowName{});

// No fixed work area: strings far longer than any buffer combine whole.
TEST_F(FunctionTest, LogicalOperationsCombineLongStrings) {
    const std::string a(5000, 'a'); // 0x61
    // The bytes are chosen so that no operation gives 0: 61 and 23 make 21 with AND, 63 with OR
    // and 42 with XOR. A zero byte would end the XOR result early and spoil the length check.
    const std::string b(5000, '\x23');
    for (BinaryOp fn : {cmdAnd, cmdOr, cmdXor}) {
        ObjectPtr result = fn(StringObject(a), StringObject(b));
        ASSERT_EQ(result->type, TYPE_STRING);
        const std::string& text = static_cast<StringObject&>(*result).text;
        EXPECT_EQ(text.size(), 5000u);
        // Both inputs repeat one byte, so the result must do so too. A byte that differs from the
        // first would mean that some part was not combined.
        EXPECT_EQ(text.find_first_not_of(text[0]), std::string::npos);
    }
}

} // namespace
} // namespace rirezi::test
