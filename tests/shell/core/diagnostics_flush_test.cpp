// The diagnostic lines of the copies a key makes are queued while the key
// runs and written out when the shell has routed it, click or keyboard.
#include <sstream>

#include "objects/diagnostics.h"
#include "shell/core/key_routing.h"
#include "tests/support/calc_fixture.h"

namespace rirezi {
namespace {

class DiagnosticsFlushTest : public testing::CalcTest {
  protected:
    // The lines straight from the stream, not through the captured text,
    // which would write the queued lines out itself.
    void SetUp() override {
        CalcTest::SetUp();
        previous_ = setDiagnosticStream(&written);
    }
    void TearDown() override { setDiagnosticStream(previous_); }

    void type(const char* text) {
        for (; *text; ++text) {
            KeyEvent e;
            e.character = true;
            e.ch = static_cast<unsigned char>(*text);
            handleKeyboard(calc, shell, e);
        }
    }

    std::ostringstream written;
    ShellState shell;

  private:
    std::ostream* previous_ = nullptr;
};

TEST_F(DiagnosticsFlushTest, EveryRoutedKeyLeavesItsLinesWritten) {
    type("'X'");
    clickKey(calc, shell, KEY_ENTER);
    type("1");
    clickKey(calc, shell, KEY_PLUS);
    EXPECT_EQ(written.str(), "CA -> X+1\nCA -> 'X+1'\n");

    written.str("");
    type("2+"); // the keyboard's + runs the key as well: the operand's copy, then the sum's
    EXPECT_EQ(written.str(), "CA -> X+1\nCA -> 'X+1'\nCA -> X+1\nCA -> X+1+2\nCA -> 'X+1+2'\n");
}

} // namespace
} // namespace rirezi
