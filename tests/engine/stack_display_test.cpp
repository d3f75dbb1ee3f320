// The four stack lines: padding, truncation, browsing.
#include "engine/stack_display.h"
#include "tests/support/calc_fixture.h"

namespace rirezi {
namespace {

using StackDisplayTest = testing::CalcTest;

TEST_F(StackDisplayTest, EmptyStackShowsBareLevelNumbers) {
    redrawStack(calc, 1, 4);
    EXPECT_EQ(line(3), "4:");
    EXPECT_EQ(line(4), "3:");
    EXPECT_EQ(line(5), "2:");
    EXPECT_EQ(line(6), "1:");
}

// The level prefix counts towards the width: "1:" plus 14 blanks plus 5 digits make 21, so the
// default display is 23 wide. At width 40 the same number is padded to 38.
TEST_F(StackDisplayTest, ShortTextIsRightAlignedToWidthMinusTwo) {
    pushReal(12345);
    redrawStack(calc, 1, 4);
    EXPECT_EQ(line(6), "1:" + std::string(14, ' ') + "12345");
    calc.displayWidth = 40;
    redrawStack(calc, 1, 4);
    EXPECT_EQ(line(6).size(), 38u);
}

TEST_F(StackDisplayTest, LinesThatNeedNoPaddingKeepTheirColon) {
    pushString("12345678901234567"); // "1:" + 19 characters = 21 = width - 2
    // Browsing is on at level 1, where a padded line swaps its colon for CURSOR_MARK, as the
    // browsing test shows. A line that exactly fills the 21 characters keeps its colon instead.
    calc.viewLevel = 1;
    redrawStack(calc, 1, 4);
    EXPECT_EQ(line(6), "1:\"12345678901234567\"");
}

// The object is 40 characters, 42 with "1:". Past the limit, the line becomes "1: " plus its last
// 18 characters, 21 in all. Width 30 allows 28, so it is still cut; width 49 allows 47, which
// leaves 5 blanks of padding.
TEST_F(StackDisplayTest, LongTextKeepsItsEnd) {
    const std::string text(38, 'x'); // a 40-character string object
    pushString((text.substr(0, 37) + "Z").c_str());
    redrawStack(calc, 1, 4);
    EXPECT_EQ(line(6), "1: " + std::string(16, 'x') + "Z\"");
    EXPECT_EQ(line(6).size(), 21u);
    calc.displayWidth = 30;
    redrawStack(calc, 1, 4);
    EXPECT_EQ(line(6).size(), 21u) << "truncated lines are 21 characters at any width";
    calc.displayWidth = 49;
    redrawStack(calc, 1, 4);
    EXPECT_EQ(line(6).size(), 47u) << "a wide display pads instead";
}

TEST_F(StackDisplayTest, BrowsingMarksTheLowestLineOnly) {
    for (int i = 1; i <= 12; ++i)
        pushReal(i);
    // After twelve pushes level n holds 13 - n, so level 2 holds 11. Two steps up end on level 2,
    // not 3, because the first step lands on level 1.
    viewUp(calc);
    viewUp(calc);
    EXPECT_EQ(calc.viewLevel, 2);
    EXPECT_EQ(line(6), std::string("2") + CURSOR_MARK + std::string(17, ' ') + "11");
    EXPECT_EQ(line(5), "3:" + std::string(17, ' ') + "10");
    EXPECT_EQ(line(3), "5:" + std::string(18, ' ') + "8");
    viewDown(calc);
    EXPECT_EQ(line(6), std::string("1") + CURSOR_MARK + std::string(17, ' ') + "12");
    viewDown(calc);
    EXPECT_EQ(calc.viewLevel, 1) << "browsing never goes below level 1";
}

// The string sits under nine reals, at level 10. Its two-digit number takes one more column than
// in the single-digit case, so 17 characters of the object's end survive instead of 18 and the
// line stays 21 long.
TEST_F(StackDisplayTest, BrowsedLevelTenTruncatesBehindItsMark) {
    pushString(std::string(30, 'y').c_str());
    for (int i = 0; i < 9; ++i)
        pushReal(i);
    for (int i = 0; i < 10; ++i)
        viewUp(calc);
    EXPECT_EQ(calc.viewLevel, 10);
    EXPECT_EQ(line(6), std::string("10") + CURSOR_MARK + " " + std::string(16, 'y') + "\"");
    viewUp(calc);
    EXPECT_EQ(calc.viewLevel, 10) << "top of the stack";
}

// Width 3 leaves room for one character, so "1:123" counts as too long. It has fewer than the 18
// characters that truncation keeps, so nothing is dropped and its own "1:" shows again after the
// prefix.
TEST_F(StackDisplayTest, NarrowWidthShowsTheWholeLineBehindThePrefix) {
    pushReal(123);
    calc.displayWidth = 3;
    redrawStack(calc, 1, 4);
    EXPECT_EQ(line(6), "1: 1:123");
}

TEST_F(StackDisplayTest, CountThreeLeavesTheCommandLine) {
    for (int i = 1; i <= 3; ++i)
        pushReal(i);
    calc.displayLines[6] = "cmd";
    redrawStack(calc, 1, 3);
    EXPECT_EQ(line(6), "cmd");
    EXPECT_EQ(line(5), "1:" + std::string(18, ' ') + "3");
    EXPECT_EQ(line(3), "3:" + std::string(18, ' ') + "1");
}

} // namespace
} // namespace rirezi
