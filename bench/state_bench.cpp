// The state file's cost: writing and reading the largest state (100 levels
// and 100 variables, each an expression at the size limit), which the
// program does at most once a second, and the check after every key of
// whether the state changed, which it does on every key.
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

#include "engine/calculator.h"
#include "engine/saved_state.h"
#include "engine/state_codec.h"
#include "engine/variables.h"
#include "objects/algebraic_object.h"
#include "objects/diagnostics.h"
#include "objects/real_object.h"
#include "shell/core/state_keeper.h"
#include "tests/support/balanced_sum.h"

using namespace rirezi;

namespace {

// The largest expression the limits accept.
ObjectPtr largestSum() { return testing::balancedSum(MAX_EXPRESSION_NODES / 2); }

void fillLargest(Calculator& calc) {
    initCalculator(calc);
    for (int n = 0; n < STACK_CAPACITY; ++n)
        calc.stack.push(largestSum());
    for (int n = 0; n < STACK_CAPACITY; ++n) {
        ObjectPtr entry = std::make_unique<NameObject>("V" + std::to_string(n), largestSum());
        storeVariable(calc, entry);
    }
}

void BM_EncodeLargestState(benchmark::State& state) {
    discardDiagnostics();
    Calculator calc;
    fillLargest(calc);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string encoded = encodeState(calc, StateParts::All);
        bytes = encoded.size();
        benchmark::DoNotOptimize(encoded.data());
    }
    state.counters["MiB"] = double(bytes) / (1 << 20);
}
BENCHMARK(BM_EncodeLargestState)->Unit(benchmark::kMillisecond);

void BM_DecodeLargestState(benchmark::State& state) {
    discardDiagnostics();
    Calculator calc;
    fillLargest(calc);
    const std::string encoded = encodeState(calc, StateParts::All);
    for (auto _ : state) {
        SavedState saved;
        benchmark::DoNotOptimize(decodeState(encoded, saved));
    }
}
BENCHMARK(BM_DecodeLargestState)->Unit(benchmark::kMillisecond);

// The write after a key that changed level 1 of the largest state: the
// other objects' bytes come from the cache of the write before.
void BM_EncodeLargestStateAfterAKey(benchmark::State& state) {
    discardDiagnostics();
    Calculator calc;
    fillLargest(calc);
    StateEncodingCache cache;
    encodeState(calc, StateParts::All, &cache);
    for (auto _ : state) {
        calc.stack.push(calc.stack.pop()); // level 1 as a new object
        const std::string encoded = encodeState(calc, StateParts::All, &cache);
        benchmark::DoNotOptimize(encoded.data());
    }
}
BENCHMARK(BM_EncodeLargestStateAfterAKey)->Unit(benchmark::kMillisecond);

// What every key costs the state keeping: the check against the last
// write, on the largest state with an open command line.
void BM_ChangeCheckPerKey(benchmark::State& state) {
    discardDiagnostics();
    Calculator calc;
    fillLargest(calc);
    calc.entryActive = true;
    calc.commandLine = std::string(200, '1');
    StateKeeper keeper;
    keeper.path = "unused";
    keeper.written = stateMarks(calc);
    for (auto _ : state)
        benchmark::DoNotOptimize(stateChanged(calc, keeper));
}
BENCHMARK(BM_ChangeCheckPerKey);

} // namespace
