// The keys and commands in words: every slot of every bound key says what
// it does, the words match what the slot really runs, and the examples of
// the command reference run without an error.
#include "engine/command_help.h"
#include "engine/entry.h"
#include "engine/key_help.h"
#include "tests/support/calc_fixture.h"

namespace rirezi {
namespace {

using KeyHelpTest = testing::CalcTest;

TEST_F(KeyHelpTest, EverySlotOfEveryBoundKeyIsDescribed) {
    for (int id : boundKeyIds()) {
        for (int slot = 1; slot <= SLOT_COUNT; ++slot) {
            SCOPED_TRACE(std::to_string(id) + " " + slotName(slot));
            const KeySlot& s = findKey(id)->bySlot[slot - 1];
            EXPECT_FALSE(describeSlot(s).empty());
            // A slot without a handler must not claim to do something.
            if (!s.handler) {
                EXPECT_FALSE(slotActs(s));
            }
        }
    }
}

// What a slot says it does is what it does: a typing slot types its text,
// one that steps back leaves the cursor on its last character, and a
// command slot runs the command it names (in a quoted entry a
// command types its own name).
TEST_F(KeyHelpTest, DescriptionsMatchWhatTheSlotRuns) {
    for (int id : boundKeyIds()) {
        const KeyBinding& binding = *findKey(id);
        for (int slot = 1; slot <= SLOT_COUNT; ++slot) {
            const KeySlot& s = binding.bySlot[slot - 1];
            SCOPED_TRACE(std::to_string(id) + " " + slotName(slot) + ": " + describeSlot(s));
            initCalculator(calc);
            if (s.action == SlotAction::Type && slotActs(s)) {
                runSlot(calc, binding, slot);
                EXPECT_EQ(calc.commandLine, s.text);
            } else if (s.action == SlotAction::TypeStepBack) {
                // "steps back between them", "before it", "one character"
                runSlot(calc, binding, slot);
                EXPECT_EQ(calc.commandLine, s.text);
                EXPECT_EQ(calc.cursor, std::int32_t(std::string(s.text).size()) - 1);
            } else if (s.action == SlotAction::Command) {
                typeAndStepBack(calc, "''");
                runSlot(calc, binding, slot);
                EXPECT_EQ(calc.commandLine,
                          std::string("'") + commandEntry(CommandId(s.operation)).name + "'");
            }
        }
    }
}

TEST_F(KeyHelpTest, RepresentativeSlots) {
    struct Row {
        int id, slot;
        const char* description;
    } rows[] = {
        {KEY_SIN, SLOT_PLAIN, "SIN: sine of level 1"},
        {KEY_SIN, SLOT_LEFT, "ASIN: arc sine of level 1, in the angle unit"},
        {KEY_1, SLOT_PLAIN, "types 1"},
        {KEY_SPACE, SLOT_PLAIN, "types a blank"},
        {KEY_PLUS, SLOT_RIGHT, "types \"::\" and steps back between them"},
        {KEY_POINT, SLOT_ALPHA_RIGHT, "types a placeholder (\?\?\?)"},
        {KEY_9, SLOT_ALPHA_LEFT, "types a placeholder (etc.)"},
        {BUTTON_AND, SLOT_ALPHA, "does nothing"},
        {KEY_SIGN, SLOT_RIGHT, "does nothing"}, // types the empty text
        {KEY_BACKSPACE, SLOT_RIGHT, "CLR: clears the stack"},
        {KEY_1, SLOT_LEFT, "RAD: switches the angle unit between radians and degrees"},
        {KEY_POWER, SLOT_RIGHT, "LOG: common (base 10) logarithm of level 1"},
        {KEY_POWER, SLOT_LEFT, "10^: 10 raised to level 1"},
        {BUTTON_MAXR, SLOT_PLAIN, "MAXR: pushes the largest real"},
        {KEY_ON, SLOT_ALPHA, "types \"ON\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.description);
        EXPECT_EQ(describeSlot(findKey(row.id)->bySlot[row.slot - 1]), row.description);
    }
}

// Each command's example enters and runs without an error and leaves one
// result; the commands without arguments have no example.
TEST_F(KeyHelpTest, EveryCommandHasWordsAndAWorkingExample) {
    for (int i = 0; i < COMMAND_COUNT; ++i) {
        const CommandId id = CommandId(i);
        const CommandHelp& help = commandHelp(id);
        SCOPED_TRACE(commandSummary(id) + " with " + help.example);
        EXPECT_NE(*help.does, '\0');
        EXPECT_NE(*help.arguments, '\0');
        const bool nullary = commandEntry(id).wrapper == WRAP_NULLARY;
        EXPECT_EQ(*help.example == '\0', nullary);
        initCalculator(calc);
        if (!nullary) typeText(calc, help.example);
        runCommand(calc, id);
        EXPECT_EQ(line(0).find("Error"), std::string::npos) << line(1);
        EXPECT_EQ(calc.stack.depth(), id == CMD_STO || id == CMD_PURGE ? 0 : 1);
    }
}

TEST(CommandNames, ReadAsTheUserReadsThem) {
    EXPECT_EQ(commandName(CMD_SIN), "SIN");
    EXPECT_EQ(commandName(CMD_MINR), "MINR");
    EXPECT_EQ(commandName(CMD_ALOG), "10^");
    EXPECT_EQ(commandName(CMD_PERCENT), "%");
    EXPECT_EQ(commandName(CMD_ADD), "+");
}

} // namespace
} // namespace rirezi
