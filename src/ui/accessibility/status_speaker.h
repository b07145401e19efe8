// The connection's state for assistive technology: each new status is spoken through a
// notification object (at most one a second, the last one winning), and the status bar's
// accessible value always holds the state, while the status line shows its own texts.
#pragma once

#include "connection/connection_summary.h"

#include <QObject>
#include <functional>
#include <string>

class QLabel;
class QWidget;

namespace velkor {

class SpokenNotice;

class StatusSpeaker final : public QObject {
    Q_OBJECT

public:
    struct Target {
        std::string host;
        std::string callsign;
    };

    // connectTarget is asked when a connect click begins.
    StatusSpeaker(QWidget& window, QLabel& status, std::function<Target()> connectTarget);

    // The status line shows status now.
    void StatusShown(const std::string& status);
    QWidget* Notice() const;

private:
    QLabel& status_;
    std::function<Target()> connectTarget_;
    ConnectionSummary summary_;
    QString waiting_; // the text to say when the quiet time is over
    SpokenNotice* notice_;
};

} // namespace velkor
