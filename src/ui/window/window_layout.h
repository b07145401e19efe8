// Lays the window's own controls out for its outer size (frame and title bar included), as
// the layout computes it (layout.h), to the nearest logical pixel.
#pragma once

class QWidget;

namespace velkor {

void LayOutWindow(QWidget& window);

} // namespace velkor
