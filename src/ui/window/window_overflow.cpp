#include "ui/window/window_overflow.h"

#include "ui/window/control_table.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>

namespace velkor {
namespace {

constexpr int kBottomMargin = 4; // below the lowest control
constexpr int kWheelStep = 40;   // pixels per notch of the wheel

QString Name(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace

WindowOverflow::WindowOverflow(QWidget& window, std::function<void(int)> layOut)
    : QObject(&window), window_(window), layOut_(std::move(layOut)),
      bar_(new QScrollBar(Qt::Vertical, &window)) {
    bar_->setObjectName(QStringLiteral("WindowScrollBar"));
    bar_->setAccessibleName(QStringLiteral("Scroll the window"));
    bar_->setFocusPolicy(Qt::NoFocus); // the focus itself scrolls the window
    bar_->hide();
    connect(bar_, &QScrollBar::valueChanged, this, &WindowOverflow::ScrollTo);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && bar_->isVisible() && window_.isAncestorOf(now)) {
            // Where the small-size layout lets controls overlap, the focused one comes on top.
            QWidget* control = now;
            while (control->parentWidget() != &window_) {
                control = control->parentWidget();
            }
            control->raise();
            bar_->raise();
            EnsureVisible(*now);
        }
    });
    window_.installEventFilter(this);
}

void WindowOverflow::Shift(int dy) {
    if (dy == 0) {
        return;
    }
    for (const ControlSpec& spec : kControlTable) {
        if (!spec.parent.empty()) {
            continue;
        }
        auto* control = window_.findChild<QWidget*>(Name(spec.name), Qt::FindDirectChildrenOnly);
        if (control != nullptr) {
            control->move(control->x(), control->y() + dy);
        }
    }
}

int WindowOverflow::ContentBottom() const {
    int bottom = 0;
    for (const ControlSpec& spec : kControlTable) {
        if (!spec.parent.empty()) {
            continue;
        }
        const auto* control =
            window_.findChild<QWidget*>(Name(spec.name), Qt::FindDirectChildrenOnly);
        if (control != nullptr) {
            bottom = std::max(bottom, control->geometry().bottom() + 1 + offset_);
        }
    }
    return bottom + kBottomMargin;
}

void WindowOverflow::LayOut() {
    const int kept = offset_;
    Shift(offset_);
    offset_ = 0;
    layOut_(0);
    const int overflow = ContentBottom() - window_.height();
    if (overflow <= 0) {
        bar_->hide();
        bar_->setRange(0, 0);
        return;
    }
    const int barWidth = bar_->sizeHint().width();
    // The layout counts the frame in its width: the controls keep clear of the scroll bar when
    // it is given the client area's width less the bar.
    const int frameWidth = window_.frameGeometry().width() - window_.width();
    layOut_(barWidth + frameWidth);
    bar_->setGeometry(window_.width() - barWidth, 0, barWidth, window_.height());
    {
        const QSignalBlocker quiet(bar_);
        bar_->setRange(0, overflow);
        bar_->setPageStep(window_.height());
        bar_->setSingleStep(kWheelStep / 2);
        bar_->setValue(std::min(kept, overflow));
    }
    bar_->show();
    bar_->raise();
    ScrollTo(bar_->value());
}

void WindowOverflow::ScrollTo(int offset) {
    offset = std::clamp(offset, 0, std::max(0, bar_->maximum()));
    Shift(offset_ - offset);
    offset_ = offset;
    if (bar_->value() != offset) {
        bar_->setValue(offset);
    }
}

void WindowOverflow::EnsureVisible(const QWidget& widget) {
    const QRect shown(widget.mapTo(&window_, QPoint(0, 0)), widget.size());
    if (shown.top() < 0) {
        ScrollTo(offset_ + shown.top());
    } else if (shown.bottom() >= window_.height()) {
        // The top stays in view when the widget is higher than the window.
        ScrollTo(offset_ + std::min(shown.bottom() + 1 - window_.height(), shown.top()));
    }
}

bool WindowOverflow::eventFilter(QObject* watched, QEvent* event) {
    // A wheel that no control took reaches the window.
    if (watched == &window_ && event->type() == QEvent::Wheel && bar_->isVisible()) {
        const int notches = static_cast<QWheelEvent*>(event)->angleDelta().y() / 120;
        ScrollTo(offset_ - notches * kWheelStep);
        return true;
    }
    return false;
}

} // namespace velkor
