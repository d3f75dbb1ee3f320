// A realistic key session through the shell's routing, display lines
// included: typing numbers, ENTER, + - * /, SIN, SWAP, DROP, the shifts.
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

#include "engine/calculator.h"
#include "engine/entry.h"
#include "objects/diagnostics.h"
#include "shell/core/key_routing.h"

using namespace rirezi;

namespace {

constexpr int ENTER = 1, PLUS = 3016, MINUS = 3021, TIMES = 3026, DIVIDE = 3031, SIN = 3037;
constexpr int LEFT_SHIFT = 3022, RIGHT_SHIFT = 3017, SWAP = 3048, BACKSPACE = 3036, POINT = 3014;
constexpr int DIGITS[10] = {3012, 3018, 3019, 3020, 3023, 3024, 3025, 3028, 3029, 3030};

std::vector<int> session() {
    std::vector<int> keys;
    auto number = [&](int a, int b, int c) {
        keys.insert(keys.end(), {DIGITS[a], DIGITS[b], POINT, DIGITS[c]});
    };
    number(1, 2, 5);
    keys.push_back(ENTER);
    number(3, 4, 1);
    keys.push_back(PLUS);
    number(7, 0, 2);
    keys.push_back(TIMES);
    keys.push_back(SIN);
    number(9, 9, 9);
    keys.push_back(SWAP);
    keys.push_back(DIVIDE);
    keys.insert(keys.end(), {LEFT_SHIFT, SIN}); // ASIN
    number(2, 0, 0);
    keys.push_back(MINUS);
    keys.insert(keys.end(), {RIGHT_SHIFT, RIGHT_SHIFT});
    keys.push_back(ENTER);     // DUP
    keys.push_back(BACKSPACE); // DROP
    return keys;
}

void BM_KeySession(benchmark::State& state) {
    discardDiagnostics();
    const std::vector<int> keys = session();
    Calculator calc;
    initCalculator(calc);
    ShellState shell;
    std::size_t presses = 0;
    for (auto _ : state) {
        for (int id : keys)
            clickKey(calc, shell, id);
        presses += keys.size();
        if (calc.stack.depth() > 50) calc.stack.clear();
        benchmark::DoNotOptimize(calc.displayLines[6].data());
    }
    // Seconds per key press, printed with its SI prefix (n, u, m).
    state.counters["per_key"] = benchmark::Counter(
        static_cast<double>(presses), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_KeySession);

// A long command line: the whole text typed at once (a paste), or one
// character after another as the keyboard types it, then ENTER. Each
// typed character must cost what it changes, not the whole line.
std::string longLine(std::size_t bytes) {
    std::string text;
    text.reserve(bytes);
    while (text.size() < bytes)
        text += "'A+B' ";
    text.resize(bytes);
    return text;
}

void BM_PasteLongLine(benchmark::State& state) {
    discardDiagnostics();
    const std::string text = longLine(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        Calculator calc;
        initCalculator(calc);
        typeText(calc, text);
        enter(calc);
        benchmark::DoNotOptimize(calc.displayLines[6].data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_PasteLongLine)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

void BM_TypeLongLine(benchmark::State& state) {
    discardDiagnostics();
    const std::string text = longLine(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        Calculator calc;
        initCalculator(calc);
        ShellState shell;
        KeyEvent event;
        event.character = true;
        for (char c : text) {
            event.ch = static_cast<unsigned char>(c);
            handleKeyboard(calc, shell, event);
        }
        clickKey(calc, shell, ENTER);
        benchmark::DoNotOptimize(calc.displayLines[6].data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_TypeLongLine)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

} // namespace
