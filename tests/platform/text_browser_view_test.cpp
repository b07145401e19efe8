// The chat page in a real QTextBrowser (offscreen): loading the page file, appending lines
// without re-rendering the page, clearing, scrolling.
#include "core/build_prefixes.h"
#include "core/format_chunk.h"
#include "display/chat_page.h"
#include "platform/text_browser_view.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace velkor {
namespace {

// Chat text goes through ChatPage into TextBrowserView, which shows it in a QTextBrowser, and the
// tests look at both ends: the page text read back from the view, and the text, formats, pixels
// and scroll position of the browser. Loading completes on a later event pass, so a page must be
// loaded and the events processed before its body can be read or written. New lines are rendered
// alone while nothing is cut, and the count of whole renders tells this apart from rendering the
// page again. This pump processes real Qt events and counts its passes, so waiting can be checked.
class QtEventPump final : public EventPump {
public:
    void ProcessPendingEvents() override {
        ++passes;
        QCoreApplication::processEvents();
    }
    int passes = 0;
};

std::string ChatLine(int i) {
    const std::string n = std::to_string(1000 + i % 9000);
    return "<FONT face=Arial size=2 color=\"#0000FF\">" + n + " </font> " +
           "<FONT face=Arial size=2 color=\"#008000\">Q" + std::to_string(i) + "ABC</font>" +
           "<FONT face=Arial size=2 color=\"#000000\">&gt; line " + std::to_string(i) +
           " of the chat &amp; more<br></font>";
}

class TextBrowserViewTest : public ::testing::Test {
protected:
    TextBrowserViewTest() {
        BuildPrefixes("", "", "", state);
        // A fixed size keeps line wrapping the same for the image comparison and makes the page
        // overflow in the scroll test.
        browser.resize(500, 300);
    }

    void LoadPage(const std::string& document) {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before it is loaded.
        std::ofstream(folder.path() / "VelkorClient.html", std::ios::binary) << document;
        page.LoadPageFile(folder.path());
        // Waits for the load to end and then empties the page, so a test starts with no trace of
        // the document's own body.
        page.ClearChat();
    }

    // The character format at the first occurrence of text in the shown document.
    QTextCharFormat FormatAt(const QString& text) {
        const QTextCursor found = browser.document()->find(text);
        EXPECT_FALSE(found.isNull()) << text.toStdString();
        QTextCursor at(browser.document());
        // charFormat() describes the character before the cursor, so the cursor goes one place
        // past the start of the match.
        at.setPosition(found.selectionStart() + 1);
        return at.charFormat();
    }

    test::TempFolder folder;
    ProgramState state;
    QTextBrowser browser;
    TextBrowserView view{browser};
    QtEventPump events;
    test::FakeSleeper sleeper;
    test::RecordingWindowRepaint window;
    test::RecordingMessageBox messages;
    test::RecordingProgramExit exit;
    // Declared last because its constructor takes the objects above. It is therefore destroyed
    // before them.
    ChatPage page{view, state, events, sleeper, window, messages, exit};
};

TEST_F(TextBrowserViewTest, PageFileLoadsOnALaterPassAndClearChatWaitsForIt) {
    std::ofstream(folder.path() / "VelkorClient.html", std::ios::binary)
        << "<html><head><title>t</title></head><body><p>Welcome, 73!</p></body></html>";
    EXPECT_TRUE(view.ReadBody().failure.value().noDocument);
    page.LoadPageFile(folder.path());
    // LoadPageFile has merely started the load: until events are processed there is still no
    // document to write to.
    EXPECT_TRUE(view.WriteBody("x").value().noDocument);

    QCoreApplication::processEvents();
    // What is read back is the inside of the body element, without the head or the body tags.
    EXPECT_EQ(view.ReadBody().html, "<p>Welcome, 73!</p>");
    EXPECT_EQ(browser.toPlainText(), "Welcome, 73!");

    page.LoadPageFile(folder.path());
    int clicks = 0;
    // Queued before ClearChat, so it can fire there only if ClearChat lets events run while it
    // waits.
    QTimer::singleShot(0, &browser, [&] { ++clicks; }); // a click while the page loads
    page.ClearChat(); // returns only once the load has ended and the page is empty
    EXPECT_EQ(clicks, 1);
    EXPECT_GE(events.passes, 1);
    // One pause of 100 for each event pass. The parentheses make a vector of that many elements,
    // all 100.
    EXPECT_EQ(sleeper.pauses, std::vector<int>(events.passes, 100));
    EXPECT_EQ(view.ReadBody().html, "");
    EXPECT_EQ(browser.toPlainText(), "");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(TextBrowserViewTest, MissingPageFileGivesOurOwnPage) {
    page.LoadPageFile(folder.path() / "nowhere");
    QCoreApplication::processEvents();
    const PageText shown = view.ReadBody();
    // A missing file still leaves a readable document, with a notice in place of the page.
    ASSERT_FALSE(shown.failure);
    EXPECT_TRUE(browser.toPlainText().contains("could not be loaded"));
}

TEST_F(TextBrowserViewTest, AppendsAreRenderedAloneAndLookLikeTheWholePage) {
    LoadPage("<html><body><p>start</p></body></html>");
    // Taken after LoadPage, so whatever loading and clearing added to the count is left out.
    const int renders = view.WholeRenders();
    // Fifty lines of about 190 characters make some 9,600, well below the 30,000 at which the cut
    // test expects older text to go.
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(page.AppendLine(ChatLine(i)), std::nullopt);
    }
    EXPECT_EQ(view.WholeRenders(), renders) << "no whole render while nothing is cut";

    // The same page text rendered whole shows the same text.
    QTextBrowser whole;
    whole.setHtml(QString::fromStdString(view.ReadBody().html));
    // Rendered whole, the last <br> leaves an empty line at the end, which the appended display
    // does not have. Trimming removes it from the comparison.
    EXPECT_EQ(browser.toPlainText(), whole.toPlainText().trimmed());
    EXPECT_TRUE(browser.toPlainText().startsWith("1000 Q0ABC> line 0 of the chat & more\n"));

    // Colours, face and flush blocks as the page asks.
    EXPECT_EQ(FormatAt("1049").foreground().color().name(), "#0000ff");
    EXPECT_EQ(FormatAt("Q49ABC").foreground().color().name(), "#008000");
    EXPECT_EQ(FormatAt("line 49").foreground().color().name(), "#000000");
    EXPECT_EQ(FormatAt("line 49").font().family(), "Arial");
    // Any margin would open a gap between lines that were appended as separate blocks.
    for (QTextBlock b = browser.document()->begin(); b.isValid(); b = b.next()) {
        EXPECT_EQ(b.blockFormat().topMargin(), 0);
        EXPECT_EQ(b.blockFormat().bottomMargin(), 0);
    }
}

TEST_F(TextBrowserViewTest, LinesRenderedOneByOneLookExactlyLikeThePageRenderedWhole) {
    // Partial lines, several lines in one chunk, a DX spot, markup that was received as text.
    const char* chunks[] = {"Welcome to the Velkor chat\r\n",
                            "login: ",
                            "1835 Q0ABC> hello all\r\n",
                            "1836 Q9ZZ> good <b>morning</b> & co\r\n",
                            "1837Z DX DE Q1XX: 14025.0 Q2YY cq\r\n",
                            "1838 Q0ABC> partial ",
                            "line continues\r\n",
                            "1839 Q7AA> two\r\nlines\r\n",
                            "1840 Q0ABC> last"};
    browser.show();
    LoadPage("<html><body><p>start</p></body></html>");
    NoWatch watch;
    // Chunks are not lines: "login: " and "partial " end without a line break, so the next chunk
    // must continue on the same line, while "two\r\nlines\r\n" brings two lines at once.
    for (const char* chunk : chunks) {
        ASSERT_EQ(page.AppendLine(FormatChunk(chunk, state, watch)), std::nullopt);
    }

    QTextBrowser wholeBrowser;
    // The same size is needed for equal wrapping and for images that can be compared at all.
    wholeBrowser.resize(browser.size());
    wholeBrowser.show();
    TextBrowserView whole(wholeBrowser);
    whole.Navigate(folder.path() / "VelkorClient.html");
    QCoreApplication::processEvents();
    ASSERT_EQ(whole.WriteBody("x"), std::nullopt); // so that the page text is no addition
    ASSERT_EQ(whole.WriteBody(view.ReadBody().html), std::nullopt);
    // One render for each WriteBody. A count of 1 would mean that the page text had been added to
    // the "x" and the comparison was between two appended pages.
    EXPECT_EQ(whole.WholeRenders(), 2);
    QCoreApplication::processEvents();

    EXPECT_EQ(browser.toPlainText(), wholeBrowser.toPlainText());
    // Compares pixels, which also catches differences in font, colour and spacing that the plain
    // text cannot show.
    EXPECT_TRUE(browser.grab().toImage() == wholeBrowser.grab().toImage());
}

TEST_F(TextBrowserViewTest, CutAndClearRenderTheWholePage) {
    LoadPage("<html><body><p>start</p></body></html>");
    int i = 0;
    // Fills the page until it is just over 30,000 characters, so the next append is the one that
    // has to cut.
    while (view.ReadBody().html.size() <= 30'000) {
        ASSERT_EQ(page.AppendLine(ChatLine(i++)), std::nullopt);
    }
    const int renders = view.WholeRenders();
    ASSERT_EQ(page.AppendLine(ChatLine(i)), std::nullopt); // this one cuts
    EXPECT_EQ(view.WholeRenders(), renders + 1);
    EXPECT_TRUE(
        browser.toPlainText().endsWith("line " + QString::number(i) + " of the chat & more"));
    EXPECT_FALSE(browser.toPlainText().contains("line 0 of"));
    ASSERT_EQ(page.AppendLine(ChatLine(i + 1)), std::nullopt);
    // The count stays where the cut left it: after one whole render, lines are appended alone
    // again.
    EXPECT_EQ(view.WholeRenders(), renders + 1);
    // The new line must follow the previous one after exactly one line break, also when that
    // previous line came from a whole render.
    EXPECT_TRUE(browser.toPlainText().endsWith(
        QString::number(i) + " of the chat & more\n" + QString::number(1000 + i + 1) + " Q" +
        QString::number(i + 1) + "ABC> line " + QString::number(i + 1) + " of the chat & more"));

    page.ClearChat();
    EXPECT_EQ(browser.toPlainText(), "");
    ASSERT_EQ(page.AppendLine(ChatLine(7)), std::nullopt);
    // The first line after clearing stands at the very top, with no empty line before it.
    EXPECT_EQ(browser.toPlainText(), "1007 Q7ABC> line 7 of the chat & more");
}

TEST_F(TextBrowserViewTest, AppendKeepsTheUsersScrollPositionAndScrollToGoesToTheEnd) {
    browser.show();
    LoadPage("<html><body><p>start</p></body></html>");
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(page.AppendLine(ChatLine(i)), std::nullopt);
    }
    QScrollBar* bar = browser.verticalScrollBar();
    // Makes sure that position 100 lies well inside the range, so staying there differs from being
    // at the end.
    ASSERT_GT(bar->maximum(), 200);
    bar->setValue(100);
    for (int i = 200; i < 220; ++i) {
        ASSERT_EQ(page.AppendLine(ChatLine(i)), std::nullopt);
    }
    // Lets pending layout and scroll bar updates happen first, so a late jump would be seen.
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), 100);

    page.ScrollTick(false);
    EXPECT_EQ(bar->value(), 100);
    // The same tick with true moves to the end, while false above left the reader's position
    // alone.
    page.ScrollTick(true);
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_EQ(browser.horizontalScrollBar()->value(), 0);
}

} // namespace
} // namespace velkor
