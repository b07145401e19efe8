// Repaints one widget (the main window) at once, from inside a handler that holds up the
// event loop.
#pragma once

#include "core/interfaces/event_loop.h"

class QWidget;

namespace velkor {

class WidgetRepaint final : public WindowRepaint {
public:
    explicit WidgetRepaint(QWidget& widget) : widget_(widget) {}
    void RepaintNow() override;

private:
    QWidget& widget_;
};

} // namespace velkor
