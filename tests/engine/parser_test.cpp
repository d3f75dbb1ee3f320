// The command-line parser: what a line pushes, how expressions group, what
// fromText reads, that every object's text reads back as itself, and that
// no text, however long or deep, crashes or leaks.
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <vector>

#include "engine/parser.h"
#include "engine/settings.h"
#include "objects/real_object.h"
#include "objects/simple_objects.h"
#include "tests/support/quiet_diagnostics.h"

namespace rirezi {
namespace {

// The stack and the messages carry over from one parse to the next within a test, while the
// outcome is replaced each time. A test that parses several texts therefore clears the stack
// itself wherever it compares the whole of it.
class ParserTest : public ::testing::Test {
  protected:
    // The outcome of the parse is kept for the tests to look at.
    int parse(const std::string& text) {
        // The hook adds each error message to the list, so a test can check both how many were
        // reported and what they said.
        outcome =
            parseLine(stack, text, [this](const char* message) { messages.push_back(message); });
        return outcome.result;
    }

    // The object's text, entered as a command line, gives back one object
    // of the same type showing the same text.
    void expectRoundTrip(const CalcObject& original) {
        // The text is made under the display modes in force now, and the parse and the second
        // toText run under the same ones. A caller that wants another format or base must set it
        // before the call.
        const std::string text = original.toText();
        SCOPED_TRACE(text);
        stack.clear();
        ASSERT_EQ(parse(text + " "), PARSE_OK);
        ASSERT_EQ(stack.depth(), 1);
        EXPECT_EQ(stack.level(1)->type, original.type);
        // Only the type and the text are compared, not the value. A real rounded for display comes
        // back as the rounded number and still passes, because that number shows the same digits
        // again.
        EXPECT_EQ(stack.level(1)->toText(), text);
    }

    // The texts of the stack from the oldest entry to level 1.
    std::vector<std::string> texts() const {
        // Level 1 is the newest object, so counting down from the depth lists the objects in the
        // order in which the line pushed them. An empty stack gives an empty list.
        std::vector<std::string> out;
        for (int level = stack.depth(); level >= 1; --level)
            out.push_back(stack.level(level)->toText());
        return out;
    }

    testing::CapturedDiagnostics diagnostics;
    ObjectStack stack;
    ParseOutcome outcome;
    std::vector<std::string> messages;
};

// The tree of an expression with every node in brackets: (1+(2*3)).
std::string shape(const CalcObject* obj) {
    // A missing operand gives an empty text, so the recursion needs no check before it goes down a
    // branch.
    if (!obj) return "";
    if (obj->type == TYPE_NAME) return static_cast<const NameObject*>(obj)->name();
    if (obj->type != TYPE_ALGEBRAIC) return obj->toText();
    const auto* node = static_cast<const AlgebraicObject*>(obj);
    switch (node->kind()) {
    // The quote node and written parentheses add nothing to the result, because the brackets
    // printed here already show the grouping. This is why 'X' and X have the same shape.
    case OP_QUOTE: return shape(node->right());
    case OP_NEG: return "(-" + shape(node->right()) + ")";
    case OP_PAREN: return shape(node->right());
    // The left side of a call is the function's name and the right side its arguments. Several
    // arguments form a chain of ; nodes nested to the right: F(X;Y+1;-Z) gives
    // F[(X;((Y+1);(-Z)))].
    case OP_CALL: return shape(node->left()) + "[" + shape(node->right()) + "]";
    default:
        // The operator's text brings its own blanks where it has any: AND prints as (X AND Y),
        // while + prints as (X+Y).
        return "(" + shape(node->left()) + operatorText(node->kind()) + shape(node->right()) + ")";
    }
}

// Reserving the full size first keeps the long inputs to one allocation; the longest, 99999 times
// +1, has 199998 characters. A count of zero gives an empty text.
std::string repeated(const std::string& piece, int count) {
    std::string out;
    out.reserve(piece.size() * count);
    for (int i = 0; i < count; ++i)
        out += piece;
    return out;
}

// Each row: a command line, the display base, the result and the texts
// pushed (oldest first); the types are checked for one-object rows.
TEST_F(ParserTest, CommandLines) {
    // The type comes last and has a default, so the rows that push several objects or none can
    // leave it out.
    struct Row {
        const char* name;
        const char* text;
        int base;
        int result;
        std::vector<std::string> pushed;
        ObjectType type = TYPE_ERROR; // TYPE_ERROR: not checked
    };
    // Outside quotes a minus is a sign and not an operator, so 1-2 pushes 1 and -2, and a call
    // such as SIN(X) is refused after the name SIN has been pushed. Inside quotes both belong to
    // an expression. A quoted text that comes down to a single number or name is pushed as that
    // plain object, so '5' is a real. In the error rows, the literals completed before the fault
    // stay on the stack.
    const Row rows[] = {
        {"threeReals", "1 2 3 ", 2, PARSE_OK, {"1", "2", "3"}},
        {"emptyLine", " ", 2, PARSE_OK, {}},
        {"nothingAtAll", "", 2, PARSE_OK, {}},
        {"blanksTabsNewlines", " \t1\n\n2 ", 2, PARSE_OK, {"1", "2"}},
        {"namesEndAtLineEnds", "A\nB\r\nC\tD ", 2, PARSE_OK, {"'A'", "'B'", "'C'", "'D'"}},
        {"expressionOverLines", "'X\n+\r\nY' ", 2, PARSE_OK, {"'X+Y'"}},
        {"complex", "(1,2)", 2, PARSE_OK, {"(1,2)"}, TYPE_COMPLEX},
        {"complexBothNegative", "(-1,-2)", 2, PARSE_OK, {"(-1,-2)"}},
        {"complexWithBlanks", "( 1 , 2 )", 2, PARSE_OK, {"(1,2)"}},
        {"complexPlusSigns", "(+1,+2) (1,-2) (-1,2)", 2, PARSE_OK, {"(1,2)", "(1,-2)", "(-1,2)"}},
        {"complexNeedsNumbers", "(1,X)", 2, PARSE_ERROR, {}},
        {"negativeReal", "-5", 2, PARSE_OK, {"-5"}, TYPE_REAL},
        {"plusReal", "+5", 2, PARSE_OK, {"5"}, TYPE_REAL},
        {"doubleMinus", "--5", 2, PARSE_ERROR, {}},
        {"minusIsASignAtTopLevel", "1 -2 1-2", 2, PARSE_OK, {"1", "-2", "1", "-2"}},
        {"quotedNumberIsReal", "'5'", 2, PARSE_OK, {"5"}, TYPE_REAL},
        {"quotedNameIsName", "'X'", 2, PARSE_OK, {"'X'"}, TYPE_NAME},
        {"cancelledNegationIsTheLeaf", "'--A'", 2, PARSE_OK, {"'A'"}, TYPE_NAME},
        {"quotedExpression", "'1+2*3'", 2, PARSE_OK, {"'1+2*3'"}, TYPE_ALGEBRAIC},
        {"redundantParentheses", "'(A+B)'", 2, PARSE_OK, {"'A+B'"}},
        {"stringThenReal", "\"AB\" 5", 2, PARSE_OK, {"\"AB\"", "5"}, TYPE_ERROR},
        {"emptyString", "\"\"", 2, PARSE_OK, {"\"\""}, TYPE_STRING},
        {"stringKeepsQuotesAndBlanks", "\" it's \"", 2, PARSE_OK, {"\" it's \""}},
        {"unterminatedStringIsAnError", "1 \"abc 2", 2, PARSE_ERROR, {"1"}},
        {"strayParenthesis", "1 2 )", 2, PARSE_ERROR, {"1", "2"}},
        {"loneBang", "1 ! 2", 2, PARSE_ERROR, {"1"}},
        {"commaAlone", "1,2", 2, PARSE_ERROR, {"1"}},
        {"semicolonEndsAName", "A;B", 2, PARSE_ERROR, {"'A'"}},
        {"noCallsAtTopLevel", "SIN(X)", 2, PARSE_ERROR, {"'SIN'"}},
        {"exponent", "1E3", 2, PARSE_OK, {"1000"}},
        {"exponentWithoutDigits", "1E", 2, PARSE_OK, {"1", "'E'"}},
        {"leadingPoint", ".5", 2, PARSE_OK, {"0.5"}},
        {"pointWithoutDigitIsAnError", "1 . 5", 2, PARSE_ERROR, {"1"}},
        {"noHexadecimalReals", "0x1F", 2, PARSE_OK, {"0", "'x1F'"}},
        {"overflowingReal", "1E999 -1E999 1E-999", 2, PARSE_OK, {"INF", "-INF", "0"}},
        {"infinityAndNaN", "INF -INF NAN", 2, PARSE_OK, {"INF", "-INF", "NAN"}, TYPE_ERROR},
        {"complexOfNumberWords", "(INF,-NAN) (-INF,INF)", 2, PARSE_OK, {"(INF,NAN)", "(-INF,INF)"}},
        {"onlyTheseSpellings", "Inf nan", 2, PARSE_OK, {"'Inf'", "'nan'"}},
        {"namesKeepOtherCharacters", "A,B<C=D!", 2, PARSE_OK, {"'A,B<C=D!'"}},
        {"equationTextIsAName", "'A=B'", 2, PARSE_OK, {"'A=B'"}, TYPE_NAME},
        {"comparisonTokens",
         "'1<2' '1<=2' '1>=2' '1>2' '1==2' '1!=2' '1=2'",
         2,
         PARSE_OK,
         {"'1<2'", "'1<=2'", "'1>=2'", "'1>2'", "'1==2'", "'1!=2'", "'1=2'"}},
        {"wordsAreNamesAtTopLevel", "AND OR XOR", 2, PARSE_OK, {"'AND'", "'OR'", "'XOR'"}},
        {"quotedWordsSideBySide", "'X'AND'Y'", 2, PARSE_OK, {"'X'", "'AND'", "'Y'"}},
        {"wordInsideQuotes", "'X AND Y'", 2, PARSE_OK, {"'X AND Y'"}, TYPE_ALGEBRAIC},
        {"callInsideQuotes", "'SIN(X)'", 2, PARSE_OK, {"'SIN(X)'"}, TYPE_ALGEBRAIC},
        {"twoQuotedLiterals", "'A' 'B'", 2, PARSE_OK, {"'A'", "'B'"}},
        {"nestedQuotes", "''A+B'*2'", 2, PARSE_OK, {"'(A+B)*2'"}},
        {"emptyQuotes", "1 ''", 2, PARSE_ERROR, {"1"}},
        {"hexWithSuffix", "#1Fh", 2, PARSE_OK, {"# 31d"}, TYPE_BINARY},
        {"hexWithBlank", "# 1Fh", 2, PARSE_OK, {"# 31d"}},
        {"hexInHexMode", "#1F", 1, PARSE_OK, {"# 1Fh"}},
        {"suffixes", "#101b #777o #12h #12d", 2, PARSE_OK, {"# 5d", "# 511d", "# 18d", "# 12d"}},
        {"binarySuffixInHexMode", "#11b", 1, PARSE_OK, {"# 3h"}},
        {"binarySuffixInOctalMode", "#11b", 3, PARSE_OK, {"# 3o"}},
        {"binarySuffixInBinaryMode", "#11b", 4, PARSE_OK, {"# 11b"}},
        {"hexModeFF", "#FF", 1, PARSE_OK, {"# FFh"}},
        {"octalMode", "#10", 3, PARSE_OK, {"# 10o"}},
        {"zeroWithModeSuffix", "# 0h", 1, PARSE_OK, {"# 0h"}},
        {"zeroDecimal", "# 0d", 2, PARSE_OK, {"# 0d"}},
        {"zeroWithOtherBaseSuffix", "# 0h", 2, PARSE_OK, {"# 0d"}},
        {"unknownBaseIsDecimal", "#12", 9, PARSE_OK, {"# 12d"}},
        {"largestWord", "#FFFFFFFFh", 1, PARSE_OK, {"# FFFFFFFFh"}},
        {"saturatesUnsigned",
         "#99999999999d #1FFFFFFFFh",
         2,
         PARSE_OK,
         {"# 4294967295d", "# 4294967295d"}},
        {"hashLetterIsAnError", "1 #Z 5", 2, PARSE_ERROR, {"1"}},
        {"hashTwoBlanksIsAnError", "1 #  5", 2, PARSE_ERROR, {"1"}},
        {"binaryInExpression", "'# 1Fh+X'", 1, PARSE_OK, {"'# 1Fh+X'"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Parsing only adds to the stack, and the error rows leave objects behind, so each row has
        // to start empty.
        stack.clear();
        // The base works twice: it decides how a literal without suffix is read and how any binary
        // number is shown. In base 2, #1Fh is read as hexadecimal by its suffix and shown as #
        // 31d.
        baseMode = row.base;
        EXPECT_EQ(parse(row.text), row.result);
        EXPECT_EQ(texts(), row.pushed);
        // The depth is tested first because level 1 exists only if something was pushed; a wrong
        // count has already been reported by the comparison of the texts.
        if (row.type != TYPE_ERROR && stack.depth() == 1) {
            EXPECT_EQ(stack.level(1)->type, row.type);
        }
    }
}

// Each literal in each display base, as the stack then shows it. A suffix
// letter that could end several readings ends the one after which the
// literal ends: "#1bh" is 1Bh, not 1b followed by the name h.
TEST_F(ParserTest, BinaryLiteralsInEveryBase) {
    // The suffix fixes the value and the base only how it is shown: #1bh is 27 everywhere, which
    // is 1Bh, 27d, 33o or 11011b. In base 1 a small b can be a digit or a suffix, so #11b is 3 but
    // #1b0 is 1B0h, where digits follow. A capital B is a digit: #11B is 11Bh, or 283.
    const struct {
        int base;
        const char* text;
        const char* shown;
    } rows[] = {
        {1, "#12h", "# 12h"},   {1, "#FF", "# FFh"},     {1, "#0h", "# 0h"},
        {1, "#0d", "# 0h"},     {1, "#0b", "# 0h"},      {1, "#11b", "# 3h"},
        {1, "#1bh", "# 1Bh"},   {1, "#bh", "# Bh"},      {1, "#777o", "# 1FFh"},
        {1, "#99d", "# 63h"},   {1, "#1b0", "# 1B0h"},   {1, "#11B", "# 11Bh"},
        {1, "#11bh", "# 11Bh"}, {2, "#99d", "# 99d"},    {2, "#99", "# 99d"},
        {2, "#0h", "# 0d"},     {2, "#0b", "# 0d"},      {2, "#1bh", "# 27d"},
        {2, "#bh", "# 11d"},    {2, "#12h", "# 18d"},    {2, "#11b", "# 3d"},
        {3, "#777o", "# 777o"}, {3, "#10", "# 10o"},     {3, "#0h", "# 0o"},
        {3, "#0d", "# 0o"},     {3, "#1bh", "# 33o"},    {3, "#bh", "# 13o"},
        {3, "#12h", "# 22o"},   {4, "#11b", "# 11b"},    {4, "#11", "# 11b"},
        {4, "#0h", "# 0b"},     {4, "#0o", "# 0b"},      {4, "#1bh", "# 11011b"},
        {4, "#bh", "# 1011b"},  {4, "#12h", "# 10010b"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.text) + " in base " + std::to_string(row.base));
        stack.clear();
        baseMode = row.base;
        EXPECT_EQ(parse(row.text), PARSE_OK);
        // Comparing the whole list also catches a literal cut short, since the rest would be
        // pushed as a second object.
        EXPECT_EQ(texts(), std::vector<std::string>{row.shown});
    }
}

// The trees make the grouping visible where the plain text would hide it. Subtraction groups from
// the left, so 1-2-3 means -4 and not 2. Powers and = group from the right, so 2^3^2 means 2^9 =
// 512 and not 64. A leading minus binds weaker than a power but stronger than *, so -2^2 means -4.
// AND and OR are names where an operand is due, which makes AND+OR a sum of two names.
TEST_F(ParserTest, PrecedenceAndAssociativity) {
    const struct {
        const char* text;
        const char* tree;
    } rows[] = {
        {"'1+2*3'", "(1+(2*3))"},
        {"'-2^2'", "(-(2^2))"},
        {"'1-2-3'", "((1-2)-3)"},
        {"'2^3^2'", "(2^(3^2))"},
        {"'1=2=3'", "(1=(2=3))"},
        {"'1<2==3>4'", "((1<2)==(3>4))"},
        {"'1==2!=3'", "((1==2)!=3)"},
        {"'-X*Y'", "((-X)*Y)"},
        {"'--X'", "X"},
        {"'+X'", "X"},
        {"'A OR B XOR C AND D'", "(A OR (B XOR (C AND D)))"},
        {"'A AND B AND C'", "((A AND B) AND C)"},
        {"'1==2 AND 3=4'", "(((1==2) AND 3)=4)"},
        {"'-(1,2)*# 3d'", "((-(1,2))*# 3d)"},
        {"'F(X;Y+1;-Z)'", "F[(X;((Y+1);(-Z)))]"},
        {"'F(G(X))^2'", "(F[G[X]]^2)"},
        {"'AND+OR'", "(AND+OR)"},
        {"''A+B'*2'", "((A+B)*2)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        stack.clear();
        // The result and the depth are asserted before level 1 is used, because a refused text
        // would leave the stack empty.
        ASSERT_EQ(parse(row.text), PARSE_OK);
        ASSERT_EQ(stack.depth(), 1);
        EXPECT_EQ(shape(stack.level(1)), row.tree);
    }
}

// The texts the symbolic functions build, and what each reads as.
TEST_F(ParserTest, FromTextReadsTheSymbolicForms) {
    // These texts put function names and operators around parts that have quotes of their own, and
    // the quotes vanish inside the result. The reading differs from a command line: there
    // 'X'AND'Y' pushes three names, here it is one expression. Nor is a lone number or name
    // reduced to a plain object: 5 comes back as an expression that shows '5'.
    const struct {
        const char* text;
        const char* shown;
        const char* tree;
    } rows[] = {
        {"SIN('X+1')", "'SIN(X+1)'", "SIN[(X+1)]"},
        {"e^('X')", "'e^X'", "(e^X)"},
        {"10^('X+1')", "'10^(X+1)'", "(10^(X+1))"},
        {"%('X';'Y')", "'%(X;Y)'", "%[(X;Y)]"},
        {"RND('X';2)", "'RND(X;2)'", "RND[(X;2)]"},
        {"('A+B')^2", "'(A+B)^2'", "((A+B)^2)"},
        {"'X'AND'Y'", "'X AND Y'", "(X AND Y)"},
        {"(1,2)AND'X'", "'(1,2) AND X'", "((1,2) AND X)"},
        {"'X'^(1/'Y')", "'X^(1/Y)'", "(X^(1/Y))"},
        {"ABS('SIN(X)')", "'ABS(SIN(X))'", "ABS[SIN[X]]"},
        {"5", "'5'", "5"},
        {"X", "'X'", "X"},
        {" 'X' ", "'X'", "X"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        AlgebraicPtr read = fromText(row.text);
        // A refused text gives a null pointer, so this must be checked before the result is used.
        ASSERT_TRUE(read);
        // The root is a quote node whatever the text was, even for a single name, so callers get
        // the same outer form in every case.
        EXPECT_EQ(read->kind(), OP_QUOTE);
        EXPECT_EQ(read->toText(), row.shown);
        EXPECT_EQ(shape(read.get()), row.tree);
        // What it shows reads back as the same expression.
        AlgebraicPtr again = fromText(read->toText());
        ASSERT_TRUE(again);
        EXPECT_EQ(again->toText(), row.shown);
    }
}

// A text is refused when it is empty, unfinished, has more than one expression, or holds something
// no expression may contain, such as a string. fromText then returns null, while symbolicFromText
// returns an error object that can be used like any other result.
TEST_F(ParserTest, FromTextRefusesAnythingButOneExpression) {
    for (const char* text : {"", " ", "1 2", "'X", "X)", "(X", "\"S\"", "1;2", "F(1;)", "F()",
                             "SIN('X'", "'X'AND", "!", "#", "."}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(fromText(text));
        EXPECT_TRUE(isError(*symbolicFromText(text)));
    }
}

// The lines come from a copy made from the inside out: first the sum, then the call around it,
// then the quote. The leaves X and 1 and the name SIN write nothing. As the whole output is
// compared, one more copy or one fewer on the way would fail the test.
TEST_F(ParserTest, SymbolicFromTextGivesACopyThatLeavesDiagnosticLines) {
    ObjectPtr result = symbolicFromText("SIN('X+1')");
    ASSERT_EQ(result->type, TYPE_ALGEBRAIC);
    EXPECT_EQ(result->toText(), "'SIN(X+1)'");
    EXPECT_EQ(diagnostics.lines.str(), "CA -> X+1\nCA -> SIN(X+1)\nCA -> 'SIN(X+1)'\n");
}

TEST_F(ParserTest, ErrorHookAndCounters) {
    EXPECT_EQ(parse("1 '2+3' \"S\""), PARSE_OK);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(outcome.errorCount, 0);
    // The parse ends at the stray parenthesis, so there is one message and one error, and the 3
    // behind it is not tried.
    EXPECT_EQ(parse("1 2 ) 3"), PARSE_ERROR);
    EXPECT_EQ(messages, std::vector<std::string>{"parse error"});
    EXPECT_EQ(outcome.errorCount, 1);
    EXPECT_EQ(parse("4"), PARSE_OK);
    // The count belongs to a single parse and is back at zero, although the stack still holds what
    // the earlier lines pushed.
    EXPECT_EQ(outcome.errorCount, 0);
}

// Failed parses in the middle of every kind of literal: what was complete
// stays, the rest is freed (the leak check runs over this test too).
TEST_F(ParserTest, UnfinishedLiteralsAreDropped) {
    // The 7 in front is the control: it is complete before the fault and must survive, while
    // nothing of the broken literal may reach the stack. The texts break off in complex numbers,
    // argument lists, negations, nested quotes and binary operands, so that half-built parts of
    // each kind have to be freed.
    for (const char* text :
         {"7 '1+2*(3", "7 (1,", "7 (1,2", "7 'SIN(X;", "7 'F(1;2' 5", "7 'A+\"S\"'", "7 'X AND",
          "7 'A B'", "7 '(1,2)+'", "7 '-'", "7 ''F(X)'+", "7 '# 1Fh*(-"}) {
        SCOPED_TRACE(text);
        stack.clear();
        EXPECT_EQ(parse(text), PARSE_ERROR);
        EXPECT_EQ(texts(), std::vector<std::string>{"7"});
    }
}

// A failed parse tells what it did not read onto the stack (from the start
// of the first literal not pushed) and where it stopped reading.
TEST_F(ParserTest, OutcomeTellsWhereTheUnreadTextBeginsAndWhereReadingStopped) {
    // In 7 'A B' 8 the unread text starts at 2, at the opening quote, because no part of that
    // literal was pushed. Reading stopped at 6, just behind the B that could not follow A. The two
    // positions differ whenever the fault lies inside a literal. Where the text just ends too
    // early, the stop is its length, as in 7 'X AND with 8.
    const struct {
        const char* text;
        int result;
        const char* unread;
        int stop;
    } rows[] = {
        {"1 2 3 ", PARSE_OK, "", 6},
        {"1 2 ) 3", PARSE_ERROR, ") 3", 5},
        {"7 '1+2*(3", PARSE_ERROR, "'1+2*(3", 9},
        {"7 'A B' 8", PARSE_ERROR, "'A B' 8", 6},
        {"7 \"S", PARSE_ERROR, "\"S", 4},
        {"7 'X AND", PARSE_ERROR, "'X AND", 8},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        stack.clear();
        EXPECT_EQ(parse(row.text), row.result);
        EXPECT_FALSE(outcome.stackFull);
        // After a full success the start equals the length of the text. substr accepts that and
        // gives an empty text, but it would throw for any position beyond it.
        EXPECT_EQ(std::string(row.text).substr(outcome.literalStart), row.unread);
        EXPECT_EQ(outcome.stopPosition, row.stop);
    }
}

// One free level is left, so 'A+B' fits and the string behind it does not. The result is
// PARSE_ERROR as for a syntax error, but the message hook stays silent, so a caller has to look at
// stackFull to tell the two apart.
TEST_F(ParserTest, FullStackStopsTheParseAndKeepsEverything) {
    for (int i = 0; i < STACK_CAPACITY - 1; ++i)
        stack.push(std::make_unique<RealObject>(i));
    EXPECT_EQ(parse("'A+B' \"two\" 3"), PARSE_ERROR);
    EXPECT_TRUE(outcome.stackFull);
    EXPECT_EQ(outcome.literalStart, 6); // "two" and 3 were not pushed
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(stack.depth(), STACK_CAPACITY);
    EXPECT_EQ(stack.level(1)->toText(), "'A+B'");
    // The last real pushed by the loop was STACK_CAPACITY - 2, and it still lies right under the
    // expression, so the full stack lost nothing.
    EXPECT_EQ(stack.level(2)->toText(), "98");
    stack.pop();
    // With one level free again the next parse succeeds and reports stackFull as false, so the
    // flag does not stick.
    EXPECT_EQ(parse("5"), PARSE_OK);
    EXPECT_FALSE(outcome.stackFull);
}

// Long chains build trees deeper than any parser stack; they are refused
// at the depth limit instead of being walked recursively.
TEST_F(ParserTest, DeepExpressionsAreRefusedNotCrashed) {
    // The texts grow in different ways. A sum groups from the left and deepens only the tree,
    // while parentheses, powers and calls must be held open until their end is read. Signs count
    // too, although pairs of them cancel in the result. Every case has to end with the same result
    // and message.
    const struct {
        const char* name;
        std::string text;
    } rows[] = {
        {"longSum", "'1" + repeated("+1", 99999) + "'"},
        {"longProductOfSums", "'X" + repeated("*(X+1)", 20000) + "'"},
        {"deepParentheses", "'" + repeated("(", 20000) + "1" + repeated(")", 20000) + "'"},
        {"deepQuotes", "'" + repeated("'", 20000) + "1" + repeated("'", 20000) + "'"},
        {"longPowerTower", "'2" + repeated("^2", 20000) + "'"},
        {"manyMinusSigns", "'" + repeated("-", 30000) + "X'"},
        {"longArgumentList", "'F(1" + repeated(";1", 20000) + ")'"},
        {"deepCalls", "'" + repeated("F(", 20000) + "X" + repeated(")", 20000) + "'"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        stack.clear();
        messages.clear();
        // The 7 in front shows that an overflow, like a syntax error, keeps the literals that were
        // already complete.
        EXPECT_EQ(parse("7 " + row.text), PARSE_OVERFLOW);
        EXPECT_EQ(texts(), std::vector<std::string>{"7"});
        EXPECT_EQ(messages, std::vector<std::string>{"parser stack overflow"});
        // fromText gives no reason for a refusal: too deep and badly written both come back as
        // null.
        EXPECT_FALSE(fromText(row.text));
    }
}

TEST_F(ParserTest, DeepButAllowedExpressionsWork) {
    // Well past the parser's first 200 stack entries, within 10000.
    const std::string nested = "'" + repeated("(", 4000) + "X+1" + repeated(")", 4000) + "'";
    // The 4000 pairs of parentheses load only the parser. They add no depth to the finished tree,
    // which shows as plain 'X+1'.
    ASSERT_EQ(parse(nested), PARSE_OK);
    EXPECT_EQ(stack.level(1)->toText(), "'X+1'");

    // A chain exactly as deep as allowed reads, shows and copies.
    const std::string chain = "'1" + repeated("+1", MAX_EXPRESSION_DEPTH - 1) + "'";
    // This checks the limit from both sides. The leading 1 and MAX_EXPRESSION_DEPTH - 1 additions
    // give a height of exactly MAX_EXPRESSION_DEPTH, which is accepted; a single addition more
    // must overflow. Changing how the height is counted would break one of the two.
    ASSERT_EQ(parse(chain), PARSE_OK);
    EXPECT_EQ(expressionHeight(*stack.level(1)), MAX_EXPRESSION_DEPTH);
    EXPECT_EQ(stack.level(1)->toText(), chain);
    EXPECT_EQ(parse("'1" + repeated("+1", MAX_EXPRESSION_DEPTH) + "'"), PARSE_OVERFLOW);
}

// Neither a name nor a string has a length limit near any usual buffer size, and both must come
// back whole, without being cut.
TEST_F(ParserTest, LongLiteralsAreRead) {
    const std::string longName(100000, 'N');
    const std::string longString(100000, 's');
    ASSERT_EQ(parse(longName + " \"" + longString + "\""), PARSE_OK);
    EXPECT_EQ(texts(), (std::vector<std::string>{"'" + longName + "'", "\"" + longString + "\""}));
}

// ---- The round trip: toText, parse, toText gives the same text and type.

struct Settings {
    int format, digits, base;
};

// These short builders return owning pointers, so calls can be nested and each finished part moves
// into the tree around it. The tables below then read almost like the expressions they build.
ObjectPtr R(double v) { return std::make_unique<RealObject>(v); }
ObjectPtr C(double re, double im) { return std::make_unique<ComplexObject>(re, im); }
ObjectPtr B(std::uint32_t v) { return std::make_unique<BinaryObject>(v); }
ObjectPtr N(const char* name) { return std::make_unique<NameObject>(name); }
ObjectPtr S(const char* text) { return std::make_unique<StringObject>(text); }
// The operator stands between its operands here, as in the written form, while buildBinary takes
// it last. Both operands are given up to the new node.
ObjectPtr op(ObjectPtr l, OperatorKind kind, ObjectPtr r) {
    return buildBinary(std::move(l), std::move(r), kind);
}
ObjectPtr neg(ObjectPtr x) { return buildUnary(std::move(x), OP_NEG); }
ObjectPtr fn(const char* name, ObjectPtr a) {
    // The arguments are added one at a time because the list owns its objects: a braced list would
    // have to copy them, which owning pointers don't allow.
    std::vector<ObjectPtr> args;
    args.push_back(std::move(a));
    return buildCall(name, std::move(args));
}
ObjectPtr fn(const char* name, ObjectPtr a, ObjectPtr b) {
    std::vector<ObjectPtr> args;
    args.push_back(std::move(a));
    args.push_back(std::move(b));
    return buildCall(name, std::move(args));
}

const double kInf = std::numeric_limits<double>::infinity();
// A NaN is not equal even to itself, so a round trip of it can be checked by its text but not by
// comparing values.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The list holds functions and not objects, so each setting gets newly built objects and nothing
// carries over from one run to the next. It mixes very large and very small numbers, negative
// zero, infinities and NaNs, alone, in complex numbers and as operands, since a negative or
// complex operand has to be readable inside an expression too.
std::vector<std::function<ObjectPtr()>> numberObjects() {
    return {
        [] { return R(0); },
        [] { return R(-0.0); },
        [] { return R(1); },
        [] { return R(-1.5); },
        [] { return R(M_PI); },
        [] { return R(-123456.789); },
        [] { return R(1e300); },
        [] { return R(-1e-300); },
        [] { return R(4.9e-324); },
        [] { return R(1e15); },
        [] { return R(kInf); },
        [] { return R(-kInf); },
        [] { return R(kNaN); },
        [] { return R(-kNaN); },
        [] { return C(1, 2); },
        [] { return C(-1.5, -2); },
        [] { return C(0, -0.0); },
        [] { return C(kInf, -kNaN); },
        [] { return C(1e300, -1e-300); },
        [] { return op(R(-2), OP_POW, N("X")); },
        [] { return op(N("X"), OP_MUL, R(-2.5)); },
        [] { return op(C(-1, 2), OP_ADD, R(1e-300)); },
        [] { return neg(op(R(1.5), OP_DIV, N("X"))); },
    };
}

// The values cover zero, the top bit alone and all 32 bits set, where a signed reading would go
// wrong. The 11 shows as # Bh in base 1 and # 1011b in base 4, so its last letter is a digit
// followed by a suffix in one and a suffix only in the other.
std::vector<std::function<ObjectPtr()>> binaryObjects() {
    return {
        [] { return B(0); },
        [] { return B(1); },
        [] { return B(31); },
        [] { return B(0x80000000u); },
        [] { return B(0xFFFFFFFFu); },
        [] { return op(B(0), OP_ADD, B(0xFFFFFFFFu)); },
        [] { return op(B(11), OP_AND, N("X")); },
    };
}

// Many of these need parentheses in their text to keep the grouping: A-(B-C) without them would
// read as (A-B)-C. Others have names that look like syntax, such as A,B with a comma inside, or
// AND as an operand of the operator AND, which must be told apart by position alone.
std::vector<std::function<ObjectPtr()>> otherObjects() {
    return {
        [] { return S(""); },
        [] { return S("A B  C"); },
        [] { return S("it's 'quoted'"); },
        [] { return N("X"); },
        [] { return N("ABC1"); },
        [] { return N("%CH"); },
        [] { return N("A,B"); },
        [] { return N("AND"); },
        [] { return op(N("A"), OP_ADD, N("B")); },
        [] { return op(N("A"), OP_SUB, op(N("B"), OP_SUB, N("C"))); },
        [] { return op(op(N("A"), OP_ADD, N("B")), OP_MUL, N("C")); },
        [] { return op(N("A"), OP_DIV, op(N("B"), OP_MUL, N("C"))); },
        [] { return op(op(N("A"), OP_POW, N("B")), OP_POW, N("C")); },
        [] { return op(R(1), OP_EQUATION, op(N("X"), OP_ADD, N("Y"))); },
        [] { return op(R(1), OP_GT, N("X")); },
        [] { return op(R(1), OP_LT, N("X")); },
        [] { return op(R(1), OP_GE, N("X")); },
        [] { return op(R(1), OP_LE, N("X")); },
        [] { return op(R(1), OP_NE, N("X")); },
        [] { return op(op(N("X"), OP_ADD, R(1)), OP_EQ, N("Y")); },
        [] { return op(N("A"), OP_GE, N("B")); },
        [] { return op(N("A"), OP_EQUATION, op(N("B"), OP_NE, N("C"))); },
        [] { return op(R(kInf), OP_LT, R(kNaN)); },
        [] { return op(N("X"), OP_AND, N("Y")); },
        [] { return op(N("X"), OP_OR, op(N("Y"), OP_XOR, N("Z"))); },
        [] { return op(op(N("X"), OP_OR, N("Y")), OP_AND, N("Z")); },
        [] { return op(N("X"), OP_XOR, R(2)); },
        [] { return op(N("AND"), OP_AND, N("OR")); },
        [] { return fn("SIN", op(N("X"), OP_ADD, R(1))); },
        [] { return fn("%CH", N("X"), neg(N("Y"))); },
        [] { return op(fn("ABS", N("X")), OP_POW, R(2)); },
        [] { return fn("F", fn("G", N("X"), R(1)), op(N("A"), OP_AND, N("B"))); },
        [] { return neg(op(N("A"), OP_ADD, N("B"))); },
        [] { return neg(neg(op(N("X"), OP_POW, R(2)))); },
        [] { return op(neg(N("X")), OP_POW, R(2)); },
        [] {
            return op(op(op(N("A"), OP_SUB, N("B")), OP_MUL, op(N("C"), OP_ADD, N("D"))), OP_DIV,
                      op(N("E"), OP_SUB, neg(N("F"))));
        },
    };
}

// Reals are tried in each number format, binary numbers in each base, and the rest once with the
// default settings, because their texts depend on neither in a way that matters here.
TEST_F(ParserTest, EveryObjectsTextReadsBackAsItself) {
    const Settings realSettings[] = {{0, 12, 2}, {0, 3, 2}, {1, 4, 2}, {1, 0, 2},
                                     {2, 12, 2}, {2, 0, 2}, {3, 5, 2}};
    for (const Settings& s : realSettings) {
        // These are global settings that toText reads, so they have to be set before the objects
        // are turned into text.
        formatMode = s.format;
        digitCount = s.digits;
        SCOPED_TRACE("format " + std::to_string(s.format) + " digits " + std::to_string(s.digits));
        // Each object lives until the end of the call it is passed to, which is long enough
        // because the helper keeps no reference to it.
        for (const auto& make : numberObjects())
            expectRoundTrip(*make());
    }
    // The last real format must not leak into the binary run, so every group starts from the
    // default settings.
    resetEngineSettings();
    // The 9 is no known base and must behave like decimal, both when the number is shown and when
    // it is read back.
    for (int base : {1, 2, 3, 4, 9}) {
        baseMode = base;
        SCOPED_TRACE("base " + std::to_string(base));
        for (const auto& make : binaryObjects())
            expectRoundTrip(*make());
    }
    resetEngineSettings();
    for (const auto& make : otherObjects())
        expectRoundTrip(*make());
}

} // namespace
} // namespace rirezi
