/*
 * Builds the window around a filter proxy over the shared spot model and keeps its title, band
 * boxes and announcement in step with it. The locator field is the single way in for the own
 * locator: its textChanged handler stores the setting, updates the model and emits the signal.
 * Each batch reaches NewSpots through SpotsAdded, which adds boxes for bands not seen before and,
 * in the active window, announces the spots. The constructor's order matters, since several steps
 * need what the earlier ones made or set.
 */
#include "ui/spots/spots_window.h"

#include "core/spots/band_plan.h"
#include "core/spots/maidenhead.h"
#include "platform/qt/qt_text.h"
#include "settings/settings_table.h"
#include "ui/accessibility/accessible_roles.h"
#include "ui/accessibility/focused_table_view.h"
#include "ui/accessibility/spoken_notice.h"
#include "ui/spots/spot_filter_proxy.h"
#include "ui/spots/spot_table_model.h"
#include "ui/spots/spots_window_access.h"
#include "ui/window/side_window.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTableView>
#include <QVBoxLayout>
#include <iterator>
#include <limits>
#include <utility>

namespace velkor {

namespace {

// The largest key, so QMap's ascending order puts this box last.
constexpr int kOutsideBandPlan = std::numeric_limits<int>::max();
// Widths that fit each column's usual content; the comment takes the rest.
constexpr int kDefaultColumnWidths[SpotTableModel::kColumnCount] = {55, 105, 85, 50, 80,
                                                                    70, 75,  60, 200};

// For display and object names; the proxy is still given the empty band name.
QString BandLabel(const QString& band) {
    return band.isEmpty() ? QStringLiteral("Other") : band;
}

} // namespace

SpotsWindow::SpotsWindow(QWidget& owner, SpotTableModel& spots, SettingsStore& settings)
    : QWidget(&owner, Qt::Window), spots_(spots), settings_(settings) {
    setObjectName(QStringLiteral("SpotsWindow"));
    setAccessibleName(QStringLiteral("DX spots"));
    proxy_ = new SpotFilterProxy(spots, this);

    auto* locatorLabel = new QLabel(QStringLiteral("Your &locator:"), this);
    locator_ = new QLineEdit(this);
    locator_->setObjectName(QStringLiteral("OwnLocator"));
    locator_->setMaxLength(8);
    locator_->setToolTip(
        QStringLiteral("Your Maidenhead locator, for the distance and bearing of each spot"));
    locator_->setAccessibleName(QStringLiteral("Your locator"));
    locatorLabel->setBuddy(locator_);
    auto* filterLabel = new QLabel(QStringLiteral("&Filter:"), this);
    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("SpotFilter"));
    filter_->setClearButtonEnabled(true);
    filter_->setToolTip(QStringLiteral("Show only the spots that hold this text"));
    filter_->setAccessibleName(QStringLiteral("Filter"));
    filterLabel->setBuddy(filter_);

    auto* top = new QHBoxLayout;
    top->addWidget(locatorLabel);
    top->addWidget(locator_);
    top->addSpacing(12);
    top->addWidget(filterLabel);
    top->addWidget(filter_, 1);
    bands_ = new QHBoxLayout;
    bands_->addWidget(new QLabel(QStringLiteral("Bands:"), this));
    bands_->addStretch(1);

    table_ = new FocusedTableView(this);
    table_->setObjectName(QStringLiteral("SpotTable"));
    table_->setAccessibleName(QStringLiteral("DX spots"));
    table_->setModel(proxy_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setStretchLastSection(true);
    // Unsorted at first: the model's order, newest on top; a click on a header sorts.
    table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Enabling sorting sorts at once by the header's indicator, so the indicator has to be cleared
    // before this.
    table_->setSortingEnabled(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bands_);
    layout->addWidget(table_, 1);
    // Made after the table is in the layout, because it appends its status line, which belongs
    // below.
    access_ = new SpotsWindowAccess(*this, *layout, *table_, *proxy_, spots_); // the window's

    // The callback hands over the waiting text and clears it, so the same text is not told twice.
    notice_ = new SpokenNotice(
        *this, QStringLiteral("SpotAnnouncement"),
        [this] { return std::exchange(announcement_, QString()); }, SpeechTopic::Lines);
    MarkAnnouncement(*notice_->Notice());

    const QString stored = ToQString(setting::kLocator.Read(settings_));
    // Set before textChanged is connected, so loading does not write the setting back or emit
    // OwnLocatorChanged; the model is therefore told separately on the next line.
    locator_->setText(stored);
    spots_.SetOwnLocator(ToWindows1252(stored));
    connect(locator_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Runs on each edit, so partly typed locators are stored and passed on too.
        const Windows1252Text value = ToWindows1252Text(text.trimmed());
        setting::kLocator.Write(settings_, value);
        spots_.SetOwnLocator(value.Bytes());
        emit OwnLocatorChanged(text.trimmed());
    });
    connect(filter_, &QLineEdit::textChanged, proxy_, &SpotFilterProxy::SetFilterText);

    connect(&spots_, &SpotTableModel::SpotsAdded, this, &SpotsWindow::NewSpots);
    OnRowsChanged(*proxy_, *this, [this] { UpdateTitle(); });
    HideOnKeys(*this, QKeySequence(Qt::Key_F2));
    RestorePlace();
    // The model may already hold spots from before the window was made, and SpotsAdded will not
    // come again for them.
    AddBandBoxes();
    UpdateTitle();
}

SpotsWindow::~SpotsWindow() {
    // Deleting a child takes it off the parent's list, so the window does not delete it a second
    // time.
    delete access_;
}

void SpotsWindow::Toggle() {
    ToggleSideWindow(*this, *table_);
}

// Goes through the field's textChanged handler; setting the text it already holds emits nothing
// and so stores nothing.
void SpotsWindow::SetOwnLocator(const QString& locator) {
    locator_->setText(locator);
}

QString SpotsWindow::OwnLocator() const {
    return locator_->text().trimmed();
}

void SpotsWindow::hideEvent(QHideEvent* event) {
    // Each hiding saves the place, so nothing has to be saved on destruction.
    SavePlace();
    QWidget::hideEvent(event);
}

void SpotsWindow::RestorePlace() {
    // place_ must be filled before the window can first be hidden, as SavePlace uses it unchecked.
    place_.emplace(*this, *table_->horizontalHeader(), settings_, setting::kSpotsPlace);
    place_->Restore(QSize(820, 420), kDefaultColumnWidths);
}

void SpotsWindow::SavePlace() {
    place_->Save();
}

void SpotsWindow::NewSpots(int count, const QString& newest) {
    AddBandBoxes();
    UpdateTitle();
    if (!isActiveWindow()) {
        return; // told only to someone looking at the spots
    }
    // Three spots read as "3 new DX spots, the newest: " and the last one's summary. A later batch
    // replaces a text not yet fetched.
    announcement_ = count == 1
                        ? QStringLiteral("New DX spot: ") + newest
                        : QStringLiteral("%1 new DX spots, the newest: %2").arg(count).arg(newest);
    notice_->Poke();
}

// SpotsAdded carries a count and a text but no bands, so all rows are looked through; bands that
// have a box are skipped. A box stays after the last spot of its band has left the table, and so
// does the user's choice in it.
void SpotsWindow::AddBandBoxes() {
    for (int row = 0; row < spots_.rowCount(); ++row) {
        const DxSpot& spot = spots_.Spot(row);
        const int index =
            spot.band.empty() ? kOutsideBandPlan : BandIndexOfKilohertz(spot.kilohertz);
        if (bandBoxes_.contains(index)) {
            continue;
        }
        const QString band = ToQString(spot.band);
        auto* box = new QCheckBox(BandLabel(band), this);
        box->setObjectName(QStringLiteral("Band_") + BandLabel(band));
        // Set before the connection, so a new box sends no change to the proxy.
        box->setChecked(true);
        box->setToolTip(QStringLiteral("Show the spots of this band"));
        // The name is captured by value, as band ends with this pass of the loop.
        connect(box, &QCheckBox::toggled, proxy_,
                [this, band](bool shown) { proxy_->SetBandShown(band, shown); });
        bandBoxes_.insert(index, box);
        // After the label, in the band plan's order.
        const int position =
            static_cast<int>(std::distance(bandBoxes_.begin(), bandBoxes_.find(index)));
        bands_->insertWidget(1 + position, box);
    }
    KeepTabOrder();
}

void SpotsWindow::KeepTabOrder() {
    // Tab goes as the eye does: the fields, the band boxes in the band plan's order, the table.
    QWidget* previous = filter_;
    // Qt puts a new widget at the end of the tab chain, so the whole chain is linked again pair by
    // pair. Without boxes, the filter leads straight to the table.
    for (QCheckBox* box : bandBoxes_) {
        setTabOrder(previous, box);
        previous = box;
    }
    setTabOrder(previous, table_);
}

void SpotsWindow::UpdateTitle() {
    // The proxy counts what passes the filters, the model everything it holds.
    setWindowTitle(
        QStringLiteral("DX spots: %1 shown of %2").arg(proxy_->rowCount()).arg(spots_.rowCount()));
}

} // namespace velkor
