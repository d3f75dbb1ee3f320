#pragma once
// Shared by the function-library tests: arguments written as data so that a
// table row can hold them, a fixture that starts every case from the
// initial modes with the "CA -> " lines kept out of the test log, and the
// check of one result against its expected type and text.

#include <cmath>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include "objects/algebraic_object.h"
#include "objects/diagnostics.h"
#include "objects/modes.h"
#include "objects/real_object.h"
#include "objects/simple_objects.h"
#include "tests/support/quiet_diagnostics.h"

namespace rirezi::test {

// One argument as data; make() builds the object.
struct Arg {
    ObjectType tag;
    double re = 0;
    double im = 0;
    const char* text = ""; // string text, name, or the variable of an expression
    bool plusOne = false;  // the expression 'text+1' instead of 'text'
};

inline Arg R(double v) { return {TYPE_REAL, v}; }
inline Arg C(double re, double im) { return {TYPE_COMPLEX, re, im}; }
inline Arg B(std::uint32_t v) { return {TYPE_BINARY, static_cast<double>(v)}; }
inline Arg S(const char* text) { return {TYPE_STRING, 0, 0, text}; }
inline Arg N(const char* name) { return {TYPE_NAME, 0, 0, name}; }
inline Arg A(const char* name) { return {TYPE_ALGEBRAIC, 0, 0, name}; }
inline Arg APlus1(const char* name) { return {TYPE_ALGEBRAIC, 0, 0, name, true}; }

// Built with the expression builders, not the parser, so the arguments of
// the rejection cases exist whatever the parser does.
inline ObjectPtr make(const Arg& arg) {
    switch (arg.tag) {
    case TYPE_REAL: return std::make_unique<RealObject>(arg.re);
    case TYPE_COMPLEX: return std::make_unique<ComplexObject>(arg.re, arg.im);
    case TYPE_BINARY: return std::make_unique<BinaryObject>(static_cast<std::uint32_t>(arg.re));
    case TYPE_STRING: return std::make_unique<StringObject>(arg.text);
    case TYPE_NAME: return std::make_unique<NameObject>(arg.text);
    case TYPE_ALGEBRAIC: {
        auto name = std::make_unique<NameObject>(arg.text);
        if (!arg.plusOne) return quoteExpression(std::move(name));
        return buildBinary(std::move(name), std::make_unique<RealObject>(1), OP_ADD);
    }
    default: return makeError();
    }
}

using FunctionTest = testing::ObjectTest;

template <class Row>
class FunctionRowTest : public FunctionTest, public ::testing::WithParamInterface<Row> {};

// Expected type, and for anything but an error the text in the current
// format. A NaN shows as "NAN" whatever sign the machine gave it.
inline void expectResult(const CalcObject& result, ObjectType type, const std::string& text) {
    ASSERT_EQ(static_cast<int>(result.type), static_cast<int>(type)) << result.toText();
    if (type == TYPE_ERROR) return;
    EXPECT_EQ(result.toText(), text);
}

// Row names for INSTANTIATE_TEST_SUITE_P.
// A two-argument case: a = level 2, b = level 1, and the expected result.
struct BinaryRow {
    const char* name;
    BinaryOp fn;
    Arg a;
    Arg b;
    ObjectType type;
    const char* text;
};

// Failures name the row, not its bytes.
inline void PrintTo(const BinaryRow& row, std::ostream* os) { *os << row.name; }

struct RowName {
    template <class Info>
    std::string operator()(const Info& info) const {
        return info.param.name;
    }
};

} // namespace rirezi::test
