// KeychainCredentialStore against the real secret service of the test session; without any
// secret service at all, when every call fails at once and IniSettings says so; and against a
// secret service that never answers, when every call gives up after the store's timeout while
// the caller's event loop runs on.
#include "platform/desktop/keychain_credential_store.h"
#include "settings/ini_settings.h"
#include "stand_ins/recording_ports.h"
#include "support/stand_ins/silent_dbus_service.h"
#include "support/temp_folder.h"
#include "support/test_time.h"
#include "support/text_checks.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <qt6keychain/keychain.h>
#include <string>
#include <unistd.h>

namespace velkor {
namespace {

namespace fs = std::filesystem;

using test::FileText;

// A service name of this test alone, so runs side by side never share an entry.
std::string OwnServiceName() {
    static int counter = 0;
    return "velkor-client-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

void DeleteEntry(const std::string& serviceName) {
    auto* job = new QKeychain::DeletePasswordJob(QString::fromStdString(serviceName));
    job->setKey(QString::fromLatin1(KeychainCredentialStore::kPasswordKey));
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    job->start();
    loop.exec();
}

class KeychainCredentialStoreTest : public ::testing::Test {
protected:
    ~KeychainCredentialStoreTest() override {
        DeleteEntry(serviceName);
        DeleteEntry(otherServiceName);
    }

    const std::string serviceName = OwnServiceName();
    const std::string otherServiceName = OwnServiceName();
};

TEST_F(KeychainCredentialStoreTest, StoresReadsBackAndOverwrites) {
    KeychainCredentialStore store(serviceName);
    KeychainCredentialStore other(otherServiceName);

    const StoredPassword missing = store.ReadPassword();
    EXPECT_TRUE(missing.ok);
    EXPECT_EQ(missing.value, std::nullopt);

    // Windows-1252 bytes go in and come back unchanged, blanks and 8-bit characters included.
    for (const std::string& password :
         {std::string("first"), std::string(" P\xE4ss w\xF6rd \x80 "), std::string("")}) {
        ASSERT_TRUE(store.WritePassword(password));
        const StoredPassword read = store.ReadPassword();
        EXPECT_TRUE(read.ok);
        EXPECT_EQ(read.value, password);
        // A new store object sees the same entry: nothing is cached in the object.
        EXPECT_EQ(KeychainCredentialStore(serviceName).ReadPassword().value, password);
    }
    // Another service name is another entry.
    EXPECT_EQ(other.ReadPassword().value, std::nullopt);
}

TEST_F(KeychainCredentialStoreTest, IniSettingsMovesTheFilesPasswordIntoTheStore) {
    test::TempFolder folder;
    const fs::path iniPath = folder.path() / "VelkorClient.ini";
    std::ofstream(iniPath, std::ios::binary)
        << "[LOGIN]\r\nCallsign=EA4ABC\r\nPassword=from-file\r\n[SERVER]\r\nHost=h\r\n";
    KeychainCredentialStore store(serviceName);
    stand_ins::RecordingMessageBox messages;
    IniSettings settings(folder.path(), store, messages);

    EXPECT_EQ(settings.ReadIni("LOGIN", "Password").Bytes(), "from-file");
    EXPECT_EQ(KeychainCredentialStore(serviceName).ReadPassword().value, "from-file");
    EXPECT_EQ(FileText(iniPath), "[LOGIN]\r\nCallsign=EA4ABC\r\n[SERVER]\r\nHost=h\r\n");

    settings.WriteIni("LOGIN", "Password", Windows1252Text("typed"));
    EXPECT_EQ(settings.ReadIni("LOGIN", "Password").Bytes(), "typed");
    EXPECT_EQ(FileText(iniPath), "[LOGIN]\r\nCallsign=EA4ABC\r\n[SERVER]\r\nHost=h\r\n");
    EXPECT_TRUE(messages.shown.empty());
}

// Runs in a child process whose session bus address leads nowhere (the D-Bus connection is made
// once per process, so the parent's working one could not be taken away). The store's own
// wait is made long so that only a quick failure lets the child finish in the parent's time.
TEST(KeychainWithoutSecretService, DISABLED_InChild) {
    KeychainCredentialStore store(OwnServiceName(), std::chrono::minutes(5));
    EXPECT_FALSE(store.ReadPassword().ok);
    EXPECT_FALSE(store.WritePassword("secret"));

    test::TempFolder folder;
    const fs::path iniPath = folder.path() / "VelkorClient.ini";
    {
        // A password in the file still serves, stays there, and the message says it could not
        // move.
        std::ofstream(iniPath, std::ios::binary) << "[LOGIN]\r\nPassword=from-file\r\n";
        stand_ins::RecordingMessageBox messages;
        IniSettings settings(folder.path(), store, messages);
        EXPECT_EQ(settings.ReadIni("LOGIN", "Password").Bytes(), "from-file");
        EXPECT_EQ(FileText(iniPath), "[LOGIN]\r\nPassword=from-file\r\n");
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text,
                  "Error updating LOGIN->Password in file " + iniPath.string());
        EXPECT_EQ(messages.shown[0].title, "\xA1 Atenci\xF3n !");
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Critical);
    }
    fs::remove(iniPath);

    // A password typed now stays in memory and out of any file; the message names the store.
    stand_ins::RecordingMessageBox messages;
    IniSettings settings(folder.path(), store, messages);
    settings.WriteIni("LOGIN", "Password", Windows1252Text("secret"));
    EXPECT_EQ(settings.ReadIni("LOGIN", "Password").Bytes(), "secret");
    EXPECT_FALSE(fs::exists(iniPath));
    settings.ReportUnkeptPassword();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("the desktop's credential store (Secret Service)"),
              std::string::npos)
        << messages.shown[0].text;
    EXPECT_EQ(messages.shown[0].text.find("VelkorClient.ini"), std::string::npos);
}

// Runs the disabled test `name` in a child process with this session bus address and no
// display; its output when it passed in the parent's time, a test failure otherwise. The
// parent's event loop runs meanwhile.
void ExpectPassesInChild(const QString& name, const QString& busAddress) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DBUS_SESSION_BUS_ADDRESS", busAddress);
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=" + name, "--gtest_also_run_disabled_tests"});
    ASSERT_TRUE(child.waitForStarted());
    const bool finished = QTest::qWaitFor([&] { return child.state() == QProcess::NotRunning; },
                                          test::ScaledMs(60000));
    if (!finished) {
        child.kill();
        child.waitForFinished();
    }
    const std::string output = child.readAll().toStdString();
    ASSERT_TRUE(finished) << "the store hangs\n" << output;
    EXPECT_EQ(child.exitCode(), 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
}

TEST(KeychainWithoutSecretService, FailsAtOnceAndIniSettingsShowsTheMessage) {
    ExpectPassesInChild("KeychainWithoutSecretService.DISABLED_InChild",
                        "unix:path=/nonexistent/velkor-test-bus");
}

// Runs in a child process whose session bus is a private one, where the secret service's name
// is held by a service that takes every call and never answers.
TEST(KeychainNeverAnswering, DISABLED_InChild) {
    constexpr std::chrono::milliseconds kTimeout{300};
    KeychainCredentialStore store(OwnServiceName(), kTimeout);
    // The caller's timers tick while the store waits: the window is not frozen.
    int ticks = 0;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start();
    // Each call ends by the store's own timeout, long before the bus gives up on an unanswered
    // call (25 s).
    const auto ExpectGivesUp = [&](const auto& call) {
        ticks = 0;
        const auto began = std::chrono::steady_clock::now();
        call();
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(20));
        EXPECT_GT(ticks, 0);
    };
    ExpectGivesUp([&] {
        const StoredPassword read = store.ReadPassword();
        EXPECT_FALSE(read.ok);
        EXPECT_EQ(read.value, std::nullopt);
    });
    ExpectGivesUp([&] { EXPECT_FALSE(store.WritePassword("secret")); });

    // As the user meets it: a typed password stays in memory, out of the file, and the message
    // names the store.
    test::TempFolder folder;
    stand_ins::RecordingMessageBox messages;
    IniSettings settings(folder.path(), store, messages);
    ExpectGivesUp([&] { settings.WriteIni("LOGIN", "Password", Windows1252Text("typed")); });
    EXPECT_EQ(settings.ReadIni("LOGIN", "Password").Bytes(), "typed");
    EXPECT_FALSE(fs::exists(folder.path() / "VelkorClient.ini"));
    settings.ReportUnkeptPassword();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "The password cannot be kept: the desktop's credential store (Secret Service) could "
              "not take it.\r\nIt stays in memory until the program ends, so the automatic login "
              "still works, and it will be asked for at each start. It is never written to the "
              "settings file.");
}

TEST(KeychainNeverAnswering, EachCallGivesUpAfterTheTimeoutWhileTheCallerRunsOn) {
    stand_ins::PrivateSessionBus bus;
    stand_ins::SilentService secrets(bus.Address(), "org.freedesktop.secrets");
    ExpectPassesInChild("KeychainNeverAnswering.DISABLED_InChild", bus.Address());
    EXPECT_GT(secrets.calls, 0) << "the store never reached the silent service";
}

} // namespace
} // namespace velkor
