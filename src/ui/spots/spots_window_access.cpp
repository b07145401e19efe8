/*
 * Adds keyboard and screen reader support to the spots table: a status line with the counts,
 * spoken results of filtering and sorting, and a signal while the table is being read. Signals of
 * both the proxy and the full model refresh the count. Filter changes are announced after a pause,
 * sorting right away; both put their text in said_ and poke the same notice, so the later text
 * wins. An event filter on the table and an idle timer decide when reading starts and ends.
 */
#include "ui/spots/spots_window_access.h"

#include "ui/accessibility/accessible_roles.h"
#include "ui/accessibility/spoken_notice.h"
#include "ui/spots/spot_filter_proxy.h"
#include "ui/spots/spots_window.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <utility>

namespace velkor {

SpotsWindowAccess::SpotsWindowAccess(SpotsWindow& window, QVBoxLayout& layout, QTableView& table,
                                     SpotFilterProxy& shown, QAbstractItemModel& all)
    : QObject(&window), window_(window), table_(table), shown_(shown), all_(all),
      status_(new QLabel(&window)),
      notice_(new SpokenNotice(
          window, QStringLiteral("SpotCountAnnouncement"),
          [this] { return std::exchange(said_, QString()); }, SpeechTopic::Reply)) {
    status_->setObjectName(QStringLiteral("SpotsStatus"));
    layout.addWidget(status_);
    MarkFrame(window, status_);
    MarkAnnouncement(*notice_->Notice());
    table_.setTabKeyNavigation(false); // Tab goes on to the fields and boxes

    // Both models are watched because a spot that the filter hides changes just the total: "12
    // shown of 40" becomes "12 shown of 41" without any signal from the proxy.
    for (QAbstractItemModel* model : {static_cast<QAbstractItemModel*>(&shown_), &all_}) {
        for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
            connect(model, signal, this, &SpotsWindowAccess::UpdateCount);
        }
        connect(model, &QAbstractItemModel::modelReset, this, &SpotsWindowAccess::UpdateCount);
        connect(model, &QAbstractItemModel::layoutChanged, this, &SpotsWindowAccess::UpdateCount);
    }
    // Each filter change restarts the timer, so typing several letters leads to one announcement,
    // 600 ms after the last.
    settled_.setSingleShot(true);
    settled_.setInterval(600);
    connect(&shown_, &SpotFilterProxy::FilterChanged, &settled_, qOverload<>(&QTimer::start));
    connect(&settled_, &QTimer::timeout, this, [this] {
        said_ = Count();
        notice_->Poke();
    });

    auto* sort = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), &table_);
    // Limits the shortcut to when the table itself has the focus; the same keys in the window's
    // fields do not sort.
    sort->setContext(Qt::WidgetShortcut);
    connect(sort, &QShortcut::activated, this, &SpotsWindowAccess::SortByFocusedColumn);
    QHeaderView& header = *table_.horizontalHeader();
    header.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&header, &QHeaderView::customContextMenuRequested, this,
            &SpotsWindowAccess::ShowHeaderMenu);
    // Fills the status line for the rows present before the signals were connected.
    UpdateCount();

    readingIdle_.setSingleShot(true);
    readingIdle_.setInterval(5000);
    connect(&readingIdle_, &QTimer::timeout, this, [this] { Reading(false); });
    table_.installEventFilter(this);
}

// A key or the focus coming in starts reading and restarts the five seconds; the timer's end,
// losing the focus or hiding ends it. Focus alone does not keep it going. Returning false lets the
// table handle each event as usual.
bool SpotsWindowAccess::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &table_) {
        // The focus coming into the table counts as reading it: a screen reader reads the
        // focused cell at once, before any key in the table.
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::FocusIn) {
            Reading(true);
            readingIdle_.start();
        } else if (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide) {
            // Stopped first, as reading ends here and the timer has nothing left to end.
            readingIdle_.stop();
            Reading(false);
        }
    }
    return false;
}

void SpotsWindowAccess::Reading(bool reading) {
    // Emits on a change alone, so a run of keys gives one signal at its start and one at its end.
    if (reading != reading_) {
        reading_ = reading;
        emit window_.ReadingTable(reading);
    }
}

QString SpotsWindowAccess::Count() const {
    return QStringLiteral("%1 shown of %2").arg(shown_.rowCount()).arg(all_.rowCount());
}

void SpotsWindowAccess::UpdateCount() {
    status_->setText(Count());
    status_->setAccessibleName(QStringLiteral("Status: ") + Count());
}

// The first press on a column sorts it ascending, the next descending, and so on in turn; another
// column starts ascending again. Without a current cell, column 0 is used.
void SpotsWindowAccess::SortByFocusedColumn() {
    const QModelIndex current = table_.currentIndex();
    const int column = current.isValid() ? current.column() : 0;
    const QHeaderView& header = *table_.horizontalHeader();
    SortBy(column, header.sortIndicatorSection() == column &&
                           header.sortIndicatorOrder() == Qt::AscendingOrder
                       ? Qt::DescendingOrder
                       : Qt::AscendingOrder);
}

void SpotsWindowAccess::ShowHeaderMenu(const QPoint& at) {
    QHeaderView& header = *table_.horizontalHeader();
    const int column = header.logicalIndexAt(at);
    // The point can lie beyond the last section, where there is no column to sort.
    if (column < 0) {
        return;
    }
    const QString heading = shown_.headerData(column, Qt::Horizontal).toString();
    QMenu menu(&header);
    menu.setObjectName(QStringLiteral("SpotHeaderMenu"));
    const auto add = [&](const char* name, const QString& text, Qt::SortOrder order) {
        QAction* action = menu.addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        // column and order are copied into the slot, since order is gone once add returns.
        connect(action, &QAction::triggered, this,
                [this, column, order] { SortBy(column, order); });
    };
    add("SortAscending", QStringLiteral("Sort by %1, ascending").arg(heading), Qt::AscendingOrder);
    add("SortDescending", QStringLiteral("Sort by %1, descending").arg(heading),
        Qt::DescendingOrder);
    // Blocks until the menu closes, so the menu can live on the stack.
    menu.exec(header.viewport()->mapToGlobal(at));
}

// Shared by the shortcut and the header menu. sortByColumn also moves the header's indicator, from
// which SortByFocusedColumn picks the next direction. A plain click on a header is handled by the
// view and does not pass here.
void SpotsWindowAccess::SortBy(int column, Qt::SortOrder order) {
    table_.sortByColumn(column, order);
    const QString heading = shown_.headerData(column, Qt::Horizontal).toString();
    said_ = QStringLiteral("Sorted by %1, %2")
                .arg(heading, order == Qt::AscendingOrder ? QStringLiteral("ascending")
                                                          : QStringLiteral("descending"));
    notice_->Poke();
}

} // namespace velkor
