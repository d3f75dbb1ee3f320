#pragma once
// The diagnostic "CA -> " lines that every copy of an expression writes, one
// per node copied. They go to the standard error stream unless a test or a
// benchmark points them elsewhere.
//
// Copying a large expression a few times would otherwise write gigabytes,
// so the lines are bounded:
// - a line's text stops after DIAGNOSTIC_TEXT_LIMIT characters and is then
//   marked with DIAGNOSTIC_CUT_MARK ("CA -> " + the first 1000 characters +
//   "..."); no longer text is ever put together for a line;
// - after DIAGNOSTIC_BUDGET bytes of lines in one run, one last line
//   (DIAGNOSTIC_LEFT_OUT) says that the rest are left out, and from then on
//   no line text is built at all.
// The lines collect in a buffer that is written out at the end of every key
// the shell routes, when it passes DIAGNOSTIC_BUFFER_LIMIT bytes, when the
// stream is changed and at program exit.

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace rirezi {

inline constexpr std::size_t DIAGNOSTIC_TEXT_LIMIT = 1000;
inline constexpr std::string_view DIAGNOSTIC_CUT_MARK = "...";
inline constexpr std::size_t DIAGNOSTIC_BUDGET = std::size_t{64} << 20;
inline constexpr std::size_t DIAGNOSTIC_BUFFER_LIMIT = std::size_t{1} << 20;
inline constexpr std::string_view DIAGNOSTIC_LEFT_OUT = "CA -> (further lines left out)\n";

// The text of one line, kept to its first DIAGNOSTIC_TEXT_LIMIT characters:
// what lies beyond is only remembered as being there.
class LineText {
  public:
    void append(std::string_view piece) { append(piece, false); }
    // Another line's text, itself cut or not.
    void append(const LineText& other) { append(other.text_, other.cut_); }

    const std::string& text() const { return text_; }
    bool cut() const { return cut_; }

  private:
    void append(std::string_view piece, bool pieceCut);

    std::string text_;
    bool cut_ = false;
};

// False when the lines go nowhere (discarded) or the budget is spent:
// callers then build no line texts at all.
bool diagnosticsWanted();
// Queues "CA -> " + text (+ the cut mark) + newline, within the budget.
void writeDiagnosticLine(const LineText& text);
// Writes the queued lines to the stream.
void flushDiagnostics();

// Flushes the queued lines to the current stream, then sends the next ones
// to `stream`. Returns the previous stream; nullptr restores the standard
// error stream.
std::ostream* setDiagnosticStream(std::ostream* stream);

// Sends the diagnostic lines nowhere (benchmarks and fuzzers measure and
// test the work, not the terminal); their texts are not even built.
void discardDiagnostics();

// A fresh budget, as at program start (for tests).
void resetDiagnosticBudget();

} // namespace rirezi
