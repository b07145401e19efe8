// The window's radio and antenna rotator: the devices of section STATION, the last state each
// reported (read every second off the window's thread), the tune and turn actions, and what a
// screen reader is told of their results. With no device set it shows nothing anywhere.
#pragma once

#include "core/station/radio.h"
#include "core/station/rotator.h"
#include "core/station/tune_words.h"
#include "settings/settings_store.h"
#include "settings/station_settings.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QWidget;

namespace velkor {

class SpokenNotice;

class StationController final : public QObject, public RadioEvents, public RotatorEvents {
    Q_OBJECT

public:
    // Opens the devices that settings name; window holds the spoken announcement.
    StationController(QWidget& window, SettingsStore& settings);
    ~StationController() override;

    // Reads section STATION again and opens what it names now.
    void ApplySettings();
    bool HasRadio() const { return setting_.radio.IsSet(); }
    bool HasRotator() const { return setting_.rotator.IsSet(); }
    bool HasAny() const { return HasRadio() || HasRotator(); }

    // A tuning outside the band plan is refused in words and never sent.
    void Tune(const Tuning& tuning);
    // Turns the antenna to bearing (degrees from true north).
    void TurnTo(double bearing);
    void StopAntenna();

    // The radio's frequency in kHz when it has answered and is not failing.
    std::optional<double> RadioKilohertz() const;
    // "144.300 MHz CW", "radio: no answer on /dev/ttyUSB0 (...)"; empty without a radio.
    QString RadioLine() const;
    // "118°", "turning to 118°, at 40°", "rotator: no answer on ..."; empty without a rotator.
    QString RotatorLine() const;
    // " — 144.300 MHz CW — 118°": what the window's title gets; empty with nothing set.
    QString TitleSuffix() const;
    // The last words said of a tune, a turn or a refusal.
    QString LastSaid() const { return lastSaid_; }
    // Tells a screen reader words, once (and keeps them as LastSaid).
    void Say(const QString& words);

    void RadioAnswered(const RadioState& state) override;
    void RadioTuned(const RadioState& state) override;
    void RadioFailed(const std::string& reason) override;
    void RotatorAnswered(const RotatorHeading& heading) override;
    void RotatorTurning(const RotatorHeading& target) override;
    void RotatorStopped() override;
    void RotatorFailed(const std::string& reason) override;

signals:
    // Any state shown changed.
    void Changed();
    // The first answer or failure of a device after ApplySettings (the dialog's Test).
    void RadioReported(const QString& words);
    void RotatorReported(const QString& words);

private:
    SettingsStore& settings_;
    StationSettings setting_;
    std::unique_ptr<Radio> radio_;
    std::unique_ptr<Rotator> rotator_;
    SpokenNotice* notice_ = nullptr;
    QStringList toSay_;
    QString lastSaid_;

    std::optional<RadioState> radioState_;
    QString radioFailure_;
    bool radioReportPending_ = false;
    std::optional<RotatorHeading> heading_;
    std::optional<double> target_;
    QString rotatorFailure_;
    bool rotatorReportPending_ = false;
};

} // namespace velkor
