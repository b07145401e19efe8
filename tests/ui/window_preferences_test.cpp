// The Preferences dialog: opened by Ctrl+Shift+P and the chat's context menu, one editor per
// setting with its sentence, values set by hand shown as the client takes them, and each
// change written at once (the zoom and the scrollback counting at once too).
#include "settings/preference_rows.h"
#include "support/menu_entry.h"
#include "ui/window/preferences_dialog.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QTimer>

namespace velkor::test {
namespace {

// Opens the dialog from the running window and checks its editors against the settings file and
// the window itself. OpenWithKeys presses the shortcut and returns the dialog found among the
// window's children, or null; Editor then finds one control by the setting's key. Changes are made
// on the editors and read back from the file with the dialog still open, so nothing depends on
// closing it. The shortcut and zoom keys go to the main window, which is why the tests activate it
// again after the dialog has been in front.
class WindowPreferencesTest : public WindowTest {
protected:
    PreferencesDialog* OpenWithKeys() {
        QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        return window->findChild<PreferencesDialog*>();
    }
    // Editors are found by object name, "Preference" plus the key, so Zoom is PreferenceZoom. T
    // must match the editor's class, or the search finds nothing. The check is an EXPECT because
    // ASSERT cannot be used in a function that returns a value.
    template <typename T> T* Editor(PreferencesDialog& dialog, const char* key) {
        auto* editor = dialog.findChild<T*>(QStringLiteral("Preference") + key);
        EXPECT_NE(editor, nullptr) << key;
        return editor;
    }
};

TEST_F(WindowPreferencesTest, EveryRowHasANameASentenceAndWhenItCounts) {
    Start();
    ShowActive();
    PreferencesDialog* dialog = OpenWithKeys();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // The loop runs over the table of rows itself, so a row added there is checked here without a
    // change to the test.
    for (const PreferenceRow& row : PreferenceRows()) {
        const std::string key(row.key);
        SCOPED_TRACE(key);
        auto* editor = Editor<QWidget>(*dialog, key.c_str());
        ASSERT_NE(editor, nullptr);
        EXPECT_FALSE(editor->accessibleName().isEmpty());
        EXPECT_TRUE(editor->accessibleDescription().endsWith(row.takes == PreferenceTakes::AtOnce
                                                                 ? "Counts at once."
                                                                 : "Counts from the next start."));
        EXPECT_NE(editor->focusPolicy(), Qt::NoFocus);
        // The label's access key reaches the editor.
        bool labelled = false;
        // A label's access key moves the focus to its buddy, so one label of the dialog must name
        // this editor as its buddy.
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            labelled = labelled || label->buddy() == editor;
        }
        EXPECT_TRUE(labelled);
    }
    // Ctrl+Shift+P again brings the open dialog forward instead of a second one.
    EXPECT_EQ(OpenWithKeys(), dialog);
    EXPECT_EQ(window->findChildren<PreferencesDialog*>().size(), 1);
}

TEST_F(WindowPreferencesTest, HandSetValuesShowAsTakenAndEachChangeIsWrittenAtOnce) {
    // Hand-written forms on purpose: lower case, a word that is neither ON nor OFF, and a number
    // with commas. Notifications and Zoom are left out, so their editors must show the defaults,
    // on and 100.
    WriteSettings("[BEHAVIOUR]\r\nChatLog=off\r\nSpeakLines=all\r\nReconnect=whatever\r\n"
                  "[VIEW]\r\nPageCharacters=2,000,000\r\n");
    Start();
    ShowActive();
    PreferencesDialog* dialog = OpenWithKeys();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(Editor<QCheckBox>(*dialog, "ChatLog")->isChecked());
    EXPECT_TRUE(Editor<QCheckBox>(*dialog, "Reconnect")->isChecked()) << "on unless OFF";
    EXPECT_TRUE(Editor<QCheckBox>(*dialog, "Notifications")->isChecked());
    EXPECT_EQ(Editor<QComboBox>(*dialog, "SpeakLines")->currentData().toString(), "ALL");
    EXPECT_EQ(Editor<QSpinBox>(*dialog, "PageCharacters")->value(), 2'000'000);
    EXPECT_EQ(Editor<QSpinBox>(*dialog, "Zoom")->value(), 100);

    Editor<QCheckBox>(*dialog, "ChatLog")->click();
    EXPECT_NE(SettingsFile().find("ChatLog=ON\r\n"), std::string::npos);
    Editor<QComboBox>(*dialog, "SpeakLines")->setCurrentIndex(2);
    EXPECT_NE(SettingsFile().find("SpeakLines=OFF\r\n"), std::string::npos);
    EXPECT_NE(SettingsFile().find("Reconnect=whatever\r\n"), std::string::npos)
        << "a key not changed stays as it was set";

    // Taken while the zoom is still 100, so that 150 must give 1.5 times this size.
    const double points = Control("WebBrowser1")->font().pointSizeF();
    Editor<QSpinBox>(*dialog, "Zoom")->setValue(150);
    // The new Zoom line joins the end of its section, and PageCharacters keeps its commas. It is
    // rewritten as plain digits once its own editor changes it, as the step further down shows.
    EXPECT_NE(SettingsFile().find("[VIEW]\r\nPageCharacters=2,000,000\r\nZoom=150\r\n"),
              std::string::npos)
        << SettingsFile();
    EXPECT_DOUBLE_EQ(Control("WebBrowser1")->font().pointSizeF(), points * 1.5) << "at once";
    Editor<QSpinBox>(*dialog, "PageCharacters")->setValue(100'000);
    EXPECT_NE(SettingsFile().find("PageCharacters=100000\r\n"), std::string::npos);

    // The window's zoom keys, while the dialog stays open beside it, move its zoom along.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_TRUE(dialog->isVisible());
    // One press of the key goes from 150 to 175, and the dialog's editor follows without being
    // opened again.
    EXPECT_EQ(Editor<QSpinBox>(*dialog, "Zoom")->value(), 175);
    EXPECT_NE(SettingsFile().find("Zoom=175\r\n"), std::string::npos);

    // Opened again, it reads the file afresh.
    dialog->close();
    // Carries out pending deferred deletions now. Otherwise the search in OpenWithKeys could
    // return the closed dialog still waiting to be deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    dialog = OpenWithKeys();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Editor<QSpinBox>(*dialog, "Zoom")->value(), 175);
    EXPECT_TRUE(Editor<QCheckBox>(*dialog, "ChatLog")->isChecked());
}

TEST_F(WindowPreferencesTest, TheChatsContextMenuOpensIt) {
    Start();
    ShowActive();
    auto* view = Control<QTextBrowser>("WebBrowser1");
    bool found = false;
    // Queued before the signal is emitted: the flag is read right after the emit, so the menu has
    // to be dealt with by the event loop that runs while it is open.
    QTimer::singleShot(0, view, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        auto* entry = MenuEntry(*menu, QStringLiteral("PreferencesAction"));
        // Closed before the entry is triggered, so the dialog opens with no popup in the way, and
        // closed even when the entry is not found.
        menu->close();
        if (entry != nullptr) {
            found = true;
            EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
            entry->trigger();
        }
    });
    emit view->customContextMenuRequested(QPoint(10, 10));
    ASSERT_TRUE(found);
    EXPECT_NE(window->findChild<PreferencesDialog*>(), nullptr);
}

} // namespace
} // namespace velkor::test
