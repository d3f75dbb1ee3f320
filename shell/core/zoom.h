#pragma once
// The zoom of the face and the tool boxes, in percent of the size their
// templates give: the steps Ctrl+plus and Ctrl+minus go through, its range,
// and the zoom a run starts at. Standard library only.

namespace rirezi {

inline constexpr int MIN_ZOOM = 50, MAX_ZOOM = 300, DEFAULT_ZOOM = 100;

constexpr bool isZoom(int percent) { return percent >= MIN_ZOOM && percent <= MAX_ZOOM; }

// The next step above and below the zoom (which need not be a step itself),
// held at the range's ends.
int zoomIn(int percent);
int zoomOut(int percent);

// Any zoom brought into the range: a drag of the face's corner past its ends.
int clampZoom(int percent);

// The zoom a run starts at: the stored one (DEFAULT_ZOOM when it is out of
// range), but no larger than `fitting`, the largest at which the face fits
// the screen, nor smaller than MIN_ZOOM.
int startZoom(int stored, int fitting);

} // namespace rirezi
