// The chat-server dialog in the real window: where it opens from, what OK writes to the
// settings file in use (and nothing on Cancel or a refusal), a write that fails, and the
// welcome page that names the settings file and opens the dialog.
#include "ui/window/chat_server_dialog.h"
#include "window_fixture.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>

namespace velkor::test {
namespace {

// The helpers reach the dialog through its own widgets by object name, so a test goes the way of a
// user: open, fill, click, then look at the file, the socket or the messages. No dialog pointer is
// kept here. The one from OpenWithShortcut must not be used once an OK or Cancel has closed the
// dialog.
class WindowChatServerTest : public WindowTest {
protected:
    // The lookup runs anew at each poll, since the dialog may come up later than the key. A
    // timeout only records a failure and still returns, perhaps null, so each caller asserts on
    // the pointer before using it.
    ChatServerDialog* OpenWithShortcut() {
        QTest::keyClick(window.get(), Qt::Key_Comma, Qt::ControlModifier);
        ChatServerDialog* dialog = nullptr;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                dialog = window->findChild<ChatServerDialog*>();
                return dialog != nullptr && dialog->isVisible();
            },
            kShortWaitMs));
        return dialog;
    }
    static void Fill(ChatServerDialog& dialog, const QString& host, const QString& port) {
        dialog.findChild<QLineEdit*>("ChatServerHost")->setText(host);
        dialog.findChild<QLineEdit*>("ChatServerPort")->setText(port);
    }
    // The button is found by its role, not its caption. The click's handlers run before this
    // returns, but the dialog may go later, so callers wait for that.
    static void Click(ChatServerDialog& dialog, QDialogButtonBox::StandardButton which) {
        QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
    }
    // A label that is hidden counts as no refusal, even when it still holds a text. The same goes
    // for a label in a hidden dialog.
    static QString Refusal(ChatServerDialog& dialog) {
        auto* error = dialog.findChild<QLabel*>("ChatServerError");
        return error->isVisible() ? error->text() : QString();
    }
};

TEST_F(WindowChatServerTest, OkWritesHostAndPortAndTheNextConnectUsesThem) {
    // Kept in a variable because the file is later compared with it byte for byte. It has no Port
    // line, so the 23 in the port box below is a default and not a stored value.
    const std::string before = "[LOGIN]\r\nCallsign=PA0ABC\r\n[SERVER]\r\nHost=old.example.org\r\n";
    WriteSettings(before);
    credentials.stored = "pw";
    Start();
    ShowActive();

    ChatServerDialog* dialog = OpenWithShortcut();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLineEdit*>("ChatServerHost")->text(), "old.example.org");
    EXPECT_EQ(dialog->findChild<QLineEdit*>("ChatServerPort")->text(), "23");

    // What a connect would refuse keeps the dialog open, with the status line's text.
    const std::vector<std::pair<QString, QString>> refused = {
        {"99999999999", "Error 6 (Overflow)"},
        {"70000", "Error 107 (Invalid port)"},
    };
    // The two ports fail for different reasons: 99999999999 is too large even for a 32-bit
    // integer, while 70000 is a plain number but above 65535, the highest TCP port.
    for (const auto& [port, text] : refused) {
        Fill(*dialog, "chat.example.org", port);
        Click(*dialog, QDialogButtonBox::Ok);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(Refusal(*dialog), text);
    }
    // The host was valid in both refused tries, so this also shows that a bad port keeps the host
    // from being written alone.
    EXPECT_EQ(SettingsFile(), before);

    // The spaces around the host are part of the case: the file and the connect below must both
    // have it without them.
    Fill(*dialog, " chat.example.org ", "7300");
    Click(*dialog, QDialogButtonBox::Ok);
    // Once the lookup gives null the dialog is gone from the window, and the pointer above must
    // not be used again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->findChild<ChatServerDialog*>() == nullptr; },
                                kShortWaitMs));
    // The Host line changes in place, the missing Port line is added to the end of its section,
    // and the other lines and the CRLF ends stay as they were.
    EXPECT_EQ(SettingsFile(), "[LOGIN]\r\nCallsign=PA0ABC\r\n[SERVER]\r\nHost=chat.example.org\r\n"
                              "Port=7300\r\n");

    ASSERT_TRUE(QTest::qWaitFor([&] { return Control("BConectar")->isEnabled(); }));
    QTest::mouseClick(Control("BConectar"), Qt::LeftButton);
    // The window has not been started again since the OK, so the connect must take the new server
    // from what was just stored.
    ASSERT_EQ(socket.connects.size(), 1u);
    EXPECT_EQ(socket.connects[0].host, "chat.example.org");
    EXPECT_EQ(socket.connects[0].port, 7300);
    EXPECT_TRUE(messages.shown.empty());
}

// While connected, OK with another server offers to connect to it now (a disconnect and a
// connect, as the two clicks would) or later; the same server asks nothing.
TEST_F(WindowChatServerTest, ANewServerWhileConnectedCanBeConnectedToNowOrLater) {
    WriteSettings("[LOGIN]\r\nCallsign=PA0ABC\r\n[SERVER]\r\nHost=old.example.org\r\n"
                  "Port=23\r\n");
    credentials.stored = "pw";
    Start();
    ShowActive();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Control("BConectar")->isEnabled(); }));
    QTest::mouseClick(Control("BConectar"), Qt::LeftButton);
    // The test plays the socket's part: without this call the window would stay in the connecting
    // state, and the dialog's note would not speak of a connection.
    socket.events()->OnConnect();

    // The empty answer stands for the same server. The order matters: the first two passes leave
    // the connection up for the next one, while the last ends it and starts a new one, so it must
    // come last.
    for (const char* answer : {"", "Later", "Connect to it now"}) {
        SCOPED_TRACE(answer);
        ChatServerDialog* dialog = OpenWithShortcut();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->findChild<QLabel*>("ChatServerNote")->text().contains("connected"));
        Fill(*dialog,
             *answer == 0                     ? "old.example.org"
             : answer == std::string("Later") ? "later.example.org"
                                              : "now.example.org",
             "23");
        Click(*dialog, QDialogButtonBox::Ok);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return window->findChild<ChatServerDialog*>() == nullptr; }, kShortWaitMs));
        // The wait's result is dropped because the pointer is judged below. For the same server
        // the wait is meant to run out, so it is cut to 200 ms.
        QMessageBox* question = nullptr;
        (void)QTest::qWaitFor(
            [&] { return (question = window->findChild<QMessageBox*>("ConnectNowQuestion")); },
            *answer == 0 ? 200 : kShortWaitMs);
        if (*answer == 0) {
            EXPECT_EQ(question, nullptr) << "the same server: nothing to ask";
            // The next pass sends a shortcut, which Qt matches only in the active window, so the
            // focus must be back from the closed dialog first.
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
            continue;
        }
        ASSERT_NE(question, nullptr);
        QAbstractButton* clicked = nullptr;
        for (QAbstractButton* button : question->buttons()) {
            if (button->text() == answer) {
                clicked = button;
            }
        }
        ASSERT_NE(clicked, nullptr);
        QTest::mouseClick(clicked, Qt::LeftButton);
        // The next pass looks for a box of the same name and would find this one if it were still
        // there.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return window->findChild<QMessageBox*>("ConnectNowQuestion") == nullptr; },
            kShortWaitMs));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // One connect came from the click before the loop and one from the last answer; the same
    // server and Later add none.
    ASSERT_EQ(socket.connects.size(), 2u) << "Later connects nothing";
    EXPECT_EQ(socket.connects[1].host, "now.example.org");
    EXPECT_EQ(Control<QLabel>("LEstado")->text(), "Conection in progress");
}

// The file's host is Windows-1252 (œ is 0x9C there, which Latin-1 has not), the box's Unicode.
TEST_F(WindowChatServerTest, AHostWithEightBitLettersIsShownAndStoredAsTyped) {
    // The escape ends at the s, which is no hex digit. A letter from a to f right after it would
    // be read as part of the escape.
    WriteSettings("[SERVER]\r\nHost=r\xE9seau.test\r\n");
    Start();
    ShowActive();
    ChatServerDialog* dialog = OpenWithShortcut();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLineEdit*>("ChatServerHost")->text().toStdString(),
              "r\u00e9seau.test");
    Fill(*dialog, QStringLiteral("n\u0153ud.test"), "23");
    Click(*dialog, QDialogButtonBox::Ok);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->findChild<ChatServerDialog*>() == nullptr; },
                                kShortWaitMs));
    // The typed œ becomes the single byte 9C. Port is written too, although 23 is what the box
    // shows without it.
    EXPECT_EQ(SettingsFile(), "[SERVER]\r\nHost=n\x9Cud.test\r\nPort=23\r\n");
}

TEST_F(WindowChatServerTest, AWriteThatFailsShowsTheSettingsMessageOnceAndKeepsTheDialogOpen) {
    // The settings file is a folder: nothing can be read from it or written to it.
    std::filesystem::create_directories(folder.path() / "VelkorClient.ini");
    Start();
    ShowActive();
    ChatServerDialog* dialog = OpenWithShortcut();
    ASSERT_NE(dialog, nullptr);
    Fill(*dialog, "chat.example.org", "23");
    Click(*dialog, QDialogButtonBox::Ok);

    // OK has two values to store, but the failure at Host is the only one told: no second message
    // follows for Port.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "\xA1 Atenci\xF3n !");
    EXPECT_EQ(messages.shown[0].text, "Error updating SERVER->Host in file " +
                                          (folder.path() / "VelkorClient.ini").string());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(Refusal(*dialog).isEmpty());
    EXPECT_EQ(dialog->findChild<QLineEdit*>("ChatServerHost")->text(), "chat.example.org");
    Click(*dialog, QDialogButtonBox::Cancel);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->findChild<ChatServerDialog*>() == nullptr; }));
}

TEST_F(WindowChatServerTest, AFirstStartWithoutAHostAsksOnceAndCancelChangesNothing) {
    struct Case {
        std::string settings;
        bool asks;
    };
    // An empty text means that no file is written at all. That case must come first, because the
    // folder is shared and the later cases leave their file in it. A file with a Port but no Host
    // still asks.
    const std::vector<Case> cases = {
        {.settings = "", .asks = true},
        {.settings = "[LOGIN]\r\nCallsign=PA0ABC\r\n[SERVER]\r\nPort=23\r\n", .asks = true},
        {.settings = "[SERVER]\r\nHost=chat.example.org\r\n", .asks = false},
    };
    for (const Case& c : cases) {
        if (!c.settings.empty()) {
            WriteSettings(c.settings);
        }
        Start(std::chrono::milliseconds(1),
              [](WindowPlatform& platform) { platform.askForServer = true; });
        ShowActive();
        // Nothing signals that no dialog will come, so the window gets a fixed time to show one.
        QTest::qWait(50);
        auto* dialog = window->findChild<ChatServerDialog*>();
        EXPECT_EQ(dialog != nullptr && dialog->isVisible(), c.asks) << c.settings;
        if (dialog != nullptr) {
            Click(*dialog, QDialogButtonBox::Cancel);
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return window->findChild<ChatServerDialog*>() == nullptr; }));
        }
        // After Cancel a missing file must still be missing: asking alone may not create it.
        EXPECT_EQ(std::filesystem::exists(folder.path() / "VelkorClient.ini"), !c.settings.empty());
        if (!c.settings.empty()) {
            EXPECT_EQ(SettingsFile(), c.settings);
        }
        // Each case needs a new window, since the question belongs to the start.
        window.reset();
    }
}

TEST_F(WindowChatServerTest, TheWelcomePageNamesTheSettingsFileInUseAndItsLinkOpensTheDialog) {
    std::filesystem::copy_file(std::filesystem::path(VELKOR_BIN_DIR) / "VelkorClient.html",
                               folder.path() / "VelkorClient.html");
    TempFolder home;
    const std::vector<SettingsLocation> locations = {
        {folder.path(), true},
        {home.path() / ".config" / "velkor-client", false},
    };
    // The page file stays in the first folder for both passes; only the settings move, so the path
    // shown must follow the settings and not the page.
    for (const SettingsLocation& location : locations) {
        settings = location;
        StartWithChatView();
        ShowActive();
        auto* browser = Control<QTextBrowser>("WebBrowser1");
        ASSERT_NE(browser, nullptr);
        const QString iniFile =
            QString::fromStdString((location.folder / "VelkorClient.ini").string());
        EXPECT_TRUE(QTest::qWaitFor([&] { return browser->toPlainText().contains(iniFile); }))
            << browser->toPlainText().toStdString();
        EXPECT_FALSE(browser->toPlainText().contains("%SETTINGS_FILE%"));
        EXPECT_TRUE(browser->toHtml().contains("velkor:chat-server"));

        // The signal is sent directly, so no link has to be hit with the mouse. The dialog must be
        // there when it returns, hence no wait.
        emit browser->anchorClicked(QUrl(QStringLiteral("velkor:chat-server")));
        auto* dialog = window->findChild<ChatServerDialog*>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        window.reset();
    }
}

} // namespace
} // namespace velkor::test
