// The window's controls: names, kinds, captions, tooltips, places and spoken names at start,
// the control table's tab order, the tab order and the spoken names as the user meets them,
// states at start, and the default button.
#include "ui/window/control_table.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>
#include <array>
#include <map>
#include <string>

namespace velkor::test {
namespace {

// The caption is returned raw, with the ampersand that marks the access key, as in "&Connect".
// Check boxes are covered by the button branch. A kind without a caption, such as a line edit or a
// combo box, gives an empty string, which is what the table below expects for it.
QString CaptionOf(QWidget* widget) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        return button->text();
    }
    if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        return frame->title();
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return label->text();
    }
    return {};
}

// The names of the controls that the window or one of its frames shows.
std::vector<QString> ShownControls(const QWidget& window) {
    std::vector<QString> names;
    // The search goes down through all levels, so it also meets the inner parts of Qt's own
    // widgets, such as the scroll bars of the chat view.
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        // A control counts only when it sits directly in the window or in a group box. The inner
        // parts have another parent and drop out here.
        const bool ownControl =
            control->parentWidget() == &window || control->parentWidget()->inherits("QGroupBox");
        // Dialogs and menus may be children of the window too, and isWindow leaves them out.
        // isVisibleTo tells whether the control would show if the window did, so the list is right
        // even before the window is shown; isVisible would give nothing then.
        if (ownControl && !control->isWindow() && control->isVisibleTo(&window)) {
            names.push_back(control->objectName());
        }
    }
    // Sorted so that the result can be compared with another sorted list. Double names are kept
    // and so make such a comparison fail.
    std::sort(names.begin(), names.end());
    return names;
}

// Each control as the user meets it at start: its class, the frame that holds it, caption,
// tooltip, place in pixels (15 twips to a pixel) and the name a screen reader says.
TEST_F(WindowTest, EveryControlHasItsNameKindCaptionTooltipAndPlace) {
    Start();
    // One expected control. The place is relative to the parent, not to the window: TBIndicativo
    // at 3, 14 inside Frame1 at 591, 48 lies at 594, 62 in the window. Object names count rows
    // from 0, spoken names from 1.
    struct ControlCase {
        const char* name;
        const char* qtClass;
        const char* parent;
        const char* caption;
        const char* toolTip;
        std::array<int, 4> place; // left, top, width, height
        const char* spokenName;
    };
    // The nine rows share these two tooltips; only the spoken name tells the rows apart, by the
    // row number at its end.
    const char* const watchTip = "Enter a text to watch";
    const char* const promptTip = "Tick this box to watch the text also in the chat prompt";
    // The rows are written out rather than made in a loop because their places are not regular:
    // the steps between rows are 20 or 21 pixels, CBPrompt_1 is 18 wide and CBPrompt_5 is 14 high
    // where the others are 15 by 15.
    const ControlCase cases[] = {
        {"WebBrowser1", "QTextBrowser", "WPrincipal", "", "", {5, 8, 579, 421}, "Chat"},
        {"BConectar",
         "QPushButton",
         "WPrincipal",
         "&Connect",
         "Connect to the chat",
         {597, 5, 82, 19},
         "Connect"},
        {"BDDesconectar",
         "QPushButton",
         "WPrincipal",
         "&Disconnect",
         "Disconnect from the chat",
         {597, 27, 82, 19},
         "Disconnect"},
        {"Frame1",
         "QGroupBox",
         "WPrincipal",
         "Your callsign",
         "",
         {591, 48, 113, 37},
         "Your callsign"},
        {"TBIndicativo",
         "QLineEdit",
         "Frame1",
         "",
         "Enter your callsing",
         {3, 14, 102, 19},
         "Enter your callsing"},
        {"Frame2",
         "QGroupBox",
         "WPrincipal",
         "Your password",
         "",
         {591, 87, 113, 37},
         "Your password"},
        {"TBPassword",
         "QLineEdit",
         "Frame2",
         "",
         "Enter your Velkor's chat password",
         {3, 14, 102, 19},
         "Enter your Velkor's chat password"},
        {"Frame3",
         "QGroupBox",
         "WPrincipal",
         "Texts to watch",
         "",
         {591, 134, 118, 224},
         "Texts to watch"},
        {"TBWatch1_0",
         "QLineEdit",
         "Frame3",
         "",
         watchTip,
         {2, 17, 86, 19},
         "Enter a text to watch, row 1"},
        {"CBPrompt_0",
         "QCheckBox",
         "Frame3",
         "",
         promptTip,
         {97, 18, 15, 15},
         "Tick this box to watch the text also in the chat prompt, row 1"},
        {"TBWatch1_1",
         "QLineEdit",
         "Frame3",
         "",
         watchTip,
         {2, 38, 86, 19},
         "Enter a text to watch, row 2"},
        {"CBPrompt_1",
         "QCheckBox",
         "Frame3",
         "",
         promptTip,
         {97, 39, 18, 15},
         "Tick this box to watch the text also in the chat prompt, row 2"},
        {"TBWatch1_2",
         "QLineEdit",
         "Frame3",
         "",
         watchTip,
         {2, 58, 86, 19},
         "Enter a text to watch, row 3"},
        {"CBPrompt_2",
         "QCheckBox",
         "Frame3",
         "",
         promptTip,
         {97, 60, 15, 15},
         "Tick this box to watch the text also in the chat prompt, row 3"},
        {"TBWatch1_3",
         "QLineEdit",
         "Frame3",
         "",
         watchTip,
         {2, 79, 86, 19},
         "Enter a text to watch, row 4"},
        {"CBPrompt_3",
         "QCheckBox",
         "Frame3",
         "",
         promptTip,
         {97, 82, 15, 15},
         "Tick this box to watch the text also in the chat prompt, row 4"},
        {"TBWatch1_4",
         "QLineEdit",
         "Frame3",
         "",
         watchTip,
         {2, 99, 86, 19},
         "Enter a text to watch, row 5"},
        {"CBPrompt_4",
         "QCheckBox",
         "Frame3",
         "",
         promptTip,
         {97, 102, 15, 15},
         "Tick this box to watch the text also in the chat prompt, row 5"},
        {"TBWatch1_5",
         "QLineEdit",
         "Frame3",
         "",
         watchTip,
         {2, 120, 86, 19},
         "Enter a text to watch, row 6"},
        {"CBPrompt_5",
         "QCheckBox",
         "Frame3",
         "",
         promptTip,
         {97, 123, 15, 14},
         "Tick this box to watch the text also in the chat prompt, row 6"},
        {"TBWatch1_6",
         "QLineEdit",
         "Frame3",
         "",
         watchTip,
         {2, 141, 86, 19},
         "Enter a text to watch, row 7"},
        {"CBPrompt_6",
         "QCheckBox",
         "Frame3",
         "",
         promptTip,
         {97, 142, 15, 15},
         "Tick this box to watch the text also in the chat prompt, row 7"},
        {"TBWatch1_7",
         "QLineEdit",
         "Frame3",
         "",
         watchTip,
         {2, 162, 86, 19},
         "Enter a text to watch, row 8"},
        {"CBPrompt_7",
         "QCheckBox",
         "Frame3",
         "",
         promptTip,
         {97, 164, 15, 15},
         "Tick this box to watch the text also in the chat prompt, row 8"},
        {"TBWatch1_8",
         "QLineEdit",
         "Frame3",
         "",
         watchTip,
         {2, 182, 86, 19},
         "Enter a text to watch, row 9"},
        {"CBPrompt_8",
         "QCheckBox",
         "Frame3",
         "",
         promptTip,
         {97, 184, 15, 15},
         "Tick this box to watch the text also in the chat prompt, row 9"},
        {"CBSound",
         "QCheckBox",
         "Frame3",
         "S&ound",
         "Tick this box to hear a warning sound",
         {4, 206, 109, 13},
         "Sound"},
        {"Frame4", "QGroupBox", "WPrincipal", "Command", "", {593, 389, 118, 45}, "Command"},
        {"Comando",
         "QComboBox",
         "Frame4",
         "",
         "Choose a chat command",
         {7, 16, 102, 21},
         "Choose a chat command"},
        {"CBIrAFin",
         "QCheckBox",
         "WPrincipal",
         "Autom. alignment",
         "Tick this box to automatically align to the bottom",
         {591, 366, 122, 16},
         "Autom. alignment"},
        {"Label1", "QLabel", "WPrincipal", "Text:", "", {4, 441, 32, 12}, "Text:"},
        {"tb",
         "QLineEdit",
         "WPrincipal",
         "",
         "Enter the text to send",
         {40, 437, 538, 20},
         "Enter the text to send"},
        {"BEnviar",
         "QPushButton",
         "WPrincipal",
         "&Send text",
         "Send the text to the chat",
         {602, 438, 82, 22},
         "Send text"},
        {"LEstado", "QLabel", "WPrincipal", "", "", {2, 464, 678, 18}, "Status"},
    };
    std::vector<QString> names;
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(c.name);
        names.emplace_back(QString::fromLatin1(c.name));
        QWidget* control = Control(c.name);
        // A missing control ends the whole test here, because the checks below use the pointer.
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->inherits(c.qtClass)) << control->metaObject()->className();
        EXPECT_EQ(control->parentWidget()->objectName(), c.parent);
        EXPECT_EQ(CaptionOf(control), QString::fromUtf8(c.caption));
        EXPECT_EQ(control->toolTip(), QString::fromUtf8(c.toolTip));
        const QRect place = control->geometry();
        // The outer brackets keep the preprocessor from taking the commas in the braces for more
        // macro arguments.
        EXPECT_EQ((std::array{place.x(), place.y(), place.width(), place.height()}), c.place);
        EXPECT_EQ(control->accessibleName(), QString::fromUtf8(c.spokenName));
        // Not covered by the line above: a table row with an empty spoken name would pass the
        // comparison, and this check refuses it.
        EXPECT_FALSE(control->accessibleName().isEmpty());
    }
    // And no other control.
    std::sort(names.begin(), names.end());
    // Both lists are sorted, so one comparison finds a control that is missing, one that is not in
    // the table above and one that appears twice.
    EXPECT_EQ(ShownControls(*window), names);
}

// Every control that the window or a frame shows is in the table, and the table's tab indexes make
// one unbroken order.
TEST_F(WindowTest, TheTableHoldsEveryControlAndOneTabOrder) {
    Start();
    // The names come from the running window, so a control added there without a row in the
    // control table fails here.
    for (const QString& name : ShownControls(*window)) {
        EXPECT_TRUE(FindControl(name.toStdString()).has_value()) << name.toStdString();
    }
    std::vector<int> indexes;
    // Rows marked as outside the tab order are left out, so they need no number and leave no gap
    // in the others.
    for (const ControlSpec& row : kControlTable) {
        if (row.tabIndex != kNotInTabOrder) {
            indexes.push_back(row.tabIndex);
        }
    }
    std::sort(indexes.begin(), indexes.end());
    // After sorting, each index must equal its position, which finds gaps and doubles alike: 0, 1,
    // 3 fails at position 2, and so does 0, 1, 1, because 1 stands where 2 should.
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        EXPECT_EQ(indexes[i], static_cast<int>(i));
    }
}

TEST_F(WindowTest, ScreenReadersHearCaptionsTooltipsAndRowNumbers) {
    Start();
    struct NameCase {
        const char* control;
        QString accessibleName;
    };
    // The cases show where a spoken name comes from. CBSound has both a caption and a tooltip, and
    // the caption wins, without its ampersand. TBIndicativo has no caption, so its tooltip is
    // used. The repeated rows add their number: TBWatch1_8 is row 9.
    const NameCase cases[] = {
        {"BConectar", "Connect"},
        {"CBSound", "Sound"},
        {"Frame3", "Texts to watch"},
        {"TBIndicativo", "Enter your callsing"},
        {"tb", "Enter the text to send"},
        {"Comando", "Choose a chat command"},
        {"TBWatch1_0", "Enter a text to watch, row 1"},
        {"TBWatch1_8", "Enter a text to watch, row 9"},
        {"CBPrompt_4", "Tick this box to watch the text also in the chat prompt, row 5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Control(c.control)->accessibleName(), c.accessibleName) << c.control;
    }
}

TEST_F(WindowTest, TheChatCanBeReadLineByLineWithTheKeyboard) {
    Start();
    ShowActive();
    auto* view = Control<QTextBrowser>("WebBrowser1");
    // Each paragraph becomes one text block, so block numbers 0 and 1 below stand for the two chat
    // lines.
    view->setHtml("<p>1234 EA4ABC&gt; first line</p><p>1235 DL1XYZ&gt; second line</p>");
    view->setFocus();
    // Ctrl+Home gives a known start: the caret stands in the first line before its first
    // character.
    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(view->textCursor().blockNumber(), 0);
    // Down moves by one line on the screen. It reaches the next block only because the first
    // paragraph is short enough not to wrap.
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(view->textCursor().blockNumber(), 1);
    // The caret is still at the start of its line, so Shift and End select the whole line and not
    // just the rest of it.
    QTest::keyClick(view, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(view->textCursor().selectedText(), "1235 DL1XYZ> second line");
}

TEST_F(WindowTest, TheWindowStartsWithItsTitleIconSizeAndStates) {
    WPrincipal& w = Start();
    EXPECT_EQ(w.windowTitle(), "Velkor's Telnet client - V 1.6");
    EXPECT_FALSE(w.windowIcon().isNull());
    EXPECT_TRUE(w.windowIcon().availableSizes().contains(QSize(32, 32)));
    // At 15 twips to a pixel, 10740 gives 716 and 7710 gives 514.
    EXPECT_EQ(w.size(), QSize(716, 514)); // 10740 x 7710 twips

    // BConectar is checked before any events are waited for, because it becomes enabled a little
    // later; the tests that click it wait for that first.
    EXPECT_FALSE(Control("BConectar")->isEnabled());
    EXPECT_FALSE(Control("BDDesconectar")->isEnabled());
    EXPECT_TRUE(Control("BEnviar")->isEnabled());
    EXPECT_TRUE(Control("Comando")->isEnabled());
    EXPECT_EQ(Control<QLineEdit>("TBPassword")->echoMode(), QLineEdit::Password);
    // Index -1 means that no command is chosen yet, and since the box cannot be edited, the user
    // can only pick from its list.
    EXPECT_EQ(Control<QComboBox>("Comando")->currentIndex(), -1);
    EXPECT_FALSE(Control<QComboBox>("Comando")->isEditable());
    EXPECT_EQ(Control<QLabel>("LEstado")->text(), "");

    auto* estado = Control<QLabel>("LEstado");
    EXPECT_EQ(estado->frameShape(), QFrame::Box);
    EXPECT_EQ(estado->lineWidth(), 1);
    EXPECT_EQ(estado->palette().color(QPalette::WindowText), QColor(0, 0, 192));

    // The timers are children of the window and are found by name. For Timer1 only its existence
    // is checked; the other must have its interval set but not be running.
    auto* timer1 = w.findChild<QTimer*>("Timer1");
    auto* alignment = w.findChild<QTimer*>("TimerAlineacion");
    ASSERT_TRUE(timer1 && alignment);
    EXPECT_EQ(alignment->interval(), 500);
    EXPECT_FALSE(alignment->isActive());

    ShowActive();
    // This comes last because the application has a focus widget only once the window is shown and
    // active.
    EXPECT_EQ(QApplication::focusWidget(), Control("tb"));
}

TEST_F(WindowTest, AccessKeysAreAltAndTheUnderlinedLetter) {
    Start();
    ShowActive();
    // A disabled button does not answer to its access key, so the keys must wait until the buttons
    // can be used.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Control("BConectar")->isEnabled(); }, kShortWaitMs));
    // The spies must exist before the keys are sent, as they count only from their creation.
    // BConectar is watched as well, to show that the keys of the other two do not reach it.
    QSignalSpy connectClicks(Control<QPushButton>("BConectar"), &QPushButton::clicked);
    QSignalSpy sendClicks(Control<QPushButton>("BEnviar"), &QPushButton::clicked);
    QSignalSpy disconnectClicks(Control<QPushButton>("BDDesconectar"), &QPushButton::clicked);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    // A mnemonic clicks the way a mouse does: down, and up a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return disconnectClicks.count() == 1; }, kShortWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return sendClicks.count() == 1; }, kShortWaitMs));
    // Checked after both waits, so that a late click on the wrong button would have been counted
    // by now.
    EXPECT_EQ(connectClicks.count(), 0);
    // The access key is the letter after the ampersand and not the first one: the caption is
    // "S&ound", so S stays free for the send button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Control<QCheckBox>("CBSound")->isChecked(); }, kShortWaitMs));
}

TEST_F(WindowTest, TabWalksTheControlsInTheirOrder) {
    Start();
    ShowActive();
    // Tab passes over disabled controls, so without this wait BConectar could be missing from the
    // walk.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Control("BConectar")->isEnabled(); }, kShortWaitMs));
    // The order does not follow the rows on the screen: all nine text boxes come first, then
    // Comando and CBSound, and only then the nine check boxes.
    std::vector<QString> expected{"tb",          "BEnviar",      "BConectar", "BDDesconectar",
                                  "WebBrowser1", "TBIndicativo", "TBPassword"};
    for (int n = 0; n < 9; ++n) {
        expected.push_back(QStringLiteral("TBWatch1_%1").arg(n));
    }
    expected.push_back("Comando");
    expected.push_back("CBSound");
    for (int n = 0; n < 9; ++n) {
        expected.push_back(QStringLiteral("CBPrompt_%1").arg(n));
    }
    expected.push_back("CBIrAFin");
    // With this second tb the list has 29 entries for 28 controls, which proves that the walk
    // closes into a ring.
    expected.push_back("tb"); // and round again

    std::vector<QString> visited;
    // The name is noted before Tab is pressed, so the first entry is the control that has the
    // focus at start, and the last is reached by the 28th Tab.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        visited.push_back(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                      : QStringLiteral("(none)"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, expected);
}

// Return and Enter click BEnviar, unless another button has the focus.
TEST_F(WindowTest, ReturnAndEnterClickTheFocusedButtonOrElseSend) {
    Start();
    ShowActive();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Control("BConectar")->isEnabled(); }, kShortWaitMs));
    struct KeyCase {
        const char* focused;
        Qt::Key key;
        const char* clicked;
    };
    // Of the controls that can be clicked, only push buttons keep the key for themselves. CBSound
    // is a button class in Qt too, yet Return on it goes to BEnviar.
    const KeyCase cases[] = {
        {"tb", Qt::Key_Return, "BEnviar"},
        {"tb", Qt::Key_Enter, "BEnviar"},
        {"Comando", Qt::Key_Return, "BEnviar"},
        {"TBWatch1_3", Qt::Key_Return, "BEnviar"},
        {"CBSound", Qt::Key_Return, "BEnviar"},
        {"WebBrowser1", Qt::Key_Return, "BEnviar"},
        {"BConectar", Qt::Key_Return, "BConectar"},
        {"BDDesconectar", Qt::Key_Enter, "BDDesconectar"},
        {"BEnviar", Qt::Key_Return, "BEnviar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.focused) + " " + std::to_string(c.key));
        // The counts are new for each case, so a click in one case cannot hide a missing click in
        // the next.
        std::map<QString, int> clicks;
        std::vector<QMetaObject::Connection> links;
        for (const char* name : {"BEnviar", "BConectar", "BDDesconectar"}) {
            links.push_back(QObject::connect(Control<QPushButton>(name), &QPushButton::clicked,
                                             [&clicks, name] { ++clicks[name]; }));
        }
        QWidget* focused = Control(c.focused);
        focused->setFocus();
        // A disabled control or an inactive window would not take the focus, and the key would
        // then test something else.
        ASSERT_EQ(QApplication::focusWidget(), focused);
        // The Enter key of the number pad comes with the keypad modifier.
        QTest::keyClick(focused, c.key,
                        c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // The handlers hold a reference to this pass's map, so they must be cut off before the map
        // goes out of scope; the next case's clicks would otherwise write to a dead object.
        for (auto& link : links) {
            QObject::disconnect(link);
        }
        // Comparing the whole map checks two things: the expected button was clicked exactly once,
        // and the others have no entry at all. There is no wait, so the click must happen while
        // the key is handled.
        EXPECT_EQ(clicks, (std::map<QString, int>{{c.clicked, 1}}));
        // Puts the box back to unticked, whatever the case did to it, so that each case starts
        // from the same state.
        Control<QCheckBox>("CBSound")->setChecked(false);
    }
}

// Consumes every Return and Enter that reaches the application, as the accessibility bridge
// does with a key that a screen reader takes for itself.
class KeyConsumer final : public QObject {
protected:
    // Returning true ends the event here: neither the focused control nor its parents get it, so
    // each key press is counted once. Key releases and all other events pass on untouched.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                ++consumed;
                return true;
            }
        }
        return false;
    }

public:
    int consumed = 0;
};

// Return and Enter are taken where the focus is, after the application's own listeners: a key
// that such a listener consumes never acts in the window (a window-wide shortcut would).
TEST_F(WindowTest, AReturnKeyConsumedBeforeTheFocusedControlDoesNothing) {
    Start();
    ShowActive();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Control("BConectar")->isEnabled(); }));
    // One counter serves all three buttons, since the test asks only whether anything was clicked,
    // not what.
    int clicks = 0;
    for (const char* name : {"BEnviar", "BConectar", "BDDesconectar"}) {
        QObject::connect(Control<QPushButton>(name), &QPushButton::clicked,
                         [&clicks] { ++clicks; });
    }
    KeyConsumer consumer;
    // A filter on the application object sees an event before the widget it is meant for, which is
    // what puts it ahead of the window's own handling.
    qApp->installEventFilter(&consumer);
    for (const char* focused : {"tb", "BConectar", "Comando"}) {
        Control(focused)->setFocus();
        QTest::keyClick(Control(focused), Qt::Key_Return);
        QTest::keyClick(Control(focused), Qt::Key_Enter, Qt::KeypadModifier);
    }
    // Must go before the checks below, because the filter would also take the plain Return at the
    // end, which has to click.
    qApp->removeEventFilter(&consumer);
    // Three controls with two keys each make 6. This shows that the keys really were sent and
    // seen, so that the zero clicks mean something.
    EXPECT_EQ(consumer.consumed, 6);
    EXPECT_EQ(clicks, 0);

    // Keys with other modifiers are not the window's either.
    Control("tb")->setFocus();
    // The filter is gone by now, so here it is the window itself that must leave these keys alone.
    for (auto modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        QTest::keyClick(Control("tb"), Qt::Key_Return, modifier);
    }
    EXPECT_EQ(clicks, 0);
    // The counterpart to the zeros above: the same control and key without a modifier do click, so
    // the counter and its connections work.
    QTest::keyClick(Control("tb"), Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace velkor::test
