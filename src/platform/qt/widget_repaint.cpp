/*
 * Paints synchronously through QWidget::repaint; the widget must outlive this object.
 */
#include "platform/qt/widget_repaint.h"

#include <QWidget>

namespace velkor {

void WidgetRepaint::RepaintNow() {
    widget_.repaint();
}

} // namespace velkor
