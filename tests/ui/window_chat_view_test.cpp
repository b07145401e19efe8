// The window with its own chat view in WebBrowser1: the page file shows at start, and the
// connect click clears it for the chat, whose lines then show in the window.
#include "window_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>

namespace velkor::test {
namespace {

TEST_F(WindowTest, TheChatViewShowsThePageFileAndThenTheChat) {
    std::ofstream(folder.path() / "VelkorClient.html")
        << "<html><body><p>Welcome page</p></body></html>";
    WriteSettings("[LOGIN]\r\nCallsign=N0CALL\r\n[SERVER]\r\nHost=127.0.0.1\r\nPort=7300\r\n");
    credentials.stored = "pw";

    StartWithChatView();
    ShowActive();
    auto* browser = Control<QTextBrowser>("WebBrowser1");
    ASSERT_NE(browser, nullptr);
    ASSERT_EQ(browser->parentWidget(), window.get());
    EXPECT_TRUE(QTest::qWaitFor([&] { return browser->toPlainText().contains("Welcome page"); },
                                kShortWaitMs));

    ASSERT_TRUE(QTest::qWaitFor([&] { return Control("BConectar")->isEnabled(); }, kShortWaitMs));
    QTest::mouseClick(Control("BConectar"), Qt::LeftButton);
    EXPECT_FALSE(browser->toPlainText().contains("Welcome page"));
    socket.events()->OnConnect();
    socket.pendingData = "1835 Q0ABC> hello there\r\n";
    socket.events()->OnDataArrival();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return browser->toPlainText().contains("1835 Q0ABC> hello there"); }, kShortWaitMs));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(exit.count, 0);
}

// With the alignment off and the view scrolled up to read, the oldest text is cut away above
// while traffic comes below: the line at the top of the view stays there.
TEST_F(WindowTest, ScrolledUpTheLineAtTheTopStaysThroughTheCuts) {
    WriteSettings("[BEHAVIOUR]\r\nAutomaticAlignment=OFF\r\n");
    StartWithChatView();
    ShowActive();
    auto* browser = Control<QTextBrowser>("WebBrowser1");
    ASSERT_NE(browser, nullptr);
    socket.events()->OnConnect();
    int next = 0;
    const auto receive = [&] {
        socket.pendingData = std::to_string(1000 + next) + " OK1ZVW Petr> line " +
                             std::to_string(next) + " of the chat, 144.300 is quiet\r\n";
        socket.events()->OnDataArrival();
        ++next;
    };
    while (next < 180) {
        receive();
    }
    QScrollBar* bar = browser->verticalScrollBar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->maximum() > 0; }, kShortWaitMs));
    QTest::qWait(50); // every frame shown
    bar->setValue(bar->maximum() - 5 * bar->singleStep());
    const auto topLine = [&] {
        return browser->cursorForPosition(QPoint(0, 0)).block().text().toStdString();
    };
    const std::string reading = topLine();
    ASSERT_NE(reading.find("> line 1"), std::string::npos) << reading;
    const std::string firstShown = browser->document()->firstBlock().text().toStdString();
    for (int i = 0; i < 40; ++i) {
        receive();
        QTest::qWait(20); // the frame that shows it
        ASSERT_EQ(topLine(), reading) << "after line " << next;
    }
    EXPECT_NE(browser->document()->firstBlock().text().toStdString(), firstShown)
        << "the oldest text was cut";
}

} // namespace
} // namespace velkor::test
