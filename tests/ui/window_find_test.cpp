// Find in the chat through the real window: Ctrl+F opens the field over the chat view's bottom
// edge, typing finds and highlights, Enter/F3 and their Shift forms step, Escape closes and
// gives the focus back; automatic alignment leaves the view alone meanwhile.
#include "window_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>

namespace velkor::test {
namespace {

class WindowFindTest : public WindowTest {
protected:
    void SetUp() override {
        Start();
        ShowActive();
        browser = Control<QTextBrowser>("WebBrowser1");
        browser->setPlainText(QStringLiteral("1830 Q0ABC> one\n1831 PA3X> hi q0abc\n"
                                             "1832 DL1Y> two\n1833 Q0aBc> three\n"));
        tb = Control<QLineEdit>("tb");
        tb->setFocus();
    }

    QLineEdit* Field() { return window->findChild<QLineEdit*>(QStringLiteral("FindText")); }
    int MatchAt() { return browser->textCursor().position(); }
    QString CountText() { return window->findChild<QLabel*>(QStringLiteral("FindCount"))->text(); }

    QTextBrowser* browser = nullptr;
    QLineEdit* tb = nullptr;
};

TEST_F(WindowFindTest, FindsStepsBothWaysAndClosesBackToTheInputLine) {
    const QRect viewBefore = browser->geometry();
    QTest::keyClick(tb, Qt::Key_F, Qt::ControlModifier);
    QLineEdit* field = Field();
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->isVisible());
    EXPECT_TRUE(field->hasFocus());
    // Over the bottom edge of the view; the window's layout is as it was.
    const QWidget* bar = field->parentWidget();
    EXPECT_EQ(bar->parentWidget(), browser);
    EXPECT_EQ(bar->geometry().bottom(), browser->viewport()->geometry().bottom());
    EXPECT_EQ(browser->geometry(), viewBefore);

    QTest::keyClicks(field, "Q0A");
    const QString text = browser->toPlainText();
    const int first = static_cast<int>(text.indexOf(QStringLiteral("Q0ABC")));
    const int second = static_cast<int>(text.indexOf(QStringLiteral("q0abc")));
    const int third = static_cast<int>(text.indexOf(QStringLiteral("Q0aBc")));
    EXPECT_EQ(browser->extraSelections().size(), 3);
    EXPECT_EQ(CountText(), QStringLiteral("1 of 3"));
    EXPECT_EQ(MatchAt(), first);
    QTest::keyClicks(field, "BC"); // a longer text stays at the same match
    EXPECT_EQ(MatchAt(), first);

    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int expected;
    };
    const Step steps[] = {
        {Qt::Key_Return, Qt::NoModifier, second},   {Qt::Key_F3, Qt::NoModifier, third},
        {Qt::Key_Enter, Qt::NoModifier, first},     // round to the first
        {Qt::Key_Return, Qt::ShiftModifier, third}, // and back to the last
        {Qt::Key_F3, Qt::ShiftModifier, second},
    };
    for (const Step& step : steps) {
        QTest::keyClick(field, step.key, step.modifiers);
        EXPECT_EQ(MatchAt(), step.expected) << step.key;
    }
    EXPECT_TRUE(socket.sent.empty()); // Enter in the field sends nothing

    QTest::keyClicks(field, "zz");
    EXPECT_EQ(CountText(), QStringLiteral("Not found"));
    EXPECT_TRUE(browser->extraSelections().isEmpty());

    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(field->isVisible());
    EXPECT_TRUE(tb->hasFocus());
    EXPECT_TRUE(browser->extraSelections().isEmpty());
}

TEST_F(WindowFindTest, AutomaticAlignmentWaitsWhileTheFieldIsOpen) {
    Control<QCheckBox>("CBIrAFin")->setChecked(true);
    socket.events()->OnConnect(); // starts TimerAlineacion
    QTest::keyClick(tb, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(Field(), "three");
    page.scrolls.clear();
    QTest::qWait(1200);
    EXPECT_TRUE(page.scrolls.empty());

    QTest::keyClick(Field(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !page.scrolls.empty(); }, ScaledMs(1500)));
}

} // namespace
} // namespace velkor::test
