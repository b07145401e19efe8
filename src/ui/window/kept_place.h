// A window of its own beside the chat keeps its place, size and column widths in a settings
// section of its own (keys Left, Top, Width, Height, ColumnWidths; settings/settings_table.h), read
// when it is made and written when it hides, and only when something changed.
#pragma once

#include "settings/settings_table.h"

#include <QSize>
#include <QString>
#include <span>

class QHeaderView;
class QWidget;

namespace velkor {

class KeptPlace {
public:
    KeptPlace(QWidget& window, QHeaderView& columns, SettingsStore& settings,
              const setting::KeptPlaceSettings& stored)
        : window_(window), columns_(columns), settings_(settings), stored_(stored) {}

    // The stored place, or the default size and column widths where nothing usable is stored.
    void Restore(QSize defaultSize, std::span<const int> defaultWidths);
    void Save();

private:
    QWidget& window_;
    QHeaderView& columns_;
    SettingsStore& settings_;
    const setting::KeptPlaceSettings& stored_; // setting::kSpotsPlace or kStationsPlace
    QString saved_; // what the section holds, so that an unchanged place is not written again
};

} // namespace velkor
