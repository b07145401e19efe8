// The page model: what it hands back for the texts that the chat page writes, and the pieces
// in which it tells a view about them.
#include "display/open_elements.h"
#include "display/page_file.h"
#include "display/page_model.h"
#include "support/case_names.h"
#include "support/expected_html.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

// A row holds only what is added: the test expects text back unchanged with closing behind it, so
// an empty closing means that nothing was left open.
struct ClosingCase {
    const char* name;
    std::string text;
    std::string closing;
};
// In the row with the stray end tag, "ze=2>tail" is plain text, so the first </font> closes FONT
// a. FONT b then opens and closes by itself, which leaves only the paragraph and gives "</p>".
const ClosingCase kClosesWhatIsLeftOpenInnermostFirst[] = {
    {.name = "outer paragraph and font",
     .text = "<p style=\"line-height: 100%\"><FONT face=Arial size=2>x",
     .closing = "</font></p>"},
    {.name = "balanced text adds nothing", .text = "<p><font>x</font></p>", .closing = ""},
    {.name = "display lines inside the outer font",
     .text = "<p><FONT a><FONT b>1835 </font><FONT c>x<br></font>",
     .closing = "</font></p>"},
    {.name = "end tags in any letter case", .text = "<P><Font>x</FONT></p>", .closing = ""},
    {.name = "end tag that closes nothing is passed over",
     .text = "</font></p><p><font>x",
     .closing = "</font></p>"},
    {.name = "stray end tag after a cut closes the outer font early",
     .text = "<p><FONT a>ze=2>tail</font>x<FONT b>y</font>",
     .closing = "</p>"},
    {.name = "end of p closes the font inside it",
     .text = "<p><font>x</p><font>y",
     .closing = "</font>"},
    {.name = "other tags are ignored", .text = "<p><b>x<br><i>y", .closing = "</p>"},
    {.name = "a cut start tag is no tag", .text = "<p><FONT face=Arial", .closing = "</p>"},
    {.name = "entities and lone < are text", .text = "&lt;font&gt; < font <3", .closing = ""},
    {.name = "empty", .text = "", .closing = ""},
};

class ClosesWhatIsLeftOpenInnermostFirst : public ::testing::TestWithParam<ClosingCase> {};

TEST_P(ClosesWhatIsLeftOpenInnermostFirst, Row) {
    const ClosingCase& c = GetParam();
    EXPECT_EQ(CloseOpenElements(c.text), c.text + c.closing) << c.name;
}

INSTANTIATE_TEST_SUITE_P(CloseOpenElements, ClosesWhatIsLeftOpenInnermostFirst,
                         ::testing::ValuesIn(kClosesWhatIsLeftOpenInnermostFirst),
                         test::CaseNames(&ClosingCase::name));

// Keeps the order of the elements, outermost first, so that two contexts compare as plain lists of
// strings.
std::vector<std::string> StartTags(const std::vector<OpenElement>& elements) {
    std::vector<std::string> tags;
    for (const auto& e : elements) {
        tags.push_back(e.startTag);
    }
    return tags;
}

using test::kOpening;

// Every font opened here is closed again, so a line leaves open only what was open before it. The
// number keeps the lines apart.
std::string Line(int i) {
    return "<FONT face=Arial size=2 color=\"#0000FF\">1835 </font> "
           "<FONT face=Arial size=2 color=\"#008000\">Q" +
           std::to_string(i) +
           "ABC</font><FONT face=Arial size=2 color=\"#000000\">&gt; hello &amp; more<br></font>";
}

// The elements open at each position where a piece begins, as a whole scan of the text sees them.
std::vector<OpenElement> OpenAt(const std::string& text, std::size_t position) {
    // A new scanner reads from the start of the text each time, so the answer owes nothing to how
    // the model cut its pieces. A position beyond the end of the text would make substr throw.
    OpenElementScanner scanner;
    scanner.Continue(std::string_view(text).substr(0, position));
    return scanner.Open();
}

// The opening is passed with each line but goes in only where the page starts. The outer end tags
// follow the newest line: the second append drops those of the first, and Read gives them once, at
// the end.
TEST(PageModel, EachLineIsOnePieceInsideTheElementsOpenWhereItBegins) {
    PageModel model;
    const PageChange first = model.AppendLine(Line(1), kOpening);
    EXPECT_FALSE(first.reset);
    EXPECT_FALSE(first.cut);
    ASSERT_EQ(first.appended.size(), 1u);
    EXPECT_EQ(first.appended[0].html, kOpening + Line(1) + "</font></p>");
    EXPECT_TRUE(first.appended[0].context.empty());

    const PageChange second = model.AppendLine(Line(2), kOpening);
    ASSERT_EQ(second.appended.size(), 1u);
    EXPECT_GT(second.appended[0].id, first.appended[0].id);
    EXPECT_EQ(second.appended[0].html, Line(2));
    EXPECT_EQ(StartTags(second.appended[0].context),
              (std::vector<std::string>{"<p style=\"line-height: 100%\">",
                                        "<FONT face=Arial size=2 color=\"#000000\">"}));
    EXPECT_EQ(model.Read(), kOpening + Line(1) + Line(2) + "</font></p>");

    // A page the view shows by other means is shown afresh, in pieces, at the next append.
    model.Load("<p>Welcome</p>");
    // The loaded page's "</p>" is dropped, so the line lands inside the welcome paragraph. As the
    // change is a reset, its pieces hold the whole page and not just the new line.
    const PageChange afterLoad = model.AppendLine(Line(3), kOpening);
    EXPECT_TRUE(afterLoad.reset);
    EXPECT_EQ(model.Written(), "<p>Welcome" + Line(3));
    std::string joined;
    for (const PagePiece& piece : afterLoad.appended) {
        joined += piece.html;
    }
    EXPECT_EQ(joined, model.Written());
}

TEST(PageModel, ALongLineComesInPiecesThatNeverSplitATagAnEntityOrABlank) {
    PageModel model;
    model.AppendLine(Line(0), kOpening);
    std::string longLine;
    // Tags, entities and double blanks recur all through the line, so that a careless split would
    // soon hit one. At 8,192 bytes a piece, 100,000 bytes need at least 13 pieces.
    for (int i = 0; longLine.size() < 100'000; ++i) {
        longLine += i % 7 == 0 ? "<FONT face=Arial size=2 color=\"#FF0000\">hit</font>" : "";
        longLine += "word&amp;&lt;" + std::to_string(i) + (i % 3 == 0 ? "  " : " ");
    }
    // The first line was written with the outer end tags, which this append drops.
    const std::size_t lineStart = model.Written().size() - 11;
    // The 11 taken off above is the length of "</font></p>", 7 + 4. It has to be worked out before
    // this append, which changes the size of the page.
    const PageChange change = model.AppendLine(longLine, kOpening);
    ASSERT_GT(change.appended.size(), 10u);
    std::string joined;
    std::size_t position = lineStart;
    for (const PagePiece& piece : change.appended) {
        EXPECT_LE(piece.html.size(), 8'192u);
        // The context must match a scan of the page up to this piece. That holds only while
        // position moves on by exactly the size of each piece.
        EXPECT_EQ(StartTags(piece.context), StartTags(OpenAt(model.Written(), position)));
        // Checks the seam between two pieces, so the first piece has none. The last piece may end
        // in a blank, as the long line itself does.
        if (!joined.empty()) {
            const char before = joined.back();
            const char after = piece.html.front();
            EXPECT_NE(before, ' ');
            EXPECT_NE(after, ' ');
            // The test text writes a literal < as an entity, so the last '<' before a seam starts
            // a tag, and its '>' must come before the seam too. The same goes for '&' and ';'
            // below.
            const std::size_t lt = joined.rfind('<');
            EXPECT_TRUE(lt == std::string::npos || joined.find('>', lt) != std::string::npos);
            const std::size_t amp = joined.rfind('&');
            EXPECT_TRUE(amp == std::string::npos || joined.find(';', amp) != std::string::npos);
        }
        joined += piece.html;
        position += piece.html.size();
    }
    EXPECT_EQ(joined, longLine);
}

TEST(PageModel, ACutDropsThePiecesBeforeItAndShowsTheOneItFallsInAfresh) {
    PageModel model;
    std::vector<PagePiece> shown; // what a view holds
    std::optional<PageCut> cut;
    int i = 0;
    // Ends at the first append that reports a cut. The pieces of that append are left out, so
    // shown stays what a view held just before the cut.
    while (!cut) {
        PageChange change = model.AppendLine(Line(i++), kOpening);
        cut = change.cut;
        if (!cut) {
            shown.insert(shown.end(), change.appended.begin(), change.appended.end());
        }
    }
    ASSERT_FALSE(cut->rerendered.empty());
    const PagePiece& fresh = cut->rerendered.front();
    // The shortened piece keeps its id, so a view can match it to the one it already holds. Its
    // context is empty because its own html now begins with the opening.
    EXPECT_EQ(fresh.id, cut->firstKept);
    EXPECT_TRUE(fresh.context.empty());
    EXPECT_EQ(fresh.html.substr(0, kOpening.size()), kOpening);
    // The piece it falls in is the one that held the 10,000th character. The first piece
    // ended in the outer end tags, which the second append dropped from the page.
    std::size_t position = 0;
    const PagePiece* fallsIn = nullptr;
    for (const PagePiece& piece : shown) {
        const std::size_t length = piece.html.size() - (&piece == &shown.front() ? 11 : 0);
        // The 10,000th character has index 9,999. A piece at position 9,900 with length 250 ends
        // at 10,150 and holds it; one that ends at exactly 9,999 does not.
        if (position + length > 9'999) {
            fallsIn = &piece;
            break;
        }
        position += length;
    }
    ASSERT_NE(fallsIn, nullptr);
    EXPECT_EQ(fallsIn->id, cut->firstKept);
    // The first 9,999 characters go, wherever that falls: with position 9,900 the piece loses its
    // first 99. The count is not moved to a tag boundary, so the rest may begin in the middle of a
    // tag.
    const std::string rest = fallsIn->html.substr(9'999 - position);
    EXPECT_EQ(fresh.html, kOpening + rest);
    EXPECT_EQ(model.Written().substr(0, fresh.html.size()), fresh.html);
    EXPECT_LT(model.Written().size(), 22'000u);
}

// The body tag counts in any letter case and with attributes, but only under its full name, so
// <bodyx> is no body. Without a body tag the whole document is taken, and without an end tag
// everything up to the end.
TEST(BodyOfPageFile, TakesTheBodyContent) {
    const struct {
        std::string document;
        std::string body;
    } cases[] = {
        {"<html><head><title>t</title></head><BODY class=\"x\"><p>hi</p></BODY></html>",
         "<p>hi</p>"},
        {"<p>no body tags</p>", "<p>no body tags</p>"},
        {"<html><body>open to the end", "open to the end"},
        {"<bodyx>not a body</bodyx>", "<bodyx>not a body</bodyx>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BodyOfPageFile(c.document), c.body) << c.document;
    }
}

} // namespace
} // namespace velkor
