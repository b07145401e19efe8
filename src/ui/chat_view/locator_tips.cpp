/*
 * Answers tooltip events on the chat's viewport. Each event reads the word under the pointer and
 * asks for the user's own locator afresh, so a changed locator counts from the next tip on.
 * LocatorTipText turns the two into text, and an empty result hides the tip.
 */
#include "ui/chat_view/locator_tips.h"

#include "core/spots/maidenhead.h"
#include "platform/qt/qt_text.h"
#include "ui/chat_view/chat_word_at.h"

#include <QHelpEvent>
#include <QTextBrowser>
#include <QToolTip>
#include <cmath>

namespace velkor {

QString LocatorTipText(const QString& word, const QString& ownLocator) {
    const std::string locator = ToWindows1252(word);
    if (!IsLocator(locator)) {
        return {};
    }
    // The word has passed IsLocator by now, so a missing path is put down to the user's own
    // locator.
    const QString shown = ToQString(NormalLocator(locator));
    const auto path = PathBetween(ToWindows1252(ownLocator), locator);
    if (!path) {
        return shown + QStringLiteral(": enter your own locator in the DX spots window (F2) to "
                                      "see distance and bearing");
    }
    // Rounding can reach 360: a bearing of 359.6 becomes 360, and the remainder shows it as 0.
    return QStringLiteral("%1: %2 km, bearing %3\u00B0 from %4")
        .arg(shown)
        .arg(std::lround(path->km))
        .arg(std::lround(path->bearing) % 360)
        .arg(ToQString(NormalLocator(ToWindows1252(ownLocator))));
}

LocatorTips::LocatorTips(QTextBrowser& view, std::function<QString()> ownLocator)
    : QObject(&view), view_(view), viewport_(view.viewport()), ownLocator_(std::move(ownLocator)) {
    viewport_->installEventFilter(this);
}

bool LocatorTips::eventFilter(QObject* watched, QEvent* event) {
    // The type first: the viewport's last events come while the view is half destroyed, when
    // nothing of the view may be called.
    if (event->type() != QEvent::ToolTip || watched != viewport_) {
        return false;
    }
    auto* help = static_cast<QHelpEvent*>(event);
    const QString tip = LocatorTipText(ChatWordAt(view_, help->pos()), ownLocator_());
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), tip, view_.viewport());
    }
    // Taken even without a tip, so the viewport's own tooltip handling does not run.
    return true;
}

} // namespace velkor
