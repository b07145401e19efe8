/*
 * Builds a form from the preference rows and carries each edit to the settings file. The
 * constructor reads every row's stored text and has MakeEditor turn it into a check box, a list or
 * a number box, whose signal leads to Changed. Changed writes the value first and then tells the
 * owner's callback if the row counts at once. ShowValue goes the other way, from the program into
 * an editor, and raises showing_ so that Changed ignores the signal this causes.
 */
#include "ui/window/preferences_dialog.h"

#include "platform/qt/qt_text.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace velkor {
namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The ampersand marks the label's shortcut letter and must not be read out as part of the editor's
// name.
QString Spoken(std::string_view label) {
    return Text(label).remove(QLatin1Char('&'));
}

} // namespace

PreferencesDialog::PreferencesDialog(QWidget* parent, SettingsStore& settings, AtOnce atOnce)
    : QDialog(parent), settings_(settings), atOnce_(std::move(atOnce)) {
    setObjectName(QStringLiteral("PreferencesDialog"));
    setWindowTitle(QStringLiteral("Preferences"));
    setAccessibleName(QStringLiteral("Preferences"));

    auto* form = new QFormLayout;
    // The editors' handlers keep a reference to their row, so the rows must outlive the dialog.
    for (const PreferenceRow& row : PreferenceRows()) {
        const std::string stored =
            settings_.ReadIni(std::string(row.section), std::string(row.key)).Bytes();
        QWidget* editor = MakeEditor(row, ShownPreference(row, stored));
        const QString sentence = Text(row.sentence) + QLatin1Char(' ') + Text(WhenItCounts(row));
        editor->setAccessibleName(Spoken(row.label));
        editor->setAccessibleDescription(sentence);
        editor->setToolTip(sentence);
        auto* label = new QLabel(Text(row.label), this);
        // With a buddy, the label's shortcut letter moves the focus to the editor.
        label->setBuddy(editor);
        auto* note = new QLabel(sentence, this);
        note->setWordWrap(true);
        note->setObjectName(QStringLiteral("PreferenceNote") + Text(row.key));
        note->setContentsMargins(0, 0, 0, 6);
        form->addRow(label, editor);
        form->addRow(note); // the whole width: a wrapped text of its own row gets its height
        // The map goes by key without the section, and emplace keeps the first of two equal keys,
        // so ShowValue needs keys that differ across sections.
        editors_.emplace(std::string(row.key), editor);
    }
    auto* where = new QLabel(QStringLiteral("Every change is written to the settings file at "
                                            "once; editing the file by hand works as before."),
                             this);
    where->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so a click arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(where);
    layout->addWidget(buttons);
    setMinimumWidth(480);
}

// Each case sets the shown value before it connects the change signal, so filling an editor writes
// nothing to the settings. The dialog owns the editors.
QWidget* PreferencesDialog::MakeEditor(const PreferenceRow& row, const std::string& shown) {
    const QString name = QStringLiteral("Preference") + Text(row.key);
    switch (row.kind) {
    case PreferenceKind::FlagOnUnlessOff: {
        auto* box = new QCheckBox(this);
        box->setObjectName(name);
        box->setChecked(shown == settings_keys::kFlagOn);
        connect(box, &QCheckBox::toggled, this, [this, &row](bool on) {
            Changed(row, on ? settings_keys::kFlagOn : settings_keys::kFlagOff);
        });
        return box;
    }
    case PreferenceKind::Choice: {
        auto* list = new QComboBox(this);
        list->setObjectName(name);
        for (const PreferenceChoice& choice : row.choices) {
            if (!choice.value.empty()) {
                list->addItem(Text(choice.label), Text(choice.value));
            }
        }
        // findData gives -1 for a value that is not in the list; the first entry is shown then,
        // and the file keeps its text until the user picks another.
        list->setCurrentIndex(std::max(0, list->findData(Text(shown))));
        connect(list, &QComboBox::currentIndexChanged, this, [this, &row, list](int index) {
            Changed(row, list->itemData(index).toString().toStdString());
        });
        return list;
    }
    case PreferenceKind::Number: {
        auto* number = new QSpinBox(this);
        number->setObjectName(name);
        // The range must come before the value: a new spin box ends at 99 and would cut a larger
        // number. A stored number outside the range is shown as the nearest limit, and text that
        // is no number counts as 0 first.
        number->setRange(static_cast<int>(row.least), static_cast<int>(row.most));
        number->setSingleStep(static_cast<int>(row.step));
        number->setSuffix(Text(row.unit));
        number->setGroupSeparatorShown(true);
        number->setKeyboardTracking(false); // a number typed counts once it is whole
        number->setValue(Text(shown).toInt());
        connect(number, &QSpinBox::valueChanged, this,
                [this, &row](int value) { Changed(row, std::to_string(value)); });
        return number;
    }
    }
    // A new kind needs its own case above, as the constructor uses the returned editor at once.
    return nullptr;
}

void PreferencesDialog::Changed(const PreferenceRow& row, const std::string& value) {
    if (showing_) {
        return;
    }
    settings_.WriteIni(std::string(row.section), std::string(row.key), Windows1252Text(value));
    if (row.takes == PreferenceTakes::AtOnce && atOnce_) {
        atOnce_(row, value);
    }
}

void PreferencesDialog::ShowValue(std::string_view key, const std::string& value) {
    const auto found = editors_.find(key);
    if (found == editors_.end()) {
        return;
    }
    // setValue emits valueChanged before it returns, so the flag has to be up around the call;
    // otherwise the value would be written and reported again. Only number boxes are refreshed
    // here.
    showing_ = true;
    if (auto* number = qobject_cast<QSpinBox*>(found->second)) {
        number->setValue(QString::fromStdString(value).toInt());
    }
    showing_ = false;
}

} // namespace velkor
