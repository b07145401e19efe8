#include "ui/window/window_link.h"

#include "platform/qt/qt_text.h"
#include "ui/window/background_alerter.h"

#include <QWidget>
#include <utility>

namespace velkor {

QString ConnectedTitle(const QString& title, const QString& callsign, const QString& host) {
    return title + QStringLiteral(" \u2014 ") + callsign.trimmed() + QStringLiteral(" @ ") + host;
}

WindowLink::WindowLink(QWidget& window, QString title)
    : window_(window), title_(std::move(title)) {}

void WindowLink::LinkUp(const Windows1252Text& callsign, const Windows1252Text& host) {
    connected_ = ConnectedTitle(title_, ToQString(callsign), ToQString(host));
    ShowTitle();
}

void WindowLink::LinkDown() {
    connected_.clear();
    ShowTitle();
}

void WindowLink::SetSuffix(const QString& suffix) {
    if (suffix != suffix_) {
        suffix_ = suffix;
        ShowTitle();
    }
}

void WindowLink::ShowTitle() {
    window_.setWindowTitle((connected_.isEmpty() ? title_ : connected_) + suffix_);
}

void WindowLink::LinkLost(const Windows1252Text& status) {
    if (alerter_ != nullptr) {
        alerter_->LinkLost(status);
    }
}

} // namespace velkor
