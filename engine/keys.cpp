#include "engine/keys.h"

#include "engine/commands.h"
#include "engine/entry.h"
#include "engine/modes.h"
#include "engine/settings.h"
#include "engine/stack_display.h"

namespace rirezi {

namespace {

// Handler adapters: the table stores CommandProcs; these are generated
// from the engine operations and the command ids.
void typeHandler(Calculator& calc, const std::string& text) { typeText(calc, text); }
void typeBackHandler(Calculator& calc, const std::string& text) { typeAndStepBack(calc, text); }

// The operation is a template argument, not a stored value, so each one yields an ordinary
// function with the handler signature. The slot's text is ignored.
template <void (*Operation)(Calculator&)>
void engineHandler(Calculator& calc, const std::string&) {
    Operation(calc);
}

template <CommandId Id>
void commandHandler(Calculator& calc, const std::string&) {
    runCommand(calc, Id);
}

// The engine operations by EngineOperation: a slot built with E<OP_...>
// runs the function of that row and knows which one it runs.
using EngineProc = void (*)(Calculator&);
// E indexes this array with the EngineOperation value, so rows must keep the enum's order. It is
// constexpr because its elements serve as template arguments.
constexpr EngineProc kEngineOperations[] = {
    attention,       // OP_ATTENTION
    signKey,         // OP_SIGN
    exponentKey,     // OP_EXPONENT
    deleteAtCursor,  // OP_DELETE_AT_CURSOR
    backspaceOrDrop, // OP_BACKSPACE_OR_DROP
    clearStack,      // OP_CLEAR_STACK
    requestEdit,     // OP_REQUEST_EDIT
    cursorLeft,      // OP_CURSOR_LEFT
    cursorRight,     // OP_CURSOR_RIGHT
    swapLevels,      // OP_SWAP_LEVELS
    toggleAngle,     // OP_TOGGLE_ANGLE
};
// Checks the number of rows only; two rows in the wrong order would still compile.
static_assert(std::size(kEngineOperations) == ENGINE_OPERATION_COUNT,
              "one function per engine operation");

constexpr KeySlot T(const char* text) { return {typeHandler, text, SlotAction::Type}; } // typed
constexpr KeySlot B(const char* text) { // typed, step back
    return {typeBackHandler, text, SlotAction::TypeStepBack};
}
// With a null handler runSlot skips the call but still ends browsing and one-key alpha. T("")
// differs: its handler runs, and typeText opens an empty command line when none is open.
constexpr KeySlot NOTHING{nullptr, ""};
template <CommandId Id>
constexpr KeySlot C{commandHandler<Id>, "", SlotAction::Command, Id};
// The handler does the work; the action and Op stored beside it let describeSlot put the slot into
// words without calling anything.
template <EngineOperation Op>
constexpr KeySlot E{engineHandler<kEngineOperations[Op]>, "", SlotAction::Engine, Op};

struct KeyEntry {
    KeyId id;
    KeyBinding binding;
};

// The usual tool-box key: its command plainly, "O", "!" and "o" with alpha.
template <CommandId Id>
constexpr KeyBinding tool() {
    // A shift without alpha lands on slot 4 or 6, both empty here, so the key then runs nothing,
    // yet the shift is still used up.
    return {{T("O"), C<Id>, T("!"), NOTHING, T("o"), NOTHING}};
}
// The percentage and rounding keys type "/", "#" and "()" with alpha.
template <CommandId Id>
constexpr KeyBinding toolTyping() {
    // B leaves the cursor between the parentheses, ready for their contents.
    return {{T("/"), C<Id>, T("#"), NOTHING, B("()"), NOTHING}};
}
// The hyperbolic keys do nothing but their command.
template <CommandId Id>
constexpr KeyBinding plainOnly() {
    return {{NOTHING, C<Id>, NOTHING, NOTHING, NOTHING, NOTHING}};
}

// clang-format off
// Slots: 1 alpha | 2 plain | 3 alpha+right | 4 right | 5 alpha+left | 6 left
constexpr KeyEntry kKeys[] = {
    // Main keys of the face.
    {KEY_0, {{T("0"), T("0"), T("\xEC"), T("0"), T("="), T("0")}}},
    {KEY_1, {{T("1"), T("1"), T("\xEF"), T("1"), T("=="), E<OP_TOGGLE_ANGLE>}}},
    {KEY_2, {{T("2"), T("2"), T(">"), T("2"), T("<"), T("2")}}},
    {KEY_3, {{T("3"), T("3"), T("\xE8"), T("3"), T("\xEB"), T("3")}}},
    {KEY_4, {{T("4"), T("4"), T("$"), T("4"), T("\xF3"), T("4")}}},
    {KEY_5, {{T("5"), T("5"), T("\xA3"), T("5"), T("\xD1"), T("5")}}},
    {KEY_6, {{T("6"), T("6"), T("_"), T("6"), T("\xF1"), T("6")}}},
    {KEY_7, {{T("7"), T("7"), T("\xA6"), T("7"), T("`"), T("7")}}},
    {KEY_8, {{T("8"), T("8"), T("^"), T("8"), T("~"), T("8")}}},
    {KEY_9, {{T("9"), T("9"), T("\xBF"), T("9"), T("etc."), T("9")}}},
    {KEY_POINT, {{T("."), T("."), T("???"), T("."), T(","), T(",")}}},
    {KEY_SPACE, {{T(" "), T(" "), T("\xC7"), T(" "), T("\xE7"), T(" ")}}},
    {KEY_PLUS, {{T("+"), C<CMD_ADD>, B("::"), B("::"), B("{}"), B("{}")}}},
    {KEY_MINUS, {{T("-"), C<CMD_SUB>, B("\"\""), B("\"\""), B("<<>>"), B("<<>>")}}},
    {KEY_TIMES, {{T("*"), C<CMD_MUL>, T("_"), T("_"), B("[]"), B("[]")}}},
    {KEY_DIVIDE, {{T("/"), C<CMD_DIV>, T("#"), T("#"), B("()"), B("()")}}},
    {KEY_ON, {{T("ON"), E<OP_ATTENTION>, T("OFF"), NOTHING, T("CONT"), T("CONT")}}}, // OFF: shell
    {KEY_SIGN, {{T("Y"), E<OP_SIGN>, T("_"), T(""), T("y"), E<OP_REQUEST_EDIT>}}},
    {KEY_EEX, {{T("Z"), E<OP_EXPONENT>, T("1E"), T("???"), T("z"), T("???")}}},
    {KEY_DEL, {{T("DEL"), E<OP_DELETE_AT_CURSOR>, T("!"), T("???"), T("i"), T("???")}}},
    {KEY_BACKSPACE, {{T(""), E<OP_BACKSPACE_OR_DROP>, T("+"), E<OP_CLEAR_STACK>, T("?"), E<OP_DELETE_AT_CURSOR>}}},
    {KEY_SIN, {{T("S"), C<CMD_SIN>, T("\xFF"), T("\xEA"), T("s"), C<CMD_ASIN>}}},
    {KEY_COS, {{T("T"), C<CMD_COS>, T("\xD6"), T("\xE4"), T("t"), C<CMD_ACOS>}}},
    {KEY_TAN, {{T("U"), C<CMD_TAN>, T("%"), T("\xE0"), T("u"), C<CMD_ATAN>}}},
    {KEY_ROOT, {{T("V"), C<CMD_ROOT>, T("???"), C<CMD_XROOT>, T("v"), C<CMD_SQ>}}},
    {KEY_POWER, {{T("W"), C<CMD_POW>, B("::"), C<CMD_LOG>, B("w"), C<CMD_ALOG>}}},
    {KEY_INVERSE, {{T("X"), C<CMD_INV>, T("\xFC"), C<CMD_LN>, T("x"), C<CMD_EXP>}}},
    {KEY_QUOTE, {{T("M"), B("''"), T("'"), T("???"), T("m"), T("???")}}},
    {KEY_STO, {{T("N"), C<CMD_STO>, B("::"), NOTHING, B("n"), C<CMD_ALOG>}}},
    {KEY_EVAL, {{T("O"), C<CMD_EVAL>, T("!"), C<CMD_EVAL>, T("o"), C<CMD_TOQ>}}},
    {KEY_LEFT, {{T("P"), E<OP_CURSOR_LEFT>, T("!"), T(""), T("p"), T("")}}},
    {KEY_RIGHT, {{T("R"), E<OP_CURSOR_RIGHT>, T("!"), T(""), T("r"), E<OP_SWAP_LEVELS>}}},
    {KEY_SOFT_A, {{T("A"), NOTHING, NOTHING, NOTHING, T("a"), NOTHING}}},
    {KEY_SOFT_B, {{T("B"), NOTHING, NOTHING, NOTHING, T("b"), NOTHING}}},
    {KEY_SOFT_C, {{T("C"), NOTHING, NOTHING, NOTHING, T("c"), NOTHING}}},
    {KEY_SOFT_D, {{T("D"), NOTHING, NOTHING, NOTHING, T("d"), NOTHING}}},
    {KEY_SOFT_E, {{T("E"), NOTHING, NOTHING, NOTHING, T("e"), NOTHING}}},
    {KEY_SOFT_F, {{T("F"), NOTHING, NOTHING, NOTHING, T("f"), NOTHING}}},
    // BASE tool box.
    {BUTTON_RL, tool<CMD_RL>()},
    {BUTTON_RR, tool<CMD_RR>()},
    {BUTTON_RLB, tool<CMD_RLB>()},
    {BUTTON_RRB, tool<CMD_RRB>()},
    {BUTTON_ASL, tool<CMD_ASL>()},
    {BUTTON_ASR, tool<CMD_ASR>()},
    {BUTTON_SL, {{T("O"), C<CMD_SL>, T("!"), C<CMD_SL>, T("o"), C<CMD_SL>}}},
    {BUTTON_SR, tool<CMD_SR>()},
    {BUTTON_SLB, tool<CMD_SLB>()},
    {BUTTON_SRB, tool<CMD_SRB>()},
    {BUTTON_R_TO_B, tool<CMD_RTOB>()},
    {BUTTON_B_TO_R, tool<CMD_BTOR>()},
    {BUTTON_AND, {{NOTHING, C<CMD_AND>, NOTHING, C<CMD_AND>, T("o"), NOTHING}}},
    {BUTTON_OR, tool<CMD_OR>()},
    {BUTTON_XOR, tool<CMD_XOR>()},
    {BUTTON_NOT, tool<CMD_NOT>()},
    // PARTS tool box.
    {BUTTON_ABS, tool<CMD_ABS>()},
    {BUTTON_SIGN, tool<CMD_SIGN>()},
    {BUTTON_CONJ, tool<CMD_CONJ>()},
    {BUTTON_RE, tool<CMD_RE>()},
    {BUTTON_IM, tool<CMD_IM>()},
    {BUTTON_MIN, tool<CMD_MIN>()},
    {BUTTON_MAX, tool<CMD_MAX>()},
    {BUTTON_PERCENT, toolTyping<CMD_PERCENT>()},
    {BUTTON_PERCENT_CH, toolTyping<CMD_PERCENT_CH>()},
    {BUTTON_PERCENT_T, toolTyping<CMD_PERCENT_T>()},
    {BUTTON_MANT, tool<CMD_MANT>()},
    {BUTTON_XPON, tool<CMD_XPON>()},
    {BUTTON_IP, tool<CMD_IP>()},
    {BUTTON_FP, tool<CMD_FP>()},
    {BUTTON_FLOOR, tool<CMD_FLOOR>()},
    {BUTTON_CEIL, tool<CMD_CEIL>()},
    {BUTTON_RND, toolTyping<CMD_RND>()},
    {BUTTON_TRNC, toolTyping<CMD_TRNC>()},
    {BUTTON_MAXR, tool<CMD_MAXR>()},
    {BUTTON_MINR, tool<CMD_MINR>()},
    // HYP tool box.
    {BUTTON_SINH, plainOnly<CMD_SINH>()},
    {BUTTON_ASINH, plainOnly<CMD_ASINH>()},
    {BUTTON_COSH, plainOnly<CMD_COSH>()},
    {BUTTON_ACOSH, plainOnly<CMD_ACOSH>()},
    {BUTTON_TANH, plainOnly<CMD_TANH>()},
    {BUTTON_ATANH, plainOnly<CMD_ATANH>()},
    {BUTTON_EXPM, plainOnly<CMD_EXPM>()},
    {BUTTON_LNP1, plainOnly<CMD_LNP1>()},
};
// clang-format on

constexpr std::size_t kMainKeys = 38, kBaseKeys = 16, kPartsKeys = 20, kHypKeys = 8;
// 38 + 16 + 20 + 8 = 82 rows. A key added to the table needs its group's count raised too.
static_assert(std::size(kKeys) == kMainKeys + kBaseKeys + kPartsKeys + kHypKeys,
              "every key of the face and of the three tool boxes has one row");

// No key has two rows: findKey would only ever see the first.
constexpr bool eachIdOnce() {
    for (std::size_t i = 0; i < std::size(kKeys); ++i)
        for (std::size_t j = i + 1; j < std::size(kKeys); ++j)
            if (kKeys[i].id == kKeys[j].id) return false;
    return true;
}
static_assert(eachIdOnce(), "one row per key");

bool alphaOn(const Calculator& calc) { return calc.alphaState != Alpha::Off; }

// What the three state keys do after changing their state.
void afterStateKey(Calculator& calc, bool modeLineToo) {
    calc.viewLevel = 0; // browsing ends here too, before the redraw
    redrawLevels(calc);
    rebuildAnnunciators(calc);
    if (modeLineToo) rebuildModeLine(calc);
    endKey(calc);
}

} // namespace

// The pointer leads into the static table, so it stays valid and the caller must not free it. Null
// means the id has no row.
const KeyBinding* findKey(int id) {
    for (const KeyEntry& key : kKeys)
        if (key.id == id) return &key.binding;
    return nullptr;
}

std::vector<int> boundKeyIds() {
    std::vector<int> ids;
    for (const KeyEntry& key : kKeys)
        ids.push_back(key.id);
    return ids;
}

// An unknown id changes nothing: a pending shift or one-key alpha waits for the next key.
void pressKey(Calculator& calc, int id) {
    if (const KeyBinding* binding = findKey(id)) dispatchKey(calc, *binding);
}

void pressPlain(Calculator& calc, int id) {
    const KeyBinding* binding = findKey(id);
    if (!binding) return;
    calc.shiftState = Shift::None;
    runSlot(calc, *binding, 2);
}

void dispatchKey(Calculator& calc, const KeyBinding& binding) {
    int slot;
    if (calc.shiftState == Shift::Right) {
        calc.shiftState = Shift::None;
        slot = alphaOn(calc) ? 3 : 4;
    } else if (calc.shiftState == Shift::Left) {
        calc.shiftState = Shift::None;
        slot = alphaOn(calc) ? 5 : 6;
    } else {
        slot = alphaOn(calc) ? 1 : 2;
    }
    runSlot(calc, binding, slot);
}

void runSlot(Calculator& calc, const KeyBinding& binding, int slot) {
    // Any dispatched key ends stack browsing; ending it before the handler
    // runs lets the handler's redraw show the normal view, not a stale mark.
    calc.viewLevel = 0;
    const KeySlot& chosen = binding.bySlot[slot - 1];
    if (chosen.handler) chosen.handler(calc, chosen.text);

    // One-key alpha ends here. Its mark goes with the annunciator rebuild
    // below; an error title on line 0 is left whole.
    if (calc.alphaState != Alpha::Locked) calc.alphaState = Alpha::Off;
    rebuildStatusLines(calc);
    endKey(calc);
}

void toggleLeftShift(Calculator& calc) {
    calc.shiftState = calc.shiftState == Shift::Left ? Shift::None : Shift::Left;
    afterStateKey(calc, false);
}

void toggleRightShift(Calculator& calc) {
    calc.shiftState = calc.shiftState == Shift::Right ? Shift::None : Shift::Right;
    afterStateKey(calc, false);
}

// Off, for the next key, locked, off again.
void cycleAlpha(Calculator& calc) {
    calc.alphaState = calc.alphaState == Alpha::Off    ? Alpha::Next
                      : calc.alphaState == Alpha::Next ? Alpha::Locked
                                                       : Alpha::Off;
    afterStateKey(calc, true);
}

// Radians and degrees in turn; grades (set in the settings) go to radians.
void toggleAngle(Calculator& calc) {
    setAngleUnit(calc,
                 calc.angleState == AngleUnit::Radians ? AngleUnit::Degrees : AngleUnit::Radians);
}

} // namespace rirezi
