// Command words: which words of an entered line run which command, what a
// line with command words leaves, a command that fails part way, the stack
// limit, and that no object's text runs a command when it is entered again.
#include <string>
#include <vector>

#include "engine/command_help.h"
#include "engine/entry.h"
#include "engine/modes.h"
#include "engine/parser.h"
#include "engine/settings.h"
#include "engine/stack_display.h"
#include "engine/typed_names.h"
#include "engine/variables.h"
#include "engine/wrappers.h"
#include "objects/algebraic_object.h"
#include "tests/support/calc_fixture.h"

namespace rirezi {
namespace {

using CommandWordsTest = testing::CalcTest;

// Spelling must match exactly, case included: "toQ" and "->Q" are the same command, while "TOQ" is
// a name. A sign with digits after it, as in "-5", is a number and not the command "-".
TEST(CommandWords, WhichWordRunsWhichCommand) {
    const struct {
        const char* word;
        TypedCode code;
    } rows[] = {
        {"SIN", codeOf(CMD_SIN)},
        {"ASINH", codeOf(CMD_ASINH)},
        {"MINR", codeOf(CMD_MINR)},
        {"10^", codeOf(CMD_ALOG)},
        {"ALOG", codeOf(CMD_ALOG)},
        {"ROOT", codeOf(CMD_ROOT)},
        {"SQRT", codeOf(CMD_ROOT)},
        {"\xFB", codeOf(CMD_ROOT)},
        {"SQ", codeOf(CMD_SQ)},
        {"toQ", codeOf(CMD_TOQ)},
        {"->Q", codeOf(CMD_TOQ)},
        {"RtoB", codeOf(CMD_RTOB)},
        {"R->B", codeOf(CMD_RTOB)},
        {"B->R", codeOf(CMD_BTOR)},
        {"%", codeOf(CMD_PERCENT)},
        {"%CH", codeOf(CMD_PERCENT_CH)},
        {"%T", codeOf(CMD_PERCENT_T)},
        {"+", codeOf(CMD_ADD)},
        {"-", codeOf(CMD_SUB)},
        {"*", codeOf(CMD_MUL)},
        {"/", codeOf(CMD_DIV)},
        {"^", codeOf(CMD_POW)},
        {"AND", codeOf(CMD_AND)},
        {"XOR", codeOf(CMD_XOR)},
        {"STO", codeOf(CMD_STO)},
        {"RCL", codeOf(CMD_RCL)},
        {"PURGE", codeOf(CMD_PURGE)},
        {"EVAL", codeOf(CMD_EVAL)},
        {"DUP", codeOf(TYPED_DUP)},
        {"DROP", codeOf(TYPED_DROP)},
        {"SWAP", codeOf(TYPED_SWAP)},
        {"CLR", codeOf(TYPED_CLR)},
        {"NEG", codeOf(TYPED_NEG)},
        {"HEX", codeOf(TYPED_HEX)},
        {"DEC", codeOf(TYPED_DEC)},
        {"OCT", codeOf(TYPED_OCT)},
        {"BIN", codeOf(TYPED_BIN)},
        {"DEG", codeOf(TYPED_DEG)},
        {"RAD", codeOf(TYPED_RAD)},
        {"GRAD", codeOf(TYPED_GRAD)},
        // Spelled otherwise: names.
        {"sin", NOT_A_COMMAND},
        {"SIN()", NOT_A_COMMAND},
        {"'SIN'", NOT_A_COMMAND},
        {"SINX", NOT_A_COMMAND},
        {"TOQ", NOT_A_COMMAND},
        {"-5", NOT_A_COMMAND},
        {"+5", NOT_A_COMMAND},
        {"++", NOT_A_COMMAND},
        {"X", NOT_A_COMMAND},
        {"", NOT_A_COMMAND},
        {"SIN(X)", NOT_A_COMMAND},
        {"MINRMINR", NOT_A_COMMAND},
    };
    for (const auto& row : rows)
        EXPECT_EQ(commandWordCode(row.word), row.code) << row.word;
}

// Each command's own name must lead back to its own code, so two commands with one name, or a name
// taken over by another command's spelling, fail here.
TEST(CommandWords, EveryNameOfTheCommandPageAndEveryFaceOperationIsAWord) {
    for (int id = 0; id < COMMAND_COUNT; ++id)
        EXPECT_EQ(commandWordCode(commandName(CommandId(id))), codeOf(CommandId(id)))
            << commandName(CommandId(id));
    for (int op = 0; op < TYPED_OPERATION_COUNT; ++op)
        EXPECT_EQ(commandWordCode(typedOperationName(TypedOperation(op))),
                  codeOf(TypedOperation(op)));
    // For the aliases this only checks that they lead to some command; the table above says which
    // one for several of them.
    for (const CommandWordAlias& alias : commandWordAliases())
        EXPECT_NE(alias.code, NOT_A_COMMAND);
}

// The stack after a line, level 1 last.
std::vector<std::string> stackTexts(const Calculator& calc) {
    std::vector<std::string> texts;
    // Counting down from the deepest level gives the order of entry: "1 2" becomes {"1", "2"}.
    for (int n = calc.stack.depth(); n >= 1; --n)
        texts.push_back(calc.stack.level(n)->toText());
    return texts;
}

// Numbers and commands take effect from left to right, so "7 2 - 2 ^ 3 /" goes through 5 and 25 to
// 8.33333333333. Words inside quotes stay part of their object. In the last row an unquoted X
// still pushes the name while X holds 5, which is what lets RCL and PURGE find the variable; after
// PURGE, 'X+1' evaluates to itself.
TEST_F(CommandWordsTest, ALineRunsItsCommandWordsWhereTheyStand) {
    using Texts = std::vector<std::string>;
    const struct {
        const char* line;
        Texts stack;
    } rows[] = {
        {"DEG 30 SIN", {"0.5"}},
        {"3 4 * 5 +", {"17"}},
        {"84.2 12.5 %", {"10.525"}},
        {"7 2 - 2 ^ 3 /", {"8.33333333333"}},
        {"'SIN' 2", {"'SIN'", "2"}},
        {"\"SIN +\"", {"\"SIN +\""}},
        {"'X+1' SIN", {"'SIN(X+1)'"}},
        {"'X+SIN(Y)' 2 *", {"'(X+SIN(Y))*2'"}},
        {"-5 -2", {"-5", "-2"}},
        {"1 2 SWAP", {"2", "1"}},
        {"1 DUP +", {"2"}},
        {"1 2 DROP", {"1"}},
        {"1 2 CLR 3", {"3"}},
        {"3 NEG", {"-3"}},
        {"2 SQRT SQ", {"2"}},
        {"10 ALOG LOG", {"10"}},
        {"0.75 ->Q", {"'3/4'"}},
        {"27 3 XROOT", {"3"}},
        {"50 60 %CH", {"20"}},
        {"MINR MAXR MIN", {"2.22507385851E-308"}},
        {"(3,4) ABS", {"5"}},
        {"#Ch #Ah XOR", {"# 6d"}},
        {"#Fh HEX", {"# Fh"}},
        {"X Y", {"'X'", "'Y'"}},
        {"5 'X' STO X RCL 'X+1' EVAL X PURGE 'X+1' EVAL", {"5", "6", "'X+1'"}},
    };
    for (const auto& row : rows) {
        // Every row needs an empty stack to start with, since the whole stack is compared and not
        // just the result.
        initCalculator(calc);
        typeText(calc, row.line);
        EXPECT_TRUE(enterLine(calc, "ENTER")) << row.line;
        EXPECT_FALSE(calc.entryActive) << row.line;
        EXPECT_EQ(stackTexts(calc), row.stack) << row.line;
        // The stack lines show the result, drawn once the line was read.
        EXPECT_EQ(line(6), stackLine(calc, 1, false)) << row.line;
    }
}

TEST_F(CommandWordsTest, StoreByTypedName) {
    typeText(calc, "5 'A' STO");
    enter(calc);
    // STO takes both the value and the name, so nothing is left on the stack.
    EXPECT_EQ(calc.stack.depth(), 0);
    ASSERT_EQ(variableCount(calc), 1);
    // The variable's text is its name directly followed by its value: A and 5 give "A5".
    EXPECT_EQ(variableText(calc, 1), "A5");
}

TEST_F(CommandWordsTest, ModeWordsSetTheirModes) {
    typeText(calc, "DEG");
    enter(calc);
    EXPECT_EQ(calc.angleState, AngleUnit::Degrees);
    // The word stands twice because a toggle would reach radians with the first and leave them
    // again with the second.
    typeText(calc, "RAD RAD");
    enter(calc);
    EXPECT_EQ(calc.angleState, AngleUnit::Radians) << "typed RAD sets radians, it does not toggle";
    // Two mode words on one line must both take effect, as neither uses the stack or ends the
    // line.
    typeText(calc, "GRAD OCT");
    enter(calc);
    EXPECT_EQ(calc.angleState, AngleUnit::Grades);
    EXPECT_EQ(currentBinaryBase(calc), 3);
}

// A command that fails keeps its word and the rest of the line open, the
// cursor after the word, and shows its own error; what ran before stays.
TEST_F(CommandWordsTest, ACommandThatFailsKeepsTheRestOfTheLine) {
    // In "4 INV 1 SWAP +  - 7" the words up to "+" leave 1.25, then "-" finds one object where it
    // needs two. The 1.25 stays, and "- 7" stays open without the two blanks before it. In "1 2
    // STO 3" the 2 is no name, and both arguments are back on the stack after the error.
    const struct {
        const char* line;
        std::vector<std::string> stack;
        // What is left of the line, starting at the word that failed; words that already ran are
        // gone, so entering it again does not repeat them.
        const char* rest;
        // Counted from the start of rest, not of the typed line: 4 is just after "DROP" in "DROP
        // 5".
        int cursor;
        // Names the failing word, or ENTER when the line itself could not be read.
        const char* title;
        const char* message;
    } rows[] = {
        {"SIN 1 2 +", {}, "SIN 1 2 +", 3, "SIN Error:            ", TOO_FEW_ARGUMENTS},
        {"1 2 + DROP DROP 5", {}, "DROP 5", 4, "DROP Error:            ", TOO_FEW_ARGUMENTS},
        {"4 INV 1 SWAP +  - 7", {"1.25"}, "- 7", 1, "- Error:            ", TOO_FEW_ARGUMENTS},
        {"1 'A' STO 'B' +", {"'B'"}, "+", 1, "+ Error:            ", TOO_FEW_ARGUMENTS},
        {"1 2 STO 3", {"1", "2"}, "STO 3", 3, "STO Error:            ", BAD_ARGUMENT_TYPE},
        {"SWAP", {}, "SWAP", 4, "SWAP Error:            ", TOO_FEW_ARGUMENTS},
        {"NEG", {}, "NEG", 3, "NEG Error:            ", TOO_FEW_ARGUMENTS},
        {"DUP 1", {}, "DUP 1", 3, "DUP Error:            ", TOO_FEW_ARGUMENTS},
        // A syntax error after a command that ran: the usual Invalid Syntax.
        {"4 INV 0 'A", {"0.25", "0"}, "'A", 2, "ENTER Error:            ", INVALID_SYNTAX},
    };
    for (const auto& row : rows) {
        // A failed row leaves its line open, so the next row has to start afresh or its text would
        // join the old one.
        initCalculator(calc);
        typeText(calc, row.line);
        EXPECT_FALSE(enterLine(calc, "ENTER")) << row.line;
        EXPECT_TRUE(calc.entryActive) << row.line;
        EXPECT_EQ(calc.commandLine, row.rest) << row.line;
        EXPECT_EQ(calc.cursor, row.cursor) << row.line;
        EXPECT_EQ(line(0), row.title) << row.line;
        EXPECT_EQ(line(1), row.message) << row.line;
        EXPECT_EQ(stackTexts(calc), row.stack) << row.line;
    }
}

TEST_F(CommandWordsTest, AFailedCommandWordStopsTheCommandOfTheKeyToo) {
    typeText(calc, "1 SWAP");
    // The key's command enters the open line first. SWAP fails there with one object on the stack,
    // and the addition must then not be tried.
    EXPECT_FALSE(runCommand(calc, CMD_ADD));
    EXPECT_EQ(calc.commandLine, "SWAP");
    EXPECT_EQ(stackTexts(calc), std::vector<std::string>{"1"});
    // An addition run on the single object would fail too, but with its own name in the title, so
    // the title shows which of the two stopped.
    EXPECT_EQ(line(0), "SWAP Error:            ");
}

TEST_F(CommandWordsTest, TheStackLimitHoldsForCommandWords) {
    // Leaves room for exactly one object: the 1 of the line fills the stack, and DUP would need a
    // place more.
    for (int i = 0; i < STACK_CAPACITY - 1; ++i)
        pushReal(i);
    typeText(calc, "1 DUP 2");
    EXPECT_FALSE(enterLine(calc, "ENTER"));
    EXPECT_EQ(calc.stack.depth(), STACK_CAPACITY);
    // The 1 was pushed and is gone from the line, while the 2 after the failed word was never
    // reached.
    EXPECT_EQ(calc.commandLine, "DUP 2");
    EXPECT_EQ(line(0), "DUP Error:            ");
    EXPECT_EQ(line(1), STACK_FULL);

    // A command word that makes room lets the rest of the line in.
    typeText(calc, "DROP DROP 7 8");
    // The failed line is still open with "DUP 2" in it, so the text is set outright and the cursor
    // put at its end.
    calc.commandLine = "DROP DROP 7 8";
    calc.cursor = static_cast<std::int32_t>(calc.commandLine.size());
    EXPECT_TRUE(enterLine(calc, "ENTER"));
    // Two objects are dropped and two pushed, so the count is back at the limit. Checking the room
    // for 7 and 8 before running the words would refuse this line.
    EXPECT_EQ(calc.stack.depth(), STACK_CAPACITY);
    EXPECT_EQ(calc.stack.level(1)->toText(), "8");

    // MINR takes no argument and pushes one object, so on a full stack it has to fail and keep its
    // word in the line.
    typeText(calc, "MINR");
    EXPECT_FALSE(enterLine(calc, "ENTER"));
    EXPECT_EQ(line(0), "MINR Error:            ");
    EXPECT_EQ(line(1), STACK_FULL);
    EXPECT_EQ(calc.commandLine, "MINR");
}

// Every object's text, entered again, is that one object: no text an
// object shows runs a command.
TEST_F(CommandWordsTest, EveryObjectsTextEntersAsItselfWithoutRunningACommand) {
    std::vector<ObjectPtr> objects;
    auto name = [](const std::string& text) { return std::make_unique<NameObject>(text); };
    for (int id = 0; id < COMMAND_COUNT; ++id) {
        const std::string word = commandName(CommandId(id));
        objects.push_back(name(word));
        // The word stands at both ends of the string with a number between, so a line split inside
        // the quotes would run it.
        objects.push_back(std::make_unique<StringObject>(word + " 1 " + word));
        // Only commands that are also functions in expressions can be built as a call, with X as
        // argument and Y as a second one for the binary ones.
        if (findFunction(word)) {
            std::vector<ObjectPtr> args;
            args.push_back(name("X"));
            if (commandEntry(CommandId(id)).wrapper == WRAP_BINARY) args.push_back(name("Y"));
            objects.push_back(buildCall(word, std::move(args)));
        }
    }
    for (int op = 0; op < TYPED_OPERATION_COUNT; ++op)
        objects.push_back(name(std::string(typedOperationName(TypedOperation(op)))));
    for (const CommandWordAlias& alias : commandWordAliases())
        objects.push_back(name(alias.spelling));
    // The subtraction of a negative number and the string with a lone "+" between blanks are texts
    // in which a sign could be mistaken for a command.
    objects.push_back(buildBinary(name("X"), std::make_unique<RealObject>(-5), OP_SUB));
    objects.push_back(std::make_unique<StringObject>("it's ' + '"));

    for (const ObjectPtr& object : objects) {
        const std::string text = object->toText();
        // Only texts the line reads without command words at all are
        // objects' texts: a name such as '10^' is none.
        ObjectStack plain;
        // parseLine reads onto a stack of its own and gives the result to compare with. Texts it
        // rejects, or reads as more or fewer than one object, are skipped.
        if (parseLine(plain, text + " ").result != PARSE_OK || plain.depth() != 1) continue;
        initCalculator(calc);
        typeText(calc, text);
        EXPECT_TRUE(enterLine(calc, "ENTER")) << text;
        ASSERT_EQ(calc.stack.depth(), 1) << text;
        // As read with no command words ('10^(X)' reads as '10^X' either way).
        EXPECT_EQ(calc.stack.level(1)->toText(), plain.level(1)->toText());
        // Compared with the object the text came from, so that a string coming back as a name, for
        // example, would be noticed.
        EXPECT_EQ(calc.stack.level(1)->type, object->type) << text;
        // A variable here would mean that a store had run from the text.
        EXPECT_EQ(variableCount(calc), 0) << text;
    }
}

// Binary integers whose digits spell a mode word (DEC, BIN's B, ...) in
// every base the display writes them in.
TEST_F(CommandWordsTest, BinaryIntegersEnterAsThemselvesInEveryBase) {
    for (int base = 1; base <= 4; ++base) {
        // In hexadecimal the first four values are written with the digits DEC, ADD, B and C; 0 is
        // the shortest case.
        for (std::uint32_t value : {0xDECu, 0xADDu, 0xBu, 0xCu, 0u}) {
            initCalculator(calc);
            // Set before the text is made, because toText writes the integer in the base that
            // baseMode holds.
            baseMode = base;
            const std::string text = BinaryObject(value).toText();
            // The integer is entered twice on one line, so that if the first changed the base, the
            // second would be read or shown under the changed one.
            typeText(calc, text + " " + text);
            EXPECT_TRUE(enterLine(calc, "ENTER")) << text;
            EXPECT_EQ(stackTexts(calc), (std::vector<std::string>{text, text}));
            // An unchanged base shows that no digits or base letter ran as HEX, DEC, OCT or BIN.
            EXPECT_EQ(currentBinaryBase(calc), base) << text;
        }
    }
}

} // namespace
} // namespace rirezi
