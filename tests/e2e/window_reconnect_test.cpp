// A lost link against velkor-chat-sim on loopback: the real window with the real socket, chat
// log, notifier and countdown timer (its second made short). The server closes the link: the
// chat and the log say so, the desktop is notified, and the client logs in again by itself,
// the chat kept. A server that then refuses the login stops the reconnecting at once.
#include "desktop_window.h"
#include "support/stand_ins/fake_notifications.h"
#include "support/stand_ins/loopback_peers.h"
#include "support/temp_folder.h"
#include "support/text_checks.h"

#include <QComboBox>
#include <QDBusConnection>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace velkor {
namespace {

using test::kWaitMs;

using test::Contains;

int Count(const QString& text, const QString& part) {
    return static_cast<int>(text.count(part));
}

class WindowReconnectTest : public ::testing::Test {
protected:
    // Starts the simulator and the window (in the background, behind another window), and
    // logs in with a click on Connect.
    // extra: more of the simulator's flags; traffic: whether the login is followed by traffic.
    void StartAndLogIn(std::chrono::milliseconds second, const QStringList& extra = {},
                       bool traffic = true) {
        if (!QDBusConnection::sessionBus().isConnected()) {
            GTEST_SKIP() << "needs the private test bus (scripts/with-test-services.sh)";
        }
        ASSERT_TRUE(notifications.Register());
        const std::filesystem::path transcript = folder.path() / "traffic.txt";
        std::ofstream(transcript, std::ios::binary)
            << "1835 G4XQJ Nigel> gd evening all\n"
               "1836Z DX de OK1ZVW: 144300.0 SM5QXT JO89 tnx qso 559\n";
        simulator = std::make_unique<stand_ins::Simulator>(
            QStringList{"--callsign", "Q1TST", "--password", "s3cret", "--transcript",
                        QString::fromStdString(transcript.string()), "--rate", "20", "--on-signal",
                        "close", "--verbose"} +
            extra);
        std::ofstream(folder.path() / "VelkorClient.ini", std::ios::binary)
            << "[LOGIN]\r\nCallsign=Q1TST\r\n[SERVER]\r\nHost=127.0.0.1\r\nPort="
            << simulator->port() << "\r\n";

        window = &client.Start(folder.path(), {.connectButtonsDelay = std::chrono::milliseconds(1),
                                               .chatLog = true,
                                               .notifications = true,
                                               .reconnectSecond = second});
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        otherWindow.show();
        otherWindow.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&otherWindow));

        status = window->findChild<QLabel*>("LEstado");
        auto* connect = window->findChild<QPushButton*>("BConectar");
        ASSERT_TRUE(status && connect);
        ASSERT_TRUE(QTest::qWaitFor([&] { return connect->isEnabled(); }, kWaitMs));
        QTest::mouseClick(connect, Qt::LeftButton);
        ASSERT_TRUE(WaitForLogins(1));
        if (traffic) {
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return Contains(window->PageText(), "SM5QXT JO89 tnx qso 559"); }, kWaitMs));
        }
    }

    // What the simulator has logged so far (connections, logins, lines received).
    QString SimulatorLog() {
        simulatorLog += QString::fromUtf8(simulator->process().readAllStandardError());
        return simulatorLog;
    }
    bool WaitForLogins(int count) {
        const bool done = QTest::qWaitFor(
            [&] { return Count(SimulatorLog(), "logged in as Q1TST") >= count; }, kWaitMs);
        EXPECT_TRUE(done) << SimulatorLog().toStdString()
                          << " / status: " << status->text().toStdString();
        return done;
    }
    std::string ChatLog() const {
        std::string all;
        if (!std::filesystem::exists(folder.path() / "logs")) {
            return all;
        }
        for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "logs")) {
            std::ifstream in(entry.path(), std::ios::binary);
            all += std::string(std::istreambuf_iterator<char>(in), {});
        }
        return all;
    }

    test::TempFolder folder;
    stand_ins::FakeNotifications notifications;
    std::unique_ptr<stand_ins::Simulator> simulator;
    QString simulatorLog;
    test::DesktopWindow client{std::make_unique<stand_ins::MemoryCredentialStore>("s3cret")};
    WPrincipal* window = nullptr; // client's
    QWidget otherWindow;
    QLabel* status = nullptr;
};

TEST_F(WindowReconnectTest, AClosedLinkIsShownNotifiedAndLoggedInAgainWithTheChatKept) {
    StartAndLogIn(std::chrono::milliseconds(20));
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    const QString title = "Velkor's Telnet client - V 1.6 \u2014 Q1TST @ 127.0.0.1";
    EXPECT_EQ(window->windowTitle(), title);

    simulator->Signal(SIGUSR1); // every connection closed, in good order
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return Contains(window->PageText(), "*** Link lost: Remote computer has disconnected");
        },
        kWaitMs))
        << window->PageText();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !notifications.shown.empty(); }, kWaitMs));
    EXPECT_EQ(notifications.shown[0].summary, "Link lost");
    EXPECT_EQ(notifications.shown[0].body, "Remote computer has disconnected");
    EXPECT_TRUE(notifications.shown[0].actions.contains("default"));

    // Back on by itself, through the automatic login, with what came before still readable.
    ASSERT_TRUE(WaitForLogins(2));
    EXPECT_EQ(Count(SimulatorLog(), "] connected"), 2);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return window->PageText().rfind("gd evening all") >
                   window->PageText().find("Link lost");
        },
        kWaitMs));
    const std::string page = window->PageText();
    EXPECT_LT(page.find("gd evening all"), page.find("Link lost")) << page;
    EXPECT_EQ(window->windowTitle(), title);
    EXPECT_TRUE(client.messages.shown.empty());

    const std::string log = ChatLog();
    const std::string target = "*** Connected to 127.0.0.1:" + std::to_string(simulator->port());
    const auto first = log.find(target);
    const auto loggedIn = log.find("*** Logged in as Q1TST", first);
    const auto lost = log.find("*** Link lost: Remote computer has disconnected", loggedIn);
    const auto again = log.find(target, lost);
    const auto loggedInAgain = log.find("*** Logged in as Q1TST", again);
    EXPECT_NE(loggedInAgain, std::string::npos) << log;
    EXPECT_EQ(log.find("s3cret"), std::string::npos);

    // A click on the notification brings the window to the front.
    EXPECT_FALSE(window->isActiveWindow());
    notifications.Click(1);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));

    QTest::mouseClick(window->findChild<QPushButton*>("BDDesconectar"), Qt::LeftButton);
    EXPECT_EQ(status->text(), "Disconnected");
    EXPECT_EQ(window->windowTitle(), "Velkor's Telnet client - V 1.6");
    EXPECT_TRUE(Contains(ChatLog(), "*** Disconnected"));
}

TEST_F(WindowReconnectTest, AServerThatRefusesTheLoginOfAReconnectStopsItAtOnce) {
    StartAndLogIn(std::chrono::milliseconds(100));
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    simulator->Signal(SIGUSR1);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return status->text().startsWith("Reconnecting in "); }, kWaitMs));
    // The password changed meanwhile: the server will have none of it.
    window->findChild<QLineEdit*>("TBPassword")->setText("wrong");

    // The attempt sends it once; the server asks again, and the user types the next try.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Count(SimulatorLog(), "< wrong") == 1; }, kWaitMs))
        << SimulatorLog().toStdString();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Contains(window->PageText(), "Login incorrect"); }, kWaitMs));
    QTest::qWait(1500);
    EXPECT_EQ(Count(SimulatorLog(), "< wrong"), 1) << "never sent in a loop";

    // The server ends the link during the login: no more attempts.
    simulator->Signal(SIGUSR1);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return status->text().startsWith("Reconnecting stopped"); }, kWaitMs))
        << status->text().toStdString();
    EXPECT_EQ(status->text(), "Reconnecting stopped: the server refused the login (Remote "
                              "computer has disconnected)");
    // The first two countdowns' worth of time: no new connection.
    QTest::qWait(1500);
    EXPECT_EQ(Count(SimulatorLog(), "] connected"), 2) << SimulatorLog().toStdString();
    EXPECT_EQ(Count(SimulatorLog(), "logged in as Q1TST"), 1);
}

// A server that is full for one try, as after a restart, is tried again with the next wait:
// the one refused try does not end the reconnecting.
TEST_F(WindowReconnectTest, AServerFullForOneTryIsTriedAgain) {
    StartAndLogIn(std::chrono::milliseconds(20), {"--full", "1"});
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    simulator->Signal(SIGUSR1);
    ASSERT_TRUE(WaitForLogins(2));
    EXPECT_EQ(Count(SimulatorLog(), "turned away as full"), 1);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const std::string log = ChatLog();
            return log.find("*** Logged in as Q1TST", log.find("Link ended during")) !=
                   std::string::npos;
        },
        kWaitMs))
        << ChatLog();
    const std::string log = ChatLog();
    const auto full = log.find("*** Link ended during the login: Remote computer has disconnected");
    EXPECT_NE(full, std::string::npos) << log;
    EXPECT_NE(log.find("*** Reconnecting in 10 s", full), std::string::npos) << log;
    EXPECT_NE(log.find("*** Logged in as Q1TST", full), std::string::npos) << log;
}

// A server that drops the link right after each login: each attempt waits longer than the one
// before, and the password goes once per connection.
TEST_F(WindowReconnectTest, ALinkDroppedRightAfterEachLoginWaitsLongerEachTime) {
    StartAndLogIn(std::chrono::milliseconds(20), {"--drop-after-login"}, false);
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return Contains(ChatLog(), "*** Reconnecting in 20 s"); },
                                kWaitMs * 2))
        << ChatLog();
    const std::string log = ChatLog();
    const auto five = log.find("*** Reconnecting in 5 s");
    const auto ten = log.find("*** Reconnecting in 10 s", five);
    EXPECT_NE(five, std::string::npos) << log;
    EXPECT_NE(ten, std::string::npos) << log;
    EXPECT_NE(log.find("*** Reconnecting in 20 s", ten), std::string::npos) << log;
    EXPECT_EQ(Count(SimulatorLog(), "< s3cret"), Count(SimulatorLog(), "] connected"))
        << SimulatorLog().toStdString();
    EXPECT_EQ(log.find("s3cret"), std::string::npos);
}

// "/Quit" picked from the list: the server's close is what the user asked for.
TEST_F(WindowReconnectTest, QuitEndsTheLinkWithoutReconnectOrNotification) {
    StartAndLogIn(std::chrono::milliseconds(20));
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    auto* picker = window->findChild<QComboBox*>("Comando");
    ASSERT_NE(picker, nullptr);
    const int quit = picker->findText("Quit");
    ASSERT_GE(quit, 0);
    picker->setCurrentIndex(quit);
    emit picker->activated(quit);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Contains(ChatLog(), "*** Disconnected (Quit)"); }, kWaitMs))
        << ChatLog();
    QTest::qWait(1500); // 75 of the countdown's seconds
    EXPECT_EQ(Count(SimulatorLog(), "] connected"), 1) << SimulatorLog().toStdString();
    EXPECT_FALSE(Contains(window->PageText(), "Link lost"));
    EXPECT_EQ(ChatLog().find("Link lost"), std::string::npos);
    EXPECT_TRUE(notifications.shown.empty());
    EXPECT_EQ(status->text(), "Remote computer has disconnected");
}

} // namespace
} // namespace velkor
