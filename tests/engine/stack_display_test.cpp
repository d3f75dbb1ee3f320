// The four stack lines: padding, truncation, browsing.
#include <string>

#include "engine/stack_display.h"
#include "objects/algebraic_object.h"
#include "tests/support/calc_fixture.h"

namespace rirezi {
namespace {

using StackDisplayTest = testing::CalcTest;

// Index 6 holds level 1, and lower indexes hold higher levels, up to level 4 at index 3. A level
// with no object shows its number and colon without padding.
TEST_F(StackDisplayTest, EmptyStackShowsBareLevelNumbers) {
    redrawStack(calc, 1, 4);
    EXPECT_EQ(line(3), "4:");
    EXPECT_EQ(line(4), "3:");
    EXPECT_EQ(line(5), "2:");
    EXPECT_EQ(line(6), "1:");
}

TEST_F(StackDisplayTest, ShortTextIsRightAlignedToWidthMinusTwo) {
    pushReal(12345);
    redrawStack(calc, 1, 4);
    // 2 + 14 + 5 = 21, which is width - 2 for the fixture's width of 23.
    EXPECT_EQ(line(6), "1:" + std::string(14, ' ') + "12345");
    calc.displayWidth = 40;
    redrawStack(calc, 1, 4);
    EXPECT_EQ(line(6).size(), 38u);
}

TEST_F(StackDisplayTest, LinesThatNeedNoPaddingKeepTheirColon) {
    pushString("12345678901234567"); // "1:" + 19 characters = 21 = width - 2
    calc.viewLevel = 1;
    redrawStack(calc, 1, 4);
    EXPECT_EQ(line(6), "1:\"12345678901234567\"");
}

TEST_F(StackDisplayTest, LongTextKeepsItsEnd) {
    const std::string text(38, 'x'); // a 40-character string object
    // The quotes count as text, so this is 40 characters. At width 23 the line has 21 places and
    // "1: " takes 3, so the last 18 remain: 16 x's, the Z and the closing quote. At width 49 the
    // full line needs only 42 of 47 places.
    pushString((text.substr(0, 37) + "Z").c_str());
    redrawStack(calc, 1, 4);
    EXPECT_EQ(line(6), "1: " + std::string(16, 'x') + "Z\"");
    EXPECT_EQ(line(6).size(), 21u);
    calc.displayWidth = 30;
    redrawStack(calc, 1, 4);
    EXPECT_EQ(line(6), "1: " + std::string(23, 'x') + "Z\"") << "cut to width - 2";
    calc.displayWidth = 49;
    redrawStack(calc, 1, 4);
    EXPECT_EQ(line(6).size(), 47u) << "a wide display pads instead";
}

// "1:" and the text padded to width - 2, or unpadded when it fills the line
// (up to width - 1), or cut to "1: " and its end, width - 2 characters and
// never fewer than 21. `shown`: the characters of the text on the line.
TEST_F(StackDisplayTest, LinesFollowTheWidth) {
    struct Row {
        int width;
        std::size_t length; // of the object's text
        std::size_t lineLength;
        std::size_t shown;
    };
    // The lengths lie on both sides of each change of form. At width 30, a text of 26 fills 28
    // exactly, 27 gives an unpadded 29, and 28 is cut to a line of 28 with 25 shown. At width 22
    // the floor applies: width - 2 is 20, but a cut line has 21.
    const Row rows[] = {
        {22, 10, 20, 10}, {22, 18, 20, 18}, {22, 19, 21, 19}, {22, 20, 21, 18}, {22, 60, 21, 18},
        {23, 10, 21, 10}, {23, 19, 21, 19}, {23, 20, 22, 20}, {23, 21, 21, 18}, {23, 60, 21, 18},
        {30, 10, 28, 10}, {30, 26, 28, 26}, {30, 27, 29, 27}, {30, 28, 28, 25}, {30, 60, 28, 25},
        {40, 10, 38, 10}, {40, 36, 38, 36}, {40, 37, 39, 37}, {40, 38, 38, 35}, {40, 60, 38, 35},
        {49, 10, 47, 10}, {49, 45, 47, 45}, {49, 46, 48, 46}, {49, 47, 47, 44}, {49, 100, 47, 44},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("width " + std::to_string(row.width) + ", text of " +
                     std::to_string(row.length));
        std::string body;
        // Two places are left for the quotes. Running through the alphabet, instead of repeating
        // one letter, makes a tail cut one place off differ from the expected one.
        for (std::size_t i = 0; i + 2 < row.length; ++i)
            body += char('a' + i % 26);
        calc.stack.clear();
        pushString(body.c_str());
        const std::string text = '"' + body + '"';
        ASSERT_EQ(text.size(), row.length);
        calc.displayWidth = row.width;
        redrawStack(calc, 1, 4);
        const std::string expected =
            row.shown == row.length
                ? "1:" + std::string(row.lineLength - 2 - row.length, ' ') + text
                : "1: " + text.substr(row.length - row.shown);
        EXPECT_EQ(line(6), expected);
        EXPECT_EQ(line(6).size(), row.lineLength);
        EXPECT_EQ(stackLine(calc, 1, false), expected) << "a fresh drawing";
        // Padded and unpadded lines are left out because their length may differ: at width 30 an
        // unpadded line can have 29 characters, a cut one 28.
        if (row.shown < row.length)
            EXPECT_EQ(int(row.lineLength), cutLineLength(calc)) << "a cut line's length";
    }
}

// A long expression's line shows the end of its text, made without the
// whole text; levels moving up a line keep what they showed.
TEST_F(StackDisplayTest, LongExpressionShowsTheEndOfItsText) {
    ObjectPtr sum = std::make_unique<NameObject>("A");
    for (int i = 0; i < 40; ++i)
        sum = buildBinary(std::move(sum), std::make_unique<RealObject>(i), OP_ADD);
    sum = buildBinary(std::move(sum), std::make_unique<NameObject>("Z"), OP_ADD);
    calc.stack.push(buildBinary(std::move(sum), std::make_unique<NameObject>("B"), OP_LT));
    // The text is taken from a duplicate, so this test does not ask the object on the stack for
    // its whole text before the line is drawn.
    const std::string compared = calc.stack.level(1)->duplicate()->toText(); // 'A+0+...+Z <B'
    ASSERT_EQ(compared.substr(compared.size() - 9), "+39+Z <B'");
    for (int width : {22, 23, 30, 40, 49}) {
        SCOPED_TRACE(width);
        calc.displayWidth = width;
        redrawStack(calc, 1, 4);
        const std::size_t keep = std::size_t(cutLineLength(calc)) - 3;
        EXPECT_EQ(line(6), "1: " + compared.substr(compared.size() - keep));
        // The number moves the expression to level 2, shown at index 5. "2: " is as long as "1: ",
        // so the same tail must appear. The pop below returns the expression to level 1 for the
        // next width.
        pushReal(1);
        redrawStack(calc, 1, 4);
        EXPECT_EQ(line(5), "2: " + compared.substr(compared.size() - keep));
        calc.stack.pop();
    }
}

TEST_F(StackDisplayTest, BrowsingMarksTheLowestLineOnly) {
    for (int i = 1; i <= 12; ++i)
        pushReal(i);
    viewUp(calc);
    viewUp(calc);
    EXPECT_EQ(calc.viewLevel, 2);
    // The first viewUp lands on level 1, the second on level 2, which holds 11 because 12 is on
    // top. The mark replaces the colon and leaves the padding unchanged.
    EXPECT_EQ(line(6), std::string("2") + CURSOR_MARK + std::string(17, ' ') + "11");
    EXPECT_EQ(line(5), "3:" + std::string(17, ' ') + "10");
    EXPECT_EQ(line(3), "5:" + std::string(18, ' ') + "8");
    viewDown(calc);
    EXPECT_EQ(line(6), std::string("1") + CURSOR_MARK + std::string(17, ' ') + "12");
    viewDown(calc);
    EXPECT_EQ(calc.viewLevel, 1) << "browsing never goes below level 1";
}

TEST_F(StackDisplayTest, BrowsedLevelTenTruncatesBehindItsMark) {
    pushString(std::string(30, 'y').c_str());
    for (int i = 0; i < 9; ++i)
        pushReal(i);
    for (int i = 0; i < 10; ++i)
        viewUp(calc);
    EXPECT_EQ(calc.viewLevel, 10);
    // The string lies under nine numbers, at level 10. The extra digit costs one character of
    // text: a prefix of 4 leaves 17 of the 21 places, so 16 y's and the quote.
    EXPECT_EQ(line(6), std::string("10") + CURSOR_MARK + " " + std::string(16, 'y') + "\"");
    viewUp(calc);
    EXPECT_EQ(calc.viewLevel, 10) << "top of the stack";
}

TEST_F(StackDisplayTest, NarrowWidthShowsTheWholeLineBehindThePrefix) {
    pushReal(123);
    calc.displayWidth = 3;
    redrawStack(calc, 1, 4);
    // "1:123" is longer than width - 1 = 2, so the line takes the cut form. The floor of 21 leaves
    // more room than these 5 characters need, so all of them, "1:" included, follow the cut
    // prefix.
    EXPECT_EQ(line(6), "1: 1:123");
}

TEST_F(StackDisplayTest, CountThreeLeavesTheCommandLine) {
    for (int i = 1; i <= 3; ++i)
        pushReal(i);
    // With a count of 3 the levels use indexes 3 to 5, and level 1 moves up to index 5. This text
    // would be overwritten if index 6 were drawn too.
    calc.displayLines[6] = "cmd";
    redrawStack(calc, 1, 3);
    EXPECT_EQ(line(6), "cmd");
    EXPECT_EQ(line(5), "1:" + std::string(18, ' ') + "3");
    EXPECT_EQ(line(3), "3:" + std::string(18, ' ') + "1");
}

} // namespace
} // namespace rirezi
