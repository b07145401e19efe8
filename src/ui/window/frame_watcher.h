// Tells when a top-level window's frame (title bar and borders) becomes known or changes size.
// A window manager frames a window only after it is shown, and the window's size does not
// change when it does, so no resize event reports it; a show, a move or an activation does.
#pragma once

#include <QMargins>
#include <QObject>
#include <functional>

class QWidget;

namespace velkor {

class FrameWatcher final : public QObject {
    Q_OBJECT

public:
    // Watches the window (which owns the watcher) and calls changed after a change of its frame.
    FrameWatcher(QWidget& window, std::function<void()> changed);

    // The frame's thickness on each side, as last seen.
    QMargins Frame() const { return frame_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    std::function<void()> changed_;
    QMargins frame_;
};

} // namespace velkor
