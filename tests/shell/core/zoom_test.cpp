// The zoom a run starts at: the stored one unless the screen holds less,
// 100 % for one out of range, never below the smallest.

#include <gtest/gtest.h>

#include "shell/core/zoom.h"

namespace rirezi {
namespace {

TEST(Zoom, StartsAtTheStoredZoomAsFarAsTheScreenAllows) {
    struct Case {
        int stored, fitting, start;
    };
    const Case cases[] = {
        {100, 250, 100}, // fits: as stored, never larger to fill the screen
        {150, 250, 150}, {300, 93, 93}, {100, 93, 93},
        {67, 93, 67},    {100, 20, 50}, // not even the smallest fits: the smallest
        {100, 0, 50},                   // no screen to fit
        {0, 250, 100},                  // out of range: as 100 would
        {301, 250, 100}, {49, 93, 93},  {-1, 250, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(startZoom(c.stored, c.fitting), c.start)
            << "stored " << c.stored << ", fitting " << c.fitting;
}

} // namespace
} // namespace rirezi
