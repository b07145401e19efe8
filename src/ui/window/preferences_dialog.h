// The Preferences dialog: one editor for each row of settings/preference_rows.h, with its
// sentence and when it counts, read from the settings file each time the dialog opens and
// written at once at each change, as the window's own settings controls are. It opens from the
// chat's context menu and with Ctrl+Shift+P; keys and screen readers reach every row (each
// editor has the row's label as its name and the sentence as its description).
#pragma once

#include "settings/preference_rows.h"

#include <QDialog>
#include <functional>
#include <map>
#include <string>

class QWidget;

namespace velkor {

class SettingsStore;

class PreferencesDialog final : public QDialog {
    Q_OBJECT

public:
    // atOnce is told of every change of a row that counts at once, after it has been written.
    using AtOnce = std::function<void(const PreferenceRow& row, const std::string& value)>;
    PreferencesDialog(QWidget* parent, SettingsStore& settings, AtOnce atOnce);

    // Shows a value that changed elsewhere (the zoom's keys), without writing it again.
    void ShowValue(std::string_view key, const std::string& value);

private:
    QWidget* MakeEditor(const PreferenceRow& row, const std::string& shown);
    void Changed(const PreferenceRow& row, const std::string& value);

    SettingsStore& settings_;
    AtOnce atOnce_;
    std::map<std::string, QWidget*, std::less<>> editors_;
    bool showing_ = false; // a value put in by ShowValue is no change
};

} // namespace velkor
