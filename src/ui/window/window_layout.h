// Lays the window's own controls out for its outer size (frame and title bar included), as
// the layout computes it (layout.h), to the nearest logical pixel. reservedWidth is taken off
// the outer width first: the width of a scroll bar at the right edge, or 0.
#pragma once

class QWidget;

namespace velkor {

void LayOutWindow(QWidget& window, int reservedWidth = 0);

} // namespace velkor
