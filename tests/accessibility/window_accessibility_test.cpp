// The window as assistive technology hears it, recorded through Qt's accessibility update
// handler on a display with the accessibility bridge on: the status line is a status bar
// whose changes are told, a watch hit is announced at most once a second, the chat view is a
// read-only document whose new lines arrive as insertions of those lines only, and the
// password box never tells its typed characters.
#include "platform/chat_view_accessible.h"
#include "platform/text_browser_view.h"
#include "ui/window_fixture.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextTable>

namespace velkor::test {
namespace {

struct Heard {
    QAccessible::Event type;
    QObject* object;
    QString name;     // the object's accessible name when the event came
    QString inserted; // text events
    QString removed;
    int position = -1;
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

TEST_F(WindowAccessibilityTest, TheStatusLineIsAStatusBarAndEachChangeIsTold) {
    Start();
    ShowExposed();
    auto* status = Control<QLabel>("LEstado");
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(status);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::StatusBar);

    for (const char* text : {"Connecting", "Error 105 (Not connected)"}) {
        HeardEvents().clear();
        window->SetStatus(text);
        const auto told = HeardOn(status, {QAccessible::NameChanged});
        ASSERT_EQ(told.size(), 1u) << text;
        EXPECT_EQ(told[0].name, QStringLiteral("Status: ") + text);
        EXPECT_EQ(iface->text(QAccessible::Value), QString::fromLatin1(text));
    }
    EXPECT_EQ(status->text(), QStringLiteral("Error 105 (Not connected)")); // shown as before
}

TEST_F(WindowAccessibilityTest, AWatchHitIsAnnouncedOnceASecondWithTheRestCounted) {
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
    HeardEvents().clear();
    Receive("1835 Q0ABC> tropo opening to the south\r\n");
    auto shown = HeardOn(announcement, {QAccessible::ObjectShow});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].name, QStringLiteral("Watch hit from Q0ABC: tropo opening to the south"));

    // Within the second: counted, and the latest told once the second is over.
    Receive("1836 Q0DEF> tropo here too\r\n");
    Receive("1837 Q0GHI> more tropo\r\n");
    EXPECT_EQ(HeardOn(announcement, {QAccessible::ObjectShow}).size(), 1u);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return HeardOn(announcement, {QAccessible::ObjectShow}).size() == 2; },
        ScaledMs(3000)));
    shown = HeardOn(announcement, {QAccessible::ObjectShow});
    EXPECT_EQ(shown[1].name, QStringLiteral("Watch hit from Q0GHI: more tropo (and 1 more)"));
    QTest::qWait(50);
    EXPECT_EQ(HeardOn(announcement, {QAccessible::ObjectShow}).size(), 2u);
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

class ChatViewAccessibilityTest : public WindowAccessibilityTest {
protected:
    void StartWithChatView(const std::string& pageFile) {
        std::ofstream(folder.path() / "VelkorClient.html") << pageFile;
        browser = new QTextBrowser; // the window takes it in as WebBrowser1
        view = std::make_unique<TextBrowserView>(*browser);
        WindowPlatform platform{Ports(*view), *browser, std::chrono::milliseconds(1)};
        window = std::make_unique<WPrincipal>(platform);
        ShowExposed();
    }
    void TearDown() override {
        WindowAccessibilityTest::TearDown(); // the window before the view, as in main()
        view.reset();
    }
    QString Text() const { return ChatViewText(*browser); }

    QTextBrowser* browser = nullptr;
    std::unique_ptr<TextBrowserView> view;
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

} // namespace
} // namespace velkor::test
