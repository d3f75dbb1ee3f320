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

constexpr int DIGITS[10] = {KEY_0, KEY_1, KEY_2, KEY_3, KEY_4, KEY_5, KEY_6, KEY_7, KEY_8, KEY_9};

std::vector<int> session() {
    std::vector<int> keys;
    auto number = [&](int a, int b, int c) {
        keys.insert(keys.end(), {DIGITS[a], DIGITS[b], KEY_POINT, DIGITS[c]});
    };
    number(1, 2, 5);
    keys.push_back(KEY_ENTER);
    number(3, 4, 1);
    keys.push_back(KEY_PLUS);
    number(7, 0, 2);
    keys.push_back(KEY_TIMES);
    keys.push_back(KEY_SIN);
    number(9, 9, 9);
    keys.push_back(KEY_RIGHT); // ►: SWAP when no command line is open
    keys.push_back(KEY_DIVIDE);
    keys.insert(keys.end(), {KEY_LEFT_SHIFT, KEY_SIN}); // ASIN
    number(2, 0, 0);
    keys.push_back(KEY_MINUS);
    keys.insert(keys.end(), {KEY_RIGHT_SHIFT, KEY_RIGHT_SHIFT});
    keys.push_back(KEY_ENTER);     // DUP
    keys.push_back(KEY_BACKSPACE); // DROP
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
// character after another as the keyboard types it, then KEY_ENTER. Each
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
        clickKey(calc, shell, KEY_ENTER);
        benchmark::DoNotOptimize(calc.displayLines[6].data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_TypeLongLine)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

} // namespace
