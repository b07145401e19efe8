// Web addresses in the chat: shown as links, with the address as tooltip, opened in the
// desktop's browser by Enter on the focused link or a click, and nothing but http(s) opened.
#include "ui/chat_view/web_links.h"
#include "window_fixture.h"

#include <QHelpEvent>
#include <QPushButton>
#include <QTextBlock>
#include <QToolTip>

namespace velkor::test {
namespace {

class WindowLinksTest : public WindowTest {
protected:
    void StartConnected() {
        WriteSettings("[LOGIN]\r\nCallsign=N0CALL\r\n[SERVER]\r\nHost=127.0.0.1\r\nPort=7300\r\n");
        credentials.stored = "pw";
        StartWithChatView();
        ShowActive();
        browser = Control<QTextBrowser>("WebBrowser1");
        browser->findChild<WebLinks*>()->SetOpener(
            [this](const QUrl& url) { opened.push_back(url); });
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return Control("BConectar")->isEnabled(); }, kShortWaitMs));
        QTest::mouseClick(Control("BConectar"), Qt::LeftButton);
        socket.events()->OnConnect();
    }

    void Receive(const std::string& text) {
        socket.pendingData = text;
        socket.events()->OnDataArrival();
    }

    // The middle of the first character of the first link in the view, in viewport pixels.
    QPoint LinkPoint() {
        for (QTextBlock block = browser->document()->begin(); block.isValid();
             block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                if (it.fragment().charFormat().isAnchor()) {
                    QTextCursor cursor(browser->document());
                    cursor.setPosition(it.fragment().position() + 1);
                    return browser->cursorRect(cursor).center() - QPoint(2, 0);
                }
            }
        }
        return {};
    }

    QTextBrowser* browser = nullptr;
    std::vector<QUrl> opened;
};

TEST_F(WindowLinksTest, AnAddressIsALinkWithItsTooltipAndOpensInTheBrowser) {
    StartConnected();
    Receive("1835 Q0ABC> log at https://example.org/a?b=1&c=2 now\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !LinkPoint().isNull(); }, kShortWaitMs))
        << browser->toHtml().toStdString();
    EXPECT_TRUE(browser->toPlainText().contains("log at https://example.org/a?b=1&c=2 now"));

    const QPoint at = LinkPoint();
    EXPECT_EQ(browser->anchorAt(at), "https://example.org/a?b=1&c=2");
    QHelpEvent tip(QEvent::ToolTip, at, browser->viewport()->mapToGlobal(at));
    QApplication::sendEvent(browser->viewport(), &tip);
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, kShortWaitMs));
    EXPECT_EQ(QToolTip::text(), "https://example.org/a?b=1&c=2");

    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].toString(), "https://example.org/a?b=1&c=2");

    // From the keyboard: Tab moves the focus onto the link, Enter opens it.
    browser->setFocus();
    browser->moveCursor(QTextCursor::Start);
    QTest::keyClick(browser, Qt::Key_Tab);
    QTest::keyClick(browser, Qt::Key_Return);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], opened[0]);
    EXPECT_TRUE(socket.sent.empty() || socket.sent.back().find("example") == std::string::npos)
        << "Enter on a link sends nothing";
}

TEST_F(WindowLinksTest, OtherSchemesAreNeverLinkedNorOpened) {
    StartConnected();
    Receive("1835 Q0ABC> <a href=\"javascript:alert(1)\">x</a> file:///etc/passwd "
            "data:text/html,x\r\n");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return browser->toPlainText().contains("data:"); }, kShortWaitMs));
    EXPECT_TRUE(LinkPoint().isNull()) << browser->toHtml().toStdString();
    // A link of the page that is no web address is not handed to the browser.
    emit browser->anchorClicked(QUrl("file:///etc/passwd"));
    emit browser->anchorClicked(QUrl("javascript:alert(1)"));
    EXPECT_TRUE(opened.empty());
}

} // namespace
} // namespace velkor::test
