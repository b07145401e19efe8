// The window's controls scroll when its client area is lower than they reach: on a small or
// high-DPI screen the fixed places of the right-hand column (frames, picker) can lie below the
// window's bottom edge. A scroll bar then shows at the right edge, the mouse wheel over the
// window's background and every move of the keyboard focus bring the controls into view (the
// focused one on top of any that the small-size layout lets overlap it), and the layout is given
// the width less the scroll bar's. At any size where everything fits there
// is no scroll bar and nothing moves.
#pragma once

#include <QObject>
#include <functional>

class QScrollBar;
class QWidget;

namespace velkor {

class WindowOverflow final : public QObject {
    Q_OBJECT

public:
    // layOut places the window's controls for an outer width less the given pixels (the
    // scroll bar's width, or 0). Owned by the window.
    WindowOverflow(QWidget& window, std::function<void(int reservedWidth)> layOut);

    // Lays the controls out at their places without scrolling, then scrolls them again as far
    // as the new size lets them.
    void LayOut();
    // Scrolls the controls up by offset pixels (0: none), held within what overflows.
    void ScrollTo(int offset);
    // Scrolls so that widget, a control of the window or one inside it, is in view.
    void EnsureVisible(const QWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Shift(int dy);
    int ContentBottom() const;

    QWidget& window_;
    std::function<void(int)> layOut_;
    QScrollBar* bar_;
    int offset_ = 0;
};

} // namespace velkor
