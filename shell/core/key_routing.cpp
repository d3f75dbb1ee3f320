#include "shell/core/key_routing.h"

#include "engine/entry.h"
#include "engine/keys.h"
#include "engine/modes.h"
#include "engine/stack_display.h"
#include "engine/undo.h"
#include "shell/core/shell_key_rules.h"
#include "shell/core/tool_buttons.h"
#include "shell/core/typed_signs.h"

namespace rirezi {

namespace {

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

// Escape abandons the command line as the ON key does plainly, whatever
// shift or alpha is pending.
void escape(Calculator& calc) { pressPlain(calc, KEY_ON); }

RouteOutcome handled() { return {true, false, false}; }

// The keyboard's "+" or "-": typed where the sign belongs to the number or
// the complex literal being typed, with no shift pending; its key otherwise.
void signOrKey(Calculator& calc, int key, const char* sign) {
    if (calc.shiftState == Shift::None && signTypedAtCursor(calc))
        typePaste(calc, sign); // ends stack browsing first, as a key does
    else
        pressKey(calc, key);
}

// What the shell does itself for a key (shell/core/shell_key_rules.h).
RouteOutcome runRule(Calculator& calc, const ShellRule& rule) {
    switch (rule.rule) {
    case RULE_ENTER: enter(calc); return handled();
    case RULE_RIGHT_SHIFT: toggleRightShift(calc); return handled();
    case RULE_LEFT_SHIFT: toggleLeftShift(calc); return handled();
    case RULE_ALPHA: cycleAlpha(calc); return handled();
    case RULE_VIEW_DOWN: viewDown(calc); return handled();
    case RULE_VIEW_UP: viewUp(calc); return handled();
    case RULE_RIGHT_ARROW: rightArrow(calc); return handled();
    case RULE_OFF:
        if (calc.shiftState == Shift::Right) return {true, true, false};
        pressKey(calc, rule.key);
        return handled();
    case RULE_EDIT: pressKey(calc, rule.key); return handled(); // the request: finishKey
    case RULE_ESCAPE: escape(calc); return handled();
    case RULE_HEX:
    case RULE_DEC:
    case RULE_OCT:
    case RULE_BIN: setBinaryBase(calc, rule.rule - RULE_HEX + 1); return handled();
    case RULE_TYPED_PLUS: signOrKey(calc, rule.key, "+"); return handled();
    case RULE_TYPED_MINUS: signOrKey(calc, rule.key, "-"); return handled();
    case SHELL_RULE_COUNT: break;
    }
    return {};
}

// A key the keyboard stands for: the shell's rule for it, or its binding.
void pressByKeyboard(Calculator& calc, const FaceKey& key) {
    if (const ShellRule* rule = findShellRule(key.id, BY_KEYBOARD))
        runRule(calc, *rule);
    else
        pressKey(calc, key.id);
}

// A virtual key, first by its character, then by the key itself.
bool virtualKeyBranch(Calculator& calc, const KeyEvent& event) {
    const FaceKey* key = faceKeyForVirtualKeyCharacter(event.ch);
    if (!key) key = faceKeyForVirtualKey(event.vk);
    if (!key) return false;
    pressByKeyboard(calc, *key);
    return true;
}

// A plain character is mapped to its key or typed (typeText
// leaves out the other control characters).
void characterBranch(Calculator& calc, int ch) {
    if (const FaceKey* key = faceKeyForCharacter(ch))
        pressByKeyboard(calc, *key);
    else
        typeText(calc, std::string(1, static_cast<char>(ch)));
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
    // Every key of the face, and the unused id among them.
    if (id >= FIRST_FACE_KEY && id <= LAST_FACE_KEY) return true;
    return findToolButton(id) != nullptr;
}

namespace {

RouteOutcome routeClick(Calculator& calc, int id) {
    if (const ShellRule* rule = findShellRule(id, BY_CLICK)) return runRule(calc, *rule);
    if (const FaceKey* key = findFaceKey(id); key && !key->inUse) return handled();
    if (const ToolButton* button = findToolButton(id); button && !button->enabled) return handled();
    if (!findKey(id)) return {};
    pressKey(calc, id);
    return handled();
}

RouteOutcome routeKeyboard(Calculator& calc, const KeyEvent& event) {
    if (event.keyUp) return {};
    // Keys held with Ctrl are no calculator keys: the desktop program's
    // zoom and accelerators take them.
    if (event.ctrl) return {};
    if (event.virtualKey && virtualKeyBranch(calc, event)) return handled();
    if (event.character) {
        characterBranch(calc, event.ch);
        return handled();
    }
    // With Alt, character 11 alone still enters.
    if (event.alt && event.ch == 11) {
        pressByKeyboard(calc, *findFaceKey(KEY_ENTER));
        return handled();
    }
    return {};
}

} // namespace

RouteOutcome clickKey(Calculator& calc, ShellState& shell, int id) {
    beginUndoStep(calc);
    const RouteOutcome outcome = finishKey(calc, shell, routeClick(calc, id));
    endUndoStep(calc);
    return outcome;
}

RouteOutcome handleKeyboard(Calculator& calc, ShellState& shell, const KeyEvent& event) {
    beginUndoStep(calc);
    const RouteOutcome outcome = finishKey(calc, shell, routeKeyboard(calc, event));
    endUndoStep(calc);
    return outcome;
}

RouteOutcome undoKey(Calculator& calc, ShellState& shell) {
    undoStep(calc);
    return finishKey(calc, shell, handled());
}

RouteOutcome redoKey(Calculator& calc, ShellState& shell) {
    redoStep(calc);
    return finishKey(calc, shell, handled());
}

void pasteKey(Calculator& calc, const std::string& text) {
    beginUndoStep(calc);
    keepEntryForUndo(calc); // the line as it was: the paste is a step
    typePaste(calc, text);
    endKey(calc);
    endUndoStep(calc);
}

} // namespace rirezi
