/*
 * Passes both a clicked link and a hovered one through the same address test before acting; what
 * fails it is left to the caller or to the view's other handlers.
 */
#include "ui/chat_view/web_links.h"

#include "core/text/link_addresses.h"

#include <QDesktopServices>
#include <QHelpEvent>
#include <QTextBrowser>
#include <QToolTip>

namespace velkor {
namespace {

bool IsWebLink(const QString& target) {
    return IsWebAddress(target.toLatin1().toStdString());
}

} // namespace

WebLinks::WebLinks(QTextBrowser& view) : QObject(&view), view_(view), viewport_(view.viewport()) {
    // Qt runs the filter installed last first, which is why the order of construction matters.
    viewport_->installEventFilter(this);
}

bool WebLinks::Open(const QUrl& url) const {
    // The encoded form is plain ASCII, so the Latin-1 conversions lose nothing.
    if (!IsWebLink(QString::fromLatin1(url.toEncoded()))) {
        return false;
    }
    if (open_) {
        open_(url);
    } else {
        QDesktopServices::openUrl(url);
    }
    return true;
}

bool WebLinks::eventFilter(QObject* watched, QEvent* event) {
    // The type first: the viewport's last events come while the view is half destroyed.
    if (event->type() != QEvent::ToolTip || watched != viewport_) {
        return false;
    }
    auto* help = static_cast<QHelpEvent*>(event);
    // The filter sits on the viewport, so the event's position is already in the coordinates
    // anchorAt expects.
    const QString target = view_.anchorAt(help->pos());
    if (!IsWebLink(target)) {
        return false; // the view's other tooltips
    }
    QToolTip::showText(help->globalPos(), QUrl::fromEncoded(target.toLatin1()).toDisplayString(),
                       view_.viewport());
    // Ends the event here, so that no earlier filter replaces this tooltip.
    return true;
}

} // namespace velkor
