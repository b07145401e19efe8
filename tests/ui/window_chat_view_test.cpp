// The window with its own chat view in WebBrowser1: the page file shows at start, and the
// connect click clears it for the chat, whose lines then show in the window.
#include "window_fixture.h"

#include <QLabel>
#include <QPushButton>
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

} // namespace
} // namespace velkor::test
