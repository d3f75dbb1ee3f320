#pragma once
// The windows the face opens: the settings dialog, the BASE, PARTS and HYP
// tool boxes, the editor, the variables window and the About box. Each
// opens through one function that keeps its open flag in ShellState, so a
// window owned by the desktop is never open twice.

#include "shell/windows/face.h"

namespace rirezi {

// Who owns an editor: from the menu the desktop (the face stays usable),
// from the keyboard and the EDIT key the face (which then waits for it).
enum class EditorOwner { Desktop, Face };

void openSettings(Face& face);
void openBaseTools(Face& face);
void openPartTools(Face& face);
void openHypTools(Face& face);
void openVariables(Face& face);
void openEditor(Face& face, EditorOwner owner);
void openAbout(Face& face);

// Closing the face: every open tool window is dismissed, in the order BASE,
// HYP, editor, variables, PARTS, and its open flag cleared.
void dismissToolWindows(Face& face);

// The face was hidden: an open PARTS tool box hides with it.
void hideWithFace(Face& face);

} // namespace rirezi
