/*
 * Checks the window arithmetic of ComputeLayout, which takes the outer width and height and
 * returns two optional halves. Positions and widths across come from the width alone, tops and the
 * browser's height from the height alone, and a half is absent when its size is too small. The
 * tests cover one ordinary size, both limits and the smallest sizes that still give a result.
 */
#include "ui/window/layout.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

TEST(Layout, FollowsTheOuterSize) {
    const WindowLayout layout = ComputeLayout(12000, 9000);
    // Both halves must be present before they are dereferenced below; reading an empty optional is
    // undefined.
    ASSERT_TRUE(layout.horizontal);
    ASSERT_TRUE(layout.vertical);
    const HorizontalLayout& h = *layout.horizontal;
    const VerticalLayout& v = *layout.vertical;

    // The expected values are the outer size less a fixed margin: 12000 - 1700 = 10300 here, 12000
    // - 2350 = 9650 for tbWidth, and 9000 - 1430 = 7570 for the browser's height.
    EXPECT_EQ(h.conectarLeft, 10300);
    EXPECT_EQ(h.desconectarLeft, 10300);
    EXPECT_EQ(h.enviarLeft, 10300);
    EXPECT_EQ(h.frame1Left, 10200);
    EXPECT_EQ(h.frame2Left, 10200);
    EXPECT_EQ(h.frame3Left, 10200);
    EXPECT_EQ(h.frame4Left, 10200);
    EXPECT_EQ(h.irAFinLeft, 10200);
    EXPECT_EQ(h.webBrowserWidth, 10050);
    EXPECT_EQ(h.tbWidth, 9650);
    EXPECT_EQ(h.estadoWidth, 11850);

    EXPECT_EQ(v.webBrowserHeight, 7570);
    EXPECT_EQ(v.tbTop, 7770);
    EXPECT_EQ(v.enviarTop, 7770);
    EXPECT_EQ(v.label1Top, 7870);
    EXPECT_EQ(v.estadoTop, 8220);
}

TEST(Layout, EachHalfHasItsOwnGuard) {
    struct GuardCase {
        float w, h;
        bool horizontal, vertical;
    };
    // The limits themselves are excluded: a width of 2000 gives no horizontal half and 2001 does,
    // a height of 1500 gives no vertical half and 1501 does. Zero and negative sizes fall under
    // the same rule.
    const GuardCase cases[] = {
        {.w = 2000, .h = 9000, .horizontal = false, .vertical = true},
        {.w = 2001, .h = 9000, .horizontal = true, .vertical = true},
        {.w = 12000, .h = 1500, .horizontal = true, .vertical = false},
        {.w = 12000, .h = 1501, .horizontal = true, .vertical = true},
        {.w = 2000, .h = 1500, .horizontal = false, .vertical = false},
        {.w = 0, .h = 0, .horizontal = false, .vertical = false},
        {.w = -15, .h = -15, .horizontal = false, .vertical = false},
    };
    for (const auto& c : cases) {
        const WindowLayout layout = ComputeLayout(c.w, c.h);
        EXPECT_EQ(layout.horizontal.has_value(), c.horizontal) << c.w << " x " << c.h;
        EXPECT_EQ(layout.vertical.has_value(), c.vertical) << c.w << " x " << c.h;
    }
}

TEST(Layout, NarrowWidthsGiveTheInputLineANegativeWidthAndNothingElse) {
    // Between 2000 and 2350 the input line's computed width is below zero; the window clamps
    // it, the computation keeps the arithmetic.
    for (float w : {2001.0f, 2175.0f, 2349.0f, 2350.0f}) {
        const WindowLayout layout = ComputeLayout(w, 9000);
        ASSERT_TRUE(layout.horizontal);
        // From 2001 - 2350 = -349 up to exactly 0 at 2350. Whole numbers this small are exact in a
        // float, so comparing for equality is sound.
        EXPECT_EQ(layout.horizontal->tbWidth, w - 2350) << w;
        EXPECT_GT(layout.horizontal->webBrowserWidth, 0) << w;
        EXPECT_GT(layout.horizontal->estadoWidth, 0) << w;
    }
    const WindowLayout low = ComputeLayout(9000, 1501);
    ASSERT_TRUE(low.vertical);
    // 1501 - 1430 = 71: the browser still has a positive height at the first whole height past the
    // limit.
    EXPECT_EQ(low.vertical->webBrowserHeight, 71);
}

} // namespace
} // namespace velkor
