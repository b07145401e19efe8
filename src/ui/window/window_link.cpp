/*
 * Keeps the link's state and rebuilds the whole title from it, so no callback edits the title text
 * itself. LinkUp sets the host, LinkOnChat adds the callsign, and LinkDown takes both out of the
 * title. LinkLost leaves the title alone and only passes the status to the alerter, if one is set.
 */
#include "ui/window/window_link.h"

#include "platform/qt/qt_text.h"
#include "ui/window/background_alerter.h"

#include <QWidget>
#include <utility>

namespace velkor {

QString ConnectedTitle(const QString& title, const QString& callsign, const QString& host) {
    // A callsign of blanks counts as none, so the host then stands alone after the dash.
    const QString call = callsign.trimmed();
    return title + QStringLiteral(" \u2014 ") +
           (call.isEmpty() ? host : call + QStringLiteral(" @ ") + host);
}

WindowLink::WindowLink(QWidget& window, QString title)
    : window_(window), title_(std::move(title)) {}

void WindowLink::LinkUp(const Windows1252Text& host) {
    up_ = true;
    host_ = ToQString(host);
    callsign_.clear();
    ShowTitle();
}

void WindowLink::LinkOnChat(const Windows1252Text& callsign) {
    callsign_ = ToQString(callsign);
    ShowTitle();
}

void WindowLink::LinkDown() {
    // host_ keeps its old value: ShowTitle ignores it while up_ is false, and the next LinkUp
    // overwrites it.
    up_ = false;
    callsign_.clear();
    ShowTitle();
}

void WindowLink::SetSuffix(const QString& suffix) {
    if (suffix != suffix_) {
        suffix_ = suffix;
        ShowTitle();
    }
}

void WindowLink::ShowTitle() {
    window_.setWindowTitle((up_ ? ConnectedTitle(title_, callsign_, host_) : title_) + suffix_);
}

void WindowLink::LinkLost(const Windows1252Text& status) {
    if (alerter_ != nullptr) {
        alerter_->LinkLost(status);
    }
}

} // namespace velkor
