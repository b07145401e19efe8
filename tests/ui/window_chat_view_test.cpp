// The window with the real chat view in WebBrowser1: the page file shows at start, and the
// connect click clears it for the chat, whose lines then show in the window.
#include "ui/chat_view/text_browser_view.h"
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

    auto* browser = new QTextBrowser; // the window takes it in as WebBrowser1
    TextBrowserView view(*browser);
    WindowPlatform platform{Ports(view), *browser, std::chrono::milliseconds(1)};
    window = std::make_unique<WPrincipal>(platform);
    ShowActive();
    ASSERT_EQ(Control<QTextBrowser>("WebBrowser1"), browser);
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
    window.reset(); // before the view, as in main()
}

} // namespace
} // namespace velkor::test
