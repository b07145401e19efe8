// The spots table fed by velkor-chat-sim: the spots of its traffic and of its DX list reach
// the table through the real socket and window, and a Connect keeps them.
#include "desktop_window.h"
#include "support/stand_ins/loopback_peers.h"
#include "support/temp_folder.h"
#include "ui/spots/spots_window.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>

namespace velkor {
namespace {

using test::kWaitMs;

// The row of the shown table whose column holds text, or -1.
int RowWith(const QAbstractItemModel& table, int column, const QString& text) {
    for (int row = 0; row < table.rowCount(); ++row) {
        if (table.data(table.index(row, column)).toString() == text) {
            return row;
        }
    }
    return -1;
}

TEST(WindowSpotsAgainstSimulator, TheTableShowsTheSpotsOfTheTrafficAndOfTheDxList) {
    test::TempFolder folder;
    // The built-in traffic has six spots in its first thirty lines.
    stand_ins::Simulator simulator({"--rate", "0", "--burst", "30"});
    std::ofstream(folder.path() / "VelkorClient.ini", std::ios::binary)
        << "[LOGIN]\r\nCallsign=Q1TST\r\nLocator=JO22\r\n"
           "[WATCH_TEXTS]\r\nText1=sp9xqz\r\n"
           "[SERVER]\r\nHost=127.0.0.1\r\nPort="
        << simulator.port() << "\r\n";
    test::DesktopWindow client(std::make_unique<stand_ins::MemoryCredentialStore>("pw"));
    WPrincipal* window =
        &client.Start(folder.path(), {.connectButtonsDelay = std::chrono::milliseconds(1)});
    window->show();
    auto* spots = window->findChild<SpotsWindow*>("SpotsWindow");
    ASSERT_NE(spots, nullptr);
    spots->Toggle();
    const QAbstractItemModel& table = *spots->findChild<QTableView*>("SpotTable")->model();

    auto* connect = window->findChild<QPushButton*>("BConectar");
    ASSERT_TRUE(QTest::qWaitFor([&] { return connect->isEnabled(); }, kWaitMs));
    QTest::mouseClick(connect, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return table.rowCount() == 6; }, kWaitMs))
        << table.rowCount();
    EXPECT_EQ(spots->windowTitle(), "DX spots: 6 shown of 6");

    // Newest on top: the script's last spot.
    EXPECT_EQ(table.data(table.index(0, 4)).toString(), "G4XQJ");
    const int row = RowWith(table, 4, "OK1ZVW");
    ASSERT_GE(row, 0);
    const auto cell = [&](int column) { return table.data(table.index(row, column)).toString(); };
    EXPECT_EQ(cell(1), "SP9XQZ");
    EXPECT_EQ(cell(2), "1296150.0");
    EXPECT_EQ(cell(3), "23cm");
    EXPECT_EQ(cell(5), "JN79");
    EXPECT_EQ(cell(6), "774 km");
    EXPECT_EQ(cell(7), QString::fromUtf8("112\u00B0"));
    EXPECT_EQ(cell(8), "JN79 559 both");
    EXPECT_TRUE(table.data(table.index(row, 0), Qt::ForegroundRole).isValid()); // the watch: red
    EXPECT_FALSE(table.data(table.index(0, 0), Qt::ForegroundRole).isValid());

    // The server's DX list: its six lines are spots too, of the same stations on the same
    // frequencies, so each goes into its station's row, which moves to the top.
    auto* input = window->findChild<QLineEdit*>("tb");
    input->setText("/Show DX");
    QTest::mouseClick(window->findChild<QPushButton*>("BEnviar"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return table.data(table.index(0, 4)).toString() == "SM5QXT"; }, kWaitMs))
        << table.data(table.index(0, 4)).toString().toStdString(); // the list's last line
    EXPECT_EQ(table.rowCount(), 6);
    EXPECT_EQ(spots->windowTitle(), "DX spots: 6 shown of 6");
    EXPECT_EQ(table.data(table.index(0, 1)).toString(), QString::fromUtf8("OK1ZVW \u00D72"));
    EXPECT_EQ(table.data(table.index(0, 1), Qt::ToolTipRole).toString(),
              "Spotted 2 times, by OK1ZVW");

    // A new Connect empties the chat, not the table: the traffic again gives its spots again.
    QTest::mouseClick(window->findChild<QPushButton*>("BDDesconectar"), Qt::LeftButton);
    QTest::mouseClick(connect, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return table.data(table.index(0, 1)).toString() == QString::fromUtf8("F6ZKX \u00D73");
        },
        kWaitMs))
        << table.data(table.index(0, 1)).toString().toStdString();
    EXPECT_EQ(table.rowCount(), 6);
    EXPECT_TRUE(client.messages.shown.empty());
    EXPECT_EQ(client.exit.count, 0);
    client.window.reset();
}

} // namespace
} // namespace velkor
