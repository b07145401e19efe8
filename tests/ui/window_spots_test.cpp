// The DX spots window and the chat view's callsign actions, through the window fixture.
#include "support/menu_entry.h"
#include "ui/chat_view/locator_tips.h"
#include "ui/spots/spots_window.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

namespace velkor::test {
namespace {

// Acts on the chat view through its context menu and on the spots window through keys and its
// controls, then checks the input line, the sent lines and the settings file. PointOf turns a word
// of the page into a viewport position, and TriggerOnWord opens the menu there and triggers one
// entry by name. A test must put its text into the view before it calls them. Its result says
// whether the entry could be used, so the same helper also proves that an entry is missing.
class WindowSpotsTest : public WindowTest {
protected:
    // The point of the chat view's viewport in the middle of the first occurrence of word.
    QPoint PointOf(const QString& word) {
        auto* view = Control<QTextBrowser>("WebBrowser1");
        QTextCursor cursor = view->document()->find(word);
        EXPECT_FALSE(cursor.isNull()) << word.toStdString();
        // Two characters into the match, so the point falls inside the word and not on its edge:
        // in ok1zvw, between the k and the 1.
        cursor.setPosition(cursor.selectionStart() + 2);
        return view->cursorRect(cursor).center();
    }

    // Opens the chat view's context menu at the word and triggers the entry named action;
    // false when the menu lacks it.
    bool TriggerOnWord(const QString& word, const char* action) {
        auto* view = Control<QTextBrowser>("WebBrowser1");
        bool found = false;
        // The timer has to be set before the signal below, because the menu's event loop runs
        // inside that emit. The lambda's references to the locals stay good for the same reason.
        QTimer::singleShot(0, view, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) {
                return;
            }
            auto* entry = MenuEntry(*menu, QString::fromLatin1(action));
            menu->close();
            // A disabled entry counts as missing, so the helper gives false for it too.
            if (entry != nullptr && entry->isEnabled()) {
                found = true;
                entry->trigger();
            }
        });
        emit view->customContextMenuRequested(PointOf(word));
        return found;
    }
};

TEST_F(WindowSpotsTest, TheCallsignMenuAddressesWatchesAndAsksForTheLocator) {
    // The first watch text is taken, so the watched callsign must go into the second and leave
    // "eme" alone.
    WriteSettings("[WATCH_TEXTS]\r\nText1=eme\r\n");
    Start();
    ShowActive();
    auto* view = Control<QTextBrowser>("WebBrowser1");
    view->setHtml("<p>1835 ok1zvw Pavel&gt; QRV 1296 from JN79 at 2130z</p>");
    auto* input = Control<QLineEdit>("tb");
    input->setText("hi Pavel");
    view->setFocus(); // as the right click leaves it

    ASSERT_TRUE(TriggerOnWord("ok1zvw", "AddressCallAction"));
    // The callsign goes in front of what was typed, in capitals although the page has it in small
    // letters.
    EXPECT_EQ(input->text(), "(OK1ZVW) hi Pavel");
    // Offscreen, no window is active once a popup has closed: activate it again.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_TRUE(input->hasFocus());

    ASSERT_TRUE(TriggerOnWord("ok1zvw", "WatchCallAction"));
    EXPECT_EQ(Control<QLineEdit>("TBWatch1_0")->text(), "eme");
    EXPECT_EQ(Control<QLineEdit>("TBWatch1_1")->text(), "OK1ZVW");
    EXPECT_NE(SettingsFile().find("Text2=OK1ZVW"), std::string::npos) << SettingsFile();

    ASSERT_TRUE(TriggerOnWord("ok1zvw", "ShowLocCallAction"));
    // This entry sends straight to the socket and does not pass through the input line.
    EXPECT_EQ(socket.sent, std::vector<std::string>{"/SHOW LOC OK1ZVW\n"});
    EXPECT_EQ(input->text(), "(OK1ZVW) hi Pavel"); // what was begun stays

    // No callsign entries on a locator or a number; the existing entries stay.
    EXPECT_FALSE(TriggerOnWord("JN79", "AddressCallAction"));
    EXPECT_FALSE(TriggerOnWord("1296", "WatchCallAction"));
    // This shows that the menu does open on the number, so the false just above means a missing
    // entry and not a missing menu.
    EXPECT_TRUE(TriggerOnWord("1296", "ChatServerAction"));
    // The entry opened a dialog, which is closed before the test goes on.
    window->findChild<QDialog*>()->close();
    EXPECT_NE(view->toHtml().indexOf("ok1zvw Pavel"), -1); // the page text as it was
}

TEST_F(WindowSpotsTest, TheLocatorTooltipGivesDistanceAndBearingFromTheOwnLocator) {
    // The locator is accepted in small letters and shown in capitals. Without an own locator the
    // tip asks for one, and for a word that is not a locator it is empty.
    EXPECT_EQ(LocatorTipText("jn79", "JO22"),
              QString::fromUtf8("JN79: 774 km, bearing 112\u00B0 from JO22"));
    EXPECT_TRUE(LocatorTipText("JN79", "").contains("enter your own locator"));
    EXPECT_TRUE(LocatorTipText("OK1ZVW", "JO22").isEmpty());
}

TEST_F(WindowSpotsTest, F2AndTheMenuEntryOpenAndCloseTheWindowWhichKeepsItsPlace) {
    WriteSettings("[LOGIN]\r\nLocator=JO22\r\n[SPOTS]\r\nWidth=640\r\nHeight=300\r\n"
                  "ColumnWidths=50,70\r\n");
    Start();
    ShowActive();
    // The spots window exists from the start, hidden, with its stored size already applied, so it
    // can be looked up before F2 is pressed.
    auto* spots = window->findChild<SpotsWindow*>("SpotsWindow");
    ASSERT_NE(spots, nullptr);
    EXPECT_FALSE(spots->isVisible());
    EXPECT_EQ(spots->size(), QSize(640, 300));
    auto* table = spots->findChild<QTableView*>("SpotTable");
    // Section 1 is the second column, so it takes the second stored width, 70.
    EXPECT_EQ(table->horizontalHeader()->sectionSize(1), 70);
    EXPECT_EQ(spots->findChild<QLineEdit*>("OwnLocator")->text(), "JO22");
    EXPECT_EQ(spots->windowTitle(), "DX spots: 0 shown of 0");

    QTest::keyClick(Control<QLineEdit>("tb"), Qt::Key_F2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return spots->isVisible(); }, kShortWaitMs));
    table->horizontalHeader()->resizeSection(1, 90);
    spots->resize(700, 320);
    ASSERT_TRUE(QTest::qWaitFor([&] { return spots->width() == 700; }, kShortWaitMs));
    spots->findChild<QLineEdit*>("OwnLocator")->setText("jn79");
    // The own locator is written as soon as it changes, and as typed, with the window still open.
    EXPECT_NE(SettingsFile().find("Locator=jn79"), std::string::npos);

    spots->Toggle(); // as F2 in the spots window does
    EXPECT_FALSE(spots->isVisible());
    // Read after hiding the window, by which time the new size and widths must be in the file.
    const std::string file = SettingsFile();
    EXPECT_NE(file.find("[SPOTS]"), std::string::npos) << file;
    EXPECT_NE(file.find("Width=700"), std::string::npos) << file;
    // The comma after 90 shows that widths of further columns are written too, although only two
    // were stored at first.
    EXPECT_NE(file.find("ColumnWidths=50,90,"), std::string::npos) << file;

    auto* view = Control<QTextBrowser>("WebBrowser1");
    view->setHtml("<p>text</p>");
    ASSERT_TRUE(TriggerOnWord("text", "SpotsWindowAction"));
    EXPECT_TRUE(spots->isVisible());
}

TEST_F(WindowSpotsTest, ASentSetQraOffersItsLocatorAsTheOwnOne) {
    Start();
    ShowActive();
    auto* input = Control<QLineEdit>("tb");
    // Small letters go out as typed, while the question and the stored setting use JO22AB.
    input->setText("/SET QRA jo22ab");
    QTest::mouseClick(Control<QPushButton>("BEnviar"), Qt::LeftButton);
    EXPECT_EQ(socket.sent, std::vector<std::string>{"/SET QRA jo22ab\n"});
    // The question must not block: the click on the send button has already returned while it is
    // still open.
    auto* question = window->findChild<QMessageBox*>("OwnLocatorQuestion");
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->text().contains("JO22AB"));
    question->button(QMessageBox::Yes)->click();
    EXPECT_NE(SettingsFile().find("Locator=JO22AB"), std::string::npos) << SettingsFile();

    // The same locator again asks nothing.
    input->setText("/set qra JO22AB");
    QTest::mouseClick(Control<QPushButton>("BEnviar"), Qt::LeftButton);
    // Clears away the answered question if it is still waiting to be deleted, so that finding none
    // means that no new one was asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->findChild<QMessageBox*>("OwnLocatorQuestion"), nullptr);
}

} // namespace
} // namespace velkor::test
