/*
 * Measures a window's frame again at events that may accompany a change of it, and runs a callback
 * only when the margins differ from the last ones.
 */
#include "ui/window/frame_watcher.h"

#include <QEvent>
#include <QWidget>
#include <utility>

namespace velkor {
namespace {

QMargins FrameOf(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    // QRect's right and bottom name the last pixel inside, but the offset cancels out: 109 outside
    // and 104 inside give 5.
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace

FrameWatcher::FrameWatcher(QWidget& window, std::function<void()> changed)
    : QObject(&window), window_(window), changed_(std::move(changed)), frame_(FrameOf(window)) {
    window_.installEventFilter(this);
}

bool FrameWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
        case QEvent::ActivationChange: {
            const QMargins now = FrameOf(window_);
            if (now != frame_) {
                // Stored before the callback, so that Frame() already gives the new margins there.
                frame_ = now;
                changed_();
            }
            break;
        }
        default:
            break;
        }
    }
    // The event is only observed; false lets the window handle it as usual.
    return false;
}

} // namespace velkor
