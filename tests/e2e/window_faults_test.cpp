// The real window against velkor-chat-sim when the server misbehaves: a 1 MiB line with no
// line end, a server that accepts and never sends, a reset in the middle of a line. The window
// keeps answering (its event loop runs, a typed line goes out), the status line says what the
// connection's events say, and the page and the process stay bounded.
#include "desktop_window.h"
#include "support/stand_ins/loopback_peers.h"
#include "support/temp_folder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace velkor {
namespace {

using test::kWaitMs;

// Resident memory of this process, in KiB.
long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
    }
    return 0;
}

// The window over the real platform, its settings pointing at the relay's port.
class WindowUnderTest : public test::DesktopWindow {
public:
    // extraIni is appended to the settings file.
    explicit WindowUnderTest(quint16 port, const std::string& extraIni = "")
        : DesktopWindow(test::SecretServiceStore()) {
        std::filesystem::copy_file(std::filesystem::path(VELKOR_BIN_DIR) / "VelkorClient.html",
                                   folder.path() / "VelkorClient.html");
        std::ofstream(folder.path() / "VelkorClient.ini", std::ios::binary)
            << "[LOGIN]\r\nCallsign=Q1TST\r\n[SERVER]\r\nHost=127.0.0.1\r\nPort=" << port << "\r\n"
            << extraIni;
        EXPECT_TRUE(credentials->WritePassword("s3cret"));
        Start(folder.path(), {.connectButtonsDelay = std::chrono::milliseconds(50)});
        EXPECT_TRUE(ShowActive());
        status = window->findChild<QLabel*>("LEstado");
        tb = window->findChild<QLineEdit*>("tb");
        connect = window->findChild<QPushButton*>("BConectar");
        send = window->findChild<QPushButton*>("BEnviar");
        browser = Browser();
        EXPECT_TRUE(status && tb && connect && send && browser);
        EXPECT_TRUE(QTest::qWaitFor([&] { return connect->isEnabled(); }, kWaitMs));
    }
    ~WindowUnderTest() { window.reset(); } // while the folder is still there

    std::string Status() const { return status->text().toStdString(); }

    // The event loop still turns: a timer of the window's thread ticks ten times.
    bool EventLoopRuns() {
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(10);
        return QTest::qWaitFor([&] { return ticks >= 10; }, kWaitMs);
    }

    test::TempFolder folder;
    QTextBrowser* browser = nullptr;
    QLabel* status = nullptr;
    QLineEdit* tb = nullptr;
    QPushButton* connect = nullptr;
    QPushButton* send = nullptr;
};

TEST(WindowFaults, AOneMebibyteLineWithoutLineEndLeavesTheWindowAnswering) {
    test::TempFolder folder;
    const std::filesystem::path transcript = folder.path() / "traffic.txt";
    std::ofstream(transcript, std::ios::binary) << "1201 Q7XY Anna> after the long line\n";
    stand_ins::Simulator simulator({"--callsign", "Q1TST", "--password", "s3cret", "--rate", "0",
                                    "--long-line", "1048576", "--burst", "1", "--transcript",
                                    QString::fromStdString(transcript.string())});
    stand_ins::RecordingRelay relay(simulator.port());
    WindowUnderTest client(relay.port());
    const long residentBefore = ResidentKiB();

    QTest::mouseClick(client.connect, Qt::LeftButton);
    // The long line comes in chunks as the network cut it; the line after it ends the stream.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return client.browser->toPlainText().contains("after the long line"); }, kWaitMs));
    EXPECT_TRUE(client.EventLoopRuns());

    client.tb->setText("still here");
    QTest::mouseClick(client.send, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return relay.fromClient.endsWith("still here\n"); }, kWaitMs))
        << relay.fromClient.toStdString();
    EXPECT_EQ(relay.fromClient.toStdString(), "Q1TST\ns3cret\n/SHOW USER\nstill here\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return client.Status().empty(); }, kWaitMs))
        << client.Status();

    // The page is cut back to its bound, and the process does not keep the line's size many
    // times over.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return client.browser->toPlainText().contains("Q1TST Op> still here"); }, kWaitMs));
    EXPECT_LT(client.window->PageText().size(), 31'000u);
    EXPECT_LT(ResidentKiB() - residentBefore, 400 * 1024) << "KiB grown";
    EXPECT_TRUE(client.messages.shown.empty());
    EXPECT_EQ(client.exit.count, 0);
}

TEST(WindowFaults, AServerThatNeverSendsLeavesTheWindowConnectedAndAnswering) {
    stand_ins::Simulator simulator({"--silent"});
    stand_ins::RecordingRelay relay(simulator.port());
    WindowUnderTest client(relay.port());

    QTest::mouseClick(client.connect, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return client.Status() == "Connected"; }, kWaitMs))
        << client.Status();
    EXPECT_TRUE(client.EventLoopRuns());
    EXPECT_TRUE(relay.fromClient.isEmpty()); // no prompt, no answer

    client.tb->setText("anyone there?");
    QTest::mouseClick(client.send, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return relay.fromClient == "anyone there?\n"; }, kWaitMs));
    EXPECT_TRUE(client.messages.shown.empty());
}

TEST(WindowFaults, AResetInTheMiddleOfALineShowsTheCloseAndKeepsWhatCame) {
    stand_ins::Simulator simulator({"--callsign", "Q1TST", "--password", "s3cret", "--rate", "0",
                                    "--burst", "5", "--drop-after", "2"});
    // Without reconnecting, which would replace the status line (it has tests of its own).
    WindowUnderTest client(simulator.port(), "[BEHAVIOUR]\r\nReconnect=OFF\r\n");

    QTest::mouseClick(client.connect, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return client.Status() == "Remote computer has disconnected"; }, kWaitMs))
        << client.Status();
    EXPECT_TRUE(
        client.window->findChild<QLineEdit*>("TBPassword")->isVisibleTo(client.window.get()));
    EXPECT_TRUE(client.EventLoopRuns());

    // A line typed now cannot go out: the status line says why and the text stays.
    client.tb->setText("lost?");
    QTest::mouseClick(client.send, Qt::LeftButton);
    EXPECT_TRUE(client.Status().starts_with("Error")) << client.Status();
    EXPECT_EQ(client.tb->text(), "lost?");

    // Connecting again logs in again.
    QTest::mouseClick(client.connect, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return client.Status() == "Remote computer has disconnected" &&
                   client.browser->toPlainText().count("Hello Q1TST") == 1;
        },
        kWaitMs))
        << client.Status();
    EXPECT_TRUE(client.messages.shown.empty());
    EXPECT_EQ(client.exit.count, 0);
}

} // namespace
} // namespace velkor
