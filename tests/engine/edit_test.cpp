// What the editor takes and gives back through the engine: the text an
// object is edited as (the standard format, whatever the display shows),
// and the very object taken coming back from an OK or Cancel that left
// its text alone.
#include <cstring>
#include <functional>

#include "engine/entry.h"
#include "engine/modes.h"
#include "engine/stack_display.h"
#include "objects/algebraic_object.h"
#include "objects/engine_seam.h"
#include "objects/modes.h"
#include "tests/support/calc_fixture.h"

namespace rirezi {
namespace {

using EditTest = testing::CalcTest;

// The same double, bit for bit.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

double realAt(const Calculator& calc, int level) {
    return static_cast<const RealObject*>(calc.stack.level(level))->value;
}

// Whatever the display format, the edit text has the standard format's 12
// significant digits; the display keeps its own format and the modes stay.
TEST_F(EditTest, EditTextIsTheStandardFormatWhateverTheDisplay) {
    struct Row {
        int format, digits;
        const char* entered;
        const char* edited;
    };
    const Row rows[] = {
        {2, 4, "1.23456789", "1.23456789"},
        {1, 3, "1.23456789", "1.23456789"},
        {3, 2, "-12345.6789", "-12345.6789"},
        {1, 0, "2.5E-7", "2.5E-07"},
        {2, 4, "(1.23456789,-9.87654321)", "(1.23456789,-9.87654321)"},
        {2, 4, "'X+1.23456789'", "'X+1.23456789'"},
        {1, 2, "# 255d", "# 255d"},
        {0, 3, "0.123456789012", "0.123456789012"}, // standard with fewer digits too
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.entered);
        initCalculator(calc);
        setRealFormat(calc, row.format, row.digits);
        typeText(calc, row.entered);
        enter(calc);
        const std::string shown = line(6);
        EXPECT_EQ(editText(*calc.stack.level(1)), row.edited);
        EXPECT_EQ(formatMode, row.format);
        EXPECT_EQ(digitCount, row.digits);
        takeLevelOneIntoLine(calc);
        EXPECT_EQ(calc.commandLine, row.edited);
        cancelEdit(calc);
        redrawLevels(calc);
        EXPECT_EQ(line(6), shown) << "the display keeps its own format";
    }
}

// Objects whose 12-digit text does not read back bit for bit: an OK with
// the text unchanged, and a Cancel, put back the object that was taken.
TEST_F(EditTest, UnchangedOkOrCancelPutsBackTheVeryObject) {
    using Make = std::function<ObjectPtr()>;
    const Make objects[] = {
        [] { return std::make_unique<RealObject>(0.1 + 0.2); },
        [] { return std::make_unique<RealObject>(1.0 / 3); },
        [] { return std::make_unique<ComplexObject>(1.0 / 3, 0.1 + 0.2); },
        [] { return symbolicFromText("'X*1.23456789+1'"); },
    };
    for (bool ok : {true, false}) {
        for (const Make& make : objects) {
            initCalculator(calc);
            setRealFormat(calc, 2, 4);
            pushReal(7);
            calc.stack.push(make());
            const CalcObject* taken = calc.stack.level(1);
            const std::string text = editText(*taken);
            SCOPED_TRACE(text + (ok ? " OK" : " Cancel"));
            takeLevelOneIntoLine(calc);
            EXPECT_EQ(calc.stack.depth(), 1);
            if (ok)
                EXPECT_TRUE(enterEdited(calc, text));
            else
                cancelEdit(calc);
            EXPECT_FALSE(calc.entryActive);
            ASSERT_EQ(calc.stack.depth(), 2);
            EXPECT_EQ(calc.stack.level(1), taken);
            EXPECT_EQ(line(6), stackLine(calc, 1, false));
        }
    }
}

// A changed text is read as it stands; the 12-digit text of 1.23456789
// reads back exactly, and so does an expression's real.
TEST_F(EditTest, ChangedTextIsReadAndTwelveDigitsKeepTheValue) {
    setRealFormat(calc, 2, 4);
    pushReal(0.1 + 0.2);
    takeLevelOneIntoLine(calc);
    EXPECT_TRUE(enterEdited(calc, "0.3 1.23456789"));
    ASSERT_EQ(calc.stack.depth(), 2);
    EXPECT_TRUE(sameBits(realAt(calc, 2), 0.3));
    EXPECT_TRUE(sameBits(realAt(calc, 1), 1.23456789));
    // Taken and given back as the text the editor showed, through a parse.
    takeLevelOneIntoLine(calc);
    const std::string text = calc.commandLine;
    leaveEditOpen(calc); // the editor closed: the line stays as text
    EXPECT_TRUE(calc.entryActive);
    enter(calc);
    EXPECT_EQ(text, "1.23456789");
    EXPECT_TRUE(sameBits(realAt(calc, 1), 1.23456789));
}

// Cancel once the line was changed, or after the editor closed, enters the
// line as text; nothing kept comes back later.
TEST_F(EditTest, KeptObjectOnlyForTheLineItWasTakenAs) {
    pushReal(0.1 + 0.2);
    const CalcObject* taken = calc.stack.level(1);
    takeLevelOneIntoLine(calc);
    typeText(calc, "1");
    cancelEdit(calc);
    EXPECT_EQ(levelText(1), "0.31");
    pushReal(0.1 + 0.2);
    takeLevelOneIntoLine(calc);
    leaveEditOpen(calc);
    takeLevelOneIntoLine(calc); // opened again on the open line
    EXPECT_TRUE(enterEdited(calc, "0.3"));
    EXPECT_TRUE(sameBits(realAt(calc, 1), 0.3));
    EXPECT_NE(calc.stack.level(1), taken);
}

// Should the stack fill while the editor is open, the object is not lost:
// Cancel enters the text, which stays in the line with "Stack Full".
TEST_F(EditTest, FullStackKeepsTheTextInTheLine) {
    for (int i = 0; i < STACK_CAPACITY; ++i)
        pushReal(i);
    takeLevelOneIntoLine(calc);
    pushReal(1.0 / 3);
    cancelEdit(calc);
    EXPECT_TRUE(calc.entryActive);
    EXPECT_EQ(calc.commandLine, "99");
    EXPECT_NE(line(1).find("Stack Full"), std::string::npos);
}

} // namespace
} // namespace rirezi
