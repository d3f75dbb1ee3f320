// The mode setters: each changes every place its mode is kept, then redraws
// the stack lines (levels 1 to 4, or 1 to 3 above an open command line,
// which stays as it is).
#include "engine/entry.h"
#include "engine/keys.h"
#include "engine/modes.h"
#include "engine/stack_display.h"
#include "objects/real_object.h"
#include "objects/simple_objects.h"
#include "tests/support/calc_fixture.h"

namespace rirezi {
namespace {

// Both functions are plain pointers, so the lambdas in the table can't capture anything and get
// the calculator as an argument.
struct ModeChange {
    const char* name;
    void (*change)(Calculator&);
    void (*check)(const Calculator&);
};

// The checks rely on the stack that SetUp builds: level 1 is the binary 255, which shows as # FFh
// in base 1, and level 2 is the real 1.5, which shows as 1.5E+00 in format 2.
const ModeChange kChanges[] = {
    {"degrees", [](Calculator& c) { setAngleUnit(c, AngleUnit::Degrees); },
     [](const Calculator& c) {
         EXPECT_EQ(c.angleState, AngleUnit::Degrees);
         EXPECT_EQ(angleMode, ANGLE_DEG);
         EXPECT_EQ(c.displayLines[1], blankLine());
     }},
    {"radians after grades",
     [](Calculator& c) {
         // Going through grades first makes the step to radians a real change, since a fresh
         // calculator is already in radians.
         setAngleUnit(c, AngleUnit::Grades);
         setAngleUnit(c, AngleUnit::Radians);
     },
     [](const Calculator& c) {
         EXPECT_EQ(c.angleState, AngleUnit::Radians);
         EXPECT_EQ(angleMode, ANGLE_RAD);
         EXPECT_EQ(c.displayLines[1], blankLine("RAD"));
     }},
    {"the angle key from grades goes to radians",
     [](Calculator& c) {
         setAngleUnit(c, AngleUnit::Grades);
         toggleAngle(c);
     },
     [](const Calculator& c) {
         EXPECT_EQ(c.angleState, AngleUnit::Radians);
         EXPECT_EQ(angleMode, ANGLE_RAD);
         EXPECT_EQ(c.displayLines[1], blankLine("RAD"));
     }},
    {"scientific, 3 digits", [](Calculator& c) { setRealFormat(c, 2, 3); },
     [](const Calculator& c) {
         EXPECT_EQ(formatMode, 2);
         EXPECT_EQ(digitCount, 3);
         EXPECT_EQ(c.stack.level(2)->toText(), "1.5E+00");
     }},
    {"hexadecimal", [](Calculator& c) { setBinaryBase(c, 1); },
     [](const Calculator& c) {
         EXPECT_EQ(baseMode, 1);
         EXPECT_EQ(c.stack.level(1)->toText(), "# FFh");
     }},
    {"width 40", [](Calculator& c) { setDisplayWidth(c, 40); },
     [](const Calculator& c) { EXPECT_EQ(c.displayWidth, 40); }},
};

class ModesTest : public testing::CalcTest {
  protected:
    // The test calls this again for each row, so the base SetUp has to come first; without it
    // every row would add four more objects to the old stack.
    void SetUp() override {
        CalcTest::SetUp();
        for (double v : {4.0, 3.0, 1.5})
            pushReal(v);
        calc.stack.push(std::make_unique<BinaryObject>(255));
        redrawStack(calc, 1, 4);
    }
};

TEST_F(ModesTest, EachSetterChangesItsModeAndRedrawsTheStackLines) {
    for (const bool lineOpen : {false, true}) {
        for (const ModeChange& row : kChanges) {
            SCOPED_TRACE(std::string(row.name) + (lineOpen ? ", command line open" : ""));
            SetUp(); // a fresh calculator and stack
            if (lineOpen) typeText(calc, "12");
            const std::string commandLine = line(6);
            for (int i = 3; i < 7; ++i)
                calc.displayLines[i] = "stale"; // what the redraw must replace
            if (lineOpen) calc.displayLines[6] = commandLine;

            row.change(calc);
            row.check(calc);
            const int lowest = lineOpen ? 5 : 6; // the line level 1 is on
            for (int level = 1; lowest - level + 1 >= 3; ++level)
                EXPECT_EQ(line(lowest - level + 1), stackLine(calc, level, false))
                    << "level " << level;
            if (lineOpen) EXPECT_EQ(line(6), commandLine) << "the command line stays";
        }
    }
}

} // namespace
} // namespace rirezi
