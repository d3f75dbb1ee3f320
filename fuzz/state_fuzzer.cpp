// Arbitrary bytes as the state file. The first byte chooses how the rest
// is taken: as the whole file (odd), or as what follows the file's mark
// and version, with the checksum put after it (even), so that mutations
// reach the reader of the contents rather than stopping at the checksum.
// Besides crashes, leaks and undefined
// behaviour, checks that the reader takes only what the writer writes: a
// state it accepts, put in place in a calculator, is written back as the
// very same bytes. What it accepts is then used as the program would use
// it: the stack drawn, every object's text made and every expression
// evaluated with the stored variables, so that no tree the reader lets
// through can trip the code that walks trees.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/calculator.h"
#include "engine/saved_state.h"
#include "engine/settings.h"
#include "engine/state_codec.h"
#include "engine/variables.h"
#include "fuzz/fuzz_support.h"
#include "objects/calc_object.h"
#include "objects/diagnostics.h"

using namespace rirezi;
using rirezi::fuzz::fail;

namespace {

void useObject(const Calculator& calc, const CalcObject& obj) {
    static_cast<void>(obj.toText());
    static_cast<void>(obj.toTextTail(20));
    if (obj.type == TYPE_ALGEBRAIC || obj.type == TYPE_NAME)
        static_cast<void>(evalWithVariables(calc, obj));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    discardDiagnostics();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string file;
    if (data[0] & 1) {
        file = rest;
    } else {
        file = STATE_FILE_MARK;
        for (int i = 0; i < 4; ++i)
            file += char(STATE_FORMAT_VERSION >> (8 * i));
        file += rest;
        const std::uint32_t sum = stateChecksum(file);
        for (int i = 0; i < 4; ++i)
            file += char(sum >> (8 * i));
    }
    const std::string_view bytes = file;
    SavedState state;
    const StateDecodeProblem problem = decodeState(bytes, state);
    if (problem != StateDecodeProblem::None) {
        if (!state.stack.empty() || !state.variables.empty() || state.line.open)
            fail("a refused file left objects behind", "");
        return 0;
    }
    resetEngineSettings();
    Calculator calc;
    initCalculator(calc);
    applySavedState(calc, std::move(state));
    if (encodeState(calc, StateParts::All) != bytes) fail("written back differently", "");
    for (int level = 1; level <= calc.stack.depth(); ++level)
        useObject(calc, *calc.stack.level(level));
    for (int i = 1; i <= variableCount(calc); ++i)
        static_cast<void>(variableText(calc, i));
    return 0;
}
