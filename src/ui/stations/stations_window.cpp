/*
 * Builds the stations window and connects its parts: the text and distance boxes set the proxy's
 * filter, the table view shows the proxy, and a change of rows or stations renews the count in the
 * title and the status line. Commands on a row, from the menu, Return or a double click, take the
 * callsign of the current row and hand it to the chat's actions. Log-ins gather in loggedIn_ until
 * the spoken notice asks for its text. The window's place is restored at the end of construction
 * and saved whenever the window is hidden.
 */
#include "ui/stations/stations_window.h"

#include "settings/settings_table.h"
#include "ui/accessibility/accessible_roles.h"
#include "ui/accessibility/focused_table_view.h"
#include "ui/accessibility/spoken_notice.h"
#include "ui/stations/station_filter_proxy.h"
#include "ui/stations/station_table_model.h"
#include "ui/window/side_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>
#include <utility>

namespace velkor {

namespace {

constexpr int kDefaultColumnWidths[StationTableModel::kColumnCount] = {80, 110, 70, 75, 60, 75, 80};
constexpr int kLongestWithinKm = 20000;
constexpr qsizetype kMostToldAtOnce = 10;

} // namespace

// Expects at least one callsign, as an empty list would read "0 stations logged in: ". The
// notice's callback in the constructor tests for that before it calls.
QString LoggedInAnnouncement(const QStringList& callsigns) {
    if (callsigns.size() == 1) {
        return callsigns.front() + QStringLiteral(" logged in");
    }
    return QStringLiteral("%1 stations logged in: %2")
        .arg(callsigns.size())
        .arg(callsigns.join(QStringLiteral(", ")));
}

StationsWindow::StationsWindow(QWidget& owner, StationTableModel& stations, SettingsStore& settings,
                               std::vector<StationAction> actions)
    : QWidget(&owner, Qt::Window), stations_(stations), actions_(std::move(actions)) {
    setObjectName(QStringLiteral("StationsWindow"));
    setAccessibleName(QStringLiteral("Stations"));
    proxy_ = new StationFilterProxy(stations, this);

    auto* filterLabel = new QLabel(QStringLiteral("&Filter:"), this);
    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("StationFilter"));
    filter_->setClearButtonEnabled(true);
    filter_->setToolTip(QStringLiteral("Show only the stations whose callsign, name or locator "
                                       "holds this text"));
    filter_->setAccessibleName(QStringLiteral("Filter"));
    filterLabel->setBuddy(filter_);
    auto* withinLabel = new QLabel(QStringLiteral("&Within:"), this);
    within_ = new QSpinBox(this);
    within_->setObjectName(QStringLiteral("WithinKm"));
    within_->setRange(0, kLongestWithinKm);
    within_->setSingleStep(100);
    within_->setSuffix(QStringLiteral(" km"));
    // Shown in place of the number at the range's minimum, 0, which is also the value the proxy
    // takes as no limit.
    within_->setSpecialValueText(QStringLiteral("any distance"));
    within_->setToolTip(QStringLiteral("Show only the stations within this distance of your "
                                       "locator (0: any distance)"));
    within_->setAccessibleName(QStringLiteral("Within kilometres"));
    withinLabel->setBuddy(within_);

    auto* top = new QHBoxLayout;
    top->addWidget(filterLabel);
    top->addWidget(filter_, 1);
    top->addSpacing(12);
    top->addWidget(withinLabel);
    top->addWidget(within_);

    table_ = new FocusedTableView(this);
    table_->setObjectName(QStringLiteral("StationTable"));
    table_->setAccessibleName(QStringLiteral("Stations"));
    table_->setModel(proxy_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setSortingEnabled(true);
    table_->sortByColumn(StationTableModel::Distance, Qt::AscendingOrder); // nearest first
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table_, &QWidget::customContextMenuRequested, this, &StationsWindow::ShowRowMenu);
    auto* menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), table_);
    menuKey->setContext(Qt::WidgetShortcut);
    // The centre of the current cell stands in for the mouse position. It is in viewport
    // coordinates, which ShowRowMenu needs both to find the row and to place the menu.
    connect(menuKey, &QShortcut::activated, this,
            [this] { ShowRowMenu(table_->visualRect(table_->currentIndex()).center()); });
    // Key_Enter is the one on the keypad, so both are bound. The widget context limits them to a
    // table that has the focus itself: Return typed in the filter box addresses nobody.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* address = new QShortcut(QKeySequence(key), table_);
        address->setContext(Qt::WidgetShortcut);
        connect(address, &QShortcut::activated, this, &StationsWindow::RunFirstAction);
    }
    connect(table_, &QAbstractItemView::doubleClicked, this, &StationsWindow::RunFirstAction);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("StationsStatus"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(table_, 1);
    layout->addWidget(status_);
    MarkFrame(*this, status_);

    notice_ = new SpokenNotice(
        *this, QStringLiteral("StationAnnouncement"),
        [this] {
            // The exchange hands over the gathered callsigns and empties the list in one step, so
            // a log-in is not told again by the next announcement.
            return loggedIn_.isEmpty() ? QString()
                                       : LoggedInAnnouncement(std::exchange(loggedIn_, {}));
        },
        SpeechTopic::Lines);
    MarkAnnouncement(*notice_->Notice());

    connect(filter_, &QLineEdit::textChanged, proxy_, &StationFilterProxy::SetFilterText);
    connect(within_, &QSpinBox::valueChanged, proxy_, &StationFilterProxy::SetWithinKm);
    connect(&stations_, &StationTableModel::StationsChanged, this,
            &StationsWindow::StationsChanged);
    // A new filter text or distance limit changes the number of rows shown without a
    // StationsChanged from the model, so the title has to follow the proxy's rows as well.
    OnRowsChanged(*proxy_, *this, [this] { UpdateTitle(); });
    HideOnKeys(*this, QKeySequence(Qt::Key_F4));
    // Made only here because it needs the table's header. hideEvent uses place_ without testing
    // it, so it must be filled before the window can be shown and hidden.
    place_.emplace(*this, *table_->horizontalHeader(), settings, setting::kStationsPlace);
    place_->Restore(QSize(600, 420), kDefaultColumnWidths);
    UpdateTitle();
}

void StationsWindow::Toggle() {
    ToggleSideWindow(*this, *table_);
    // When the window has just been shown and no row is current, the first row in the sorted order
    // becomes current, so that Return and the menu key have a station to act on at once.
    if (isVisible() && !table_->currentIndex().isValid() && proxy_->rowCount() > 0) {
        table_->setCurrentIndex(proxy_->index(0, 0));
    }
}

QString StationsWindow::CurrentCallsign() const {
    const QModelIndex current = table_->currentIndex();
    if (!current.isValid()) {
        return {};
    }
    // Asked of the proxy, since the view's row is a position in the sorted and filtered table and
    // not a slot of the source model.
    return proxy_->index(current.row(), StationTableModel::Callsign).data().toString();
}

void StationsWindow::ShowRowMenu(const QPoint& position) {
    const QModelIndex at = table_->indexAt(position);
    // A click on a row makes it current first, so the menu belongs to the row under the pointer. A
    // click on the empty area below the rows leaves the current row as it is and opens the menu
    // for that one.
    if (at.isValid()) {
        table_->setCurrentIndex(at);
    }
    const QString call = CurrentCallsign();
    if (call.isEmpty()) {
        return;
    }
    // exec returns only when the menu has closed, so the menu can be destroyed at the end of this
    // method instead of piling up as a child of the window with each opening.
    auto menu = std::make_unique<QMenu>(this);
    menu->setObjectName(QStringLiteral("StationMenu"));
    AddCallsignEntries(*menu, actions_, call);
    if (moreEntries_) {
        const QModelIndex current = table_->currentIndex();
        moreEntries_(*menu, call,
                     proxy_->index(current.row(), StationTableModel::Locator).data().toString());
    }
    menu->exec(table_->viewport()->mapToGlobal(position));
}

void StationsWindow::RunFirstAction() {
    const QString call = CurrentCallsign();
    // Nothing happens without a current row, without actions, or while the first action says it is
    // not enabled. The question is put at each key press, so the answer may change while the
    // window is open.
    if (!call.isEmpty() && !actions_.empty() && actions_.front().enabled()) {
        actions_.front().run(call);
    }
}

void StationsWindow::hideEvent(QHideEvent* event) {
    place_->Save();
    QWidget::hideEvent(event);
}

void StationsWindow::StationsChanged(const QStringList& loggedIn) {
    UpdateTitle();
    if (loggedIn.isEmpty() || !isActiveWindow()) {
        return; // told only to someone looking at the stations
    }
    loggedIn_ << loggedIn; // log-ins within the quiet time are said together
    // Keeps the newest callsigns: with 8 waiting and 5 more logging in, the first 3 of the 13 are
    // dropped and 10 remain.
    if (loggedIn_.size() > kMostToldAtOnce) {
        loggedIn_ = loggedIn_.mid(loggedIn_.size() - kMostToldAtOnce);
    }
    notice_->Poke();
}

// The total is the model's count of stations and not its row count, which also takes in the empty
// slots. The shown number comes from the proxy, after both filters.
void StationsWindow::UpdateTitle() {
    const QString count =
        QStringLiteral("%1 shown of %2").arg(proxy_->rowCount()).arg(stations_.StationCount());
    setWindowTitle(QStringLiteral("Stations: ") + count);
    status_->setText(count);
    status_->setAccessibleName(QStringLiteral("Status: ") + count);
}

} // namespace velkor
