// Undo and redo through the shell's routing: each key that changed the
// stack, the variables or the command line is one step whose undo gives all
// three back exactly (the very objects, with their numbers), whose redo
// gives the key's outcome back, and which never copies an object.
#include <functional>
#include <string>
#include <vector>

#include "engine/undo.h"
#include "engine/variables.h"
#include "objects/algebraic_object.h"
#include "objects/diagnostics.h"
#include "shell/core/key_routing.h"
#include "tests/support/calc_fixture.h"

namespace rirezi {
namespace {

// Everything an undo puts back, objects by address.
struct Seen {
    std::vector<const CalcObject*> levels;
    std::vector<std::uint64_t> serials;
    std::vector<std::string> texts;
    std::vector<const CalcObject*> variables;
    bool entryActive;
    std::string line;
    std::int32_t cursor;

    bool operator==(const Seen&) const = default;
};

class UndoTest : public testing::CalcTest {
  public: // for the rows' steps
    RouteOutcome click(int id) { return clickKey(calc, shell, id); }
    void type(const std::string& text) {
        for (char c : text) {
            KeyEvent e;
            e.character = true;
            e.ch = static_cast<unsigned char>(c);
            handleKeyboard(calc, shell, e);
        }
    }
    void paste(const std::string& text) { pasteKey(calc, text); }
    void undo() { undoKey(calc, shell); }
    void redo() { redoKey(calc, shell); }

    Seen seen() const {
        Seen s{{},
               {},
               {},
               {},
               calc.entryActive,
               calc.entryActive ? calc.commandLine : "",
               calc.entryActive ? calc.cursor : 0};
        for (int n = 1; n <= calc.stack.depth(); ++n) {
            s.levels.push_back(calc.stack.level(n));
            s.serials.push_back(calc.stack.serial(n));
            s.texts.push_back(levelText(n));
        }
        for (int n = 1; n <= calc.variables.depth(); ++n)
            s.variables.push_back(calc.variables.level(n));
        return s;
    }

  protected:
    ShellState shell;
};

struct KeyRow {
    const char* name;
    std::function<void(UndoTest&)> before; // brings the calculator to the key
    std::function<void(UndoTest&)> key;
};

TEST_F(UndoTest, EachKeyUndoesToExactlyTheStateBeforeItAndRedoes) {
    const KeyRow rows[] = {
        {"enterWithTheCursorInside",
         [](UndoTest& t) {
             t.type("12 34");
             t.click(KEY_LEFT);
             t.click(KEY_LEFT);
         },
         [](UndoTest& t) { t.click(KEY_ENTER); }},
        {"commandFailingAfterItsLine", [](UndoTest& t) { t.type("\"X\""); },
         [](UndoTest& t) { t.click(KEY_SIN); }},
        {"storeFromTheLine", [](UndoTest& t) { t.type("5 'V'"); },
         [](UndoTest& t) { t.click(KEY_STO); }},
        {"storeReplacingAVariable",
         [](UndoTest& t) {
             t.type("5 'V'");
             t.click(KEY_STO);
             t.type("6 'V'");
             t.click(KEY_ENTER);
         },
         [](UndoTest& t) { t.click(KEY_STO); }},
        {"drop", [](UndoTest& t) { t.type("1 2 3\v"); },
         [](UndoTest& t) { t.click(KEY_BACKSPACE); }},
        {"clearWithALineOpen",
         [](UndoTest& t) {
             t.type("1 2\v7");
             t.click(KEY_RIGHT_SHIFT);
         },
         [](UndoTest& t) { t.click(KEY_BACKSPACE); }},
        {"toolBoxButton", [](UndoTest& t) { t.type("-5\v"); },
         [](UndoTest& t) { t.click(BUTTON_ABS); }},
        {"pasteIntoTheLine",
         [](UndoTest& t) {
             t.type("1 2");
             t.click(KEY_LEFT);
         },
         [](UndoTest& t) { t.paste("+ 3 "); }},
        {"swap", [](UndoTest& t) { t.type("1 'A+B'\v"); }, [](UndoTest& t) { t.click(KEY_RIGHT); }},
        {"onAbandonsTheLine", [](UndoTest& t) { t.type("1\v2 3"); },
         [](UndoTest& t) { t.click(KEY_ON); }},
        {"purgeTyped",
         [](UndoTest& t) {
             t.type("5 'V'");
             t.click(KEY_STO);
             t.type("'V' PURGE");
         },
         [](UndoTest& t) { t.click(KEY_ENTER); }},
        {"addOfExpressions", [](UndoTest& t) { t.type("'A*B' 'C-D'\v"); },
         [](UndoTest& t) { t.click(KEY_PLUS); }},
    };
    for (const KeyRow& row : rows) {
        SCOPED_TRACE(row.name);
        initCalculator(calc);
        row.before(*this);
        const Seen before = seen();
        const std::size_t steps = undoCount(calc);
        row.key(*this);
        const Seen after = seen();
        ASSERT_NE(after, before) << "the key changes something";
        EXPECT_EQ(undoCount(calc), steps + 1) << "one step";
        undo();
        EXPECT_EQ(seen(), before);
        redo();
        EXPECT_EQ(seen(), after);
        undo();
        EXPECT_EQ(seen(), before) << "again";
    }
}

TEST_F(UndoTest, KeysThatChangeNothingOrOnlyTypeMakeNoStep) {
    type("1 \"X\"\v");
    const std::size_t steps = undoCount(calc);
    click(KEY_SIN); // refused: the string goes back as it was
    click(KEY_LEFT_SHIFT);
    click(KEY_LEFT_SHIFT);
    click(KEY_UP);
    click(KEY_DOWN);
    EXPECT_EQ(undoCount(calc), steps);
    type("234");
    click(KEY_LEFT);
    click(KEY_DEL);
    click(KEY_BACKSPACE);
    EXPECT_EQ(undoCount(calc), steps) << "typing belongs to the key that ends it";
    click(KEY_ENTER);
    EXPECT_EQ(undoCount(calc), steps + 1);
    undo();
    EXPECT_EQ(calc.commandLine, "2");
}

// Looking around keeps the redo steps; a change to the line's text, the
// stack or the variables drops them, and so does the sign key's edit in
// place.
TEST_F(UndoTest, ANewKeyThatChangesSomethingDropsTheRedoSteps) {
    type("1\v2\v");
    undo();
    click(KEY_UP);
    click(KEY_RIGHT_SHIFT);
    click(KEY_RIGHT_SHIFT);
    EXPECT_EQ(redoCount(calc), 1u);
    type("5"); // into the line the undo gave back: "25"
    EXPECT_EQ(redoCount(calc), 0u);
    type("E5");
    click(KEY_SIGN);
    click(KEY_ENTER);
    undo();
    EXPECT_EQ(calc.commandLine, "25E-5");
    EXPECT_EQ(redoCount(calc), 1u);
    click(KEY_SIGN); // in place: "25E+5"
    EXPECT_EQ(calc.commandLine, "25E+5");
    EXPECT_EQ(redoCount(calc), 0u);
}

TEST_F(UndoTest, UndoAndRedoWithNothingLeftDoNothing) {
    undo();
    redo();
    EXPECT_EQ(calc.stack.depth(), 0);
    EXPECT_FALSE(calc.entryActive);
    type("1\v");
    undo();
    undo();
    EXPECT_EQ(calc.commandLine, "1");
    redo();
    redo();
    EXPECT_EQ(levelText(1), "1");
    EXPECT_FALSE(calc.entryActive);
}

// The history keeps the newest UNDO_STEP_LIMIT steps, and no more than
// UNDO_BYTE_LIMIT bytes of objects only it holds; the newest steps stay.
TEST_F(UndoTest, TheOldestStepsGoFirst) {
    const std::size_t keys = UNDO_STEP_LIMIT + 20;
    for (std::size_t i = 0; i < keys; ++i) {
        if (i % 2)
            click(KEY_BACKSPACE); // DROP
        else
            type("7\v");
    }
    EXPECT_EQ(undoCount(calc), UNDO_STEP_LIMIT);
    for (std::size_t i = 0; i < keys; ++i)
        undo();
    // The 21st key, an ENTER, is the oldest kept: before it, its line.
    EXPECT_TRUE(calc.entryActive);
    EXPECT_EQ(calc.commandLine, "7");
    EXPECT_EQ(calc.stack.depth(), 0);

    // Each DROP leaves a large expression to the history alone.
    initCalculator(calc);
    discardDiagnostics();
    std::string sum = "'X";
    for (int i = 0; i < 4000; ++i)
        sum += "+X";
    type(sum + "'\v");
    const std::size_t bytesEach = expressionNodes(*calc.stack.level(1)) * 128;
    const std::size_t drops = UNDO_BYTE_LIMIT / bytesEach + 10;
    for (std::size_t i = 0; i < drops; ++i) {
        click(KEY_ENTER); // DUP
        click(KEY_BACKSPACE);
    }
    EXPECT_LE(calc.undo.bytes, UNDO_BYTE_LIMIT);
    EXPECT_LT(undoCount(calc), 2 * drops);
    EXPECT_GE(undoCount(calc), drops);
    const Seen now = seen();
    undo();
    redo();
    EXPECT_EQ(seen(), now);
}

// A step costs no copy of an object, whatever its size: neither the keys
// nor their undo write the lines every copy of an expression writes.
TEST_F(UndoTest, StepsCopyNoObject) {
    type("'A+B*C' 'D-E' 'F/G'\v");
    diagnostics.lines.str("");
    for (int key : {KEY_RIGHT, KEY_BACKSPACE, KEY_RIGHT}) {
        click(key);
        undo();
        redo();
    }
    EXPECT_EQ(diagnostics.lines.str(), "");
}

} // namespace
} // namespace rirezi
