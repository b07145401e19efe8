// Reads that a server on 127.0.0.1 sends while the client waits inside a handler, with the
// window's events running: the credential store's wait at each password commit (the real
// window, the real secret service), and the connect click's ClearChat while the page file
// loads (the session over the real socket). Each read is shown once, in order, and nothing of
// it is lost.
#include "desktop_window.h"
#include "platform/desktop/keychain_credential_store.h"
#include "platform/net/qt_socket.h"
#include "platform/qt/qt_event_pump.h"
#include "session/session.h"
#include "stand_ins/plain_controls.h"
#include "stand_ins/recording_ports.h"
#include "support/expected_html.h"
#include "support/stand_ins/loopback_peers.h"
#include "support/temp_folder.h"
#include "support/text_checks.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace velkor {
namespace {

using test::kWaitMs;

// The real store, with a step of the test's own just before each write, which then waits
// inside for the secret service's answer.
class WatchedWrites final : public CredentialStore {
public:
    explicit WatchedWrites(const std::string& serviceName) : store_(serviceName) {}
    StoredPassword ReadPassword() override { return store_.ReadPassword(); }
    bool WritePassword(const std::string& password) override {
        if (beforeWrite) {
            beforeWrite();
        }
        return store_.WritePassword(password);
    }
    std::string Name() const override { return store_.Name(); }

    std::function<void()> beforeWrite;

private:
    KeychainCredentialStore store_;
};

TEST(ReadsDuringWaits, AReadDuringEachPasswordCommitIsShownOnceInOrder) {
    stand_ins::LoopbackServer server;
    test::TempFolder folder;
    std::filesystem::copy_file(std::filesystem::path(VELKOR_BIN_DIR) / "VelkorClient.html",
                               folder.path() / "VelkorClient.html");
    std::ofstream(folder.path() / "VelkorClient.ini", std::ios::binary)
        << "[LOGIN]\r\nCallsign=Q1TST\r\n[SERVER]\r\nHost=127.0.0.1\r\nPort=" << server.portText()
        << "\r\n";
    // An entry of this test's own in the test session's secret service.
    const std::string serviceName = "velkor-client-wait-test-" + std::to_string(::getpid());
    auto* store = new WatchedWrites(serviceName);
    ASSERT_TRUE(store->WritePassword("pw"));
    test::DesktopWindow client{std::unique_ptr<CredentialStore>(store)};
    WPrincipal& window =
        client.Start(folder.path(), {.connectButtonsDelay = std::chrono::milliseconds(1)});
    ASSERT_TRUE(client.ShowActive());
    auto* connect = window.findChild<QPushButton*>("BConectar");
    auto* password = window.findChild<QLineEdit*>("TBPassword");
    auto* status = window.findChild<QLabel*>("LEstado");
    ASSERT_TRUE(connect && password && status && client.Browser());
    ASSERT_TRUE(QTest::qWaitFor([&] { return connect->isEnabled(); }, kWaitMs));
    QTest::mouseClick(connect, Qt::LeftButton);
    ASSERT_TRUE(server.WaitForPeer(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return status->text() == "Connected"; }, kWaitMs))
        << status->text().toStdString();

    // Each commit: the server sends as the store's wait begins, lines that were not on the
    // page before.
    for (const std::string& lines :
         {std::string("1835 G4XQJ Nigel> one\r\n1836 G4XQJ Nigel> two\r\n"),
          std::string("1837 OZ1XQV Bent> three\r\n")}) {
        bool sent = false;
        store->beforeWrite = [&] {
            EXPECT_FALSE(test::Contains(window.PageText(), lines.substr(0, 4)));
            server.peer(0).write(lines.data(), static_cast<qint64>(lines.size()));
            server.peer(0).flush();
            sent = true;
        };
        password->setFocus();
        QTest::keyClicks(password, "x");
        QTest::keyClick(password, Qt::Key_Return); // the commit
        EXPECT_TRUE(sent);
    }
    store->beforeWrite = {};
    ASSERT_TRUE(QTest::qWaitFor([&] { return client.Browser()->toPlainText().endsWith("three"); },
                                kWaitMs));
    QTest::qWait(100); // any read handled twice would show by now
    EXPECT_EQ(client.Browser()->toPlainText().toStdString(),
              "1835 G4XQJ Nigel> one\n1836 G4XQJ Nigel> two\n1837 OZ1XQV Bent> three");
    EXPECT_EQ(KeychainCredentialStore(serviceName).ReadPassword().value, "pwxx");
    EXPECT_TRUE(client.messages.shown.empty());
    EXPECT_EQ(client.exit.count, 0);
}

// A page view whose page file takes a while to load, on Qt's event loop: the window's events
// run inside the connect click's ClearChat meanwhile.
class SlowPageView final : public PageView {
public:
    void Navigate(const std::filesystem::path&, LoadedHandler loaded) override {
        loading = true;
        QTimer::singleShot(300, [this, loaded = std::move(loaded)] {
            loading = false;
            loaded("");
        });
    }
    void ShowDocument(const std::string&) override {}
    std::optional<ViewFailure> Clear() override { return std::nullopt; }
    std::optional<ViewFailure> Append(const std::vector<PagePiece>&, bool) override {
        return std::nullopt;
    }
    void Cut(const PageCut&) override {}
    void ScrollTo(long, long) override {}

    bool loading = false;
};

TEST(ReadsDuringWaits, AReadDuringClearChatsWaitForThePageIsShownOnceAfterTheClear) {
    stand_ins::LoopbackServer server;
    test::TempFolder folder;
    std::ofstream(folder.path() / "VelkorClient.ini", std::ios::binary)
        << "[SERVER]\r\nHost=127.0.0.1\r\nPort=" << server.portText() << "\r\n";
    QtSocket socket;
    SlowPageView page;
    stand_ins::PlainControls controls;
    controls.callsign = "Q1TST";
    controls.password = "s3cret";
    stand_ins::MemoryCredentialStore credentials;
    stand_ins::CountingSoundPlayer sound;
    stand_ins::RecordingMessageBox messages;
    stand_ins::RecordingSleeper sleeper;
    stand_ins::RecordingProgramExit exit;
    stand_ins::RecordingWindowRepaint repaint;
    QtEventPump events;
    Session session(SessionPorts{socket, credentials, sound, messages, sleeper, exit, events,
                                 folder.path(), SettingsLocation{folder.path()}},
                    SessionWindow{page, controls, controls, repaint});
    session.UseFormat("", "", "");
    session.LoadPageFile();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.loading; }, kWaitMs));
    session.Connect();
    ASSERT_TRUE(server.WaitForPeer(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return controls.status == "Connected"; }, kWaitMs));
    server.peer(0).write("1834 G4XQJ Nigel> before\r\n");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return test::Contains(session.PageText(), "before"); }, kWaitMs));

    // The page file loads again, and the user clicks Connect: the server sends as the wait
    // begins.
    session.LoadPageFile();
    bool sent = false;
    QTimer::singleShot(0, [&] {
        server.peer(0).write("1835 G4XQJ Nigel> one\r\n1836 G4XQJ Nigel> two\r\n");
        server.peer(0).flush();
        sent = true;
    });
    session.Connect();
    EXPECT_TRUE(sent);
    const std::string shown = session.PageText();
    QTest::qWait(100); // any read handled twice would show by now
    EXPECT_EQ(session.PageText(), shown);
    EXPECT_EQ(shown, test::kOpening + test::ChatLineHtml("1835", "G4XQJ Nigel", "one<br>") +
                         test::kFontEnd + test::ChatLineHtml("1836", "G4XQJ Nigel", "two<br>") +
                         test::kFontEnd + test::kFontEnd + "</p>");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(exit.count, 0);
}

} // namespace
} // namespace velkor
