// The spots window for a screen reader: a frame named by its title, with a status line that
// says the count ("14 shown of 81", what "read the status bar" tells), the count said once the
// filter text or a band box has changed, Tab that leaves the table for the fields and boxes,
// Ctrl+S that sorts by the column of the focused cell (again: the other way round), and the
// heading's context menu that sorts by the column under the pointer either way. While the
// table is read by keyboard (the focus in it, come there or a key pressed there less than 5 s
// ago) the window says so (SpotsWindow::ReadingTable), so that new spots wait and the rows
// stay put.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <QTimer>

class QAbstractItemModel;
class QLabel;
class QTableView;
class QVBoxLayout;
class QWidget;

namespace velkor {

class SpokenNotice;
class SpotFilterProxy;

class SpotsWindow;

class SpotsWindowAccess final : public QObject {
    Q_OBJECT

public:
    // The status line goes to the end of layout; all is every spot, shown those of the table.
    SpotsWindowAccess(SpotsWindow& window, QVBoxLayout& layout, QTableView& table,
                      SpotFilterProxy& shown, QAbstractItemModel& all);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Reading(bool reading);

    QString Count() const;
    void UpdateCount();
    void SortByFocusedColumn();
    void ShowHeaderMenu(const QPoint& at);
    void SortBy(int column, Qt::SortOrder order);

    SpotsWindow& window_;
    QTableView& table_;
    SpotFilterProxy& shown_;
    QAbstractItemModel& all_;
    QLabel* status_;
    SpokenNotice* notice_;
    QTimer settled_; // the filter's text has stopped changing
    QString said_;
    QTimer readingIdle_; // no key in the table for a while
    bool reading_ = false;
};

} // namespace velkor
