#include "shell/core/key_routing.h"

#include "engine/entry.h"
#include "engine/keys.h"
#include "engine/settings.h"
#include "engine/stack_display.h"
#include "objects/diagnostics.h"
#include "shell/core/shell_key_rules.h"
#include "shell/core/tool_buttons.h"

namespace rirezi {

namespace {

void redrawAfterModeChange(Calculator& calc) { redrawStack(calc, 1, calc.entryActive ? 3 : 4); }

// The ► key alone swaps: it acts as its left-shifted binding.
void rightArrow(Calculator& calc) {
    if (calc.shiftState == '0' && !calc.entryActive) {
        toggleLeftShift(calc);
        pressKey(calc, KEY_RIGHT);
        calc.shiftState = '0';
    } else {
        pressKey(calc, KEY_RIGHT);
    }
}

// Escape abandons the command line as the ON key does plainly, whatever
// shift or alpha is pending.
void escape(Calculator& calc) {
    calc.shiftState = '0';
    runSlot(calc, *findKey(KEY_ON), SLOT_PLAIN);
}

RouteOutcome handled() { return {true, false, false}; }

// What the shell does itself for a key (shell/core/shell_key_rules.h).
RouteOutcome runRule(Calculator& calc, ShellState& shell, const ShellRule& rule) {
    switch (rule.rule) {
    case RULE_ENTER: enter(calc); return handled();
    case RULE_RIGHT_SHIFT: toggleRightShift(calc); return handled();
    case RULE_LEFT_SHIFT: toggleLeftShift(calc); return handled();
    case RULE_ALPHA: cycleAlpha(calc); return handled();
    case RULE_VIEW_DOWN: viewDown(calc); return handled();
    case RULE_VIEW_UP: viewUp(calc); return handled();
    case RULE_RIGHT_ARROW: rightArrow(calc); return handled();
    case RULE_OFF:
        if (calc.shiftState == 'R') return {true, true, false};
        pressKey(calc, rule.key);
        return handled();
    case RULE_EDIT: {
        pressKey(calc, rule.key);
        RouteOutcome outcome = handled();
        if (calc.editRequested) {
            if (shell.editorOpen)
                calc.editRequested = 0;
            else
                outcome.openEditor = true;
        }
        return outcome;
    }
    case RULE_ESCAPE: escape(calc); return handled();
    case RULE_HEX:
    case RULE_DEC:
    case RULE_OCT:
    case RULE_BIN:
        baseMode = rule.rule - RULE_HEX + 1;
        redrawAfterModeChange(calc);
        return handled();
    case SHELL_RULE_COUNT: break;
    }
    return {};
}

// A key the keyboard stands for: the shell's rule for it, or its binding.
void pressByKeyboard(Calculator& calc, ShellState& shell, const FaceKey& key) {
    if (const ShellRule* rule = findShellRule(key.id, BY_KEYBOARD))
        runRule(calc, shell, *rule);
    else
        pressKey(calc, key.id);
}

// Branch 1: a virtual key, first by its character, then by the key itself.
bool virtualKeyBranch(Calculator& calc, ShellState& shell, const KeyEvent& event) {
    const FaceKey* key = faceKeyForVirtualKeyCharacter(event.ch);
    if (!key) key = faceKeyForVirtualKey(event.vk);
    if (!key) return false;
    pressByKeyboard(calc, shell, *key);
    return true;
}

// Branch 2: a plain character is mapped to its key or typed (typeText
// leaves out the other control characters).
void characterBranch(Calculator& calc, ShellState& shell, int ch) {
    if (const FaceKey* key = faceKeyForCharacter(ch))
        pressByKeyboard(calc, shell, *key);
    else
        typeText(calc, std::string(1, static_cast<char>(ch)));
}

// The end of every routed key. An error shown by the key stays on lines 0
// and 1 until the next key rebuilds them; the flag only lasts while the key
// that showed it runs, so that a direct key's error (ENTER's) does not
// outlive the next key. The diagnostic lines the key left are written out.
RouteOutcome finishKey(RouteOutcome outcome) {
    errorShown = 0;
    flushDiagnostics();
    return outcome;
}

} // namespace

bool isKnownKeyId(int id) {
    if (id == KEY_ENTER) return true;
    // Every key of the face, and the unused id among them.
    if (id >= FIRST_FACE_KEY && id <= LAST_FACE_KEY) return true;
    return findToolButton(id) != nullptr;
}

namespace {

RouteOutcome routeClick(Calculator& calc, ShellState& shell, int id) {
    if (const ShellRule* rule = findShellRule(id, BY_CLICK)) return runRule(calc, shell, *rule);
    if (const FaceKey* key = findFaceKey(id); key && !key->inUse) return handled();
    if (const ToolButton* button = findToolButton(id); button && !button->enabled) return handled();
    if (!findKey(id)) return {};
    pressKey(calc, id);
    return handled();
}

RouteOutcome routeKeyboard(Calculator& calc, ShellState& shell, const KeyEvent& event) {
    if (event.keyUp) return {};
    if (event.virtualKey && virtualKeyBranch(calc, shell, event)) return handled();
    if (event.character) {
        characterBranch(calc, shell, event.ch);
        return handled();
    }
    // With Alt, character 11 alone still enters.
    if (event.alt && event.ch == 11) {
        pressByKeyboard(calc, shell, *findFaceKey(KEY_ENTER));
        return handled();
    }
    return {};
}

} // namespace

RouteOutcome clickKey(Calculator& calc, ShellState& shell, int id) {
    return finishKey(routeClick(calc, shell, id));
}

RouteOutcome handleKeyboard(Calculator& calc, ShellState& shell, const KeyEvent& event) {
    return finishKey(routeKeyboard(calc, shell, event));
}

} // namespace rirezi
