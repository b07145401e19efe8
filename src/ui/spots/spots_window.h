// "DX spots": a window of its own beside the chat with the session's spots as a sortable
// table, the user's own locator (setting LOGIN Locator) for distances and bearings, a box per
// band seen and a text filter. Its place, size and column widths live in section SPOTS. A new
// spot is told to assistive technology while the window is the active one.
#pragma once

#include "settings/settings_store.h"
#include "ui/window/kept_place.h"

#include <QMap>
#include <QString>
#include <QWidget>
#include <optional>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QTableView;

namespace velkor {

class SpokenNotice;
class SpotFilterProxy;
class SpotTableModel;

class SpotsWindowAccess;

class SpotsWindow final : public QWidget {
    Q_OBJECT

public:
    // A top-level window owned by owner, hidden until Toggle; reads its settings now.
    SpotsWindow(QWidget& owner, SpotTableModel& spots, SettingsStore& settings);
    // The table's reader goes first: the table, deleted with the window's children, would
    // otherwise tell it of its hiding while the window is half destroyed.
    ~SpotsWindow() override;

    // F2 and the chat view's menu entry: shows and activates it, or hides it.
    void Toggle();
    // Puts the locator into the field, which stores it.
    void SetOwnLocator(const QString& locator);
    QString OwnLocator() const;
    SpotFilterProxy& Shown() { return *proxy_; }

signals:
    // The own locator as the field now holds it, trimmed.
    void OwnLocatorChanged(const QString& locator);
    // The table is read cell by cell (keys in it, the last less than a few seconds ago): new
    // spots are best held back meanwhile.
    void ReadingTable(bool reading);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void RestorePlace();
    void SavePlace();
    void NewSpots(int count, const QString& newest);
    void AddBandBoxes();
    void KeepTabOrder();
    void UpdateTitle();

    SpotTableModel& spots_;
    SettingsStore& settings_;
    SpotFilterProxy* proxy_ = nullptr;
    QLineEdit* locator_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QHBoxLayout* bands_ = nullptr;
    QMap<int, QCheckBox*> bandBoxes_; // by band plan index, outside the plan last
    QTableView* table_ = nullptr;
    SpotsWindowAccess* access_ = nullptr;
    SpokenNotice* notice_ = nullptr;
    QString announcement_;
    std::optional<KeptPlace> place_; // in section SPOTS
};

} // namespace velkor
