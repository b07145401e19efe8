// A stations row's menu with a rotator set: "Turn antenna to CALL" turns hamlib's rotctld on
// 127.0.0.1 toward the station's locator (the bearing checked against hamlib's own qrb()).
#include "support/stand_ins/hamlib_daemons.h"
#include "ui/stations/stations_window.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTableView>
#include <QTimer>
#include <cmath>
#include <hamlib/rotator.h>

namespace velkor::test {
namespace {

class WindowStationsTurnTest : public WindowTest {};

// With a rotator set, a row's menu turns the antenna toward the station's locator.
TEST_F(WindowStationsTurnTest, ARowWithALocatorTurnsTheAntenna) {
    stand_ins::HamlibDaemon rotctld("rotctld");
    WriteSettings("[LOGIN]\r\nLocator=JN58\r\n[STATION]\r\nRotatorModel=2\r\nRotatorPort=" +
                  rotctld.Address() + "\r\n");
    Start();
    ShowActive();
    double longitude[2] = {};
    double latitude[2] = {};
    ASSERT_EQ(locator2longlat(&longitude[0], &latitude[0], "JN58"), RIG_OK);
    ASSERT_EQ(locator2longlat(&longitude[1], &latitude[1], "JO61"), RIG_OK);
    double km = 0;
    double bearing = 0;
    ASSERT_EQ(qrb(longitude[0], latitude[0], longitude[1], latitude[1], &km, &bearing), RIG_OK);

    socket.events()->OnConnect();
    socket.pendingData =
        "Users in the 144 chat:\r\n  SM5XYZ  Sven  JO61\r\n  DL1AB  Hans  -\r\n2 users\r\n";
    socket.events()->OnDataArrival();
    auto* stations = window->findChild<StationsWindow*>("StationsWindow");
    auto* view = stations->findChild<QTableView*>("StationTable");
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->model()->rowCount() == 2; }, kShortWaitMs));
    const auto menuOn = [&](int row, bool trigger) {
        view->setCurrentIndex(view->model()->index(row, 0));
        QString turn;
        QTimer::singleShot(0, view, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            QAction* action = menu->findChild<QAction*>("TurnAction");
            turn = action != nullptr ? action->text() : QString();
            menu->close();
            if (action != nullptr && trigger) {
                action->trigger();
            }
        });
        stations->ShowRowMenu(view->visualRect(view->currentIndex()).center());
        return turn;
    };
    // Nearest first: SM5XYZ, then DL1AB without a locator, who has no turn entry.
    EXPECT_EQ(menuOn(1, false), QString());
    EXPECT_EQ(menuOn(0, true),
              QStringLiteral("Turn antenna to SM5XYZ (%1\u00B0)").arg(std::lround(bearing)));
    double heading = -1;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            heading =
                QString::fromStdString(rotctld.Ask("rotctl", {"p"})).split('\n')[0].toDouble();
            return std::abs(heading - bearing) <= 1;
        },
        kWaitMs))
        << heading << " against " << bearing;
}

} // namespace
} // namespace velkor::test
