/*
 * Keeps the face and the open tool boxes at one zoom, a percentage here and a factor at the
 * platform (125 is 1.25). zoomKey turns a keystroke into a new percentage, and zoomFace clamps and
 * stores it before applying it. startFaceZoom applies its result without storing it, so a small
 * screen leaves the user's setting as it was.
 */
#include "shell/windows/face_zoom.h"

#include <cmath>

#include "shell/core/zoom.h"
#include "shell/windows/own_windows.h"

namespace rirezi {

namespace {

// The windows that zoom with the face.
constexpr OwnWindow TOOL_BOXES[] = {OwnWindow::Base, OwnWindow::Parts, OwnWindow::Hyp};

void applyZoom(Face& face, int percent) {
    platform::Platform& p = face.gui.platform;
    p.setZoom(face.window.window, percent / 100.0);
    for (OwnWindow box : TOOL_BOXES)
        if (const Hwnd hwnd = face.windows[box].window; hwnd && p.isWindow(hwnd))
            p.setZoom(hwnd, percent / 100.0);
}

// The zoom a key asks for; 0 for none.
int zoomOfKey(int percent, char16_t ch) {
    switch (ch) {
    case u'+':
    case u'=': return zoomIn(percent);
    case u'-': return zoomOut(percent);
    case u'0': return DEFAULT_ZOOM;
    default: return 0;
    }
}

} // namespace

int faceZoom(const Face& face) {
    // Rounded to the nearest, because a factor such as 0.29 times 100 comes out just below 29 and
    // would be cut to 28.
    return int(std::lround(face.gui.platform.zoom(face.window.window) * 100));
}

void zoomFace(Face& face, int percent) {
    face.shell.zoomSetting = std::int16_t(clampZoom(percent));
    applyZoom(face, face.shell.zoomSetting);
}

void startFaceZoom(Face& face) {
    platform::Platform& p = face.gui.platform;
    // Rounded down, so that the face fits whole.
    const int fitting = int(std::floor(p.fittingZoom(face.window.window) * 100));
    applyZoom(face, startZoom(face.shell.zoomSetting, fitting));
    p.setZoomGrip(face.window.window, true);
}

void zoomWithFace(Face& face, Hwnd box) {
    if (face.window.window)
        face.gui.platform.setZoom(box, face.gui.platform.zoom(face.window.window));
}

bool zoomKey(Face& face, MsgParam mp1, MsgParam mp2) {
    const std::uint16_t flags = platform::lowHalf(mp1);
    if (!(flags & platform::KC_CTRL) || (flags & (platform::KC_ALT | platform::KC_KEYUP)) ||
        !(flags & platform::KC_CHAR))
        return false;
    // Steps from the zoom in effect, not from zoomSetting: the two differ when the start-up zoom
    // was reduced to fit.
    const int percent = zoomOfKey(faceZoom(face), char16_t(platform::lowHalf(mp2)));
    if (!percent) return false;
    zoomFace(face, percent);
    return true;
}

} // namespace rirezi
