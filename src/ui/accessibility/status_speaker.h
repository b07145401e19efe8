// The connection's state for assistive technology: each new state is spoken through a
// notification object when the speech queue gives it its turn (the newest state winning, the
// countdown only at its steps: connection/status_speech.h), and the status bar's accessible
// value always holds the state, while the status line shows its own texts.
#pragma once

#include "connection/connection_summary.h"
#include "connection/status_speech.h"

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
    StatusSpeech speech_;
    QString waiting_; // the text to say when the quiet time is over
    SpokenNotice* notice_;
};

} // namespace velkor
