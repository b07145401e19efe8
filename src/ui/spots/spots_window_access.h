// The spots window for a screen reader: a frame named by its title, with a status line that
// says the count ("14 shown of 81", what "read the status bar" tells), the count said once the
// filter text or a band box has changed, Tab that leaves the table for the fields and boxes,
// and Ctrl+S that sorts by the column of the focused cell (again: the other way round).
#pragma once

#include <QObject>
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

class SpotsWindowAccess final : public QObject {
    Q_OBJECT

public:
    // The status line goes to the end of layout; all is every spot, shown those of the table.
    SpotsWindowAccess(QWidget& window, QVBoxLayout& layout, QTableView& table,
                      SpotFilterProxy& shown, QAbstractItemModel& all);

private:
    QString Count() const;
    void UpdateCount();
    void SortByFocusedColumn();

    QTableView& table_;
    SpotFilterProxy& shown_;
    QAbstractItemModel& all_;
    QLabel* status_;
    SpokenNotice* notice_;
    QTimer settled_; // the filter's text has stopped changing
    QString said_;
};

} // namespace velkor
