// The whole client against velkor-chat-sim on loopback: the real window with the real socket,
// HTML view, settings file, secret service and sound, driven by clicks and keys. Only the
// message box and the end of the program are fakes: either would stop the test.
#include "desktop_window.h"
#include "support/stand_ins/loopback_peers.h"
#include "support/temp_folder.h"
#include "support/text_checks.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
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

using test::Contains;
using test::FileText;

TEST(WindowAgainstSimulator, LogsInShowsColouredTrafficSendsAPickedCommandAndDisconnects) {
    test::TempFolder folder;
    std::filesystem::copy_file(std::filesystem::path(VELKOR_BIN_DIR) / "VelkorClient.html",
                               folder.path() / "VelkorClient.html");
    std::filesystem::copy_file(std::filesystem::path(VELKOR_BIN_DIR) / "warning.wav",
                               folder.path() / "warning.wav");
    const std::filesystem::path transcript = folder.path() / "traffic.txt";
    std::ofstream(transcript, std::ios::binary)
        << "1835 G4XQJ Nigel> gd evening all, any EME tonight on 432?\n"
           "1836Z DX de OK1ZVW: 144300.0 SM5QXT JO89 tnx qso 559\n"
           "SM5QXT has logged out\n";

    stand_ins::Simulator simulator({"--callsign", "Q1TST", "--password", "s3cret", "--transcript",
                                    QString::fromStdString(transcript.string()), "--rate", "20"});
    stand_ins::RecordingRelay relay(simulator.port());

    std::ofstream(folder.path() / "VelkorClient.ini", std::ios::binary)
        << "[LOGIN]\r\nCallsign=Q1TST\r\n"
           "[WATCH_TEXTS]\r\nText1=eme\r\nPrompt1=OFF\r\nSound=ON\r\n"
           "[SERVER]\r\nHost=127.0.0.1\r\nPort="
        << relay.port() << "\r\n";

    // The password lives in the secret service, under a service name of the tests' own.
    test::DesktopWindow client(test::SecretServiceStore());
    ASSERT_TRUE(client.credentials->WritePassword("s3cret"));
    WPrincipal* window =
        &client.Start(folder.path(), {.connectButtonsDelay = std::chrono::milliseconds(50)});
    QTextBrowser* browser = client.Browser();
    ASSERT_NE(browser, nullptr);
    ASSERT_TRUE(client.ShowActive());

    auto* connect = window->findChild<QPushButton*>("BConectar");
    auto* disconnect = window->findChild<QPushButton*>("BDDesconectar");
    auto* status = window->findChild<QLabel*>("LEstado");
    auto* passwordFrame = window->findChild<QGroupBox*>("Frame2");
    auto* picker = window->findChild<QComboBox*>("Comando");
    ASSERT_TRUE(connect && disconnect && status && passwordFrame && picker);
    EXPECT_EQ(window->findChild<QLineEdit*>("TBPassword")->text(), "s3cret");
    ASSERT_TRUE(QTest::qWaitFor([&] { return connect->isEnabled(); }, kWaitMs));

    QTest::mouseClick(connect, Qt::LeftButton);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return relay.fromClient.startsWith("Q1TST\ns3cret\n"); }, kWaitMs))
        << relay.fromClient.toStdString() << " / status: " << status->text().toStdString();
    EXPECT_FALSE(passwordFrame->isVisible());

    // The traffic on the page: a green prompt, the watch text marked red in a body, a DX spot
    // in purple, the notice in black. The password never reaches the page or the file.
    const std::string red = "color=\"#FF0000\">EME</font>";
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Contains(window->PageText(), "SM5QXT has logged out"); }, kWaitMs));
    const std::string body = window->PageText();
    EXPECT_TRUE(Contains(body, "color=\"#008000\">G4XQJ Nigel</font>")) << body;
    EXPECT_TRUE(Contains(body, red)) << body;
    EXPECT_TRUE(Contains(body, "color=\"#800080\"> DX de OK1ZVW: 144300.0")) << body;
    EXPECT_FALSE(Contains(body, "s3cret"));
    EXPECT_FALSE(Contains(FileText(folder.path() / "VelkorClient.ini"), "s3cret"));
    EXPECT_TRUE(browser->toPlainText().contains("any EME tonight on 432?"));

    // A pick with the arrow key on the closed list sends its command at once.
    picker->setFocus();
    QTest::keyClick(picker, Qt::Key_Down);
    ASSERT_TRUE(QTest::qWaitFor([&] { return relay.fromClient.endsWith("/Help\n"); }, kWaitMs))
        << relay.fromClient.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return status->text().isEmpty(); }, kWaitMs))
        << status->text().toStdString();

    // Return in the opened list picks "DX spot": its template waits in the input line and
    // nothing goes out; the next pick's line follows "/Help" directly.
    auto* input = window->findChild<QLineEdit*>("tb");
    picker->setFocus();
    picker->showPopup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return picker->view()->isVisible(); }, kWaitMs));
    picker->view()->setCurrentIndex(picker->model()->index(picker->findText("DX spot"), 0));
    QTest::keyClick(picker->view(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !picker->view()->isVisible(); }, kWaitMs));
    EXPECT_EQ(input->text(), "/DX qrg callsign [info]");
    QTest::keyClick(picker, Qt::Key_Down); // Set Ann
    ASSERT_TRUE(QTest::qWaitFor([&] { return relay.fromClient.endsWith("/Set Ann\n"); }, kWaitMs));
    EXPECT_TRUE(relay.fromClient.endsWith("/Help\n/Set Ann\n")) << relay.fromClient.toStdString();

    QTest::mouseClick(disconnect, Qt::LeftButton);
    EXPECT_EQ(status->text(), "Disconnected");
    EXPECT_TRUE(passwordFrame->isVisible());
    EXPECT_TRUE(client.messages.shown.empty());
    EXPECT_EQ(client.exit.count, 0);

    client.window.reset();
}

} // namespace
} // namespace velkor
