// Number formats, including the values a damaged profile could bring.
#include <cmath>
#include <gtest/gtest.h>

#include "objects/formats.h"
#include "objects/modes.h"

namespace rirezi {
namespace {

// Checks the texts that formatReal, formatLevelNumber and formatBinary give under chosen display
// settings. The settings are shared variables that each test assigns directly just before it
// formats, so the assignment has to come first. The fixture resets the modes before and after each
// case, which keeps a row's odd settings from reaching a later test.
class FormatsTest : public ::testing::Test {
  protected:
    void SetUp() override { resetModes(); }
    void TearDown() override { resetModes(); }
};

TEST_F(FormatsTest, Reals) {
    struct Row {
        const char* name;
        int mode, digits;
        double x;
        const char* text;
    } rows[] = {
        {"standardFraction", 0, 12, 2.5, "2.5"},
        {"standardThird", 0, 12, 1.0 / 3, "0.333333333333"},
        {"standardTenth", 0, 12, 0.1, "0.1"},
        {"standardHuge", 0, 12, 1e20, "1E+20"},
        {"exponentEndingInZero", 0, 12, 1.5e20, "1.5E+20"},
        {"negativeZero", 0, 12, -0.0, "0"},
        {"negativeZeroScientific", 2, 12, -0.0, "0E+00"},
        {"negativeZeroFixed", 1, 4, -0.0, "0"},
        {"infinity", 0, 12, INFINITY, "INF"},
        {"minusInfinity", 0, 12, -INFINITY, "-INF"},
        {"notANumber", 0, 12, NAN, "NAN"},
        {"negativeNotANumber", 0, 12, -NAN, "NAN"},
        {"negativeNotANumberScientific", 2, 12, -NAN, "NAN"},
        {"scientificTrimsMantissa", 2, 12, 1.5, "1.5E+00"},
        {"scientificHundred", 2, 12, 100, "1E+02"},
        {"scientificThreeDigits", 2, 3, 1234, "1.234E+03"},
        {"engineeringAsScientific", 3, 3, 1234, "1.234E+03"},
        {"fixedFourDigits", 1, 4, 3.14159, "3.142"},
        {"fixedZeroDigits", 1, 0, 3.7, "4"},
        {"digitCountTooLarge", 0, 500, 1.0 / 3, "0.333333333333"},
        {"digitCountNegative", 2, -7, 1234, "1E+03"},
        {"unknownModeIsStandard", 9, 12, 2.5, "2.5"},
        {"largest", 2, 12, 1.7976931348623157e308, "1.797693134862E+308"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Out-of-range settings go in unchanged: 500 digits must show 1/3 just as 12 digits do,
        // and mode 9 must read as mode 0. The digit count means different things by mode: 3 in
        // mode 2 gives 1.234E+03, three digits after the point, while 4 in mode 1 gives 3.142,
        // four digits in all.
        formatMode = row.mode;
        digitCount = row.digits;
        std::string text = formatReal(row.x);
        EXPECT_EQ(text, row.text);
        EXPECT_LE(text.size(), MAX_REAL_TEXT);
    }
}

TEST_F(FormatsTest, LevelNumbersArePlainWholeNumbers) {
    // A level number passed through these settings would show an exponent, so the plain "10"
    // proves they are ignored.
    formatMode = 2;
    digitCount = 0;
    EXPECT_EQ(formatLevelNumber(1), "1");
    EXPECT_EQ(formatLevelNumber(10), "10");
    EXPECT_EQ(formatLevelNumber(100), "100");
}

TEST_F(FormatsTest, BinaryIntegersInEachBase) {
    struct Row {
        int base;
        std::uint32_t v;
        const char* text;
    } rows[] = {
        {1, 255, "FFh"},
        {2, 255, "255d"},
        {3, 255, "377o"},
        {4, 255, "11111111b"},
        {4, 0, "0b"},
        {4, 5, "101b"},
        {1, 0xFFFFFFFFu, "FFFFFFFFh"},
        {2, 0xFFFFFFFFu, "4294967295d"},
        {0, 255, "255d"},
        {7, 255, "255d"},
        {-3, 1, "1d"},
        {4, 0xFFFFFFFFu, "11111111111111111111111111111111b"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.base) + ":" + std::to_string(row.v));
        // Bases outside 1 to 4, negative ones included, must give decimal with the "d" suffix.
        baseMode = row.base;
        EXPECT_EQ(formatBinary(row.v), row.text);
    }
}

} // namespace
} // namespace rirezi
