/*
 * Shows notifications as balloons of a single tray icon, made by the first Notify that finds a
 * tray and reused afterwards. The click handler reads clicked_ when it runs, so SetClicked works
 * before or after that.
 */
#include "platform/desktop/tray_notifier.h"

#include <QApplication>
#include <QSystemTrayIcon>
#include <utility>

namespace velkor {

TrayNotifier::TrayNotifier() = default;

// Defined here because deleting the icon through unique_ptr needs the complete QSystemTrayIcon,
// which the header only forward-declares.
TrayNotifier::~TrayNotifier() = default;

bool TrayNotifier::HasTray() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayNotifier::Notify(const std::string& summary, const std::string& body) {
    if (!HasTray()) {
        return;
    }
    if (!icon_) {
        icon_ = std::make_unique<QSystemTrayIcon>(QApplication::windowIcon());
        icon_->setToolTip(QApplication::applicationDisplayName());
        QObject::connect(icon_.get(), &QSystemTrayIcon::messageClicked, this, [this] {
            if (clicked_) {
                clicked_();
            }
        });
        icon_->show();
    }
    // Balloons show plain text: received text needs no escaping here.
    icon_->showMessage(QString::fromStdString(summary), QString::fromStdString(body),
                       QSystemTrayIcon::Information);
    ++shown_;
}

void TrayNotifier::SetClicked(std::function<void()> clicked) {
    clicked_ = std::move(clicked);
}

} // namespace velkor
