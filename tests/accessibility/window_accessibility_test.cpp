// The window as assistive technology hears it, recorded through Qt's accessibility update
// handler on a display with the accessibility bridge on: the status line is a status bar
// whose changes are told, a watch hit is announced at most once a second, the chat view is a
// read-only document whose new lines arrive as insertions of those lines only, and the
// password box never tells its typed characters.
#include "ui/chat_view/chat_view_accessible.h"
#include "ui/input/find_bar.h"
#include "ui/spots/spot_filter_proxy.h"
#include "ui/spots/spot_table_model.h"
#include "ui/spots/spots_window.h"
#include "ui/window/chat_server_dialog.h"
#include "ui/window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTimer>

namespace velkor::test {
namespace {

struct Heard {
    QAccessible::Event type;
    QObject* object;
    QString name;     // the object's accessible name when the event came
    QString inserted; // text events
    QString removed;
    int position = -1;
    int selectionEnd = -1; // a selection change: [position, selectionEnd)
};

std::vector<Heard>& HeardEvents() {
    static std::vector<Heard> heard;
    return heard;
}

void Record(QAccessibleEvent* event) {
    Heard heard{event->type(), event->object(), {}, {}, {}, -1};
    if (QAccessibleInterface* iface = event->accessibleInterface()) {
        heard.name = iface->text(QAccessible::Name);
    }
    switch (event->type()) {
    case QAccessible::TextInserted: {
        const auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
        heard.inserted = e->textInserted();
        heard.position = e->changePosition();
        break;
    }
    case QAccessible::TextRemoved: {
        const auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
        heard.removed = e->textRemoved();
        heard.position = e->changePosition();
        break;
    }
    case QAccessible::TextUpdated: {
        const auto* e = static_cast<QAccessibleTextUpdateEvent*>(event);
        heard.inserted = e->textInserted();
        heard.removed = e->textRemoved();
        heard.position = e->changePosition();
        break;
    }
    case QAccessible::TextSelectionChanged: {
        const auto* e = static_cast<QAccessibleTextSelectionEvent*>(event);
        heard.position = e->selectionStart();
        heard.selectionEnd = e->selectionEnd();
        break;
    }
    default:
        break;
    }
    HeardEvents().push_back(heard);
}

class WindowAccessibilityTest : public WindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, kShortWaitMs))
            << "Qt's accessibility bridge is off: these tests need the X11 platform and an "
               "AT-SPI bus (tests/accessibility/with-accessibility-display.sh inside "
               "scripts/with-test-services.sh)";
        HeardEvents().clear();
        QAccessible::installUpdateHandler(&Record); // before the window hooks its filter on
    }
    void TearDown() override {
        window.reset();
        QAccessible::installUpdateHandler(nullptr);
    }

    // The speech queue's times shortened (a character 5 ms, the traffic's pause 300 ms), so
    // that what waits for its turn comes soon.
    WPrincipal& Start() {
        return WindowTest::Start(std::chrono::milliseconds(1), [](WindowPlatform& platform) {
            platform.speech = {std::chrono::milliseconds(5), std::chrono::milliseconds(300)};
        });
    }

    // What the notification object of this name has said since the events were cleared.
    QStringList Said(const char* notice) {
        QStringList names;
        for (const Heard& heard : HeardOn(window->findChild<QWidget*>(QString::fromLatin1(notice)),
                                          {QAccessible::ObjectShow})) {
            names << heard.name;
        }
        return names;
    }

    void ShowExposed() {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    std::vector<Heard> HeardOn(QObject* object, std::initializer_list<QAccessible::Event> types) {
        std::vector<Heard> found;
        for (const Heard& heard : HeardEvents()) {
            if (heard.object == object &&
                std::find(types.begin(), types.end(), heard.type) != types.end()) {
                found.push_back(heard);
            }
        }
        return found;
    }

    void Receive(const std::string& bytes) {
        socket.pendingData = bytes;
        socket.events()->OnDataArrival();
    }
};

TEST_F(WindowAccessibilityTest, TheWindowIsAFrame) {
    Start();
    ShowExposed();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window.get());
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Window); // a frame on AT-SPI
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Velkor's Telnet client - V 1.6"));
    // The name follows the title.
    window->setWindowTitle(QStringLiteral("Velkor's Telnet client - V 1.6 \u2014 Q0ABC @ h"));
    EXPECT_EQ(iface->text(QAccessible::Name),
              QStringLiteral("Velkor's Telnet client - V 1.6 \u2014 Q0ABC @ h"));
}

// The status line shows the connection's texts; the status bar's name tells each, and its
// value always holds the connection's state, also once a send has emptied the line.
TEST_F(WindowAccessibilityTest, TheStatusBarTellsEachStatusAndAlwaysTheConnectionState) {
    WriteSettings("[SERVER]\r\nHost=chat.example.org\r\nPort=7300\r\n"
                  "[LOGIN]\r\nCallsign=Q0ABC\r\n");
    Start();
    ShowExposed();
    auto* status = Control<QLabel>("LEstado");
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(status);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::StatusBar);
    EXPECT_EQ(iface->text(QAccessible::Value), QStringLiteral("Disconnected"));

    struct StatusCase {
        const char* shown;
        const char* value;
    };
    const StatusCase cases[] = {
        {"Conection in progress", "Conection in progress Connecting to chat.example.org as Q0ABC"},
        {"Connected", "Connected to chat.example.org as Q0ABC"},
        {"Sending...", "Sending... Connected to chat.example.org as Q0ABC"},
        {"", "Connected to chat.example.org as Q0ABC"},
        {"Remote computer has disconnected", "Disconnected: Remote computer has disconnected"},
        {"Error 10057 (Not connected)", "Disconnected: Error 10057 (Not connected)"},
    };
    for (const StatusCase& c : cases) {
        HeardEvents().clear();
        window->ConnectionControls().SetStatus(Windows1252Text(c.shown));
        EXPECT_EQ(status->text(), QString::fromLatin1(c.shown)); // shown as the connection says
        const auto told = HeardOn(status, {QAccessible::NameChanged});
        ASSERT_EQ(told.size(), 1u) << c.shown;
        // The name, which "read the status bar" says, holds the state as well.
        EXPECT_EQ(told[0].name, QStringLiteral("Status: ") + QString::fromLatin1(c.value));
        EXPECT_EQ(iface->text(QAccessible::Value), QString::fromLatin1(c.value)) << c.shown;
    }
}

// Spoken away from the focus through a notification object: at once, then each in its turn
// with the newest state winning; a send's progress says nothing, and a state said already is
// not said again.
TEST_F(WindowAccessibilityTest, StatusChangesAreAnnouncedInTurnTheNewestWinning) {
    WriteSettings("[SERVER]\r\nHost=chat.example.org\r\n[LOGIN]\r\nCallsign=Q0ABC\r\n");
    Start();
    ShowExposed();
    auto* announcement = window->findChild<QWidget*>(QStringLiteral("StatusAnnouncement"));
    ASSERT_NE(announcement, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(announcement)->role(),
              QAccessible::Notification);
    EXPECT_EQ(announcement->focusPolicy(), Qt::NoFocus);
    QWidget* focused = QApplication::focusWidget();
    const auto said = [&] { return Said("StatusAnnouncement"); };

    HeardEvents().clear();
    window->ConnectionControls().SetStatus(Windows1252Text("Conection in progress"));
    EXPECT_EQ(said(), QStringList({"Connecting to chat.example.org as Q0ABC"}));
    window->ConnectionControls().SetStatus(Windows1252Text("Error 10061 (Connection refused)"));
    window->ConnectionControls().SetStatus(Windows1252Text("Conection in progress"));
    window->ConnectionControls().SetStatus(Windows1252Text("Connected"));
    window->ConnectionControls().SetStatus(Windows1252Text("Sending..."));
    window->ConnectionControls().SetStatus(Windows1252Text(""));
    EXPECT_EQ(said().size(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return said().size() == 2; }, ScaledMs(3000)));
    EXPECT_EQ(said()[1], QStringLiteral("Connected to chat.example.org as Q0ABC"));
    window->ConnectionControls().SetStatus(Windows1252Text("Connected"));
    QTest::qWait(600);
    EXPECT_EQ(said().size(), 2); // nothing more waited, and "Connected" is said once
    EXPECT_EQ(QApplication::focusWidget(), focused);
}

// A reconnect's countdown is said when it starts, its steps within 10 s are not, and what
// waited of it is never said once the link is back.
TEST_F(WindowAccessibilityTest, TheCountdownIsSaidAtItsStartAndNeverAfterTheLinkIsBack) {
    WriteSettings("[SERVER]\r\nHost=chat.example.org\r\n[LOGIN]\r\nCallsign=Q0ABC\r\n");
    Start();
    ShowExposed();
    window->ConnectionControls().SetStatus(Windows1252Text("Remote computer has disconnected"));
    QTest::qWait(600);
    HeardEvents().clear();
    for (int seconds = 20; seconds > 14; --seconds) {
        window->ConnectionControls().SetStatus(
            Windows1252Text("Reconnecting in " + std::to_string(seconds) + " s"));
        QTest::qWait(30);
    }
    QTest::qWait(600);
    EXPECT_EQ(Said("StatusAnnouncement"), QStringList({"Disconnected: Reconnecting in 20 s"}));
    // The next step comes within 10 s; the new states replace it: the connect, and the
    // connection once the connect is said.
    HeardEvents().clear();
    window->ConnectionControls().SetStatus(Windows1252Text("Reconnecting in 10 s"));
    window->ConnectionControls().SetStatus(Windows1252Text("Conection in progress"));
    window->ConnectionControls().SetStatus(Windows1252Text("Connected"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Said("StatusAnnouncement").size() == 2; }, ScaledMs(3000)));
    QTest::qWait(600);
    EXPECT_EQ(Said("StatusAnnouncement"), QStringList({"Connecting to chat.example.org as Q0ABC",
                                                       "Connected to chat.example.org as Q0ABC"}));
}

TEST_F(WindowAccessibilityTest, AWatchHitIsAnnouncedAndTheHitsMeanwhileSummarised) {
    WriteSettings("[WATCH_TEXTS]\r\nText1=tropo\r\n");
    Start();
    ShowExposed();
    socket.events()->OnConnect();
    auto* announcement = window->findChild<QWidget*>(QStringLiteral("WatchHitAnnouncement"));
    ASSERT_NE(announcement, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(announcement)->role(),
              QAccessible::Notification);
    EXPECT_EQ(announcement->size(), QSize(0, 0));
    EXPECT_EQ(announcement->focusPolicy(), Qt::NoFocus);

    Receive("Password:\r\n"); // the body watch starts after a password prompt
    QTest::qWait(1500);       // the start of the connection is over
    HeardEvents().clear();
    Receive("1835 Q0ABC> tropo opening to the south\r\n");
    auto shown = HeardOn(announcement, {QAccessible::ObjectShow});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].name, QStringLiteral("Watch hit from Q0ABC: tropo opening to the south"));

    // While the first is said and in the pause after it: counted, and said as one.
    Receive("1836 Q0DEF> tropo here too\r\n");
    Receive("1837 Q0GHI> more tropo\r\n");
    EXPECT_EQ(HeardOn(announcement, {QAccessible::ObjectShow}).size(), 1u);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return HeardOn(announcement, {QAccessible::ObjectShow}).size() == 2; },
        ScaledMs(3000)));
    shown = HeardOn(announcement, {QAccessible::ObjectShow});
    EXPECT_EQ(shown[1].name, QStringLiteral("2 watch hits: last from Q0GHI: more tropo"));
    QTest::qWait(50);
    EXPECT_EQ(HeardOn(announcement, {QAccessible::ObjectShow}).size(), 2u);
}

// The burst that follows a connection is told once, as a count, whatever SpeakLines says; a
// short start is told as usual.
TEST_F(WindowAccessibilityTest, TheBurstAfterAConnectionIsToldOnceAsACount) {
    for (const char* speak : {"HITS", "ALL", "OFF"}) {
        SCOPED_TRACE(speak);
        const bool off = std::string(speak) == "OFF";
        WriteSettings(std::string("[WATCH_TEXTS]\r\nText1=tropo\r\n[BEHAVIOUR]\r\nSpeakLines=") +
                      speak + "\r\n");
        Start();
        ShowExposed();
        HeardEvents().clear();
        socket.events()->OnConnect();
        Receive("Password:\r\n");
        for (int n = 0; n < 30; ++n) {
            Receive("1835 Q0ABC> " + std::string(n % 10 == 0 ? "tropo " : "line ") +
                    std::to_string(n) + "\r\n");
        }
        // With SpeakLines=OFF nothing is said, the burst's count neither.
        EXPECT_EQ(QTest::qWaitFor([&] { return !Said("LineAnnouncement").isEmpty(); },
                                  off ? 2500 : ScaledMs(3000)),
                  !off);
        QTest::qWait(600);
        EXPECT_EQ(Said("LineAnnouncement"),
                  off ? QStringList() : QStringList({"31 lines, 3 watch hits"}));
        EXPECT_EQ(Said("WatchHitAnnouncement"), QStringList());
        window.reset();
    }
}

TEST_F(WindowAccessibilityTest, ThePasswordBoxNeverTellsTheTypedCharacters) {
    Start();
    ShowExposed();
    auto* password = Control<QLineEdit>("TBPassword");
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(password);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::EditableText);
    EXPECT_TRUE(iface->state().passwordEdit);

    HeardEvents().clear();
    password->setFocus();
    QTest::keyClicks(password, "s3cret");
    QTest::keyClick(password, Qt::Key_Backspace);
    QTest::keyClick(password, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(password, "x");
    ASSERT_EQ(password->text(), QStringLiteral("x"));

    const auto told = HeardOn(
        password, {QAccessible::TextInserted, QAccessible::TextRemoved, QAccessible::TextUpdated});
    ASSERT_FALSE(told.empty());
    const QString shown = password->displayText();
    ASSERT_EQ(shown.size(), 1);
    int inserted = 0;
    int removed = 0;
    for (const Heard& heard : told) {
        for (const QString& text : {heard.inserted, heard.removed}) {
            EXPECT_EQ(text, QString(text.size(), shown[0]))
                << "clear text in an event: " << text.toStdString();
        }
        inserted += static_cast<int>(heard.inserted.size());
        removed += static_cast<int>(heard.removed.size());
    }
    EXPECT_EQ(inserted - removed, 1); // the events still tell how much changed
    EXPECT_EQ(iface->textInterface()->text(0, -1), shown);
    EXPECT_EQ(iface->textInterface()->characterCount(), 1);
    EXPECT_EQ(iface->text(QAccessible::Value), shown);
}

// The server asks for the password again after the stored one: the input line turns into a
// password field, and no event of any object tells what is typed there.
TEST_F(WindowAccessibilityTest, TheInputLineAtAPasswordPromptTellsOnlyMaskCharacters) {
    WriteSettings("[SERVER]\r\nHost=chat.example.org\r\nPort=7300\r\n"
                  "[LOGIN]\r\nCallsign=Q0ABC\r\n");
    credentials.stored = "stored-pw";
    Start();
    ShowExposed();
    window->activateWindow();
    auto* input = Control<QLineEdit>("tb");
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(input);
    ASSERT_NE(iface, nullptr);
    socket.events()->OnConnect();
    for (const char* read : {"login: ", "Password: ", "\r\nLogin incorrect.\r\nlogin: "}) {
        Receive(read);
    }
    EXPECT_FALSE(iface->state().passwordEdit);
    Receive("Password: "); // the user typed the callsign, as the server asked
    ASSERT_EQ(input->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(iface->state().passwordEdit);

    HeardEvents().clear();
    const QString typed = QStringLiteral("typed-secret");
    input->setFocus();
    QTest::keyClicks(input, typed);
    EXPECT_EQ(iface->textInterface()->text(0, -1), input->displayText());
    EXPECT_NE(input->displayText(), typed);
    QTest::keyClick(input, Qt::Key_Return);
    EXPECT_EQ(socket.sent.back(), "typed-secret\n");
    ASSERT_FALSE(HeardOn(input, {QAccessible::TextInserted, QAccessible::TextUpdated}).empty());
    for (const Heard& heard : HeardEvents()) {
        for (const QString& text : {heard.name, heard.inserted, heard.removed}) {
            EXPECT_FALSE(text.contains(QStringLiteral("secret"))) << text.toStdString();
        }
    }
    Receive("\r\nHello Q0ABC\r\n");
    EXPECT_EQ(input->echoMode(), QLineEdit::Normal);
    EXPECT_FALSE(iface->state().passwordEdit);
}

class ChatViewAccessibilityTest : public WindowAccessibilityTest {
protected:
    void StartWithChatView(const std::string& pageFile) {
        std::ofstream(folder.path() / "VelkorClient.html") << pageFile;
        WindowTest::StartWithChatView();
        browser = Control<QTextBrowser>("WebBrowser1");
        ShowExposed();
    }
    QString Text() const { return ChatViewText(*browser); }

    QTextBrowser* browser = nullptr;
};

TEST_F(ChatViewAccessibilityTest, AppendedLinesArriveAsInsertionsOfTheNewTextOnly) {
    WriteSettings("[SERVER]\r\nHost=127.0.0.1\r\nPort=7300\r\n");
    StartWithChatView("<html><body><p>Welcome page</p></body></html>");
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(browser);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Document);
    EXPECT_TRUE(iface->state().readOnly);
    EXPECT_FALSE(iface->state().editable);
    ASSERT_NE(iface->textInterface(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Text().contains("Welcome page"); }, kShortWaitMs));

    ASSERT_TRUE(QTest::qWaitFor([&] { return Control("BConectar")->isEnabled(); }, kShortWaitMs));
    QTest::mouseClick(Control("BConectar"), Qt::LeftButton);
    socket.events()->OnConnect();
    Receive("1835 Q0ABC> hello there\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Text().contains("hello there"); }, kShortWaitMs));

    for (const char* line : {"1836 Q0DEF> second line", "1837 Q0GHI> third line"}) {
        const QString before = Text();
        HeardEvents().clear();
        Receive(std::string(line) + "\r\n");
        ASSERT_TRUE(QTest::qWaitFor([&] { return Text().contains(QString::fromLatin1(line)); },
                                    kShortWaitMs));
        const auto told = HeardOn(browser, {QAccessible::TextInserted, QAccessible::TextRemoved,
                                            QAccessible::TextUpdated});
        ASSERT_FALSE(told.empty()) << line;
        QString added;
        for (const Heard& heard : told) {
            EXPECT_EQ(heard.type, QAccessible::TextInserted) << line;
            EXPECT_EQ(heard.position, before.size() + added.size()) << line;
            added += heard.inserted;
        }
        EXPECT_EQ(before + added, Text());
        EXPECT_EQ(added.trimmed(), QString::fromLatin1(line));
        EXPECT_EQ(iface->textInterface()->text(0, -1), Text());
    }
}

TEST_F(ChatViewAccessibilityTest, TheWelcomePageTablesReadCellByCell) {
    StartWithChatView("<html><body><p>Welcome</p><table>"
                      "<tr><td>North</td><td>Q0ABC</td></tr>"
                      "<tr><td>South</td><td>Q0DEF</td></tr>"
                      "</table><p>End</p></body></html>");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Text().contains("Q0DEF"); }, kShortWaitMs));
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(browser)->textInterface();
    // Every cell is a line of its own in reading order, the second column included.
    EXPECT_EQ(text->text(0, -1).split('\n', Qt::SkipEmptyParts),
              QStringList({"Welcome", "North", "Q0ABC", "South", "Q0DEF", "End"}));

    // The caret goes the same way with Down, and back with Up.
    browser->setFocus();
    QTextCursor start(browser->document());
    start.setPosition(static_cast<int>(Text().indexOf("North")));
    browser->setTextCursor(start);
    const auto lineAtCaret = [&] {
        int from = 0;
        int to = 0;
        return text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &from, &to)
            .trimmed();
    };
    QStringList down;
    for (int n = 0; n < 3; ++n) {
        QTest::keyClick(browser, Qt::Key_Down);
        down << lineAtCaret();
    }
    EXPECT_EQ(down, QStringList({"Q0ABC", "South", "Q0DEF"}));
    QStringList up;
    for (int n = 0; n < 3; ++n) {
        QTest::keyClick(browser, Qt::Key_Up);
        up << lineAtCaret();
    }
    EXPECT_EQ(up, QStringList({"South", "Q0ABC", "North"}));

    // Up from below the table comes back into its last cell.
    QTextCursor below(browser->document());
    below.setPosition(static_cast<int>(Text().indexOf("End")));
    browser->setTextCursor(below);
    for (int n = 0; n < 2 && lineAtCaret() != "Q0DEF"; ++n) {
        QTest::keyClick(browser, Qt::Key_Up); // past the empty line the view keeps after a table
    }
    EXPECT_EQ(lineAtCaret(), QStringLiteral("Q0DEF"));
}

TEST_F(ChatViewAccessibilityTest, TabOntoALinkOfThePageTellsTheLinkAsTheSelection) {
    StartWithChatView("<html><body><p>Open the <a href=\"velkor:chat-server\">Chat server</a> "
                      "dialog, or <a href=\"velkor:other\">another</a> one.</p></body></html>");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Text().contains("another"); }, kShortWaitMs));
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(browser)->textInterface();
    const auto toldSelections = [&] {
        QStringList told;
        for (const Heard& heard : HeardOn(browser, {QAccessible::TextSelectionChanged})) {
            told << Text().mid(heard.position, heard.selectionEnd - heard.position);
        }
        return told;
    };

    // Each Tab that moves to a link tells that link's text as the view's selection, which the
    // text interface then gives too.
    for (const char* link : {"Chat server", "another"}) {
        HeardEvents().clear();
        QTest::keyClick(browser, Qt::Key_Tab);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !toldSelections().isEmpty(); }, kShortWaitMs))
            << link;
        EXPECT_EQ(toldSelections(), QStringList(QString::fromLatin1(link)));
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        EXPECT_EQ(text->text(start, end), QString::fromLatin1(link));
    }
    // Shift+Tab goes back to the first link, told the same way.
    HeardEvents().clear();
    QTest::keyClick(browser, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !toldSelections().isEmpty(); }, kShortWaitMs));
    EXPECT_EQ(toldSelections(), QStringList(QStringLiteral("Chat server")));

    // A Tab that leaves the page tells no selection of the view.
    QTest::keyClick(browser, Qt::Key_Tab);
    HeardEvents().clear();
    QTest::keyClick(browser, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_TRUE(toldSelections().isEmpty());
}

// The run of attributes at an offset holds that offset, for every character: a run that does
// not makes a screen reader drop the character (a line's last one, a one-letter cell).
void ExpectRunsCoverEveryOffset(QAccessibleTextInterface& text, const QString& what) {
    const int count = text.characterCount();
    ASSERT_GT(count, 0) << what.toStdString();
    for (int offset = 0; offset < count; ++offset) {
        int start = -1;
        int end = -1;
        text.attributes(offset, &start, &end);
        ASSERT_TRUE(start <= offset && offset < end) << what.toStdString() << ": offset " << offset
                                                     << " in a run " << start << " to " << end;
    }
}

TEST_F(WindowAccessibilityTest, EveryLineEditsRunsCoverEachCharacter) {
    WriteSettings("[LOGIN]\r\nCallsign=N0CALL\r\n[WATCH_TEXTS]\r\nText1=IO91\r\n");
    Start();
    ShowExposed();
    window->ConnectionControls().SetInputText(Windows1252Text("JO80 ft8 -12"));
    auto* password = Control<QLineEdit>("TBPassword");
    password->setText("pw");
    for (const char* name : {"TBIndicativo", "TBWatch1_0", "tb", "TBPassword"}) {
        auto* box = Control<QLineEdit>(name);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
        ASSERT_NE(iface, nullptr) << name;
        ASSERT_NE(iface->textInterface(), nullptr) << name;
        EXPECT_EQ(iface->state().passwordEdit, box == password) << name;
        EXPECT_EQ(iface->textInterface()->text(0, -1), box->displayText()) << name;
        ExpectRunsCoverEveryOffset(*iface->textInterface(), QString::fromLatin1(name));
    }
    // The find field too.
    auto* findBar = window->findChild<FindBar*>();
    ASSERT_NE(findBar, nullptr);
    findBar->Field().setText(QStringLiteral("tropo"));
    QAccessibleInterface* find = QAccessible::queryAccessibleInterface(&findBar->Field());
    ASSERT_NE(find->textInterface(), nullptr);
    ExpectRunsCoverEveryOffset(*find->textInterface(), QStringLiteral("find field"));

    // A shown box's characters have places on the screen, a masked box's none.
    QAccessibleTextInterface* callsign =
        QAccessible::queryAccessibleInterface(Control<QLineEdit>("TBIndicativo"))->textInterface();
    const QRect first = callsign->characterRect(0);
    const QRect second = callsign->characterRect(1);
    EXPECT_GT(first.width(), 0);
    EXPECT_EQ(second.left(), first.right() + 1);
    EXPECT_EQ(callsign->offsetAtPoint(second.center()), 1);
    QAccessibleTextInterface* masked =
        QAccessible::queryAccessibleInterface(password)->textInterface();
    EXPECT_EQ(masked->characterRect(0), QRect()); // the widths would tell the characters
}

TEST_F(ChatViewAccessibilityTest, LinesReadAsShownWithEveryCharacterInARun) {
    const std::string paragraph =
        "Propagation report: tropo along the coast from IO91 to JO80 with strong signals "
        "on two metres and seventy centimetres all evening, ft8 -12";
    StartWithChatView("<html><body><p>" + paragraph +
                      "</p><table><tr><td>A</td><td>B</td></tr></table><p>End</p></body></html>");
    browser->resize(240, 400); // narrow: the paragraph wraps
    ASSERT_TRUE(QTest::qWaitFor([&] { return Text().contains("End"); }));
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(browser)->textInterface();
    ExpectRunsCoverEveryOffset(*text, QStringLiteral("chat view"));

    // Line after line from the start, as a screen reader walks them: the paragraph comes in
    // several shown lines that together are the whole of it, with its last character.
    QStringList lines;
    int start = 0;
    int end = 0;
    QString line = text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
    while (end > start && lines.size() < 50) {
        lines << line;
        line = text->textAfterOffset(start, QAccessible::LineBoundary, &start, &end);
    }
    ASSERT_GT(lines.size(), 3);
    QString joined;
    int paragraphLines = 0;
    for (const QString& shown : lines) {
        if (joined.size() < static_cast<int>(paragraph.size())) {
            joined += shown;
            ++paragraphLines;
        }
    }
    EXPECT_GT(paragraphLines, 1) << "the paragraph is read in one piece";
    EXPECT_EQ(joined.trimmed(), QString::fromStdString(paragraph));
    EXPECT_TRUE(lines.contains(QStringLiteral("A\n")) && lines.contains(QStringLiteral("B\n")))
        << lines.join('|').toStdString();
    // And back from the last line to the first.
    const int last = text->characterCount() - 1;
    text->textAtOffset(last, QAccessible::LineBoundary, &start, &end);
    int back = 1;
    while (start > 0 && back < 50) {
        text->textBeforeOffset(start, QAccessible::LineBoundary, &start, &end);
        ++back;
    }
    EXPECT_EQ(back, lines.size());
}

// With a screen reader on, the arrow keys on the closed picker move the shown entry only;
// Return, Enter or Space pick it (the picker's rule without one is in tests/ui).
TEST_F(WindowAccessibilityTest, ThePickersArrowsOnlyMoveTheShownEntryWhileAScreenReaderListens) {
    Start();
    ShowExposed();
    window->activateWindow();
    ASSERT_TRUE(QAccessible::isActive());
    auto* picker = Control<QComboBox>("Comando");
    auto* tb = Control<QLineEdit>("tb");
    picker->setFocus();
    HeardEvents().clear();
    for (int n = 0; n < 3; ++n) {
        QTest::keyClick(picker, Qt::Key_Down);
    }
    EXPECT_EQ(picker->currentText(), QStringLiteral("Chat 144"));
    EXPECT_TRUE(socket.sent.empty());
    EXPECT_EQ(tb->text(), QString());
    EXPECT_FALSE(HeardOn(picker, {QAccessible::ValueChanged, QAccessible::NameChanged}).empty())
        << "the shown entry is told";
    // Screen readers take the list's own change of value for a repeat: each entry shown is
    // announced besides.
    auto* announcement = window->findChild<QWidget*>(QStringLiteral("PickerAnnouncement"));
    ASSERT_NE(announcement, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(announcement)->role(),
              QAccessible::Notification);
    QStringList announced;
    for (const Heard& heard : HeardOn(announcement, {QAccessible::ObjectShow})) {
        announced << heard.name;
    }
    EXPECT_EQ(announced, QStringList({"Help", "Chat 50", "Chat 144"}));
    QTest::keyClick(picker, Qt::Key_Up);
    EXPECT_EQ(picker->currentText(), QStringLiteral("Chat 50"));

    struct PickCase {
        Qt::Key key;
        int index;
        const char* sent;
        const char* inputLine;
    };
    const PickCase cases[] = {
        {.key = Qt::Key_Return, .index = 1, .sent = "/Chat 50\n", .inputLine = ""},
        {.key = Qt::Key_Space, .index = 26, .sent = "/Quit\n", .inputLine = ""},
        {.key = Qt::Key_Enter, .index = 6, .sent = nullptr, .inputLine = "/DX qrg callsign [info]"},
    };
    for (const PickCase& c : cases) {
        socket.sent.clear();
        picker->setCurrentIndex(c.index);
        picker->setFocus();
        QTest::keyClick(picker, c.key,
                        c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(socket.sent,
                  c.sent == nullptr ? std::vector<std::string>{} : std::vector<std::string>{c.sent})
            << c.index;
        EXPECT_EQ(tb->text(), QString::fromLatin1(c.inputLine)) << c.index;
    }
    // Up at the first entry stays there.
    picker->setCurrentIndex(0);
    picker->setFocus();
    QTest::keyClick(picker, Qt::Key_Up);
    EXPECT_EQ(picker->currentIndex(), 0);
}

// SpeakLines in BEHAVIOUR: the watch hits only (the default), every received line, or nothing.
TEST_F(WindowAccessibilityTest, TheSettingSaysWhichReceivedLinesAreSpoken) {
    struct SpeakCase {
        const char* setting;
        QStringList lines; // told through the line announcement
        QStringList hits;  // told through the watch-hit announcement
    };
    const SpeakCase cases[] = {
        {.setting = "", .lines = {}, .hits = {"Watch hit from Q0DEF: tropo here"}},
        {.setting = "SpeakLines=hits\r\n",
         .lines = {},
         .hits = {"Watch hit from Q0DEF: tropo here"}},
        {.setting = "SpeakLines=ALL\r\n",
         .lines = {"1835 Q0ABC> hello there", "Watch hit: 1836 Q0DEF> tropo here"},
         .hits = {}},
        {.setting = "SpeakLines=Off\r\n", .lines = {}, .hits = {}},
    };
    for (const SpeakCase& c : cases) {
        SCOPED_TRACE(c.setting);
        WriteSettings(std::string("[WATCH_TEXTS]\r\nText1=tropo\r\n[BEHAVIOUR]\r\n") + c.setting);
        Start();
        ShowExposed();
        socket.events()->OnConnect();
        Receive("Password:\r\n"); // the body watch starts after a password prompt
        QTest::qWait(1500);       // the prompt's own announcement is over
        HeardEvents().clear();
        const auto said = [&](const char* notice) {
            QStringList names;
            for (const Heard& heard :
                 HeardOn(window->findChild<QWidget*>(QString::fromLatin1(notice)),
                         {QAccessible::ObjectShow})) {
                names << heard.name;
            }
            return names;
        };
        Receive("1835 Q0ABC> hello there\r\n");
        QTest::qWait(1500);
        Receive("1836 Q0DEF> tropo here\r\n");
        QTest::qWait(100);
        EXPECT_EQ(said("LineAnnouncement"), c.lines);
        EXPECT_EQ(said("WatchHitAnnouncement"), c.hits);
        window.reset();
    }
}

// Every line, but a burst becomes one summary after the first line instead of minutes of
// reading.
TEST_F(WindowAccessibilityTest, ABurstOfReceivedLinesIsSummarised) {
    WriteSettings("[BEHAVIOUR]\r\nSpeakLines=ALL\r\n");
    Start();
    ShowExposed();
    socket.events()->OnConnect();
    auto* notice = window->findChild<QWidget*>(QStringLiteral("LineAnnouncement"));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(notice)->role(), QAccessible::Notification);
    QTest::qWait(1500);
    HeardEvents().clear();
    for (int n = 0; n < 30; ++n) {
        Receive("1835 Q0ABC> line " + std::to_string(n) + "\r\n");
    }
    const auto said = [&] {
        QStringList names;
        for (const Heard& heard : HeardOn(notice, {QAccessible::ObjectShow})) {
            names << heard.name;
        }
        return names;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return said().size() == 2; }, 3000));
    EXPECT_EQ(said()[0], QStringLiteral("1835 Q0ABC> line 0"));
    EXPECT_EQ(said()[1], QStringLiteral("29 new lines. Last line: 1835 Q0ABC> line 29"));
    QTest::qWait(1200);
    EXPECT_EQ(said().size(), 2);
}

// Lines that TCP handed over in one read are told as the lines they are, each hit on its own.
TEST_F(WindowAccessibilityTest, EachLineOfOneReadIsToldWithItsOwnHit) {
    WriteSettings("[WATCH_TEXTS]\r\nText1=tropo\r\n[BEHAVIOUR]\r\nSpeakLines=ALL\r\n");
    Start();
    ShowExposed();
    socket.events()->OnConnect();
    Receive("Password:\r\n"); // the body watch starts after a password prompt
    auto* notice = window->findChild<QWidget*>(QStringLiteral("LineAnnouncement"));
    ASSERT_NE(notice, nullptr);
    QTest::qWait(1500);
    HeardEvents().clear();
    Receive("1835 Q0ABC> hello there\r\n1836 Q0DEF> tropo here\r\n1837 Q1XYZ> bye\r\n");
    const auto said = [&] {
        QStringList names;
        for (const Heard& heard : HeardOn(notice, {QAccessible::ObjectShow})) {
            names << heard.name;
        }
        return names;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return said().size() == 1; }, ScaledMs(3000)));
    EXPECT_EQ(said()[0], QStringLiteral("1835 Q0ABC> hello there\n"
                                        "Watch hit: 1836 Q0DEF> tropo here\n"
                                        "1837 Q1XYZ> bye"));
}

} // namespace
} // namespace velkor::test

namespace velkor::test {
namespace {

// The spots window is a frame named by its title with a status bar that tells the count, said
// after a change of the filter; Tab leaves the table, Ctrl+S sorts by the focused column, and
// new spots wait while the table is read.
TEST_F(WindowAccessibilityTest, TheSpotsWindowIsAFrameWithItsCountInTheStatusBar) {
    Start();
    ShowExposed();
    socket.events()->OnConnect();
    Receive("1453Z DX de SP9XQZ: 1296150.0 OK1ZVW JN79 559 both\r\n"
            "1454Z DX de DL7ZQM: 144310.0 PA3XKV JO22 cw\r\n"
            "1455Z DX de G4XQJ: 432042.0 OZ1XQV JO65 eme\r\n");
    auto* spots = window->findChild<SpotsWindow*>(QStringLiteral("SpotsWindow"));
    ASSERT_NE(spots, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return spots->Shown().rowCount() == 3; }, kShortWaitMs));
    spots->Toggle(); // as F2 does
    ASSERT_TRUE(QTest::qWaitForWindowExposed(spots));
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(spots);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name), QStringLiteral("DX spots: 3 shown of 3"));
    auto* status = spots->findChild<QLabel*>(QStringLiteral("SpotsStatus"));
    ASSERT_NE(status, nullptr);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(status);
    EXPECT_EQ(bar->role(), QAccessible::StatusBar);
    EXPECT_EQ(bar->text(QAccessible::Name), QStringLiteral("Status: 3 shown of 3"));

    HeardEvents().clear();
    auto* filter = spots->findChild<QLineEdit*>(QStringLiteral("SpotFilter"));
    filter->setText(QStringLiteral("P"));
    filter->setText(QStringLiteral("PA3")); // as typed: the count is said once it settles
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !Said("SpotCountAnnouncement").isEmpty(); }, ScaledMs(3000)));
    EXPECT_EQ(Said("SpotCountAnnouncement"), QStringList({"1 shown of 3"})); // once, typed out
    EXPECT_EQ(frame->text(QAccessible::Name), QStringLiteral("DX spots: 1 shown of 3"));
    filter->clear();

    auto* table = spots->findChild<QTableView*>(QStringLiteral("SpotTable"));
    ASSERT_NE(table, nullptr);
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, 2)); // the frequency
    HeardEvents().clear();
    // Keys pass the accessibility bridge first, which may hand them on late on a busy machine.
    const auto topFrequency = [&] {
        return table->model()->index(0, 2).data().toString().toDouble();
    };
    QTest::keyClick(table, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return topFrequency() == 144310.0; }, kShortWaitMs));
    QTest::keyClick(table, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return topFrequency() == 1296150.0; }, kShortWaitMs));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Said("SpotCountAnnouncement").size() == 2; }, ScaledMs(3000)));
    EXPECT_TRUE(Said("SpotCountAnnouncement")[1].endsWith(QStringLiteral(", descending")))
        << Said("SpotCountAnnouncement")[1].toStdString();
    // The header's menu sorts by the column under the pointer, either way.
    QHeaderView* header = table->horizontalHeader();
    QTimer::singleShot(0, header, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QAction* ascending =
            menu != nullptr ? menu->findChild<QAction*>(QStringLiteral("SortAscending")) : nullptr;
        if (menu != nullptr) {
            menu->close();
        }
        if (ascending != nullptr) {
            ascending->trigger();
        }
    });
    emit header->customContextMenuRequested(QPoint(header->sectionViewportPosition(2) + 2, 2));
    EXPECT_TRUE(QTest::qWaitFor([&] { return topFrequency() == 144310.0; }, kShortWaitMs));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Said("SpotCountAnnouncement").size() == 3; }, ScaledMs(3000)));
    EXPECT_EQ(Said("SpotCountAnnouncement")[2],
              QStringLiteral("Sorted by ") +
                  spots->Shown().headerData(2, Qt::Horizontal).toString() +
                  QStringLiteral(", ascending"));
    // While the table is read by keys, new spots wait, so that the rows stay put; they come
    // once the focus leaves the table.
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Right);
    Receive("1456Z DX de OK1ZVW: 144300.0 SM5QXT JO89 tnx\r\n");
    QTest::qWait(200);
    EXPECT_EQ(spots->Shown().rowCount(), 3);
    QTest::keyClick(table, Qt::Key_Tab);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != table; }, kShortWaitMs))
        << "Tab leaves the table";
    EXPECT_TRUE(QTest::qWaitFor([&] { return spots->Shown().rowCount() == 4; }, kShortWaitMs));
}

// A re-spotted station moves its row to the top, which moves the table's current cell. The
// table tells a screen reader about its current cell only while it has the focus: from the
// filter box, a reader would otherwise be pulled into the table by every re-spot.
TEST_F(WindowAccessibilityTest, TheSpotsTableTellsItsCurrentCellOnlyWhileItHasTheFocus) {
    Start();
    ShowExposed();
    socket.events()->OnConnect();
    Receive("1453Z DX de SP9XQZ: 1296150.0 OK1ZVW JN79 559 both\r\n"
            "1454Z DX de DL7ZQM: 144310.0 PA3XKV JO22 cw\r\n");
    auto* spots = window->findChild<SpotsWindow*>(QStringLiteral("SpotsWindow"));
    ASSERT_NE(spots, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return spots->Shown().rowCount() == 2; }, kShortWaitMs));
    spots->Toggle();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(spots));
    auto* table = spots->findChild<QTableView*>(QStringLiteral("SpotTable"));
    auto* filter = spots->findChild<QLineEdit*>(QStringLiteral("SpotFilter"));
    ASSERT_NE(table, nullptr);
    ASSERT_NE(filter, nullptr);
    const auto topCall = [&] {
        return table->model()->index(0, SpotTableModel::DxCall).data().toString();
    };
    ASSERT_EQ(topCall(), QStringLiteral("PA3XKV"));
    table->setCurrentIndex(table->model()->index(1, SpotTableModel::DxCall)); // OK1ZVW's row
    filter->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return filter->hasFocus(); }, kShortWaitMs));
    HeardEvents().clear();

    Receive("1456Z DX de G4XQJ: 1296150.0 OK1ZVW JN79 again\r\n");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return topCall() == QStringLiteral("OK1ZVW"); }, kShortWaitMs));
    QCoreApplication::processEvents();
    EXPECT_TRUE(HeardOn(table, {QAccessible::Focus}).empty())
        << "the table told a focus while the filter box had it";
    EXPECT_TRUE(filter->hasFocus());

    // With the focus in the table, moving its current cell is told as before.
    table->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->hasFocus(); }, kShortWaitMs));
    HeardEvents().clear();
    QTest::keyClick(table, Qt::Key_Up); // from PA3XKV's row, now the second, to the top
    EXPECT_TRUE(QTest::qWaitFor([&] { return !HeardOn(table, {QAccessible::Focus}).empty(); },
                                kShortWaitMs));
}

} // namespace
} // namespace velkor::test

namespace velkor::test {
namespace {

// Find says its count after each step and once typing pauses; Escape with a match shown puts
// the chat view's caret at it, with the focus, so that the line can be read.
TEST_F(WindowAccessibilityTest, FindSaysTheCountAndEscapeLeavesTheCaretAtTheMatch) {
    Start();
    ShowExposed();
    auto* view = Control<QTextBrowser>("WebBrowser1");
    view->setHtml("<p>1835 Q0ABC&gt; one</p><p>1836 Q0DEF&gt; two</p><p>1837 Q0ABC&gt; three</p>");
    auto* findBar = window->findChild<FindBar*>();
    ASSERT_NE(findBar, nullptr);
    HeardEvents().clear();
    findBar->Open();
    QTest::keyClicks(&findBar->Field(), "q0a");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !Said("FindAnnouncement").isEmpty(); }, ScaledMs(3000)));
    QTest::qWait(100);
    EXPECT_EQ(Said("FindAnnouncement"), QStringList({"1 of 2"})); // once the typing paused
    QTest::keyClick(&findBar->Field(), Qt::Key_F3);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Said("FindAnnouncement").size() == 2; }, kShortWaitMs));
    EXPECT_EQ(Said("FindAnnouncement").value(1), QStringLiteral("2 of 2"));
    // The second match, where F3 went: the "Q0ABC" of the third line.
    const QTextDocument& document = *view->document();
    const int match = document.find("q0a", document.find("q0a")).selectionStart();

    QTest::keyClick(&findBar->Field(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !findBar->IsOpen(); }, kShortWaitMs));
    EXPECT_EQ(window->focusWidget(), view);
    EXPECT_EQ(view->textCursor().position(), match);
    EXPECT_TRUE(view->document()->findBlock(match).text().contains("three"));

    findBar->Open();
    findBar->Field().setText("zz");
    QTest::keyClick(&findBar->Field(), Qt::Key_Return);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Said("FindAnnouncement").size() == 3; }, kShortWaitMs));
    EXPECT_EQ(Said("FindAnnouncement").value(2), QStringLiteral("Not found"));
}

} // namespace
} // namespace velkor::test

namespace velkor::test {
namespace {

// The chat-server dialog's error is the description of its field, which takes the focus, and
// is said once; the dialog's boxes report runs and selections to their last character.
TEST_F(WindowAccessibilityTest, TheDialogsErrorIsToldWithItsFieldAndOnce) {
    Start();
    ShowExposed();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_Comma, Qt::ControlModifier);
    ChatServerDialog* dialog = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            dialog = window->findChild<ChatServerDialog*>();
            return dialog != nullptr && dialog->isVisible();
        },
        kShortWaitMs));
    auto* host = dialog->findChild<QLineEdit*>("ChatServerHost");
    auto* port = dialog->findChild<QLineEdit*>("ChatServerPort");
    host->setText("127.0.0.1");
    port->setText("99999");
    HeardEvents().clear();
    dialog->accept();
    const QString error = dialog->findChild<QLabel*>("ChatServerError")->text();
    EXPECT_TRUE(error.contains("Invalid port")) << error.toStdString();
    EXPECT_EQ(port->accessibleDescription(), error);
    EXPECT_EQ(host->accessibleDescription(), QString());
    EXPECT_EQ(dialog->focusWidget(), port);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Said("ChatServerErrorAnnouncement").isEmpty(); },
                                kShortWaitMs));
    QTest::qWait(100);
    EXPECT_EQ(Said("ChatServerErrorAnnouncement"), QStringList({error}));

    // Selected to the end, the whole text is the selection and one run covers it.
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(host)->textInterface();
    ASSERT_NE(text, nullptr);
    host->selectAll();
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(text->text(start, end), QStringLiteral("127.0.0.1"));
    text->attributes(8, &start, &end);
    EXPECT_EQ(end, 9);
    dialog->reject();
}

} // namespace
} // namespace velkor::test

namespace velkor::test {
namespace {

// The stations window, like the spots window, is a frame named by its title whose status bar
// tells the count.
TEST_F(WindowAccessibilityTest, TheStationsWindowIsAFrameWithItsCountInTheStatusBar) {
    Start();
    ShowExposed();
    socket.events()->OnConnect();
    auto* stations = window->findChild<QWidget*>(QStringLiteral("StationsWindow"));
    ASSERT_NE(stations, nullptr);
    auto* status = stations->findChild<QLabel*>(QStringLiteral("StationsStatus"));
    ASSERT_NE(status, nullptr);
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(stations);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(status);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(bar->role(), QAccessible::StatusBar);
    EXPECT_EQ(bar->text(QAccessible::Name), QStringLiteral("Status: 0 shown of 0"));

    Receive("G4XQJ (Nigel, IO91) has logged in\r\n");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return bar->text(QAccessible::Name) == QStringLiteral("Status: 1 shown of 1"); },
        kShortWaitMs))
        << bar->text(QAccessible::Name).toStdString();
    EXPECT_EQ(frame->text(QAccessible::Name), QStringLiteral("Stations: 1 shown of 1"));
}

} // namespace
} // namespace velkor::test
