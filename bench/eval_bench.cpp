// EVAL of large expressions, from 100 to 10 000 nodes: a symbolic sum
// 'X+1+1+...' built with "+" as the key builds it, and a chain of nested
// functions 'SIN(SIN(...SIN(X)...))'. The counter per_node is the time of
// one EVAL divided by the nodes of its expression: flat when EVAL is linear.
#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

#include "objects/algebraic_object.h"
#include "objects/diagnostics.h"
#include "objects/eval.h"
#include "objects/operators.h"
#include "objects/real_object.h"

using namespace rirezi;

namespace {

// 'X+1+1+...' of about `nodes` nodes, each "+" taking the sum so far over
// as the key does.
ObjectPtr sumWithPlus(int nodes) {
    ObjectPtr sum = std::make_unique<NameObject>("X");
    while (static_cast<int>(expressionNodes(*sum)) + 2 <= nodes) {
        ObjectPtr one = std::make_unique<RealObject>(1);
        ObjectPtr next = addTaking(sum, one);
        sum = std::move(next);
    }
    return sum;
}

// 'SIN(SIN(...SIN(X)...))' of about `nodes` nodes.
ObjectPtr nestedSin(int nodes) {
    ObjectPtr expr = std::make_unique<NameObject>("X");
    while (static_cast<int>(expressionNodes(*expr)) + 2 <= nodes) {
        std::vector<ObjectPtr> args;
        args.push_back(std::move(expr));
        expr = buildCall("SIN", std::move(args));
    }
    return expr;
}

void evaluate(benchmark::State& state, const CalcObject& expr) {
    for (auto _ : state)
        benchmark::DoNotOptimize(evalObject(expr));
    const auto nodes = static_cast<double>(expressionNodes(expr));
    state.counters["nodes"] = nodes;
    state.counters["per_node"] = benchmark::Counter(
        nodes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetComplexityN(static_cast<std::int64_t>(nodes));
}

void BM_EvalSumBuiltWithPlus(benchmark::State& state) {
    discardDiagnostics();
    const ObjectPtr sum = sumWithPlus(static_cast<int>(state.range(0)));
    evaluate(state, *sum);
}

void BM_EvalNestedSin(benchmark::State& state) {
    discardDiagnostics();
    const ObjectPtr chain = nestedSin(static_cast<int>(state.range(0)));
    evaluate(state, *chain);
}

BENCHMARK(BM_EvalSumBuiltWithPlus)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_EvalNestedSin)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

} // namespace
