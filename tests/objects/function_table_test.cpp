// The functions an expression applies by name: every name resolves to one
// operation of the right arity, and nothing else resolves.
#include "objects/function_table.h"
#include "objects/functions.h"
#include "objects/operators.h"
#include "tests/objects/function_test_support.h"

namespace rirezi::test {
namespace {

// Names go through lookupFunction, and the entry that comes back is checked by its two function
// pointers: the one for its arity is set and the other is null. Further tests compare some of
// those pointers with the exact operations expected, and make sure that near misses find no entry.
TEST_F(FunctionTest, EveryFunctionNameHasOneOperationOfItsArity) {
    // The test walks these lists, not the table, so a new function is covered only once its name
    // is added here.
    const char* unary[] = {
        "SIN",   "COS",  "TAN",  "ASIN", "ACOS",  "ATAN", "SINH", "COSH", "TANH", "ASINH", "ACOSH",
        "ATANH", "EXP",  "EXPM", "LN",   "LNP1",  "LOG",  "ROOT", "ABS",  "SIGN", "SQ",    "INV",
        "MANT",  "XPON", "IP",   "FP",   "FLOOR", "CEIL", "RE",   "IM",   "CONJ", "NOT",   "SL",
        "SR",    "ASL",  "ASR",  "SLB",  "SRB",   "RL",   "RR",   "RLB",  "RRB",  "RtoB",  "BtoR"};
    const char* binary[] = {"%",   "%CH",  "%T",  "MAX", "MIN", "XROOT",
                            "RND", "TRNC", "AND", "OR",  "XOR"};
    for (const char* name : unary) {
        SCOPED_TRACE(name);
        const FunctionEntry* fn = lookupFunction(name);
        // Stops the test before a null entry is read below.
        ASSERT_NE(fn, nullptr);
        EXPECT_EQ(fn->name, name);
        EXPECT_NE(fn->unary, nullptr);
        EXPECT_EQ(fn->binary, nullptr);
    }
    for (const char* name : binary) {
        SCOPED_TRACE(name);
        const FunctionEntry* fn = lookupFunction(name);
        ASSERT_NE(fn, nullptr);
        EXPECT_EQ(fn->name, name);
        EXPECT_EQ(fn->unary, nullptr);
        EXPECT_NE(fn->binary, nullptr);
    }
}

// Two swapped operations of equal arity would pass the arity test; comparing the function pointers
// catches that for the names listed here.
TEST_F(FunctionTest, NamesResolveToTheirOwnOperation) {
    EXPECT_EQ(lookupFunction("SIN")->unary, cmdSin);
    EXPECT_EQ(lookupFunction("RtoB")->unary, cmdRtoB);
    EXPECT_EQ(lookupFunction("SQ")->unary, square);
    EXPECT_EQ(lookupFunction("INV")->unary, inverse);
    EXPECT_EQ(lookupFunction("%CH")->binary, cmdPercentChange);
    EXPECT_EQ(lookupFunction("XOR")->binary, cmdXor);
}

TEST_F(FunctionTest, OtherNamesResolveToNothing) {
    // Matching is exact: case counts (RTOB is not RtoB), a trailing blank is not trimmed, and
    // beginning with a known name, as MAXR does with MAX, is not enough.
    for (const char* name : {"", "sin", "SIN ", "X", "10^", "e^", "MAXR", "%%", "RTOB"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(lookupFunction(name), nullptr);
    }
}

} // namespace
} // namespace rirezi::test
