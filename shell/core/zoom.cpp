/*
 * Steps a zoom through a fixed table and holds it in range.
 */
#include "shell/core/zoom.h"

#include <algorithm>
#include <iterator>

namespace rirezi {

namespace {

// The steps, as desktop programs zoom: finer near the templates' size.
constexpr int STEPS[] = {50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};
static_assert(STEPS[0] == MIN_ZOOM && std::end(STEPS)[-1] == MAX_ZOOM);
// The binary searches below rely on this order.
static_assert(std::ranges::is_sorted(STEPS));

} // namespace

int zoomIn(int percent) {
    // Strictly greater, so both 100 and 105 give 110.
    const auto* next = std::ranges::upper_bound(STEPS, percent);
    return next == std::end(STEPS) ? MAX_ZOOM : *next;
}

int zoomOut(int percent) {
    // The first step not below percent; the one before it is strictly smaller, so 105 gives 100
    // and 100 gives 90.
    const auto* at = std::ranges::lower_bound(STEPS, percent);
    return at == std::begin(STEPS) ? MIN_ZOOM : at[-1];
}

int clampZoom(int percent) { return std::clamp(percent, MIN_ZOOM, MAX_ZOOM); }

int startZoom(int stored, int fitting) {
    const int wanted = isZoom(stored) ? stored : DEFAULT_ZOOM;
    // wanted is at least MIN_ZOOM, which clamp needs of its bounds. Stored 150 with fitting 120
    // gives 120; with fitting 30 it gives 50.
    return std::clamp(fitting, MIN_ZOOM, wanted);
}

} // namespace rirezi
