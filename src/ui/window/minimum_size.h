// The smallest outer size of the window at which the layout still places every control of the
// window itself (frames with what they hold count as one) without overlap: both layout halves
// run, every laid-out width and height is at least one pixel, and no two controls share a
// pixel. Worked out from the layout and the controls' places, in whole pixels.
#pragma once

#include <string>
#include <vector>

namespace velkor {

// A control's place in whole logical pixels, rounded from twips as the window rounds them.
struct PixelBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct PlacedControl {
    std::string name;
    PixelBox box;
};

// Where the layout puts the window's own controls for an outer size in pixels; empty when the
// size is too small for either layout half to run.
std::vector<PlacedControl> PlaceWindowControls(int outerWidth, int outerHeight);

// What is wrong with the controls at an outer size ("" when nothing is): a half that does not
// run, a control without width or height, or the first two controls that overlap.
std::string LayoutFault(int outerWidth, int outerHeight);

struct PixelSize {
    int width = 0;
    int height = 0;
};

PixelSize MinimumOuterSize();

} // namespace velkor
