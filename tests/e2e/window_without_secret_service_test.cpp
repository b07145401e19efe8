// The real window on a desktop whose session bus has no secret service: the password box takes
// every key, the user is told once (after leaving the box) that the credential store could not
// keep the password, the automatic login still sends it, and no file ever holds it.
#include "desktop_window.h"
#include "support/stand_ins/loopback_peers.h"
#include "support/temp_folder.h"
#include "support/test_time.h"
#include "support/text_checks.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace velkor {
namespace {

using test::kWaitMs;

constexpr char kPassword[] = "typed-pass";

using test::FileText;

// The client in a folder of its own, with the real credential store and everything else real
// but the message box and the end of the program.
struct Client : test::DesktopWindow {
    explicit Client(const std::filesystem::path& folder)
        : DesktopWindow(test::SecretServiceStore()) {
        Start(folder, {.connectButtonsDelay = std::chrono::milliseconds(50)});
        EXPECT_TRUE(ShowActive());
        password = window->findChild<QLineEdit*>("TBPassword");
        tb = window->findChild<QLineEdit*>("tb");
        connect = window->findChild<QPushButton*>("BConectar");
        browser = Browser();
        EXPECT_TRUE(password && tb && connect && browser);
        EXPECT_TRUE(QTest::qWaitFor([&] { return connect->isEnabled(); }, kWaitMs));
    }

    QTextBrowser* browser = nullptr;
    QLineEdit* password = nullptr;
    QLineEdit* tb = nullptr;
    QPushButton* connect = nullptr;
};

// Runs in a child process on a bus of its own (a D-Bus connection is made once per process).
TEST(WindowWithoutSecretService, DISABLED_InChild) {
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    ASSERT_NE(bus, nullptr) << "no session bus";
    const QDBusReply<bool> secrets =
        bus->isServiceRegistered(QStringLiteral("org.freedesktop.secrets"));
    ASSERT_TRUE(secrets.isValid()) << secrets.error().message().toStdString();
    ASSERT_FALSE(secrets.value());

    test::TempFolder folder;
    std::filesystem::copy_file(std::filesystem::path(VELKOR_BIN_DIR) / "VelkorClient.html",
                               folder.path() / "VelkorClient.html");
    stand_ins::Simulator simulator({"--callsign", "Q1TST", "--password", kPassword, "--rate", "0"});
    stand_ins::RecordingRelay relay(simulator.port());
    const std::filesystem::path settings = folder.path() / "VelkorClient.ini";
    std::ofstream(settings, std::ios::binary)
        << "[LOGIN]\r\nCallsign=Q1TST\r\n[SERVER]\r\nHost=127.0.0.1\r\nPort=" << relay.port()
        << "\r\n";
    {
        Client client(folder.path());
        EXPECT_TRUE(client.messages.shown.empty()) << "nothing to say before a password is typed";

        // Every key reaches the box; nothing is said while the user types.
        client.password->setFocus();
        QTest::keyClicks(client.password, kPassword);
        EXPECT_EQ(client.password->text(), kPassword);
        EXPECT_TRUE(client.messages.shown.empty());

        // Leaving the box: said once, naming the credential store, not the settings file.
        client.tb->setFocus();
        ASSERT_EQ(client.messages.shown.size(), 1u);
        const stand_ins::ShownMessage& shown = client.messages.shown[0];
        EXPECT_NE(shown.text.find("The password cannot be kept: the desktop's credential store "
                                  "(Secret Service)"),
                  std::string::npos)
            << shown.text;
        EXPECT_NE(shown.text.find("asked for at each start"), std::string::npos) << shown.text;
        EXPECT_EQ(shown.text.find("VelkorClient.ini"), std::string::npos) << shown.text;
        EXPECT_EQ(shown.text.find(kPassword), std::string::npos);
        EXPECT_EQ(shown.icon, MessageIcon::Information);

        // A correction later is not said again.
        client.password->setFocus();
        QTest::keyClicks(client.password, "x");
        QTest::keyClick(client.password, Qt::Key_Backspace);
        client.tb->setFocus();
        EXPECT_EQ(client.messages.shown.size(), 1u);

        // The automatic login answers with the password typed in this run.
        QTest::mouseClick(client.connect, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return client.browser->toPlainText().contains("Hello Q1TST"); }, kWaitMs))
            << relay.fromClient.toStdString();
        EXPECT_EQ(relay.fromClient.toStdString(), std::string("Q1TST\n") + kPassword + "\n");
        EXPECT_EQ(client.messages.shown.size(), 1u);
        EXPECT_EQ(client.exit.count, 0);
    }

    // No file holds the password; the next start has an empty box and says nothing yet.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        if (entry.is_regular_file()) {
            EXPECT_EQ(FileText(entry.path()).find(kPassword), std::string::npos) << entry.path();
        }
    }
    Client next(folder.path());
    EXPECT_EQ(next.password->text(), "");
    EXPECT_TRUE(next.messages.shown.empty());
}

// A session bus of its own, with no service that it could start on demand (the system's bus
// configuration would start gnome-keyring when the secret service is asked for).
TEST(WindowWithoutSecretService, ThePasswordIsKeptForTheRunAndTheStoreIsNamedOnce) {
    test::TempFolder folder;
    const std::filesystem::path config = folder.path() / "bus.conf";
    std::ofstream(config)
        << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
           " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
           "<busconfig>\n"
           "  <type>session</type>\n"
           "  <listen>unix:dir="
        << folder.path().string()
        << "</listen>\n"
           "  <auth>EXTERNAL</auth>\n"
           "  <policy context=\"default\">\n"
           "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
           "    <allow eavesdrop=\"true\"/>\n"
           "    <allow own=\"*\"/>\n"
           "  </policy>\n"
           "</busconfig>\n";
    QProcess bus;
    bus.start("dbus-daemon", {"--config-file=" + QString::fromStdString(config.string()),
                              "--nofork", "--print-address=1"});
    ASSERT_TRUE(bus.waitForStarted(kWaitMs)) << "dbus-daemon is missing";
    ASSERT_TRUE(QTest::qWaitFor([&] { return bus.canReadLine(); }, kWaitMs))
        << bus.readAllStandardError().toStdString();
    const QString address = QString::fromUtf8(bus.readLine()).trimmed();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DBUS_SESSION_BUS_ADDRESS", address);
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=WindowWithoutSecretService.DISABLED_InChild",
                 "--gtest_also_run_disabled_tests"});
    ASSERT_TRUE(child.waitForStarted(kWaitMs));
    const bool finished = child.waitForFinished(test::ScaledMs(60000));
    if (!finished) {
        child.kill();
        child.waitForFinished();
    }
    bus.kill();
    bus.waitForFinished();
    const std::string output = child.readAll().toStdString();
    ASSERT_TRUE(finished) << output;
    EXPECT_EQ(child.exitCode(), 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
}

} // namespace
} // namespace velkor
