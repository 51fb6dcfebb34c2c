#include "app/WindowPrint.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

struct PlacementCase {
    QSize picture, page;
    int margin;
    QRect expected;
};

TEST(WindowPrint, PicturesAreEnlargedByWholeFactorsOrShrunkToFit) {
    const PlacementCase cases[] = {
        // 800x754 on an A4 page at 600 dpi: four times fits beside the margins.
        {{800, 754}, {4960, 7015}, 600, {600, 600, 3200, 3016}},
        // Width decides.
        {{1000, 100}, {2200, 9000}, 100, {100, 100, 2000, 200}},
        // Larger than the page: made smaller, proportions kept.
        {{2000, 1000}, {1200, 1200}, 100, {100, 100, 1000, 500}},
        {{0, 0}, {1200, 1200}, 100, {}},
    };
    for (const PlacementCase& c : cases)
        EXPECT_EQ(WindowPrint::Placement(c.picture, c.page, c.margin), c.expected)
            << c.picture.width() << "x" << c.picture.height();
}

}  // namespace
}  // namespace vm
