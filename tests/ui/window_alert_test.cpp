// Watch hits while the window is in the background: the window asks for attention, and a
// desktop notification reaches a small Notifications service on the private test bus, at most
// one per quiet time, the rest counted into the next.
#include "platform/desktop/dbus_notifier.h"
#include "stand_ins/manual_ticker.h"
#include "support/stand_ins/fake_notifications.h"
#include "ui/window/background_alerter.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QDBusConnection>
#include <QLineEdit>

namespace velkor::test {
namespace {

class WindowAlertTest : public WindowTest {
protected:
    // The window lets go of the notifier when it goes: before the notifier, which this
    // fixture holds and destroys before the window that the base fixture holds.
    void TearDown() override { window.reset(); }

    void StartInTheBackground(const std::string& behaviour = "") {
        if (!QDBusConnection::sessionBus().isConnected()) {
            GTEST_SKIP() << "needs the private test bus (scripts/with-test-services.sh)";
        }
        ASSERT_TRUE(service.Register());
        WriteSettings("[WATCH_TEXTS]\r\nText1=Q0ABC\r\nPrompt1=ON\r\nText2=tropo\r\n" + behaviour);
        Start(std::chrono::milliseconds(1), [this](WindowPlatform& platform) {
            platform.notifier = &notifier;
            platform.ports.lineHold = &quietTime;
        });
        // Shown, with another window of the desktop in front of it.
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        otherWindow.show();
        otherWindow.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&otherWindow));
        ASSERT_FALSE(window->isActiveWindow());
        alerter = window->findChild<BackgroundAlerter*>();
        ASSERT_NE(alerter, nullptr);
        socket.events()->OnConnect();
    }

    void Receive(const std::string& bytes) {
        socket.pendingData = bytes;
        socket.events()->OnDataArrival();
    }

    stand_ins::FakeNotifications service;
    DBusNotifier notifier;
    QWidget otherWindow;
    BackgroundAlerter* alerter = nullptr;
    stand_ins::ManualTicker quietTime; // the hold of a cut line, which waits until told
};

TEST_F(WindowAlertTest, AHitInTheBackgroundAsksForAttentionAndNotifiesOncePerQuietTime) {
    StartInTheBackground();
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    Receive("1835 Q0ABC> caf\xE9 <b>73</b>\r\n"); // a prompt alert
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.shown.size() == 1; }, kShortWaitMs));
    EXPECT_EQ(service.shown[0].application, QStringLiteral("Velkor's Telnet client"));
    EXPECT_EQ(service.shown[0].summary, QStringLiteral("Q0ABC"));
    EXPECT_EQ(service.shown[0].body, QStringLiteral("caf\u00e9 &lt;b&gt;73&lt;/b&gt;"));
    EXPECT_EQ(alerter->AttentionRequests(), 1);

    // Within the quiet time: counted, and the latest shown when the time is over.
    Receive("Password:\r\n"); // the body watch starts after a password prompt
    Receive("1836 PA3X> tropo up\r\n");
    Receive("1837 DL1Y> more tropo here\r\n");
    Receive("1838 DL1Y> nothing to see\r\n");
    EXPECT_EQ(alerter->AttentionRequests(), 3);
    QTest::qWait(300);
    EXPECT_EQ(service.shown.size(), 1u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.shown.size() == 2; }, ScaledMs(8000)));
    EXPECT_EQ(service.shown[1].summary, QStringLiteral("DL1Y"));
    EXPECT_EQ(service.shown[1].body, QStringLiteral("more tropo here\n(and 1 more)"));

    // In front of the user: the red mark is enough.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Receive("1839 Q0ABC> again\r\n");
    QTest::qWait(200);
    EXPECT_EQ(alerter->AttentionRequests(), 3);
    EXPECT_EQ(service.shown.size(), 2u);
}

// TCP may hand over several lines in one read: each line is watched on its own, the sound
// plays once for the read, and each hit line is notified with its own sender.
TEST_F(WindowAlertTest, AReadOfThreeLinesWithTwoHitsNotifiesEachWithItsOwnSender) {
    StartInTheBackground("Sound=ON\r\n");
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    Receive("Password:\r\n"); // the body watch starts after a password prompt
    Receive("1835 Q0ABC> hello all\r\n"
            "1836 Q1XYZ> nothing to see\r\n"
            "1837 EVIL <b> tropo here " +
            std::string(400, 'x') + "\r\n");
    EXPECT_EQ(sound.played.size(), 1u);
    const std::string body = page.Body();
    std::size_t red = 0;
    for (std::size_t at = body.find("#FF0000"); at != std::string::npos;
         at = body.find("#FF0000", at + 1)) {
        ++red;
    }
    EXPECT_EQ(red, 2u) << body;
    EXPECT_EQ(alerter->AttentionRequests(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.shown.size() == 2; }, ScaledMs(8000)));
    EXPECT_EQ(service.shown[0].summary, QStringLiteral("Q0ABC"));
    EXPECT_EQ(service.shown[0].body, QStringLiteral("hello all"));
    // The sender is received text too; a long line is cut.
    EXPECT_EQ(service.shown[1].summary, QStringLiteral("EVIL &lt;b"));
    const QString expected = QStringLiteral("tropo here ") + QString(289, QLatin1Char('x'));
    EXPECT_EQ(service.shown[1].body, expected + QChar(0x2026));
}

// The network cuts a line inside the watched callsign: the line is still one hit.
TEST_F(WindowAlertTest, AWatchTextCutOverTwoReadsGivesOneMarkOneSoundOneNotification) {
    StartInTheBackground("Sound=ON\r\n");
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    Receive("1835 Q0A");
    EXPECT_TRUE(page.Body().empty()) << "the piece waits for the rest of its line";
    Receive("BC> cq 23 cm\r\n");
    EXPECT_EQ(sound.played.size(), 1u);
    const std::string body = page.Body();
    EXPECT_NE(body.find("color=\"#FF0000\">Q0ABC</font>"), std::string::npos) << body;
    EXPECT_EQ(body.find("#FF0000"), body.rfind("#FF0000")) << body;
    EXPECT_EQ(alerter->AttentionRequests(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.shown.size() == 1; }, kShortWaitMs));
    EXPECT_EQ(service.shown[0].summary, QStringLiteral("Q0ABC"));
    EXPECT_EQ(service.shown[0].body, QStringLiteral("cq 23 cm"));
    QTest::qWait(300);
    EXPECT_EQ(service.shown.size(), 1u);
}

TEST_F(WindowAlertTest, ALostLinkIsNotifiedInTheStatusLinesWords) {
    StartInTheBackground();
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    Receive("Password: "); // logged in: the traffic begins after the password prompt
    Receive("1835 Q1XYZ> the traffic has begun\r\n");
    socket.events()->OnError(
        104, Windows1252Text("r\xE9seau perdu")); // the socket's words, Windows-1252
    EXPECT_EQ(alerter->AttentionRequests(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.shown.size() == 1; }, kShortWaitMs));
    EXPECT_EQ(service.shown[0].summary, QStringLiteral("Link lost"));
    EXPECT_EQ(service.shown[0].body.toStdString(), "Error 104 (r\u00e9seau perdu)");
}

TEST_F(WindowAlertTest, NotificationsOffStillAskForAttention) {
    StartInTheBackground("[BEHAVIOUR]\r\nNotifications=OFF\r\n");
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    Receive("1835 Q0ABC> hello\r\n");
    QTest::qWait(300);
    EXPECT_EQ(alerter->AttentionRequests(), 1);
    EXPECT_TRUE(service.shown.empty());
}

} // namespace
} // namespace velkor::test
