// The login dialogue against velkor-chat-sim that lets in one password only: the stored
// password is wrong, so the server asks again; the window says what it asks, the input line
// turns hidden at the password prompt, and the right password typed there logs in. It is sent
// once, never kept in the input history or the chat log, and the stored password stays.
#include "desktop_window.h"
#include "support/stand_ins/loopback_peers.h"
#include "support/temp_folder.h"
#include "support/text_checks.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace velkor {
namespace {

using test::Contains;
using test::kWaitMs;

const char* const kRightPassword = "right-pw-77";

TEST(WindowLoginPrompt, ARefusedStoredPasswordIsAskedForHiddenAndTheTypedOneLogsIn) {
    test::TempFolder folder;
    const std::filesystem::path transcript = folder.path() / "traffic.txt";
    std::ofstream(transcript, std::ios::binary) << "1835 G4XQJ Nigel> gd evening all\n";
    stand_ins::Simulator simulator({"--callsign", "Q1TST", "--password", kRightPassword,
                                    "--transcript", QString::fromStdString(transcript.string()),
                                    "--rate", "20", "--verbose"});
    std::ofstream(folder.path() / "VelkorClient.ini", std::ios::binary)
        << "[LOGIN]\r\nCallsign=Q1TST\r\n[SERVER]\r\nHost=127.0.0.1\r\nPort=" << simulator.port()
        << "\r\n";
    auto* store = new stand_ins::MemoryCredentialStore("stored-wrong");
    test::DesktopWindow client{std::unique_ptr<CredentialStore>(store)};
    WPrincipal& window =
        client.Start(folder.path(), {.connectButtonsDelay = std::chrono::milliseconds(1),
                                     .chatLog = true,
                                     .reconnectSecond = std::chrono::milliseconds(20)});
    ASSERT_TRUE(client.ShowActive());
    auto* status = window.findChild<QLabel*>("LEstado");
    auto* input = window.findChild<QLineEdit*>("tb");
    auto* connect = window.findChild<QPushButton*>("BConectar");
    auto* send = window.findChild<QPushButton*>("BEnviar");
    ASSERT_TRUE(status && input && connect && send);
    ASSERT_TRUE(QTest::qWaitFor([&] { return connect->isEnabled(); }, kWaitMs));
    QString simulatorLog;
    const auto log = [&] {
        simulatorLog += QString::fromUtf8(simulator.process().readAllStandardError());
        return simulatorLog;
    };

    QTest::mouseClick(connect, Qt::LeftButton);
    // The stored password went once; the server asks for the login again.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return status->text() ==
                   QString::fromUtf8("The server asks for your callsign again\u2026");
        },
        kWaitMs))
        << status->text().toStdString() << " / " << log().toStdString();
    EXPECT_EQ(log().count("< stored-wrong"), 1);
    EXPECT_EQ(input->echoMode(), QLineEdit::Normal);

    input->setFocus();
    QTest::keyClicks(input, "Q1TST");
    QTest::mouseClick(send, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return input->echoMode() == QLineEdit::Password; }, kWaitMs));
    EXPECT_EQ(status->text(), "The server asks for the password again: type it and press Enter");
    EXPECT_TRUE(input->hasFocus());

    QTest::keyClicks(input, kRightPassword);
    EXPECT_NE(input->displayText(), QString::fromLatin1(kRightPassword)) << "masked on screen";
    QTest::mouseClick(send, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return log().contains("logged in as Q1TST"); }, kWaitMs))
        << log().toStdString();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Contains(window.PageText(), "gd evening all"); }, kWaitMs));
    EXPECT_EQ(input->echoMode(), QLineEdit::Normal) << "ordinary again at the next line";
    EXPECT_EQ(log().count(QString("< ") + kRightPassword), 1) << "sent once";
    EXPECT_EQ(window.windowTitle(),
              QString::fromUtf8("Velkor's Telnet client - V 1.6 \u2014 Q1TST @ 127.0.0.1"));

    // Up brings back the callsign typed by hand, never the password.
    input->setFocus();
    QTest::keyClick(input, Qt::Key_Up);
    EXPECT_EQ(input->text(), "Q1TST");
    QTest::keyClick(input, Qt::Key_Up);
    EXPECT_NE(input->text(), QString::fromLatin1(kRightPassword));

    std::string chatLog;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "logs")) {
        std::ifstream in(entry.path(), std::ios::binary);
        chatLog += std::string(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_EQ(chatLog.find(kRightPassword), std::string::npos) << chatLog;
    EXPECT_EQ(chatLog.find("stored-wrong"), std::string::npos) << chatLog;
    EXPECT_NE(chatLog.find(">> Q1TST"), std::string::npos) << chatLog;
    EXPECT_NE(chatLog.find("*** Logged in as Q1TST"), std::string::npos) << chatLog;
    EXPECT_EQ(store->stored, "stored-wrong") << "the stored password is not changed";
    EXPECT_TRUE(client.messages.shown.empty());
}

// A server that sends its login prompt in a write of its own, and takes any password: the
// callsign goes once, so the password answers the password prompt and never reaches the chat.
TEST(WindowLoginPrompt, ABareLoginPromptIsAnsweredOnceAndThePasswordStaysOutOfTheChat) {
    test::TempFolder folder;
    stand_ins::Simulator simulator({"--bare-login-prompt", "--rate", "20", "--verbose"});
    std::ofstream(folder.path() / "VelkorClient.ini", std::ios::binary)
        << "[LOGIN]\r\nCallsign=Q9ZZ\r\n[SERVER]\r\nHost=127.0.0.1\r\nPort=" << simulator.port()
        << "\r\n";
    test::DesktopWindow client{std::make_unique<stand_ins::MemoryCredentialStore>("pw-SECRET-42")};
    WPrincipal& window = client.Start(
        folder.path(), {.connectButtonsDelay = std::chrono::milliseconds(1), .chatLog = true});
    ASSERT_TRUE(client.ShowActive());
    auto* connect = window.findChild<QPushButton*>("BConectar");
    ASSERT_TRUE(QTest::qWaitFor([&] { return connect->isEnabled(); }, kWaitMs));
    QTest::mouseClick(connect, Qt::LeftButton);
    QString simulatorLog;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            simulatorLog += QString::fromUtf8(simulator.process().readAllStandardError());
            return simulatorLog.contains("logged in as Q9ZZ") &&
                   Contains(window.PageText(), "Q9ZZ");
        },
        kWaitMs))
        << simulatorLog.toStdString();
    QTest::qWait(300);
    simulatorLog += QString::fromUtf8(simulator.process().readAllStandardError());
    EXPECT_EQ(simulatorLog.count("< Q9ZZ"), 1) << simulatorLog.toStdString();
    EXPECT_EQ(simulatorLog.count("< pw-SECRET-42"), 1);
    EXPECT_FALSE(Contains(window.PageText(), "pw-SECRET-42"));
}

} // namespace
} // namespace velkor
