#include "objects/diagnostics.h"

#include <iostream>
#include <streambuf>

namespace rirezi {

namespace {

constexpr std::string_view kLinePrefix = "CA -> ";

class NullBuffer : public std::streambuf {
  protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// The stream that stands for "discarded" when setDiagnosticStream hands the
// previous stream back, so that restoring it discards again.
std::ostream& nullStream() {
    static NullBuffer buffer;
    static std::ostream sink(&buffer);
    return sink;
}

struct Diagnostics {
    std::ostream* stream = nullptr; // null: the standard error stream
    bool discarded = false;
    bool exhausted = false; // the budget is spent and the last line written
    std::size_t written = 0;
    std::string buffer;

    // Lines still queued at program exit are not lost.
    ~Diagnostics() { flush(); }

    void flush() {
        if (buffer.empty()) return;
        std::ostream& out = stream ? *stream : std::cerr;
        out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        out.flush();
        buffer.clear();
    }
};

Diagnostics& state() {
    static Diagnostics diagnostics;
    return diagnostics;
}

} // namespace

void LineText::append(std::string_view piece, bool pieceCut) {
    if (cut_) return;
    const std::size_t room = DIAGNOSTIC_TEXT_LIMIT - text_.size();
    if (piece.size() > room) {
        text_.append(piece.substr(0, room));
        cut_ = true;
        return;
    }
    text_.append(piece);
    // A cut piece fills the whole text: the rest of it is beyond the limit.
    cut_ = pieceCut;
}

bool diagnosticsWanted() {
    const Diagnostics& d = state();
    return !d.discarded && !d.exhausted;
}

void writeDiagnosticLine(const LineText& text) {
    Diagnostics& d = state();
    if (d.discarded || d.exhausted) return;
    const std::size_t size =
        kLinePrefix.size() + text.text().size() + (text.cut() ? DIAGNOSTIC_CUT_MARK.size() : 0) + 1;
    if (d.written + size > DIAGNOSTIC_BUDGET) {
        d.buffer += DIAGNOSTIC_LEFT_OUT;
        d.exhausted = true;
    } else {
        d.buffer += kLinePrefix;
        d.buffer += text.text();
        if (text.cut()) d.buffer += DIAGNOSTIC_CUT_MARK;
        d.buffer += '\n';
        d.written += size;
    }
    if (d.buffer.size() > DIAGNOSTIC_BUFFER_LIMIT) d.flush();
}

void flushDiagnostics() { state().flush(); }

std::ostream* setDiagnosticStream(std::ostream* stream) {
    Diagnostics& d = state();
    d.flush();
    std::ostream* previous = d.discarded ? &nullStream() : d.stream ? d.stream : &std::cerr;
    d.discarded = stream == &nullStream();
    d.stream = d.discarded ? nullptr : stream;
    return previous;
}

void discardDiagnostics() {
    Diagnostics& d = state();
    d.flush();
    d.discarded = true;
    d.stream = nullptr;
}

void resetDiagnosticBudget() {
    Diagnostics& d = state();
    d.written = 0;
    d.exhausted = false;
}

} // namespace rirezi
