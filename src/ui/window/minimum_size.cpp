/*
 * Replays the window's layout on the control table, without any widget, and judges the result.
 * PlaceWindowControls lays the layout's changes over the table's starting places and rounds to
 * pixels; LayoutFault walks that list and names the first fault it meets. MinimumOuterSize stands
 * apart and uses the layout's own two limits.
 */
#include "ui/window/minimum_size.h"

#include "ui/window/control_table.h"
#include "ui/window/layout.h"
#include "ui/window/twips.h"

namespace velkor {
namespace {

// A place in twips while the layout changes it.
struct Place {
    std::string_view name;
    float left, top, width, height;
};

void Apply(const PlaceChange& change, Place& place) {
    if (change.control != place.name) {
        return;
    }
    switch (change.side) {
    case PlaceSide::Left:
        place.left = change.twips;
        break;
    case PlaceSide::Top:
        place.top = change.twips;
        break;
    case PlaceSide::Width:
        place.width = change.twips;
        break;
    case PlaceSide::Height:
        place.height = change.twips;
        break;
    }
}

// Strict comparisons, so boxes that only touch do not overlap: one at 0 with width 10 leaves 10
// free for the next.
bool Overlap(const PixelBox& a, const PixelBox& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

} // namespace

std::vector<PlacedControl> PlaceWindowControls(int outerWidth, int outerHeight) {
    const WindowLayout layout = ComputeLayout(static_cast<float>(PixelsToTwips(outerWidth)),
                                              static_cast<float>(PixelsToTwips(outerHeight)));
    // Both halves must run: at 134 x 100 pixels the width is enough (2010 twips, above 2000) but
    // the height is not (1500 is not above 1500), so nothing is placed.
    if (!layout.horizontal || !layout.vertical) {
        return {};
    }
    const std::vector<PlaceChange> changes = PlaceChanges(layout);
    std::vector<PlacedControl> placed;
    // The window's own controls, from their places at start.
    for (const ControlSpec& spec : kControlTable) {
        if (!spec.parent.empty()) {
            continue;
        }
        Place place{spec.name, static_cast<float>(spec.place.left),
                    static_cast<float>(spec.place.top), static_cast<float>(spec.place.width),
                    static_cast<float>(spec.place.height)};
        for (const PlaceChange& change : changes) {
            Apply(change, place);
        }
        placed.push_back({std::string(place.name),
                          {TwipsToPixels(place.left), TwipsToPixels(place.top),
                           TwipsToPixels(place.width), TwipsToPixels(place.height)}});
    }
    return placed;
}

std::string LayoutFault(int outerWidth, int outerHeight) {
    const std::vector<PlacedControl> placed = PlaceWindowControls(outerWidth, outerHeight);
    if (placed.empty()) {
        return "a layout half does not run";
    }
    // A control's size is checked before its pairs, and j starts after i so that each pair is
    // compared once; the table's order decides which fault is told.
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (placed[i].box.width < 1 || placed[i].box.height < 1) {
            return placed[i].name + " has no size";
        }
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            if (Overlap(placed[i].box, placed[j].box)) {
                return placed[i].name + " overlaps " + placed[j].name;
            }
        }
    }
    return {};
}

// The division drops the remainder: 2000 / 15 gives 133, which is 1995 twips, while 134 would be
// 2010 and let the horizontal half run.
PixelSize MinimumOuterSize() {
    return {static_cast<int>(kMinimumLaidOutWidth) / kTwipsPerPixel,
            static_cast<int>(kMinimumLaidOutHeight) / kTwipsPerPixel};
}

} // namespace velkor
