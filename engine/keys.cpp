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
static_assert(std::size(kEngineOperations) == ENGINE_OPERATION_COUNT,
              "one function per engine operation");

constexpr KeySlot T(const char* text) { return {typeHandler, text, SlotAction::Type}; } // typed
constexpr KeySlot B(const char* text) { // typed, step back
    return {typeBackHandler, text, SlotAction::TypeStepBack};
}
constexpr KeySlot NOTHING{nullptr, ""};
template <CommandId Id>
constexpr KeySlot C{commandHandler<Id>, "", SlotAction::Command, Id};
template <EngineOperation Op>
constexpr KeySlot E{engineHandler<kEngineOperations[Op]>, "", SlotAction::Engine, Op};

struct KeyEntry {
    int id;
    KeyBinding binding;
};

// The usual tool-box key: its command plainly, "O", "!" and "o" with alpha.
template <CommandId Id>
constexpr KeyBinding tool() {
    return {{T("O"), C<Id>, T("!"), NOTHING, T("o"), NOTHING}};
}
// The percentage and rounding keys type "/", "#" and "()" with alpha.
template <CommandId Id>
constexpr KeyBinding toolTyping() {
    return {{T("/"), C<Id>, T("#"), NOTHING, B("()"), NOTHING}};
}
// The hyperbolic keys do nothing but their command.
template <CommandId Id>
constexpr KeyBinding plainOnly() {
    return {{NOTHING, C<Id>, NOTHING, NOTHING, NOTHING, NOTHING}};
}

// clang-format off
// Slots: 1 alpha | 2 plain | 3 alpha+right | 4 right | 5 alpha+left | 6 left
const KeyEntry kKeys[] = {
    // Main keys of the face.
    {3012, {{T("0"), T("0"), T("\xEC"), T("0"), T("="), T("0")}}},
    {3018, {{T("1"), T("1"), T("\xEF"), T("1"), T("=="), E<OP_TOGGLE_ANGLE>}}},
    {3019, {{T("2"), T("2"), T(">"), T("2"), T("<"), T("2")}}},
    {3020, {{T("3"), T("3"), T("\xE8"), T("3"), T("\xEB"), T("3")}}},
    {3023, {{T("4"), T("4"), T("$"), T("4"), T("\xF3"), T("4")}}},
    {3024, {{T("5"), T("5"), T("\xA3"), T("5"), T("\xD1"), T("5")}}},
    {3025, {{T("6"), T("6"), T("_"), T("6"), T("\xF1"), T("6")}}},
    {3028, {{T("7"), T("7"), T("\xA6"), T("7"), T("`"), T("7")}}},
    {3029, {{T("8"), T("8"), T("^"), T("8"), T("~"), T("8")}}},
    {3030, {{T("9"), T("9"), T("\xBF"), T("9"), T("etc."), T("9")}}},
    {3014, {{T("."), T("."), T("???"), T("."), T(","), T(",")}}},
    {3015, {{T(" "), T(" "), T("\xC7"), T(" "), T("\xE7"), T(" ")}}},
    {3016, {{T("+"), C<CMD_ADD>, B("::"), B("::"), B("{}"), B("{}")}}},
    {3021, {{T("-"), C<CMD_SUB>, B("\"\""), B("\"\""), B("<<>>"), B("<<>>")}}},
    {3026, {{T("*"), C<CMD_MUL>, T("_"), T("_"), B("[]"), B("[]")}}},
    {3031, {{T("/"), C<CMD_DIV>, T("#"), T("#"), B("()"), B("()")}}},
    {3013, {{T("ON"), E<OP_ATTENTION>, T("OFF"), NOTHING, T("CONT"), T("CONT")}}}, // OFF: shell
    {3033, {{T("Y"), E<OP_SIGN>, T("_"), T(""), T("y"), E<OP_REQUEST_EDIT>}}},
    {3034, {{T("Z"), E<OP_EXPONENT>, T("1E"), T("???"), T("z"), T("???")}}},
    {3035, {{T("DEL"), E<OP_DELETE_AT_CURSOR>, T("!"), T("???"), T("i"), T("???")}}},
    {3036, {{T(""), E<OP_BACKSPACE_OR_DROP>, T("+"), E<OP_CLEAR_STACK>, T("?"), E<OP_DELETE_AT_CURSOR>}}},
    {3037, {{T("S"), C<CMD_SIN>, T("\xFF"), T("\xEA"), T("s"), C<CMD_ASIN>}}},
    {3038, {{T("T"), C<CMD_COS>, T("\xD6"), T("\xE4"), T("t"), C<CMD_ACOS>}}},
    {3039, {{T("U"), C<CMD_TAN>, T("%"), T("\xE0"), T("u"), C<CMD_ATAN>}}},
    {3040, {{T("V"), C<CMD_ROOT>, T("???"), C<CMD_XROOT>, T("v"), C<CMD_SQ>}}},
    {3041, {{T("W"), C<CMD_POW>, B("::"), C<CMD_LOG>, B("w"), C<CMD_ALOG>}}},
    {3042, {{T("X"), C<CMD_INV>, T("\xFC"), C<CMD_LN>, T("x"), C<CMD_EXP>}}},
    {3043, {{T("M"), B("''"), T("'"), T("???"), T("m"), T("???")}}},
    {3044, {{T("N"), C<CMD_STO>, B("::"), NOTHING, B("n"), C<CMD_ALOG>}}},
    {3045, {{T("O"), C<CMD_EVAL>, T("!"), C<CMD_EVAL>, T("o"), C<CMD_TOQ>}}},
    {3046, {{T("P"), E<OP_CURSOR_LEFT>, T("!"), T(""), T("p"), T("")}}},
    {3048, {{T("R"), E<OP_CURSOR_RIGHT>, T("!"), T(""), T("r"), E<OP_SWAP_LEVELS>}}},
    {3055, {{T("A"), NOTHING, NOTHING, NOTHING, T("a"), NOTHING}}},
    {3056, {{T("B"), NOTHING, NOTHING, NOTHING, T("b"), NOTHING}}},
    {3057, {{T("C"), NOTHING, NOTHING, NOTHING, T("c"), NOTHING}}},
    {3058, {{T("D"), NOTHING, NOTHING, NOTHING, T("d"), NOTHING}}},
    {3059, {{T("E"), NOTHING, NOTHING, NOTHING, T("e"), NOTHING}}},
    {3060, {{T("F"), NOTHING, NOTHING, NOTHING, T("f"), NOTHING}}},
    // BASE tool box.
    {3087, tool<CMD_RL>()},
    {3088, tool<CMD_RR>()},
    {3089, tool<CMD_RLB>()},
    {3090, tool<CMD_RRB>()},
    {3091, tool<CMD_ASL>()},
    {3092, tool<CMD_ASR>()},
    {3093, {{T("O"), C<CMD_SL>, T("!"), C<CMD_SL>, T("o"), C<CMD_SL>}}},
    {3094, tool<CMD_SR>()},
    {3095, tool<CMD_SLB>()},
    {3096, tool<CMD_SRB>()},
    {3097, tool<CMD_RTOB>()},
    {3098, tool<CMD_BTOR>()},
    {3099, {{NOTHING, C<CMD_AND>, NOTHING, C<CMD_AND>, T("o"), NOTHING}}},
    {3100, tool<CMD_OR>()},
    {3101, tool<CMD_XOR>()},
    {3102, tool<CMD_NOT>()},
    // PARTS tool box.
    {3106, tool<CMD_ABS>()},
    {3107, tool<CMD_SIGN>()},
    {3108, tool<CMD_CONJ>()},
    {3110, tool<CMD_RE>()},
    {3111, tool<CMD_IM>()},
    {3112, tool<CMD_MIN>()},
    {3113, tool<CMD_MAX>()},
    {3115, toolTyping<CMD_PERCENT>()},
    {3116, toolTyping<CMD_PERCENT_CH>()},
    {3117, toolTyping<CMD_PERCENT_T>()},
    {3118, tool<CMD_MANT>()},
    {3119, tool<CMD_XPON>()},
    {3120, tool<CMD_IP>()},
    {3121, tool<CMD_FP>()},
    {3122, tool<CMD_FLOOR>()},
    {3123, tool<CMD_CEIL>()},
    {3124, toolTyping<CMD_RND>()},
    {3125, toolTyping<CMD_TRNC>()},
    {3126, tool<CMD_MAXR>()},
    {3127, tool<CMD_MINR>()},
    // HYP tool box.
    {3134, plainOnly<CMD_SINH>()},
    {3135, plainOnly<CMD_ASINH>()},
    {3136, plainOnly<CMD_COSH>()},
    {3137, plainOnly<CMD_ACOSH>()},
    {3138, plainOnly<CMD_TANH>()},
    {3139, plainOnly<CMD_ATANH>()},
    {3140, plainOnly<CMD_EXPM>()},
    {3141, plainOnly<CMD_LNP1>()},
};
// clang-format on

constexpr std::size_t kMainKeys = 38, kBaseKeys = 16, kPartsKeys = 20, kHypKeys = 8;
static_assert(std::size(kKeys) == kMainKeys + kBaseKeys + kPartsKeys + kHypKeys,
              "every key of the face and of the three tool boxes has one row");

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
    const KeySlot& chosen = binding.slots[slot - 1];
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
