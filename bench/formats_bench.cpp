// Number formats in each mode, and a full redraw of the four stack lines.
#include <benchmark/benchmark.h>

#include "engine/calculator.h"
#include "engine/settings.h"
#include "engine/stack_display.h"
#include "objects/formats.h"
#include "objects/real_object.h"

using namespace rirezi;

namespace {

void BM_FormatReal(benchmark::State& state) {
    formatMode = static_cast<int>(state.range(0));
    // Mode 0 is timed with 12 digits, modes 1 to 3 with 6.
    digitCount = formatMode == 0 ? 12 : 6;
    double x = 1234.56789;
    for (auto _ : state) {
        benchmark::DoNotOptimize(formatReal(x));
        // Each pass formats a slightly larger number than the last; ten million passes multiply x
        // by about 2.7.
        x *= 1.0000001;
    }
    // Both settings are globals and would otherwise carry over into the next benchmark.
    resetEngineSettings();
}
BENCHMARK(BM_FormatReal)->DenseRange(0, 3)->ArgName("mode");

void BM_RedrawStack(benchmark::State& state) {
    Calculator calc;
    initCalculator(calc);
    // Levels 4 to 1 hold 1e-7, 1.5000001, 3.0000001 and 4.5000001.
    for (int i = 0; i < 4; ++i)
        calc.stack.push(std::make_unique<RealObject>(i * 1.5 + 1e-7));
    for (auto _ : state) {
        redrawStack(calc, 1, 4);
        benchmark::DoNotOptimize(calc.displayLines[6].data());
    }
}
BENCHMARK(BM_RedrawStack);

} // namespace
