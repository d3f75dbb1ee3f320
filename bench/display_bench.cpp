// A sum 'A+1+1+...' built key by key through the engine: the name, then "1"
// and "+" once a term, each key drawing the stack lines as it always does.
// Divide by the node count to read the cost per node: it stays flat when a
// key costs what its line shows, not the size of the sum.
#include <benchmark/benchmark.h>

#include "engine/calculator.h"
#include "engine/entry.h"
#include "engine/key_ids.h"
#include "engine/keys.h"
#include "objects/algebraic_object.h"
#include "objects/diagnostics.h"

using namespace rirezi;

namespace {

void BM_SumBuiltKeyByKey(benchmark::State& state) {
    discardDiagnostics();
    const auto nodes = static_cast<std::uint32_t>(state.range(0));
    const std::uint32_t terms = (nodes - 2) / 2; // the top node and 'A', then a + and a 1 each
    for (auto _ : state) {
        Calculator calc;
        initCalculator(calc);
        typeText(calc, "'A'");
        pressKey(calc, KEY_ENTER);
        for (std::uint32_t i = 0; i < terms; ++i) {
            pressKey(calc, KEY_1);
            pressKey(calc, KEY_PLUS);
        }
        benchmark::DoNotOptimize(calc.displayLines[6].data());
        const CalcObject* sum = calc.stack.level(1);
        if (calc.stack.depth() != 1 || !sum || expressionNodes(*sum) != 2 + 2 * terms) {
            state.SkipWithError("the keys did not build the sum");
            break;
        }
    }
    state.SetComplexityN(nodes);
    state.counters["per_node"] = benchmark::Counter(
        nodes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_SumBuiltKeyByKey)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
