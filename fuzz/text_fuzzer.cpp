// Arbitrary bytes into fromText, the reader of symbolic forms. An
// expression it returns must read back from its own text unchanged, and the
// end of its text written alone must be the end of the whole text.
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/parser.h"
#include "engine/settings.h"
#include "fuzz/fuzz_support.h"
#include "objects/diagnostics.h"

using namespace rirezi;
using rirezi::fuzz::fail;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    discardDiagnostics();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    resetEngineSettings();
    std::string text(reinterpret_cast<const char*>(data), size);
    if (text.find('\0') != std::string::npos) text.resize(text.find('\0'));

    AlgebraicPtr expr = fromText(text);
    if (!expr) return 0;
    const std::string shown = expr->toText(); // 'inner'
    if (shown.size() < 2 || shown.front() != '\'' || shown.back() != '\'')
        fail("expression text is not quoted", shown);
    AlgebraicPtr again = fromText(shown.substr(1, shown.size() - 2));
    if (!again) fail("expression text does not read back", shown);
    if (again->toText() != shown)
        fail("expression reads back differently", shown + " -> " + again->toText());
    ObjectPtr copy = expr->duplicate();
    // The end of the text a stack line asks for, written from the right by
    // a copy that has kept no text, then cut from the kept text.
    for (std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{21},
                              std::size_t{47}, shown.size() - 1, shown.size(), shown.size() + 1}) {
        const std::string end = shown.substr(shown.size() - std::min(count, shown.size()));
        if (copy->toTextTail(count) != end)
            fail("end of the text differs", shown + " -> " + copy->toTextTail(count));
        if (expr->toTextTail(count) != end) fail("end of the kept text differs", shown);
    }
    if (copy->toText() != shown) fail("copy shows differently", shown);
    ObjectPtr value = expr->evaluate(); // must not crash; any result will do
    (void)value;
    return 0;
}
