// The window's smallest outer size, and where the layout puts the controls for a size. The
// window goes down to the sizes at which the layout's halves stop running, so that the rules
// for small sizes apply (a half that does not run leaves its controls where they were); what
// then lies below the window's edge is scrolled into view (window_overflow.h). LayoutFault
// tells the sizes at which every control still has a place of its own.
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

// The largest whole-pixel outer size at which neither layout half runs: 133 x 100.
PixelSize MinimumOuterSize();

} // namespace velkor
