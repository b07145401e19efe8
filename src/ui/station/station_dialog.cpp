/*
 * Builds the two device boxes with one function, MakeDeviceBox, and keeps the settings in step
 * with them. Edits are written to the settings store right away and set changed_, but the devices
 * themselves follow only through StationController::ApplySettings, called by Test or when the
 * dialog finishes with changed_ still set. The outcome comes back as the controller's report
 * signals, which fill the result labels. Controls are filled before their signals are connected,
 * so showing the stored values does not pass for an edit.
 */
#include "ui/station/station_dialog.h"

#include "platform/station/hamlib_library.h"
#include "ui/accessibility/accessible_roles.h"
#include "ui/input/one_line_validator.h"
#include "ui/station/station_controller.h"

#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velkor {
namespace {

// A second value beside the model number, which addItem puts under Qt::UserRole; ModelPicked reads
// both.
constexpr int kNetworkRole = Qt::UserRole + 1;
constexpr int kSpeeds[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};

void FillModels(QComboBox& box, const std::vector<DeviceModel>& models, int stored) {
    box.addItem(QStringLiteral("None"), 0);
    box.setItemData(0, false, kNetworkRole);
    for (const DeviceModel& model : models) {
        box.addItem(
            QStringLiteral("%1 %2 (%3)")
                .arg(QString::fromStdString(model.maker), QString::fromStdString(model.name))
                .arg(model.model),
            model.model);
        box.setItemData(box.count() - 1, model.network, kNetworkRole);
    }
    const int index = box.findData(stored);
    box.setCurrentIndex(index >= 0 ? index : 0);
}

} // namespace

StationDialog::StationDialog(QWidget* parent, SettingsStore& settings, StationController& station)
    : QDialog(parent), settings_(settings), station_(station) {
    setObjectName(QStringLiteral("StationDialog"));
    setWindowTitle(QStringLiteral("Station"));
    const StationSettings stored = ReadStationSettings(settings_);

    auto* note =
        new QLabel(QStringLiteral("The radio is tuned from DX spots and frequencies in the "
                                  "chat, the antenna turned toward a station, through "
                                  "hamlib. Each change is kept at once."),
                   this);
    note->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so the button ends the dialog as Escape does and finished is
    // emitted either way.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(this, &QDialog::finished, this, [this] {
        // False when nothing was written since the dialog opened or since the last Test; the
        // devices are then left as they are.
        if (changed_) {
            station_.ApplySettings();
        }
    });
    connect(&station_, &StationController::RadioReported, this,
            [this](const QString& words) { radio_.result->setText(words); });
    connect(&station_, &StationController::RotatorReported, this,
            [this](const QString& words) { rotator_.result->setText(words); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addWidget(MakeDeviceBox(StationDevice::Radio, stored.radio, radio_));
    layout->addWidget(MakeDeviceBox(StationDevice::Rotator, stored.rotator, rotator_));
    layout->addWidget(buttons);
    radio_.model->setFocus();
    MarkLineEdits(*this); // runs and selections to the last character, for a screen reader
}

QWidget* StationDialog::MakeDeviceBox(StationDevice device, const DeviceSetting& stored,
                                      DeviceControls& controls) {
    const bool radio = device == StationDevice::Radio;
    const QString name = radio ? QStringLiteral("Radio") : QStringLiteral("Rotator");
    auto* box =
        new QGroupBox(radio ? QStringLiteral("Radio") : QStringLiteral("Antenna rotator"), this);

    controls.model = new QComboBox(box);
    controls.model->setObjectName(name + QStringLiteral("Model"));
    // Must come before completer(), which is null for a box that cannot be edited. NoInsert keeps
    // typed text from becoming an entry, which would carry no model number.
    controls.model->setEditable(true);
    controls.model->setInsertPolicy(QComboBox::NoInsert);
    controls.model->completer()->setFilterMode(Qt::MatchContains);
    controls.model->completer()->setCompletionMode(QCompleter::PopupCompletion);
    controls.model->setToolTip(
        QStringLiteral("hamlib's model; type a part of its name to find it"));
    controls.model->setAccessibleName(name + QStringLiteral(" model"));
    FillModels(*controls.model, radio ? RadioModels() : RotatorModels(), stored.model);

    controls.port = new QLineEdit(QString::fromStdString(stored.port), box);
    controls.port->setObjectName(name + QStringLiteral("Port"));
    controls.port->setAccessibleName(name + QStringLiteral(" port"));
    new OneLineValidator(*controls.port); // owned by the box
    controls.speed = new QComboBox(box);
    controls.speed->setObjectName(name + QStringLiteral("Speed"));
    controls.speed->setAccessibleName(name + QStringLiteral(" serial speed"));
    // Data 0 is the stored form of this choice; a speed missing from kSpeeds falls back to it
    // below.
    controls.speed->addItem(QStringLiteral("The model's own"), 0);
    for (int speed : kSpeeds) {
        controls.speed->addItem(QString::number(speed), speed);
    }
    const int speedIndex = controls.speed->findData(stored.serialSpeed);
    controls.speed->setCurrentIndex(speedIndex >= 0 ? speedIndex : 0);

    controls.test = new QPushButton(
        radio ? QStringLiteral("&Test radio") : QStringLiteral("Test rot&ator"), box);
    controls.test->setObjectName(name + QStringLiteral("Test"));
    // Otherwise a dialog makes its push buttons auto-default, and Enter in the port field could
    // start a test.
    controls.test->setAutoDefault(false);
    controls.result = new QLabel(box);
    controls.result->setObjectName(name + QStringLiteral("TestResult"));
    // The text can carry a failure reason from the device's side, so characters such as < must
    // show as they are.
    controls.result->setTextFormat(Qt::PlainText);
    controls.result->setWordWrap(true);
    controls.result->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                             Qt::TextSelectableByKeyboard);

    auto* form = new QFormLayout(box);
    // The letters differ between the boxes because both share one dialog: M, P, S and T for the
    // radio, O, R, E and A for the rotator.
    form->addRow(radio ? QStringLiteral("&Model:") : QStringLiteral("M&odel:"), controls.model);
    form->addRow(radio ? QStringLiteral("&Port:") : QStringLiteral("Po&rt:"), controls.port);
    form->addRow(radio ? QStringLiteral("&Speed:") : QStringLiteral("Sp&eed:"), controls.speed);
    form->addRow(controls.test, controls.result);

    connect(controls.model, &QComboBox::currentIndexChanged, this,
            [this, device, &controls] { ModelPicked(device, controls); });
    // Runs on each change of the text; blanks round it are dropped from what is stored but stay in
    // the field.
    connect(controls.port, &QLineEdit::textChanged, this, [this, device](const QString& text) {
        WriteStationPort(settings_, device, text.trimmed().toStdString());
        changed_ = true;
    });
    connect(controls.speed, &QComboBox::currentIndexChanged, this, [this, device, &controls] {
        WriteStationSpeed(settings_, device, controls.speed->currentData().toInt());
        changed_ = true;
    });
    connect(controls.test, &QPushButton::clicked, this, [this, &controls] { Test(controls); });
    // No signal has called it yet, so the enabled states and the port's hint are set by this call.
    ModelPicked(device, controls);
    changed_ = false; // what was shown is what was stored
    return box;
}

void StationDialog::ModelPicked(StationDevice device, DeviceControls& controls) {
    const int model = controls.model->currentData().toInt();
    const bool network = controls.model->currentData(kNetworkRole).toBool();
    const StationSettings now = ReadStationSettings(settings_);
    // Picking the model that is already stored is no change and must not cause the devices to be
    // reopened.
    if (model != (device == StationDevice::Radio ? now.radio : now.rotator).model) {
        WriteStationModel(settings_, device, model);
        changed_ = true;
    }
    controls.port->setEnabled(model != 0);
    // A network model is reached by host:port, so its serial speed is greyed out; with None, whose
    // number is 0, port, speed and test are all off.
    controls.speed->setEnabled(model != 0 && !network);
    controls.test->setEnabled(model != 0);
    controls.port->setPlaceholderText(
        network ? QStringLiteral("host:port, as 127.0.0.1:4532")
                : QStringLiteral("serial device, as /dev/ttyUSB0 or COM3; empty: the model's own"));
    controls.port->setToolTip(network ? QStringLiteral("The daemon's host and TCP port")
                                      : QStringLiteral("The serial port the device is on"));
}

void StationDialog::Test(DeviceControls& controls) {
    controls.result->setText(QStringLiteral("Asking\u2026"));
    // ApplySettings takes in everything written so far, so closing need not repeat it. It opens
    // both devices, and the other box's label may therefore get a new report too; the waiting text
    // is set first so that an answer replaces it.
    changed_ = false;
    station_.ApplySettings(); // the answer comes as RadioReported or RotatorReported
}

} // namespace velkor
