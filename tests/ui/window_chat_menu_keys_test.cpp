// The chat view's context menu by keyboard: Shift+F10 and the Menu key open it on the word at
// the caret with an entry active, and a locator's distance and bearing come first; the keys that
// its entries show are the window's own, each defined once.
#include "support/menu_entry.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <map>

namespace velkor::test {
namespace {

class WindowChatMenuKeysTest : public WindowTest {
protected:
    struct Seen {
        bool shown = false;
        QStringList entries;
        QString active;
    };

    // Puts the caret into word, presses the key and reads the menu that opens.
    Seen MenuOnWord(const QString& word, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        auto* view = Control<QTextBrowser>("WebBrowser1");
        QTextCursor cursor = view->document()->find(word);
        EXPECT_FALSE(cursor.isNull()) << word.toStdString();
        cursor.setPosition(cursor.selectionStart() + 1);
        view->setTextCursor(cursor);
        view->setFocus();
        Seen seen;
        // Read once the menu has made its first entry active, then closed.
        QTimer::singleShot(200, view, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) {
                return;
            }
            seen.shown = true;
            for (QAction* entry : menu->actions()) {
                if (!entry->isSeparator()) {
                    seen.entries << entry->objectName() + QLatin1Char('=') + entry->text();
                }
            }
            seen.active = menu->activeAction() != nullptr ? menu->activeAction()->text() : "";
            menu->close();
        });
        QTest::keyClick(view, key, modifiers);
        QTest::qWait(300);
        return seen;
    }
};

TEST_F(WindowChatMenuKeysTest, ShiftF10AndTheMenuKeyOpenTheMenuAtTheCaret) {
    WriteSettings("[LOGIN]\r\nLocator=JO22\r\n");
    Start();
    ShowActive();
    Control<QTextBrowser>("WebBrowser1")
        ->setHtml("<p>1835 ok1zvw Pavel&gt; QRV 1296 from JN79 at 2130z</p>");

    const Seen onLocator = MenuOnWord("JN79", Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(onLocator.shown);
    const QString tip = QString::fromUtf8("JN79: 774 km, bearing 112\u00B0 from JO22");
    ASSERT_FALSE(onLocator.entries.isEmpty());
    EXPECT_EQ(onLocator.entries[0], QStringLiteral("LocatorTipAction=") + tip);
    EXPECT_EQ(onLocator.active, tip); // said at once with the menu

    window->activateWindow();
    const Seen onCall = MenuOnWord("ok1zvw", Qt::Key_Menu, Qt::NoModifier);
    ASSERT_TRUE(onCall.shown);
    EXPECT_TRUE(onCall.entries.contains(QStringLiteral("AddressCallAction=Address OK1ZVW")))
        << onCall.entries.join(", ").toStdString();
    EXPECT_FALSE(onCall.entries.join(",").contains("LocatorTipAction"));
    EXPECT_FALSE(onCall.active.isEmpty());
}

// An entry's key works with the menu closed only as an action of the window; two shortcuts of one
// window with the same key both stay silent (Qt finds them ambiguous).
TEST_F(WindowChatMenuKeysTest, TheKeysThatTheMenuShowsAreTheWindowsOwnAndEachKeyIsDefinedOnce) {
    Start();
    ShowActive();
    auto* view = Control<QTextBrowser>("WebBrowser1");
    const std::map<QString, QKeySequence> expected{
        {"ChatServerAction", QKeySequence(Qt::CTRL | Qt::Key_Comma)},
        {"PreferencesAction", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)},
        {"SpotsWindowAction", QKeySequence(Qt::Key_F2)},
        {"StationsWindowAction", QKeySequence(Qt::Key_F4)},
        {"StationAction", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
    };
    std::map<QString, QKeySequence> shown;
    QTimer::singleShot(0, view, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (const auto& [name, key] : expected) {
            QAction* entry = MenuEntry(*menu, name);
            if (entry != nullptr && window->actions().contains(entry)) {
                shown[name] = entry->shortcut();
            }
        }
        menu->close();
    });
    emit view->customContextMenuRequested(QPoint(10, 10));
    EXPECT_EQ(shown, expected);

    std::map<QString, int> definitions;
    for (const QAction* action : window->actions()) {
        ++definitions[action->shortcut().toString()];
    }
    for (const QShortcut* shortcut : window->findChildren<QShortcut*>()) {
        const auto* owner = qobject_cast<const QWidget*>(shortcut->parent());
        if (owner != nullptr && owner->window() == window.get()) {
            ++definitions[shortcut->key().toString()];
        }
    }
    for (const auto& [key, count] : definitions) {
        EXPECT_EQ(count, 1) << key.toStdString();
    }
    EXPECT_EQ(definitions.count("F2"), 1U);
}

} // namespace
} // namespace velkor::test
