// Parsing throughput: a line of 100 mixed literals, and one quoted sum of
// 5000 terms.
#include <benchmark/benchmark.h>
#include <string>

#include "engine/object_array.h"
#include "engine/parser.h"
#include "objects/diagnostics.h"

using namespace rirezi;

namespace {

std::string mixedLine() {
    const char* literals[] = {"12.5",  "(1,-2)", "#1Fh",        "\"text\"", "NAME",
                              "'X+1'", "-3E5",   "'A*(B-C)^2'", "#101b",    "0.001"};
    std::string line;
    // Ten literals taken in turn ten times; the space after each one keeps it apart from the next.
    for (int i = 0; i < 100; ++i)
        line += std::string(literals[i % 10]) + " ";
    return line;
}

std::string longSum() {
    std::string line = "'";
    // The first term gets no plus sign, and the values run from 0 to 96 and start over:
    // 0+1+...+96+0+1, ending in 52.
    for (int i = 0; i < 5000; ++i)
        line += (i ? "+" : "") + std::to_string(i % 97);
    return line + "' ";
}

void parseText(benchmark::State& state, const std::string& text) {
    discardDiagnostics();
    for (auto _ : state) {
        // A new stack for each pass, so none starts on objects left by the one before; creating
        // and destroying it counts in the time.
        ObjectStack stack;
        benchmark::DoNotOptimize(parseLine(stack, text).result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_ParseMixedLiterals(benchmark::State& state) { parseText(state, mixedLine()); }
void BM_ParseQuotedSum(benchmark::State& state) { parseText(state, longSum()); }
BENCHMARK(BM_ParseMixedLiterals);
BENCHMARK(BM_ParseQuotedSum);

} // namespace
