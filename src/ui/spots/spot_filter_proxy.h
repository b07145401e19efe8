// The spots table as shown: the bands whose box is unticked left out (or all but the radio's
// band), and only the spots whose texts hold the filter text (any letter case); sorts by the
// model's sort values.
#pragma once

#include <QSet>
#include <QSortFilterProxyModel>
#include <QString>

namespace velkor {

class SpotTableModel;

class SpotFilterProxy final : public QSortFilterProxyModel {
    Q_OBJECT

public:
    SpotFilterProxy(SpotTableModel& spots, QObject* parent = nullptr);

    // band: as the model's band column gives it ("" for a frequency outside the band plan).
    void SetBandShown(const QString& band, bool shown);
    void SetFilterText(const QString& text);
    // Only the spots of this band (the radio's, "My band"); null: every band.
    void SetOnlyBand(const QString& band);

signals:
    // A band box or the filter text changed what is shown.
    void FilterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    SpotTableModel& spots_;
    QSet<QString> hiddenBands_;
    QString filterText_;
    QString onlyBand_;
};

} // namespace velkor
