/*
 * Stands between the window and its two devices. Commands pass down to the radio and the rotator,
 * whose results come back through the RadioEvents and RotatorEvents methods; these store the
 * state, send words to the screen reader through Say and emit Changed, upon which the lines and
 * the title suffix can be read anew. A failure text hides the stored state until the next answer
 * clears it. ApplySettings starts all of this over for the devices now set.
 */
#include "ui/station/station_controller.h"

#include "platform/station/hamlib_radio.h"
#include "platform/station/hamlib_rotator.h"
#include "ui/accessibility/accessible_roles.h"
#include "ui/accessibility/spoken_notice.h"
#include "ui/station/station_texts.h"

#include <QWidget>
#include <cmath>

namespace velkor {
namespace {

const QString kDash = QStringLiteral(" \u2014 ");

// Within this of the target the antenna counts as there.
constexpr double kArrivedDegrees = 1.0;

// The shorter way round the circle: 359.5 and 0.2 differ by 359.3, which becomes 0.7, so a target
// near north is also reached from the other side.
double AngleBetween(double a, double b) {
    const double difference = std::fmod(std::abs(a - b), 360.0);
    return std::min(difference, 360.0 - difference);
}

} // namespace

// The notice is made before ApplySettings opens the devices, because Say uses notice_ unchecked.
// Its callback empties toSay_ as it reads, so the words are handed over once.
StationController::StationController(QWidget& window, SettingsStore& settings)
    : QObject(&window), settings_(settings), radio_(std::make_unique<HamlibRadio>(*this)),
      rotator_(std::make_unique<HamlibRotator>(*this)) {
    // What the radio and the rotator did on the user's command: said at once.
    notice_ = new SpokenNotice(
        window, QStringLiteral("StationAnnouncement"),
        [this] {
            const QString words = toSay_.join(QStringLiteral(". "));
            toSay_.clear();
            return words;
        },
        SpeechTopic::Reply);
    MarkAnnouncement(*notice_->Notice());
    ApplySettings();
}

StationController::~StationController() = default;

void StationController::ApplySettings() {
    setting_ = ReadStationSettings(settings_);
    radioState_.reset();
    radioFailure_.clear();
    heading_.reset();
    target_.reset();
    rotatorFailure_.clear();
    // Armed before Use, so that even an answer given at once is reported; the first answer or
    // failure disarms it.
    radioReportPending_ = setting_.radio.IsSet();
    rotatorReportPending_ = setting_.rotator.IsSet();
    radio_->Use(setting_.radio);
    rotator_->Use(setting_.rotator);
    emit Changed();
}

void StationController::Tune(const Tuning& tuning) {
    if (!HasRadio()) {
        return;
    }
    if (!tuning.inBandPlan) {
        Say(QStringLiteral("Not tuned: %1 MHz is outside every band")
                .arg(QString::fromStdString(tuning.shown)));
        return;
    }
    radio_->Tune(tuning.kilohertz * 1000, tuning.mode);
}

void StationController::TurnTo(double bearing) {
    if (HasRotator()) {
        // Rounded first, so the angle sent is the one the menu showed: 117.6 goes out as 118.
        rotator_->TurnTo({static_cast<double>(WholeDegrees(bearing)), 0});
    }
}

void StationController::StopAntenna() {
    if (HasRotator()) {
        rotator_->Stop();
    }
}

std::optional<double> StationController::RadioKilohertz() const {
    if (!HasRadio() || !radioState_ || !radioFailure_.isEmpty()) {
        return std::nullopt;
    }
    return radioState_->hertz / 1000;
}

QString StationController::RadioLine() const {
    if (!HasRadio()) {
        return {};
    }
    if (!radioFailure_.isEmpty()) {
        return QStringLiteral("radio: ") + radioFailure_;
    }
    return radioState_ ? RadioText(*radioState_) : QStringLiteral("radio: opening");
}

QString StationController::RotatorLine() const {
    if (!HasRotator()) {
        return {};
    }
    if (!rotatorFailure_.isEmpty()) {
        return QStringLiteral("rotator: ") + rotatorFailure_;
    }
    if (!heading_) {
        return QStringLiteral("rotator: opening");
    }
    if (target_) {
        return QStringLiteral("turning to %1, at %2")
            .arg(DegreesText(*target_), DegreesText(heading_->azimuth));
    }
    return DegreesText(heading_->azimuth);
}

QString StationController::TitleSuffix() const {
    QString suffix;
    for (const QString& line : {RadioLine(), RotatorLine()}) {
        if (!line.isEmpty()) {
            suffix += kDash + line;
        }
    }
    return suffix;
}

void StationController::RadioAnswered(const RadioState& state) {
    radioState_ = state;
    radioFailure_.clear();
    if (std::exchange(radioReportPending_, false)) {
        emit RadioReported(QStringLiteral("The radio answered: ") + RadioText(state));
    }
    emit Changed();
}

void StationController::RadioTuned(const RadioState& state) {
    // First the state, so that the lines are already right when the words go out.
    RadioAnswered(state);
    Say(QStringLiteral("Radio on ") + RadioText(state));
}

void StationController::RadioFailed(const std::string& reason) {
    radioFailure_ = QString::fromStdString(reason);
    if (std::exchange(radioReportPending_, false)) {
        emit RadioReported(QStringLiteral("The radio failed: ") + radioFailure_);
    }
    emit Changed();
}

void StationController::RotatorAnswered(const RotatorHeading& heading) {
    heading_ = heading;
    rotatorFailure_.clear();
    if (std::exchange(rotatorReportPending_, false)) {
        emit RotatorReported(QStringLiteral("The rotator answered: antenna at ") +
                             DegreesText(heading.azimuth));
    }
    // Strictly less than one degree: for a target of 118, a heading of 117.2 has arrived and 117.0
    // has not. Say emits Changed while target_ is still set, so the Changed at the end is what
    // lets the title drop the turning text.
    if (target_ && AngleBetween(*target_, heading.azimuth) < kArrivedDegrees) {
        Say(QStringLiteral("Antenna at ") + DegreesText(*target_));
        target_.reset();
    }
    emit Changed();
}

void StationController::RotatorTurning(const RotatorHeading& target) {
    target_ = target.azimuth;
    Say(QStringLiteral("Antenna turning to ") + DegreesText(target.azimuth));
    emit Changed();
}

void StationController::RotatorStopped() {
    target_.reset();
    Say(QStringLiteral("Antenna stopped"));
    emit Changed();
}

void StationController::RotatorFailed(const std::string& reason) {
    // target_ is kept, so once the rotator answers again the turn is shown and checked for arrival
    // as before.
    rotatorFailure_ = QString::fromStdString(reason);
    if (std::exchange(rotatorReportPending_, false)) {
        emit RotatorReported(QStringLiteral("The rotator failed: ") + rotatorFailure_);
    }
    emit Changed();
}

void StationController::Say(const QString& words) {
    lastSaid_ = words;
    // Words pile up until the notice fetches them: two calls before that are handed over as one
    // text, joined by a full stop.
    toSay_ << words;
    notice_->Poke();
    emit Changed();
}

} // namespace velkor
