// The window's side of the chat link: the title names the host while a connection is up, and
// the callsign with it once the connection is on the chat; a lost link alerts through the
// background alerter (attention and a notification while the window is not the active one).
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

    void LinkUp(const Windows1252Text& host) override;
    void LinkOnChat(const Windows1252Text& callsign) override;
    // A connection is up (from its Connect event until it is over).
    bool Up() const { return up_; }
    void LinkDown() override;
    void LinkLost(const Windows1252Text& status) override;

private:
    // The title, the link while one is up, and the suffix.
    void ShowTitle();

    QWidget& window_;
    QString title_;
    QString host_;
    QString callsign_; // once on the chat, until the link is over
    bool up_ = false;
    QString suffix_;
    BackgroundAlerter* alerter_ = nullptr;
};

// "<title> — CALL @ host"; "<title> — host" without a callsign (not on the chat yet).
QString ConnectedTitle(const QString& title, const QString& callsign, const QString& host);

} // namespace velkor
