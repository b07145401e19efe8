/*
 * Scales the font of the chat view, and of widgets that follow it, by one percentage that is read
 * from the settings at the start. Shortcuts and Ctrl+wheel both end in SetPercent, which applies a
 * changed value to the widgets, stores it if asked and emits Changed.
 */
#include "ui/chat_view/chat_zoom.h"

#include "platform/qt/qt_text.h"
#include "settings/settings_store.h"
#include "settings/settings_table.h"
#include "settings/view_settings.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QWheelEvent>
#include <string>

namespace velkor {

ChatZoom::ChatZoom(QTextBrowser& view, SettingsStore& settings)
    : QObject(&view), view_(view), settings_(settings), base_(view.font()),
      percent_(static_cast<int>(setting::kZoom.Read(settings))) {
    Apply(view_, base_);
    // The view would zoom itself on Ctrl+wheel, without the steps and unstored.
    view_.viewport()->installEventFilter(this);
}

void ChatZoom::AddShortcuts(QWidget& window) {
    const auto add = [&](const QKeySequence& keys, void (ChatZoom::*step)()) {
        auto* shortcut = new QShortcut(keys, &window);
        connect(shortcut, &QShortcut::activated, this, step);
    };
    add(QKeySequence::ZoomIn, &ChatZoom::In);                   // Ctrl++
    add(QKeySequence(Qt::CTRL | Qt::Key_Equal), &ChatZoom::In); // + without Shift
    add(QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus), &ChatZoom::In);
    add(QKeySequence::ZoomOut, &ChatZoom::Out); // Ctrl+-
    add(QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus), &ChatZoom::Out);
    add(QKeySequence(Qt::CTRL | Qt::Key_0), &ChatZoom::Reset);
    add(QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_0), &ChatZoom::Reset);
}

// The widget's font at this moment counts as its 100 percent, so it must not be scaled yet. It
// takes the current zoom at once.
void ChatZoom::Follow(QWidget& widget) {
    followers_.push_back({&widget, widget.font()});
    Apply(widget, followers_.back().base);
}

// Scaling starts from the base font each time, so rounding does not add up over many steps.
void ChatZoom::Apply(QWidget& widget, const QFont& base) const {
    QFont scaled = base;
    // A font set in pixels has no point size (Qt gives -1) and is scaled in whole pixels, at least
    // 1: 13 pixels at 110 percent become 14.
    if (base.pointSizeF() > 0) {
        scaled.setPointSizeF(base.pointSizeF() * percent_ / 100.0);
    } else {
        scaled.setPixelSize(std::max(1, base.pixelSize() * percent_ / 100));
    }
    widget.setFont(scaled);
}

void ChatZoom::SetPercent(int percent, bool store) {
    // The value held is what ParseZoom makes of the number, with negatives taken as 0. If that
    // equals the current zoom, nothing is applied, stored or signalled.
    const int held = ParseZoom(std::to_string(std::max(percent, 0)));
    if (held == percent_) {
        return;
    }
    percent_ = held;
    Apply(view_, base_);
    for (const Follower& follower : followers_) {
        if (follower.widget != nullptr) {
            Apply(*follower.widget, follower.base);
        }
    }
    if (store) {
        setting::kZoom.Write(settings_, percent_);
    }
    emit Changed(percent_);
}

void ChatZoom::In() {
    SetPercent(ZoomInStep(percent_));
}

void ChatZoom::Out() {
    SetPercent(ZoomOutStep(percent_));
}

void ChatZoom::Reset() {
    SetPercent(kZoomDefault);
}

bool ChatZoom::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel || watched != view_.viewport()) {
        return false;
    }
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier)) {
        return false;
    }
    // Fine wheels and touchpads send less than a notch (120) at a time, so the angles are summed:
    // three events of 50 make 150, which is one step in with 30 kept for the next event.
    wheelAngle_ += wheel->angleDelta().y();
    for (; wheelAngle_ >= 120; wheelAngle_ -= 120) {
        In();
    }
    for (; wheelAngle_ <= -120; wheelAngle_ += 120) {
        Out();
    }
    // Used up even when no step was reached, or the view would zoom itself.
    return true;
}

} // namespace velkor
