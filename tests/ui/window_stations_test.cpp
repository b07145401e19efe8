// The stations window through the window fixture: F4 and the chat menu's entry, its place in
// section STATIONS, the own locator of the spots window, a log-in told while it is active.
#include "support/menu_entry.h"
#include "ui/spots/spots_window.h"
#include "ui/stations/stations_window.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTextBrowser>
#include <QTimer>

namespace velkor::test {
namespace {

class WindowStationsTest : public WindowTest {
protected:
    StationsWindow* Stations() { return window->findChild<StationsWindow*>("StationsWindow"); }
    void Receive(const char* read) {
        socket.pendingData = read;
        socket.events()->OnDataArrival();
    }
};

TEST_F(WindowStationsTest, F4AndTheMenuEntryOpenTheWindowWhichKeepsItsPlace) {
    // The widths count from column 0, so 90 belongs to section 1, which is read back below.
    WriteSettings("[LOGIN]\r\nLocator=JO22\r\n[STATIONS]\r\nWidth=500\r\nHeight=300\r\n"
                  "ColumnWidths=60,90\r\n");
    Start();
    ShowActive();
    StationsWindow* stations = Stations();
    ASSERT_NE(stations, nullptr);
    EXPECT_FALSE(stations->isVisible());
    EXPECT_EQ(stations->size(), QSize(500, 300));
    auto* table = stations->findChild<QTableView*>("StationTable");
    EXPECT_EQ(table->horizontalHeader()->sectionSize(1), 90);
    EXPECT_EQ(stations->windowTitle(), "Stations: 0 shown of 0");

    QTest::keyClick(Control<QLineEdit>("tb"), Qt::Key_F4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stations->isVisible(); }, kShortWaitMs));
    table->horizontalHeader()->resizeSection(1, 120);
    // Hiding the window is what the file is read after: the changed 120 stands in second place,
    // and the comma behind it shows that further columns follow.
    stations->Toggle();
    EXPECT_FALSE(stations->isVisible());
    const std::string file = SettingsFile();
    EXPECT_NE(file.find("[STATIONS]"), std::string::npos) << file;
    EXPECT_NE(file.find("ColumnWidths=60,120,"), std::string::npos) << file;
    EXPECT_EQ(file.find("[SPOTS]"), std::string::npos) << file; // a section of its own

    auto* view = Control<QTextBrowser>("WebBrowser1");
    view->setHtml("<p>text</p>");
    bool found = false;
    // Queued before the menu is asked for, because the request below returns only once the menu
    // has closed; the lambda runs while it is open, so its references to locals stay valid.
    QTimer::singleShot(0, view, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // A failed ASSERT leaves only the lambda; found then stays false and the check after the
        // request fails too.
        ASSERT_NE(menu, nullptr);
        auto* entry = MenuEntry(*menu, QStringLiteral("StationsWindowAction"));
        menu->close();
        if (entry != nullptr) {
            found = true;
            EXPECT_EQ(entry->text(), QString::fromUtf8("Stations\u2026"));
            entry->trigger();
        }
    });
    emit view->customContextMenuRequested(QPoint(5, 5));
    EXPECT_TRUE(found);
    EXPECT_TRUE(stations->isVisible());
}

TEST_F(WindowStationsTest, TheOwnLocatorOfTheSpotsWindowGivesTheDistancesAndALogInIsTold) {
    WriteSettings("[LOGIN]\r\nCallsign=Q1TST\r\nLocator=JO22\r\n");
    // Nothing said before waits for its time to be spoken.
    Start(std::chrono::milliseconds(1), [](WindowPlatform& platform) {
        platform.speech = {std::chrono::milliseconds(0), std::chrono::milliseconds(0)};
    });
    ShowActive();
    socket.events()->OnConnect();
    Receive("login: ");
    Receive("Password: ");
    // The first chat line after the prompts counts as logged in, and the client answers it by
    // asking for the user list.
    Receive("1835 G4XQJ Nigel> hi from IO91\r\n");
    EXPECT_EQ(socket.sent.back(), "/SHOW USER\n");
    Receive("Users in the 144 chat:\r\n  G4XQJ  Nigel  IO91\r\n1 user\r\n");
    StationsWindow* stations = Stations();
    const QAbstractItemModel& table = *stations->findChild<QTableView*>("StationTable")->model();
    ASSERT_TRUE(QTest::qWaitFor([&] { return table.rowCount() == 1; }, kShortWaitMs));
    // JO22 has its centre at 52.5 N 5 E, IO91 at 51.5 N 1 W: about 111 km north-south and 411 km
    // east-west give 425 km.
    EXPECT_EQ(table.data(table.index(0, 3)).toString(), "425 km");
    window->findChild<SpotsWindow*>("SpotsWindow")->SetOwnLocator("IO91");
    // Read without a wait, so the new locator has to reach the distances within the call. Both
    // ends are now the same square, hence 0.
    EXPECT_EQ(table.data(table.index(0, 3)).toString(), "0 km");

    // More entries of a row's menu get the row's callsign and locator.
    stations->SetMoreEntries([](QMenu& menu, const QString& call, const QString& locator) {
        // The menu owns the action it adds, which lets findChild find it by this name below.
        menu.addAction(call + QLatin1Char(' ') + locator)->setObjectName("MoreEntry");
    });
    auto* view = stations->findChild<QTableView*>("StationTable");
    view->setCurrentIndex(table.index(0, 0));
    QString more;
    QTimer::singleShot(0, view, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        if (auto* entry = menu->findChild<QAction*>("MoreEntry")) {
            more = entry->text();
        }
        menu->close();
    });
    stations->ShowRowMenu(view->visualRect(view->currentIndex()).center());
    EXPECT_EQ(more, "G4XQJ IO91");

    stations->Toggle();
    stations->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(stations));
    Receive("LZ1QXK (Ivo, KN22) has logged in\r\n");
    auto* notice = stations->findChild<QWidget*>("StationAnnouncement");
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !notice->accessibleName().isEmpty(); }, kWaitMs));
    EXPECT_EQ(notice->accessibleName(), "LZ1QXK logged in");
    // The log-in added a second row beside G4XQJ.
    EXPECT_EQ(stations->windowTitle(), "Stations: 2 shown of 2");
}

TEST_F(WindowStationsTest, AReconnectKeepsTheStationsAndAnotherServerEmptiesThem) {
    const std::string server = "[LOGIN]\r\nCallsign=Q1TST\r\n[SERVER]\r\nHost=chat-1.test\r\n";
    WriteSettings(server + "Port=7300\r\n");
    // Without a password the Connect click would only warn and open no connection.
    credentials.stored = "pw";
    Start();
    ShowActive();
    auto* connect = Control<QPushButton>("BConectar");
    ASSERT_TRUE(QTest::qWaitFor([&] { return connect->isEnabled(); }, kShortWaitMs));
    const QAbstractItemModel& table = *Stations()->findChild<QTableView*>("StationTable")->model();
    QTest::mouseClick(connect, Qt::LeftButton);
    socket.events()->OnConnect();
    Receive("1835 G4XQJ Nigel> hi\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return table.rowCount() == 1; }, kShortWaitMs));

    QTest::mouseClick(connect, Qt::LeftButton); // the same server again
    EXPECT_EQ(table.rowCount(), 1);
    // Rewritten while the window runs: the next click has to read the server from the file again.
    WriteSettings(server + "Port=7301\r\n"); // another port is another server
    QTest::mouseClick(connect, Qt::LeftButton);
    // The rows go with the click itself, before any OnConnect.
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_EQ(Stations()->windowTitle(), "Stations: 0 shown of 0");
}

} // namespace
} // namespace velkor::test
