// The stations window fed by velkor-chat-sim: after the login the client asks for the user
// list by itself, the answer fills the table, the traffic's log-out notice greys a row, and
// the chat's callsign actions work on a row.
#include "desktop_window.h"
#include "support/model_cells.h"
#include "support/stand_ins/loopback_peers.h"
#include "support/temp_folder.h"
#include "ui/stations/station_table_model.h"
#include "ui/stations/stations_window.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>

namespace velkor {
namespace {

using test::Cell;
using test::kWaitMs;

int RowOfCall(const QAbstractItemModel& table, const QString& call) {
    return test::RowWith(table, StationTableModel::Callsign, call);
}

TEST(WindowStationsAgainstSimulator, FillsAfterTheLoginGreysALogOutAndActsOnARow) {
    test::TempFolder folder;
    stand_ins::Simulator simulator({"--rate", "20"});
    stand_ins::RecordingRelay relay(simulator.port());
    std::ofstream(folder.path() / "VelkorClient.ini", std::ios::binary)
        << "[LOGIN]\r\nCallsign=Q1TST\r\nLocator=JO22\r\n"
           "[WATCH_TEXTS]\r\nText1=ok1z\r\n"
           "[SERVER]\r\nHost=127.0.0.1\r\nPort="
        << relay.port() << "\r\n";
    test::DesktopWindow client(std::make_unique<stand_ins::MemoryCredentialStore>("pw"));
    WPrincipal* window =
        &client.Start(folder.path(), {.connectButtonsDelay = std::chrono::milliseconds(1)});
    window->show();
    auto* stations = window->findChild<StationsWindow*>("StationsWindow");
    ASSERT_NE(stations, nullptr);
    auto* view = stations->findChild<QTableView*>("StationTable");
    const QAbstractItemModel& table = *view->model();

    auto* connect = window->findChild<QPushButton*>("BConectar");
    ASSERT_TRUE(QTest::qWaitFor([&] { return connect->isEnabled(); }, kWaitMs));
    QTest::mouseClick(connect, Qt::LeftButton);
    // The list the client asked for: the user and the script's stations that are on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return RowOfCall(table, "OK1ZVW") >= 0; }, kWaitMs))
        << relay.fromClient.toStdString();
    EXPECT_TRUE(relay.fromClient.startsWith("Q1TST\npw\n/SHOW USER\n"))
        << relay.fromClient.toStdString();
    stations->Toggle();
    ASSERT_TRUE(stations->isVisible());
    EXPECT_EQ(stations->windowTitle(),
              QStringLiteral("Stations: %1 shown of %1").arg(table.rowCount()));

    // Nearest first: PA3XKV in JO22 itself on top, the user (no locator set) last.
    EXPECT_EQ(Cell(table, 0, StationTableModel::Callsign), "PA3XKV");
    EXPECT_EQ(Cell(table, 0, StationTableModel::Distance), "0 km");
    EXPECT_EQ(Cell(table, table.rowCount() - 1, StationTableModel::Callsign), "Q1TST");
    const int pavel = RowOfCall(table, "OK1ZVW");
    EXPECT_EQ(Cell(table, pavel, StationTableModel::Name), "Pavel");
    EXPECT_EQ(Cell(table, pavel, StationTableModel::Locator), "JN79");
    EXPECT_EQ(Cell(table, pavel, StationTableModel::Distance), "774 km");
    EXPECT_EQ(table.data(table.index(pavel, 0), Qt::ForegroundRole).value<QBrush>().color(),
              QColor(0xFF, 0, 0)); // the watch text

    // The traffic's "SM5QXT (Lars, JO89) has logged out" greys its row.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const int row = RowOfCall(table, "SM5QXT");
            return row >= 0 && Cell(table, row, StationTableModel::State) == "logged out";
        },
        kWaitMs));
    const int lars = RowOfCall(table, "SM5QXT");
    EXPECT_EQ(table.data(table.index(lars, 0), Qt::ForegroundRole).value<QBrush>().color(),
              QColor(0x80, 0x80, 0x80));

    // Return on a row addresses the station in the input line.
    auto* input = window->findChild<QLineEdit*>("tb");
    input->setText("hi");
    view->setFocus();
    view->setCurrentIndex(table.index(RowOfCall(table, "PA3XKV"), 0));
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(input->text(), "(PA3XKV) hi");

    // The row's menu, by the keyboard: "Show Loc" asks the server and leaves the input line.
    view->setFocus();
    view->setCurrentIndex(table.index(RowOfCall(table, "HA5ZQJ"), 0));
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        EXPECT_NE(menu->findChild<QAction*>("AddressCallAction"), nullptr);
        EXPECT_NE(menu->findChild<QAction*>("WatchCallAction"), nullptr);
        QAction* showLoc = menu->findChild<QAction*>("ShowLocCallAction");
        ASSERT_NE(showLoc, nullptr);
        EXPECT_EQ(showLoc->text(), "Show Loc HA5ZQJ");
        showLoc->trigger();
        menu->close();
    });
    QTest::keyClick(view, Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return relay.fromClient.endsWith("/SHOW LOC HA5ZQJ\n"); }, kWaitMs))
        << relay.fromClient.toStdString();
    EXPECT_EQ(input->text(), "(PA3XKV) hi");

    // A reconnect to the same server keeps the table.
    const int before = table.rowCount();
    QTest::mouseClick(window->findChild<QPushButton*>("BDDesconectar"), Qt::LeftButton);
    QTest::mouseClick(connect, Qt::LeftButton);
    EXPECT_GE(table.rowCount(), before);
    EXPECT_GE(RowOfCall(table, "OK1ZVW"), 0);
    EXPECT_TRUE(client.messages.shown.empty());
    EXPECT_EQ(client.exit.count, 0);
    client.window.reset();
}

} // namespace
} // namespace velkor
