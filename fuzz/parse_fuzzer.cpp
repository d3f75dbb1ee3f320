// Arbitrary bytes as a command line. Besides crashes, leaks and undefined
// behaviour, checks that every object the parse pushed reads back from its
// own text as one object showing the same text, read as ENTER reads it:
// with command words, none of which the text of an object may hold.
#include <cstdint>
#include <string>

#include "engine/calculator.h"
#include "engine/parser.h"
#include "engine/settings.h"
#include "fuzz/fuzz_support.h"
#include "objects/diagnostics.h"

using namespace rirezi;
using rirezi::fuzz::fail;

namespace {

// A command line as ENTER reads it: with one blank appended, its command
// words counted in `commandWords` (taken as run, none is run).
int parseInto(ObjectStack& stack, const std::string& text, int& commandWords) {
    return parseLine(stack, text + " ", {},
                     [&commandWords](int) {
                         ++commandWords;
                         return true;
                     })
        .result;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    discardDiagnostics();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the display modes, so texts of every format and
    // base are read back.
    resetEngineSettings();
    formatMode = data[0] & 3;
    digitCount = (data[0] >> 2) % 13;
    baseMode = 1 + ((data[0] >> 6) & 3);
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (text.find('\0') != std::string::npos) text.resize(text.find('\0'));

    ObjectStack stack;
    int lineWords = 0;
    parseInto(stack, text, lineWords);
    for (int level = 1; level <= stack.depth(); ++level) {
        const std::string shown = stack.level(level)->toText();
        ObjectStack again;
        int commandWords = 0;
        int result = parseInto(again, shown, commandWords);
        if (result != PARSE_OK || again.depth() != 1) fail("object text does not read back", shown);
        if (commandWords != 0) fail("object text runs a command", shown);
        if (again.level(1)->toText() != shown)
            fail("object text reads back differently", shown + " -> " + again.level(1)->toText());
        if (again.level(1)->type != stack.level(level)->type)
            fail("type changes on reading", shown);
    }
    return 0;
}
