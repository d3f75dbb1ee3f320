#include "shell/core/key_routing.h"

#include "engine/entry.h"
#include "engine/keys.h"
#include "engine/modes.h"
#include "engine/stack_display.h"
#include "shell/core/tool_buttons.h"

namespace rirezi {

namespace {

constexpr int kDigitKeys[10] = {3012, 3018, 3019, 3020, 3023, 3024, 3025, 3028, 3029, 3030};
constexpr int kDisabledFaceKeys[] = {3049, 3050, 3051, 3052, 3054};

template <std::size_t N>
bool contains(const int (&ids)[N], int id) {
    for (int x : ids)
        if (x == id) return true;
    return false;
}

// The ► key alone swaps: it acts as its left-shifted binding (the shift
// it sets is used up by the key it presses).
void rightArrow(Calculator& calc) {
    if (calc.shiftState == Shift::None && !calc.entryActive) {
        toggleLeftShift(calc);
        pressKey(calc, KEY_RIGHT);
    } else {
        pressKey(calc, KEY_RIGHT);
    }
}

// The key id a keyboard character stands for, or 0.
int keyForCharacter(int ch) {
    if (ch >= '0' && ch <= '9') return kDigitKeys[ch - '0'];
    switch (ch) {
    case '+': return 3016;
    case '-': return 3021;
    case '*': return 3026;
    case '/': return 3031;
    default: return 0;
    }
}

RouteOutcome handled() { return {true, false, false}; }

// A virtual key, first by its character, then by the key itself.
bool virtualKeyBranch(Calculator& calc, const KeyEvent& event) {
    if (int id = keyForCharacter(event.ch)) {
        pressKey(calc, id);
        return true;
    }
    if (event.ch == ',') {
        pressKey(calc, 3014);
        return true;
    }
    if (event.ch == 11) {
        enter(calc);
        return true;
    }
    switch (event.vk) {
    case VK_BACKSPACE: pressKey(calc, 3036); return true;
    case VK_SPACE: pressKey(calc, 3015); return true;
    case VK_LEFT: pressKey(calc, 3046); return true;
    case VK_RIGHT: pressKey(calc, KEY_RIGHT); return true; // no ► rule here
    case VK_DELETE: pressKey(calc, 3035); return true;
    case VK_UP: viewUp(calc); return true;
    case VK_DOWN: viewDown(calc); return true;
    case VK_KEYPAD_ENTER: enter(calc); return true;
    default: return false;
    }
}

constexpr int kEscape = 27;

// Escape abandons the command line as the ON key does plainly, whatever
// shift or alpha is pending.
void escape(Calculator& calc) { pressPlain(calc, KEY_ON); }

// A plain character is mapped to its key or typed (typeText
// leaves out the other control characters).
void characterBranch(Calculator& calc, int ch) {
    if (ch == 11 || ch == 13) {
        enter(calc);
    } else if (ch == kEscape) {
        escape(calc);
    } else if (int id = keyForCharacter(ch)) {
        pressKey(calc, id);
    } else {
        typeText(calc, std::string(1, static_cast<char>(ch)));
    }
}

// The end of every routed key: an edit request the key made becomes the
// outcome's (no editor opens while one is open; the request is taken
// either way), then the engine ends the key.
RouteOutcome finishKey(Calculator& calc, const ShellState& shell, RouteOutcome outcome) {
    if (takeEditRequest(calc) && !shell.windows[OwnWindow::Editor].open) outcome.openEditor = true;
    endKey(calc);
    return outcome;
}

} // namespace

bool isKnownKeyId(int id) {
    if (id == KEY_ENTER) return true;
    if (id >= 3012 && id <= 3060) return true; // every key of the face
    return findToolButton(id) != nullptr;
}

namespace {

RouteOutcome routeClick(Calculator& calc, int id) {
    switch (id) {
    case KEY_ENTER: enter(calc); return handled();
    case KEY_RIGHT_SHIFT: toggleRightShift(calc); return handled();
    case KEY_LEFT_SHIFT: toggleLeftShift(calc); return handled();
    case KEY_ALPHA: cycleAlpha(calc); return handled();
    case KEY_DOWN: viewDown(calc); return handled();
    case KEY_UP: viewUp(calc); return handled();
    case KEY_RIGHT: rightArrow(calc); return handled();
    case KEY_ON:
        if (calc.shiftState == Shift::Right) return {true, true, false};
        pressKey(calc, KEY_ON);
        return handled();
    case BUTTON_HEX:
    case BUTTON_DEC:
    case BUTTON_OCT:
    case BUTTON_BIN: setBinaryBase(calc, id - BUTTON_HEX + 1); return handled();
    default:
        if (contains(kDisabledFaceKeys, id)) return handled();
        if (const ToolButton* button = findToolButton(id); button && !button->enabled)
            return handled();
        if (!findKey(id)) return {};
        pressKey(calc, id);
        return handled();
    }
}

RouteOutcome routeKeyboard(Calculator& calc, const KeyEvent& event) {
    if (event.keyUp) return {};
    if (event.virtualKey && virtualKeyBranch(calc, event)) return handled();
    if (event.character) {
        characterBranch(calc, event.ch);
        return handled();
    }
    if (event.alt && event.ch == 11) {
        enter(calc);
        return handled();
    }
    return {};
}

} // namespace

RouteOutcome clickKey(Calculator& calc, ShellState& shell, int id) {
    return finishKey(calc, shell, routeClick(calc, id));
}

RouteOutcome handleKeyboard(Calculator& calc, ShellState& shell, const KeyEvent& event) {
    return finishKey(calc, shell, routeKeyboard(calc, event));
}

} // namespace rirezi
