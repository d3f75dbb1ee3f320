#pragma once
// The zoom of the face and the tool boxes: one zoom for all of them, which
// Ctrl+plus, Ctrl+minus and Ctrl+0 step, a drag of the face's corner grip
// sets, and the profile keeps (shell/core/zoom.h holds its steps and range).

#include "gui/gui.h"
#include "shell/windows/face.h"

namespace rirezi {

// The zoom in effect, in percent.
int faceZoom(const Face& face);

// Zooms the face and every open tool box to `percent`, the user's choice,
// which the profile then keeps.
void zoomFace(Face& face, int percent);

// As the face loads, before its place is given back: the stored zoom, or
// the largest at which it fits the screen when that is smaller; and the
// grip in its corner.
void startFaceZoom(Face& face);

// A tool box as it loads, at the face's zoom.
void zoomWithFace(Face& face, Hwnd box);

// Ctrl with + or = (zoom in), - (zoom out) or 0 (100 %), on the main
// keyboard or the keypad, as WM_CHAR's parameters; false for other keys.
bool zoomKey(Face& face, MsgParam mp1, MsgParam mp2);

} // namespace rirezi
