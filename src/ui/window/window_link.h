// The window's side of the chat link: the title names the callsign and the host while a
// connection is up, and a lost link alerts through the background alerter (attention and a
// notification while the window is not the active one).
#pragma once

#include "session/link_observer.h"

#include <QString>

class QWidget;

namespace velkor {

class BackgroundAlerter;

class WindowLink final : public LinkObserver {
public:
    WindowLink(QWidget& window, QString title);

    // Lost links alert through it from now on; none before.
    void SetAlerter(BackgroundAlerter* alerter) { alerter_ = alerter; }

    // Shown after the title and the link: the radio's and the antenna's state, or nothing.
    void SetSuffix(const QString& suffix);

    void LinkUp(const Windows1252Text& callsign, const Windows1252Text& host) override;
    void LinkDown() override;
    void LinkLost(const Windows1252Text& status) override;

private:
    void ShowTitle();

    QWidget& window_;
    QString title_;
    QString connected_; // "<title> — CALL @ host" while connected, else empty
    QString suffix_;
    BackgroundAlerter* alerter_ = nullptr;
};

// "<title> — CALL @ host".
QString ConnectedTitle(const QString& title, const QString& callsign, const QString& host);

} // namespace velkor
