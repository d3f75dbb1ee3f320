// Symbolic growth: SIN and "+" applied to expressions of 10, 100 and 1000
// nodes, with the diagnostic lines going nowhere. Divide by the node count
// to read the cost per node. And a sum of names built term by term with
// "+" as the key would, then evaluated.
#include <benchmark/benchmark.h>
#include <string>

#include "objects/algebraic_object.h"
#include "objects/diagnostics.h"
#include "objects/eval.h"
#include "objects/functions.h"
#include "objects/operators.h"
#include "objects/real_object.h"

using namespace rirezi;

namespace {

// A left-leaning sum X+1+1+... with about `nodes` nodes.
ObjectPtr chain(int nodes) {
    ObjectPtr expr = std::make_unique<NameObject>("X");
    for (int i = 0; i < nodes / 2; ++i)
        expr = buildBinary(std::move(expr), std::make_unique<RealObject>(1), OP_ADD);
    return expr;
}

void BM_SinOfExpression(benchmark::State& state) {
    discardDiagnostics();
    ObjectPtr expr = chain(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(cmdSin(*expr));
    state.SetComplexityN(state.range(0));
}

void BM_AddToExpression(benchmark::State& state) {
    discardDiagnostics();
    ObjectPtr expr = chain(static_cast<int>(state.range(0)));
    RealObject one(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(add(*expr, one));
    state.SetComplexityN(state.range(0));
}

// 'A+A0+A1+...': every "+" copies the sum so far, as the key does.
void BM_BuildAndEvaluateSumOfNames(benchmark::State& state) {
    discardDiagnostics();
    const int terms = static_cast<int>(state.range(0));
    for (auto _ : state) {
        ObjectPtr sum = std::make_unique<NameObject>("A");
        for (int i = 0; i + 1 < terms; ++i) {
            NameObject term("A" + std::to_string(i));
            sum = add(*sum, term);
        }
        benchmark::DoNotOptimize(evalObject(*sum));
    }
    state.SetComplexityN(terms);
}

BENCHMARK(BM_SinOfExpression)->Arg(10)->Arg(100)->Arg(1000)->Complexity();
BENCHMARK(BM_AddToExpression)->Arg(10)->Arg(100)->Arg(1000)->Complexity();
BENCHMARK(BM_BuildAndEvaluateSumOfNames)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
