// The chat page in a real QTextBrowser (offscreen): loading the page file, appending lines
// without re-rendering the page, clearing, scrolling.
#include "core/chat/build_prefixes.h"
#include "core/chat/format_chunk.h"
#include "core/text/windows1252.h"
#include "display/chat_page.h"
#include "stand_ins/recording_ports.h"
#include "support/temp_folder.h"
#include "support/test_time.h"
#include "ui/chat_view/text_browser_view.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTest>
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

// Drives a ChatPage whose view writes into a real QTextBrowser, and checks what the browser then
// shows. A test loads a page file, appends formatted lines, and calls FlushNow or runs the event
// loop so that the pending text is laid out. The result is compared with a second browser that
// renders the same page text in one go, by plain text, by runs of one look, or by pixels. The
// view's counters, read before and after, show that the result was reached by rendering pieces and
// not the whole page.
class QtEventPump final : public EventPump {
public:
    void ProcessPendingEvents() override {
        ++passes;
        // Handles what is pending and returns without waiting for more, so a caller that waits for
        // something has to come back for another pass.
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

// A whole render of the page text, as a view without pieces would show it: the text parsed
// at once, flush blocks, no line break at the very end.
void RenderWhole(QTextBrowser& browser, const std::string& html) {
    // The page text holds Windows-1252 bytes while fromStdString expects UTF-8. Without the
    // conversion a byte such as 0xFC would not arrive as a letter.
    browser.setHtml(QString::fromStdString(Windows1252ToUtf8(html)));
    QTextCursor all(browser.document());
    all.select(QTextCursor::Document);
    QTextBlockFormat flush;
    flush.setTopMargin(0);
    flush.setBottomMargin(0);
    // Merging sets just the two margins and leaves the blocks' other properties as the HTML gave
    // them.
    all.mergeBlockFormat(flush);
    QTextCursor end(browser.document());
    end.movePosition(QTextCursor::End);
    // Qt keeps a <br> as U+2028 inside the block. One such break at the very end is dropped; in an
    // empty document the position asked for is -1, which yields a null character, so nothing is
    // deleted.
    if (browser.document()->characterAt(end.position() - 1) == QChar(0x2028)) {
        end.deletePreviousChar();
    }
}

// A block that only continues a long line of the block before it.
bool Continues(const QTextBlock& block) {
    // A block without the property reads as false, so in a browser filled by RenderWhole each
    // block counts as a real paragraph and the same helpers serve both documents.
    return block.blockFormat().boolProperty(TextBrowserView::kContinuationProperty);
}

// The document's text as toPlainText gives it, without the breaks before continued blocks.
QString ShownText(const QTextDocument& document) {
    QString text;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Blocks "ab", a continued "cd" and "ef" come out as "abcd", a line break, then "ef".
        // Plain toPlainText would also break between "ab" and "cd".
        if (block != document.begin() && !Continues(block)) {
            text += QLatin1Char('\n');
        }
        text += block.text();
    }
    // toPlainText makes these same two replacements, and the result is compared with its output.
    text.replace(QChar(0x2028), QLatin1Char('\n'));
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    return text;
}

// What a reader sees: the text, line breaks of either kind as one, in runs of one look.
std::vector<std::string> Looks(const QTextDocument& document) {
    std::vector<std::string> runs;
    std::string lastLook;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const std::string look = format.font().family().toStdString() + " " +
                                     std::to_string(format.font().pointSizeF()) + " " +
                                     format.foreground().color().name().toStdString();
            QString text = fragment.text();
            text.replace(QChar(0x2028), QLatin1Char('\n'));
            // Neighbouring fragments of one look are joined, even across blocks, because text
            // rendered in pieces may be split into fragments at other places than text rendered
            // whole.
            if (runs.empty() || look != lastLook) {
                runs.push_back(look + " | ");
                lastLook = look;
            }
            runs.back() += text.toStdString();
        }
        if (block.next().isValid() && !Continues(block.next())) {
            // A document that begins with an empty block has no run yet, and back() on an empty
            // vector is undefined. The empty run gives the line break a place.
            if (runs.empty()) {
                runs.push_back("");
            }
            runs.back() += "\n";
        }
    }
    return runs;
}

class TextBrowserViewTest : public ::testing::Test {
protected:
    TextBrowserViewTest() {
        BuildPrefixes("", "", "", state);
        // A fixed size keeps line wrapping and scroll ranges the same from test to test.
        browser.resize(500, 300);
    }

    // Leaves an empty page that takes lines at once. The stream is a temporary, closed at the end
    // of its statement, so the file is complete before LoadPageFile reads it.
    void LoadPage(const std::string& document) {
        std::ofstream(folder.path() / "VelkorClient.html", std::ios::binary) << document;
        page.LoadPageFile(folder.path());
        page.ClearChat();
    }

    // The character format at the first occurrence of text in the shown document.
    QTextCharFormat FormatAt(const QString& text) {
        const QTextCursor found = browser.document()->find(text);
        EXPECT_FALSE(found.isNull()) << text.toStdString();
        QTextCursor at(browser.document());
        // charFormat describes the character before the cursor, hence one past the start. At the
        // start itself, "Q49ABC" would give the format of the blank in front of it.
        at.setPosition(found.selectionStart() + 1);
        return at.charFormat();
    }

    test::TempFolder folder;
    LinePrefixes state;
    // Members are destroyed in reverse order, so the page goes before the view, and the view
    // before the browser it refers to.
    QTextBrowser browser;
    TextBrowserView view{browser};
    QtEventPump events;
    stand_ins::RecordingSleeper sleeper;
    stand_ins::RecordingWindowRepaint window;
    stand_ins::RecordingMessageBox messages;
    stand_ins::RecordingProgramExit exit;
    ChatPage page{view, state, events, sleeper, window, messages, exit};
};

TEST_F(TextBrowserViewTest, PageFileLoadsOnALaterPassAndClearChatWaitsForIt) {
    std::ofstream(folder.path() / "VelkorClient.html", std::ios::binary)
        << "<html><head><title>t</title></head><body><p>Welcome, 73!</p></body></html>";
    page.LoadPageFile(folder.path());
    EXPECT_TRUE(page.Loading());
    // While the page loads, AppendLine returns a value instead of nullopt and the line is not
    // kept: the text checked below has no "x".
    EXPECT_TRUE(page.AppendLine("x").has_value());
    QCoreApplication::processEvents();
    view.FlushNow();
    EXPECT_FALSE(page.Loading());
    EXPECT_EQ(page.Text(), "<p>Welcome, 73!</p>");
    EXPECT_EQ(browser.toPlainText(), "Welcome, 73!");
    EXPECT_EQ(browser.documentTitle(), "t");

    page.ClearChat();
    view.FlushNow();
    EXPECT_EQ(page.Text(), "");
    EXPECT_EQ(browser.toPlainText(), "");
}

TEST_F(TextBrowserViewTest, MissingPageFileGivesOurOwnPage) {
    page.LoadPageFile(folder.path() / "nowhere");
    QCoreApplication::processEvents();
    view.FlushNow();
    // A failed load ends the loading state too, so the page does not stay closed to new lines.
    EXPECT_FALSE(page.Loading());
    EXPECT_TRUE(browser.toPlainText().contains("could not be loaded"));
}

TEST_F(TextBrowserViewTest, AppendsAreRenderedAloneAndLookLikeTheWholePage) {
    LoadPage("<html><body><p>start</p></body></html>");
    view.FlushNow();
    // Read after the flush, so that the render of the loaded page is not counted against the
    // appends.
    const int renders = view.WholeRenders();
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(page.AppendLine(ChatLine(i)), std::nullopt);
        view.FlushNow();
    }
    EXPECT_EQ(view.WholeRenders(), renders) << "no whole render for an append";

    QTextBrowser whole;
    RenderWhole(whole, page.Text());
    EXPECT_EQ(browser.toPlainText(), whole.toPlainText());
    EXPECT_TRUE(browser.toPlainText().startsWith("1000 Q0ABC> line 0 of the chat & more\n"));

    // Colours, face and flush blocks as the page asks.
    EXPECT_EQ(FormatAt("1049").foreground().color().name(), "#0000ff");
    EXPECT_EQ(FormatAt("Q49ABC").foreground().color().name(), "#008000");
    EXPECT_EQ(FormatAt("line 49").foreground().color().name(), "#000000");
    EXPECT_EQ(FormatAt("line 49").font().family(), "Arial");
    for (QTextBlock b = browser.document()->begin(); b.isValid(); b = b.next()) {
        EXPECT_EQ(b.blockFormat().topMargin(), 0);
        EXPECT_EQ(b.blockFormat().bottomMargin(), 0);
    }
}

TEST_F(TextBrowserViewTest, LinesRenderedOneByOneLookExactlyLikeThePageRenderedWhole) {
    // Partial lines, several lines in one chunk, a DX spot, markup that was received as text,
    // blanks where a line is cut into chunks.
    const char* chunks[] = {"Welcome to the Velkor chat\r\n",
                            "login: ",
                            "1835 Q0ABC> hello all\r\n",
                            "1836 Q9ZZ> good <b>morning</b> & co\r\n",
                            "1837Z DX DE Q1XX: 14025.0 Q2YY cq\r\n",
                            "1838 Q0ABC> partial ",
                            "line continues\r\n",
                            "1839 DL7ZQM",
                            " J\xFCrgen> hello",
                            " world\r\n",
                            "1839 Q7AA> two\r\nlines\r\n",
                            "1840 Q0ABC> last"};
    browser.show();
    LoadPage("<html><body><p>start</p></body></html>");
    NoWatch watch;
    for (const char* chunk : chunks) {
        ASSERT_EQ(page.AppendLine(FormatChunk(chunk, state, watch)), std::nullopt);
        view.FlushNow();
    }

    QTextBrowser wholeBrowser;
    // Both browsers need the same size, or lines would wrap differently and the images compared at
    // the end could not match.
    wholeBrowser.resize(browser.size());
    wholeBrowser.show();
    RenderWhole(wholeBrowser, page.Text());
    QCoreApplication::processEvents();

    // Three chunks make up this line. The blanks at the cuts must survive once each, and the byte
    // 0xFC must show as its letter.
    EXPECT_TRUE(browser.toPlainText().contains("1839 DL7ZQM J\u00FCrgen> hello world\n"))
        << browser.toPlainText().toStdString();
    EXPECT_EQ(browser.toPlainText(), wholeBrowser.toPlainText());
    EXPECT_EQ(Looks(*browser.document()), Looks(*wholeBrowser.document()));
    EXPECT_TRUE(browser.grab().toImage() == wholeBrowser.grab().toImage());
}

TEST_F(TextBrowserViewTest, CutsShowWhatAWholeRenderShowsWithoutRenderingTheWholePage) {
    LoadPage("<html><body><p>start</p></body></html>");
    NoWatch watch;
    std::vector<std::string> chunks;
    for (int i = 0; i < 700; ++i) {
        chunks.push_back(std::to_string(1000 + i) + " Q" + std::to_string(i) + "ABC> line " +
                         std::to_string(i) + " of the chat & more\r\n");
        if (i % 97 == 0) {
            chunks.push_back("1200Z DX de Q1XX: 14025.0 Q2YY cq\r\n");
        }
        if (i % 150 == 0) {
            chunks.push_back(std::string(25'000, 'w') + " long line " + std::to_string(i) + "\r\n");
        }
        // These twelve chunks have no line end, so the chat line that follows continues on the
        // same line.
        if (i % 61 == 0) {
            chunks.push_back("1301 Q5AB> split at a blank ");
        }
    }
    view.FlushNow();
    const int renders = view.WholeRenders();
    int checked = 0;
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        ASSERT_EQ(page.AppendLine(FormatChunk(chunks[i], state, watch)), std::nullopt);
        // The loop above makes 725 chunks: 700 lines, 8 spots, 5 long lines and 12 partial ones.
        // Indexes 0 to 703 in steps of 37 give 20 checks and the last chunk one more, 21 in all,
        // just over the bound below. Between checks, appends and cuts pile up unflushed.
        if (i % 37 == 0 || i + 1 == chunks.size()) {
            view.FlushNow();
            QTextBrowser whole;
            RenderWhole(whole, page.Text());
            // ShownText is used here because a long line may be spread over continued blocks,
            // where toPlainText would add breaks.
            ASSERT_EQ(ShownText(*browser.document()), whole.toPlainText()) << "after chunk " << i;
            ASSERT_EQ(Looks(*browser.document()), Looks(*whole.document())) << "after chunk " << i;
            ++checked;
        }
    }
    EXPECT_GT(checked, 20);
    EXPECT_EQ(view.WholeRenders(), renders) << "cuts render pieces, never the whole page";
    // The five long lines alone bring 125,000 characters, so a text this short proves that cuts
    // took place.
    EXPECT_LT(page.Text().size(), 60'000u);

    page.ClearChat();
    view.FlushNow();
    EXPECT_EQ(browser.toPlainText(), "");
    ASSERT_EQ(page.AppendLine(ChatLine(7)), std::nullopt);
    view.FlushNow();
    EXPECT_EQ(browser.toPlainText(), "1007 Q7ABC> line 7 of the chat & more");
}

TEST_F(TextBrowserViewTest, ABurstIsLaidOutByFramesAndWhatIsCutAwayIsNeverRendered) {
    LoadPage("<html><body><p>start</p></body></html>");
    view.FlushNow();
    const int frames = view.Frames();
    // Near the end of the burst a line is 196 characters of markup, so 60,000 characters would
    // hold about 306 of them. The bound of 400 pieces leaves some room above that.
    const long rendered = view.PiecesRendered();
    for (int i = 0; i < 3'000; ++i) {
        ASSERT_EQ(page.AppendLine(ChatLine(i)), std::nullopt);
    }
    EXPECT_EQ(view.Frames(), frames) << "nothing is laid out while the burst is handled";
    // No FlushNow here: qWaitFor runs the event loop, so the view has to lay out the burst by
    // itself.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return browser.toPlainText().endsWith("line 2999 of the chat & more"); },
        test::kShortWaitMs));
    // Only what is still on the page was rendered: a few hundred lines, not 3,000.
    EXPECT_LT(view.PiecesRendered() - rendered, 400);
    EXPECT_FALSE(browser.toPlainText().contains("line 0 of"));
    QTextBrowser whole;
    RenderWhole(whole, page.Text());
    EXPECT_EQ(browser.toPlainText(), whole.toPlainText());
}

TEST_F(TextBrowserViewTest, AppendKeepsTheUsersScrollPositionAndScrollToGoesToTheEnd) {
    browser.show();
    LoadPage("<html><body><p>start</p></body></html>");
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(page.AppendLine(ChatLine(i)), std::nullopt);
    }
    view.FlushNow();
    QScrollBar* bar = browser.verticalScrollBar();
    // Makes sure that 100 is a place well above the end, where following the newest line would be
    // noticed.
    ASSERT_GT(bar->maximum(), 200);
    bar->setValue(100);
    for (int i = 200; i < 220; ++i) {
        ASSERT_EQ(page.AppendLine(ChatLine(i)), std::nullopt);
    }
    view.FlushNow();
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), 100);

    page.ScrollTick(false);
    EXPECT_EQ(bar->value(), 100);
    page.ScrollTick(true);
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_EQ(browser.horizontalScrollBar()->value(), 0);
}

// Scrolled up to read, the reader keeps the same line at the top of the view while the oldest
// text is cut away above it and new lines come below.
TEST_F(TextBrowserViewTest, ACutKeepsTheLineAtTheTopOfAViewScrolledUp) {
    browser.show();
    LoadPage("<html><body><p>start</p></body></html>");
    int next = 0;
    for (; next < 140; ++next) {
        ASSERT_EQ(page.AppendLine(ChatLine(next)), std::nullopt);
    }
    view.FlushNow();
    QScrollBar* bar = browser.verticalScrollBar();
    // Three steps above the end is scrolled up, yet close enough to the newest text that the line
    // being read outlasts two cuts.
    bar->setValue(bar->maximum() - 3 * bar->singleStep());
    const auto topLine = [&] {
        // cursorForPosition takes viewport coordinates, so (0, 0) is the top left corner of what
        // is visible, wherever the bar stands.
        return browser.cursorForPosition(QPoint(0, 0)).block().text().toStdString();
    };
    const std::string reading = topLine();
    ASSERT_NE(reading.find("> line 1"), std::string::npos) << reading;
    const int lengthBefore = browser.document()->characterCount();
    for (int cuts = 0; cuts < 2; ++next) {
        const std::size_t before = page.Text().size();
        ASSERT_EQ(page.AppendLine(ChatLine(next)), std::nullopt);
        // An append alone makes the text longer, so a shorter text means that old lines were cut.
        // The comparison adds 1 then and 0 otherwise, and the loop runs until the second cut.
        cuts += page.Text().size() < before;
        view.FlushNow();
        ASSERT_EQ(topLine(), reading) << "after line " << next;
    }
    EXPECT_LT(browser.document()->characterCount(), lengthBefore) << "the page was cut";
    // Runs what Qt still has queued, since a late layout or scroll event could move the view after
    // the flush.
    QCoreApplication::processEvents();
    EXPECT_EQ(topLine(), reading);
    EXPECT_LT(bar->value(), bar->maximum());
}

} // namespace
} // namespace velkor
