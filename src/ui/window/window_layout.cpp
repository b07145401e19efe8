/*
 * Measures the window in twips, has the layout computed for that size, and applies the resulting
 * changes one by one to the window's direct children, found by object name.
 */
#include "ui/window/window_layout.h"

#include "ui/window/layout.h"
#include "ui/window/twips.h"

#include <QWidget>
#include <algorithm>

namespace velkor {

void LayOutWindow(QWidget& window, int reservedWidth) {
    // The reserve is in pixels, so it comes off before the conversion to twips: 800 pixels outside
    // with 17 reserved are laid out as 783.
    const QSize outer = window.frameGeometry().size() - QSize(reservedWidth, 0);
    const WindowLayout layout = ComputeLayout(static_cast<float>(PixelsToTwips(outer.width())),
                                              static_cast<float>(PixelsToTwips(outer.height())));
    for (const PlaceChange& change : PlaceChanges(layout)) {
        auto* control = window.findChild<QWidget*>(
            QString::fromUtf8(change.control.data(), static_cast<qsizetype>(change.control.size())),
            Qt::FindDirectChildrenOnly);
        const int pixels = TwipsToPixels(change.twips);
        switch (change.side) {
        case PlaceSide::Left:
            // A change sets one side only; the other coordinate is read back from the control, so
            // Left and Top changes combine in either order.
            control->move(pixels, control->y());
            break;
        case PlaceSide::Top:
            control->move(control->x(), pixels);
            break;
        // Below an outer width of 2350 twips the input line's computed width is negative: no
        // width at all.
        case PlaceSide::Width:
            control->resize(std::max(0, pixels), control->height());
            break;
        case PlaceSide::Height:
            control->resize(control->width(), std::max(0, pixels));
            break;
        }
    }
}

} // namespace velkor
