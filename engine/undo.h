#pragma once
// Undo and redo: the state of the stack, the variables and the command line
// before each key that changed one of them, so that Undo puts all three
// back exactly as they were and Redo brings the key's outcome again.
//
// What makes a step. Whoever starts a key (the shell's routing, a paste,
// the editor from its opening to its OK or Cancel) brackets it with
// beginUndoStep and endUndoStep. The key makes a step when it changed the
// stack or the variables, or opened, closed or replaced the command line
// other than by typing into it: ENTER, a command, STO, DROP, CLR, SWAP, ON,
// EDIT, a tool-box button, a paste, the editor's OK. Typing into the line
// (characters, the cursor keys, DEL, backspace, the sign and exponent keys)
// makes no step of its own: the typing belongs to the step of the key that
// ends it, whose undo gives back the line as it was typed. A key that
// changed nothing (a command that failed on a closed line, a shift, stack
// browsing) makes none either.
//
// After an undo, the next key that changes the stack, the variables or the
// line's text drops the steps Redo had.
//
// A step is cheap: the pictures of the two arrays share their objects
// (engine/object_array.h), so a key never copies an object for the
// history, and only the line's text is copied, by the keys that read or
// replace the whole line anyway. The history keeps at most UNDO_STEP_LIMIT
// steps and, by an estimate of the objects only it holds, UNDO_BYTE_LIMIT
// bytes; the oldest steps go first.

#include <cstddef>

#include "engine/calculator.h"

namespace rirezi {

// A key begins: its state before is taken (the arrays' pictures; the
// line's text only when the key changes the line as a whole). A step still
// open ends first.
void beginUndoStep(Calculator& calc);
// The key has ended: a step is made when it changed something.
void endUndoStep(Calculator& calc);

// The engine, about to change the command line other than by typing into
// it, keeps it as it stands for the open step (once per key).
void keepEntryForUndo(Calculator& calc);
// The engine changed the line's text in place without changing its length
// (the sign key): a change all the same.
void noteEntryEdit(Calculator& calc);

// Puts back the state before the last step (Undo) or after the last undone
// one (Redo), redrawing the display; false when there is none. Neither is
// itself a step.
bool undoStep(Calculator& calc);
bool redoStep(Calculator& calc);

std::size_t undoCount(const Calculator& calc);
std::size_t redoCount(const Calculator& calc);

// Without a history (benchmarks that measure what it costs) keys make no
// steps; switching it off forgets the steps there were.
void setUndoEnabled(Calculator& calc, bool enabled);

} // namespace rirezi
