// What the undo history costs a key: a stack of 100 levels, each a sum of
// its own of 10 000 nodes (or of 4, for comparison: the second argument),
// and keys through the shell's routing with the history off (first
// argument 0) and on (1). With the history on, every key below that changes
// the stack makes a step, and the oldest steps go once the history is
// full. A step shares the objects it keeps instead of copying them, so what
// it adds to a key is the same for sums of 4 nodes and of 10 000.
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

#include "engine/calculator.h"
#include "engine/entry.h"
#include "engine/undo.h"
#include "objects/algebraic_object.h"
#include "objects/diagnostics.h"
#include "shell/core/key_routing.h"

using namespace rirezi;

namespace {

// 'X+X+...+X' of `nodes` nodes: the top node, the "+" and the names.
std::string sumText(std::int64_t nodes) {
    std::string text = "'X";
    for (std::int64_t n = 2; n + 2 <= nodes; n += 2)
        text += "+X";
    return text + "'";
}

// The full stack, each level a copy of its own, and the history as asked.
struct LargeStack {
    Calculator calc;
    ShellState shell;
    std::uint32_t nodes;

    explicit LargeStack(const benchmark::State& state) {
        discardDiagnostics();
        initCalculator(calc);
        typeText(calc, sumText(state.range(1)));
        enter(calc);
        while (!calc.stack.full())
            calc.stack.push(calc.stack.level(1)->duplicate());
        nodes = expressionNodes(*calc.stack.level(1));
        setUndoEnabled(calc, state.range(0) != 0);
    }
    bool right() const {
        return calc.stack.depth() == STACK_CAPACITY &&
               expressionNodes(*calc.stack.level(1)) == nodes;
    }
};

void perKey(benchmark::State& state, std::size_t keys) {
    state.counters["per_key"] =
        benchmark::Counter(static_cast<double>(keys) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// SWAP (the ► key alone) on the full stack.
void BM_SwapOnLargeStack(benchmark::State& state) {
    LargeStack large(state);
    for (auto _ : state) {
        clickKey(large.calc, large.shell, KEY_RIGHT);
        benchmark::DoNotOptimize(large.calc.displayLines[6].data());
    }
    if (!large.right()) state.SkipWithError("the stack changed");
    perKey(state, 1);
}
BENCHMARK(BM_SwapOnLargeStack)->ArgsProduct({{0, 1}, {4, 10000}})->ArgNames({"undo", "nodes"});

// Typing into a command line over the full stack: a digit and backspace.
void BM_TypeOverLargeStack(benchmark::State& state) {
    LargeStack large(state);
    KeyEvent digit;
    digit.character = true;
    digit.ch = '7';
    handleKeyboard(large.calc, large.shell, digit);
    for (auto _ : state) {
        handleKeyboard(large.calc, large.shell, digit);
        clickKey(large.calc, large.shell, KEY_BACKSPACE);
        benchmark::DoNotOptimize(large.calc.displayLines[6].data());
    }
    if (!large.right()) state.SkipWithError("the stack changed");
    perKey(state, 2);
}
BENCHMARK(BM_TypeOverLargeStack)->ArgsProduct({{0, 1}, {4, 10000}})->ArgNames({"undo", "nodes"});

// A line entered onto the full stack: "Stack Full", the line stays; ON
// then abandons it.
void BM_FailedEnterOnLargeStack(benchmark::State& state) {
    LargeStack large(state);
    for (auto _ : state) {
        typeText(large.calc, "1");
        clickKey(large.calc, large.shell, KEY_ENTER);
        clickKey(large.calc, large.shell, KEY_ON);
        benchmark::DoNotOptimize(large.calc.displayLines[6].data());
    }
    if (!large.right()) state.SkipWithError("the stack changed");
    perKey(state, 2);
}
BENCHMARK(BM_FailedEnterOnLargeStack)
    ->ArgsProduct({{0, 1}, {4, 10000}})
    ->ArgNames({"undo", "nodes"});

// "+" of levels 1 and 2, two 10 000-node sums, timed alone. Between two
// keys the sum is taken apart again, untimed and without copying: its two
// operands go back as they were, so every "+" finds the same stack.
void BM_AddOnLargeStack(benchmark::State& state) {
    LargeStack large(state);
    Calculator& calc = large.calc;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        clickKey(calc, large.shell, KEY_PLUS);
        const auto stop = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
        ObjectPtr sum = calc.stack.pop();
        const auto& root = *static_cast<const AlgebraicObject&>(*sum).right();
        const auto& node = static_cast<const AlgebraicObject&>(root);
        if (node.kind() != OP_ADD) {
            state.SkipWithError("no sum");
            break;
        }
        calc.stack.push(std::make_unique<AlgebraicObject>(OP_QUOTE, nullptr, node.sharedLeft()));
        calc.stack.push(std::make_unique<AlgebraicObject>(OP_QUOTE, nullptr, node.sharedRight()));
    }
    if (!large.right()) state.SkipWithError("the stack changed");
    perKey(state, 1);
}
BENCHMARK(BM_AddOnLargeStack)
    ->ArgsProduct({{0, 1}, {4, 10000}})
    ->ArgNames({"undo", "nodes"})
    ->UseManualTime();

} // namespace
