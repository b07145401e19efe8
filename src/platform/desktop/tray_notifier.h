// Desktop notifications as balloons of a tray icon, where the desktop has a tray (Windows'
// notification area); without one nothing is shown. The icon appears with the first
// notification and stays while the program runs; a click on a balloon calls clicked.
#pragma once

#include "core/interfaces/desktop_notifier.h"

#include <QObject>
#include <memory>

class QSystemTrayIcon;

namespace velkor {

class TrayNotifier final : public QObject, public DesktopNotifier {
    Q_OBJECT

public:
    TrayNotifier();
    ~TrayNotifier() override;

    void Notify(const std::string& summary, const std::string& body) override;
    void SetClicked(std::function<void()> clicked) override;

    // How many balloons were asked for, and whether a tray was there for them.
    int Shown() const { return shown_; }
    bool HasTray() const;

private:
    std::unique_ptr<QSystemTrayIcon> icon_;
    std::function<void()> clicked_;
    int shown_ = 0;
};

} // namespace velkor
