// The chat page: appending with the 30,000-character cut, clearing while the page file loads,
// the scrolling tick.
#include "core/chat/build_prefixes.h"
#include "display/chat_page.h"
#include "stand_ins/plain_page_view.h"
#include "stand_ins/recording_ports.h"
#include "stand_ins/task_queue.h"
#include "support/case_names.h"
#include "support/expected_html.h"
#include "support/temp_folder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace velkor {
namespace {

using test::kOpening;

// A view that records what it is told; its failures are the test's to choose.
class ScriptedView final : public PageView {
public:
    // Only notes the file and keeps the handler. The page counts as loading until the test itself
    // calls pendingLoad, so a test can look at what happens in between.
    void Navigate(const std::filesystem::path& pageFile, LoadedHandler loaded) override {
        navigated.push_back(pageFile);
        pendingLoad = std::move(loaded);
    }
    void ShowDocument(const std::string& document) override { documents.push_back(document); }
    std::optional<ViewFailure> Clear() override {
        // Counted before the outcome is chosen, so a call that fails is counted too.
        ++clears;
        return NextFailure(clearFailures);
    }
    std::optional<ViewFailure> Append(const std::vector<PagePiece>& pieces, bool reset) override {
        // Keeps the pieces and the reset flag of a refused append as well, so the size of this
        // list is the number of attempts.
        appends.push_back({pieces, reset});
        return NextFailure(appendFailures);
    }
    void Cut(const PageCut& cut) override { cuts.push_back(cut); }
    void ScrollTo(long x, long y) override { scrolls.push_back({x, y}); }

    // Results for the coming calls, the first entry for the next call. An empty optional in the
    // list makes that one call succeed, and so does a list that has run out.
    std::vector<std::optional<ViewFailure>> clearFailures;
    std::vector<std::optional<ViewFailure>> appendFailures;
    std::vector<std::filesystem::path> navigated;
    LoadedHandler pendingLoad;
    std::vector<std::string> documents;
    int clears = 0;
    std::vector<std::pair<std::vector<PagePiece>, bool>> appends;
    std::vector<PageCut> cuts;
    std::vector<std::pair<long, long>> scrolls;

private:
    // Takes the next scripted result off the list it is given, so each entry serves one call.
    // Clear and Append have their own lists and do not use up each other's entries.
    static std::optional<ViewFailure> NextFailure(std::vector<std::optional<ViewFailure>>& list) {
        if (list.empty()) {
            return std::nullopt;
        }
        // Copied out before the erase, which destroys the entry.
        auto failure = list.front();
        list.erase(list.begin());
        return failure;
    }
};

// What a ChatPage needs besides its view. Both fixtures inherit it, and since bases are built
// before members, these objects exist when the view and the page are constructed and outlive them.
struct Collaborators {
    Collaborators() { BuildPrefixes("", "", "", state); }
    LinePrefixes state;
    stand_ins::TaskQueue events;
    stand_ins::RecordingSleeper sleeper;
    stand_ins::RecordingWindowRepaint window;
    stand_ins::RecordingMessageBox messages;
    stand_ins::RecordingProgramExit exit;
};

class ChatPageTest : public ::testing::Test, protected Collaborators {
protected:
    ScriptedView view;
    // Stands after the view because it is constructed with it.
    ChatPage page{view, state, events, sleeper, window, messages, exit};
};

// A page text of exactly n characters, ending in the outer end tags as given; its characters
// tell their own position, so a test sees which of them were kept.
std::string PageOfLength(std::size_t n, const std::string& end = "</font></p>") {
    std::string text;
    text.reserve(n);
    // Stops when the letters and the end tags together make n characters. n must be at least the
    // length of the end tags: the subtraction below is unsigned and would wrap.
    for (std::size_t i = 0; text.size() + end.size() < n; ++i) {
        text += static_cast<char>('a' + i % 26);
    }
    return text.substr(0, n - end.size()) + end;
}

const std::string kLine = "<FONT face=Arial size=2 color=\"#000000\">hi<br></font>";
// The longest page that is not cut; the next constant is one character longer and is cut. They
// stand above the table, which copies them during initialisation.
const std::string kPage30000 = PageOfLength(30'000);
const std::string kPage30001 = PageOfLength(30'001);
const std::string kPage35000 = PageOfLength(35'000);
const std::string kUpperCaseEnd = PageOfLength(500, "</FONT></P>");
// Here the end tags are inside the text and not at its end, so cutting a fixed 11 characters off
// would take received text.
const std::string kEarlyClosed = kOpening + "x</font>" + "</p>y<br>";
const std::string kParagraphOnly = kOpening + "x</font>y<br></p>";
struct LengthCase {
    const char* name;
    std::string readBack;
    std::string lineHtml;
    std::string written;
};
// Up to 30,000 characters the page's trailing end tags, 11 characters, give way to the line. Above
// that the first 9,999 go as well, and the rest is put between a new opening and new end tags: of
// 30,001 characters, 30,001 - 11 - 9,999 = 19,991 are kept. Rows that are not cut expect no end
// tags after the line, because this is the text as written and not as read back.
const LengthCase kAppendLineWritesByThePageLength[] = {
    {.name = "empty page: the opening parts, the line, the end tags",
     .readBack = "",
     .lineHtml = kLine,
     .written = kOpening + kLine + "</font></p>"},
    {.name = "empty line on an empty page",
     .readBack = "",
     .lineHtml = "",
     .written = kOpening + "</font></p>"},
    {.name = "exactly 30,000: no cut, the last 11 give way",
     .readBack = kPage30000,
     .lineHtml = kLine,
     .written = kPage30000.substr(0, 29'989) + kLine},
    {.name = "30,001: characters 10,000 to 29,990 kept",
     .readBack = kPage30001,
     .lineHtml = kLine,
     .written = kOpening + kPage30001.substr(9'999, 19'991) + kLine + "</font></p>"},
    {.name = "above 30,000: the same rule",
     .readBack = kPage35000,
     .lineHtml = kLine,
     .written = kOpening + kPage35000.substr(9'999, 35'000 - 11 - 9'999) + kLine + "</font></p>"},
    {.name = "upper-case end tags are dropped all the same",
     .readBack = kUpperCaseEnd,
     .lineHtml = kLine,
     .written = kUpperCaseEnd.substr(0, 489) + kLine},
    {.name = "read-back not ending in end tags: nothing of it is dropped",
     .readBack = kEarlyClosed,
     .lineHtml = kLine,
     .written = kEarlyClosed + kLine},
    {.name = "read-back ending in a paragraph end tag alone: only that goes",
     .readBack = kParagraphOnly,
     .lineHtml = kLine,
     .written = kParagraphOnly.substr(0, kParagraphOnly.size() - 4) + kLine},
    {.name = "empty line on a page",
     .readBack = kPage30000,
     .lineHtml = "",
     .written = kPage30000.substr(0, 29'989)},
    {.name = "a read-back too short to hold the end tags is started afresh",
     .readBack = "abc",
     .lineHtml = kLine,
     .written = kOpening + kLine + "</font></p>"},
};

class AppendLineWritesByThePageLength : public ChatPageTest,
                                        public ::testing::WithParamInterface<LengthCase> {};

TEST_P(AppendLineWritesByThePageLength, Row) {
    const LengthCase& c = GetParam();
    // Puts the row's text into the page model directly, as if the page had been read back with
    // that content.
    page.Model().Load(c.readBack);
    // From here on the list counts the one AppendLine below.
    view.appends.clear();
    EXPECT_EQ(page.AppendLine(c.lineHtml), std::nullopt) << c.name;
    EXPECT_EQ(view.appends.size(), 1u) << c.name;
    // Checked before the text, so that a cut at the wrong place shows up as two plain numbers
    // beside two texts of many thousand characters.
    EXPECT_EQ(page.Model().Written().size(), c.written.size()) << c.name;
    EXPECT_EQ(page.Model().Written(), c.written) << c.name;
}

INSTANTIATE_TEST_SUITE_P(ChatPageTest, AppendLineWritesByThePageLength,
                         ::testing::ValuesIn(kAppendLineWritesByThePageLength),
                         test::CaseNames(&LengthCase::name));

TEST_F(ChatPageTest, AnAppendAfterACutThatClosedTheOuterFontEarlyLosesNoReceivedText) {
    // The cut leaves the end tag of a font element whose start tag went, so the outer font
    // element closes early; the last line then ends in its own font element.
    std::string text = kOpening + "<FONT face=Arial size=2 color=\"#000000\">";
    text += std::string(10'000, 'a') + "</font>";
    // Makes the page 30,001 characters long with its end tags, one more than is left uncut. The
    // cut at 9,999 then falls among the 10,000 letters "a", which removes the font start tag but
    // leaves its "</font>".
    text.append(30'000 - text.size() - 11 + 1, 'b');
    text += "</font></p>";
    page.Model().Load(text);
    const std::string hit = "<FONT face=Arial size=2 color=\"#FF0000\">EME</font>";
    const std::string rest = " contest starts at 1800 UTC<br>";
    ASSERT_EQ(page.AppendLine("x"), std::nullopt); // cuts
    ASSERT_EQ(page.AppendLine(hit + rest), std::nullopt);
    ASSERT_EQ(page.AppendLine("next"), std::nullopt);
    // The hit, the rest of its line and the next line must follow each other without a gap. An
    // append that dropped a fixed number of characters at the end would have eaten into "UTC<br>".
    EXPECT_NE(page.Text().find(hit + rest + "next"), std::string::npos) << page.Text();
}

TEST_F(ChatPageTest, ThePageStaysBoundedWhateverTheChunks) {
    const std::string big(20'000, 'x');
    std::size_t longest = 0;
    for (int i = 0; i < 60; ++i) {
        ASSERT_EQ(page.AppendLine(big), std::nullopt);
        longest = std::max(longest, page.Text().size());
    }
    // The bound is the longest page that escapes a cut, plus one whole line, a new opening and the
    // end tags. The line itself is not shortened when it is added, so its length has to be part of
    // the bound.
    EXPECT_LE(longest, kOpening.size() + 30'000 + big.size() + 11);
    // One line of 1 MiB, then ordinary lines: the next append brings it back within bounds.
    ASSERT_EQ(page.AppendLine(std::string(1 << 20, 'y')), std::nullopt);
    // Dropping just the first 9,999 characters would leave more than a million here. At most
    // 20,000 may remain, and the 4 and 11 below are the "<br>" and the end tags.
    ASSERT_EQ(page.AppendLine("<br>"), std::nullopt);
    EXPECT_LE(page.Text().size(), kOpening.size() + 20'000 + 4 + 11);
    EXPECT_EQ(page.Text().substr(kOpening.size(), 5), "yyyyy");
}

TEST_F(ChatPageTest, ALongerPageChosenIsCutByTheSameRuleAtItsLength) {
    // The part that is cut follows the chosen length: a third of 90,000, less one, is 29,999
    // characters, just as it is 9,999 for 30,000.
    page.Model().SetPageCharacters(90'000);
    const std::string page90000 = PageOfLength(90'000);
    page.Model().Load(page90000);
    ASSERT_EQ(page.AppendLine(kLine), std::nullopt);
    // At exactly the limit just the 11 characters of the end tags go, which leaves 89,989.
    EXPECT_EQ(page.Model().Written(), page90000.substr(0, 89'989) + kLine) << "no cut at 90,000";
    // Above it: a third goes, from the 30,000th character on is kept.
    const std::string page90001 = PageOfLength(90'001);
    page.Model().Load(page90001);
    ASSERT_EQ(page.AppendLine(kLine), std::nullopt);
    EXPECT_EQ(page.Model().Written(),
              kOpening + page90001.substr(29'999, 90'001 - 11 - 29'999) + kLine + "</font></p>");
    // And the page stays within the chosen bound whatever the lines.
    const std::string big(50'000, 'x');
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(page.AppendLine(big), std::nullopt);
        // Checked after each line, because the page is longest just before a cut and the last
        // length alone could miss that.
        EXPECT_LE(page.Text().size(), kOpening.size() + 90'000 + big.size() + 11);
    }
}

TEST_F(ChatPageTest, AppendLinePassesTheViewsFailuresOn) {
    page.LoadPageFile("/opt/velkor");
    // The call fails before it reaches the view, which is why the list of appends is still empty.
    // Calling value() on an empty result would throw and so fail the test too.
    EXPECT_EQ(page.AppendLine("x").value().number, 91); // no document while it loads
    EXPECT_TRUE(view.appends.empty());

    // Finishes the load by hand, so that the next append does reach the view and meets the
    // scripted refusal.
    view.pendingLoad("<html><body>hi</body></html>");
    const ViewFailure refused{false, Failure{-5, Windows1252Text("refused")}};
    view.appendFailures = {refused};
    EXPECT_EQ(page.AppendLine("x").value().number, -5);
    EXPECT_TRUE(messages.shown.empty()); // reporting is the chunk handler's
}

// A failure of this kind is not tried again: one message box, one program exit and no repaint of
// the window. A positive number has a space where a negative one has its minus sign, hence "Error
// 5" but "Error-2147467259".
TEST_F(ChatPageTest, ClearChatOnAnotherFailureWarnsOnceAndEnds) {
    // Pairs of a failure and the warning's text.
    const std::pair<Failure, std::string> cases[] = {
        {Failure{5, Windows1252Text("Invalid procedure call")},
         "Error 5\r\nInvalid procedure call"},
        {Failure{-2147467259, Windows1252Text("Unspecified error")},
         "Error-2147467259\r\nUnspecified error"},
    };
    for (const auto& c : cases) {
        // Both rows share one fixture, so the messages and the exit count of the first must be
        // cleared before the second.
        messages.shown.clear();
        exit.count = 0;
        view.clearFailures = {ViewFailure{false, c.first}};
        page.ClearChat();
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, c.second);
        EXPECT_EQ(messages.shown[0].title, "Warning!");
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::None);
        EXPECT_EQ(exit.count, 1);
        EXPECT_EQ(window.count, 0);
    }
}

TEST_F(ChatPageTest, ScrollTickScrollsToTheEndOnlyWhenTicked) {
    page.ScrollTick(false);
    EXPECT_TRUE(view.scrolls.empty());
    page.ScrollTick(true);
    // The height is far beyond the end of a page of this size, so the view goes as far down as it
    // can without the page's real height being known.
    EXPECT_EQ(view.scrolls, (std::vector<std::pair<long, long>>{{0, 99'999'999}}));
}

TEST_F(ChatPageTest, LoadsThePageFileFromTheProgramFolder) {
    page.LoadPageFile("/opt/velkor");
    EXPECT_EQ(view.navigated,
              (std::vector<std::filesystem::path>{"/opt/velkor/VelkorClient.html"}));
}

// With the page model behind the view: the page file loads over several passes of the loop.
class ChatPageOverModelTest : public ::testing::Test, protected Collaborators {
protected:
    // The load finishes on the fourth pass of the event queue. The tests count on this number both
    // for the passes they make themselves and for those made inside ClearChat.
    static constexpr int kPassesToLoad = 4;
    // Shares the event queue with the page, so the load moves on when the page lets pending events
    // run.
    stand_ins::PlainPageView view{events, kPassesToLoad};
    ChatPage page{view, state, events, sleeper, window, messages, exit};
    test::TempFolder folder;
};

TEST_F(ChatPageOverModelTest, ClearChatWhileLoadingReturnsAfterTheLoadWithAnEmptyPage) {
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the page starts to load it.
    std::ofstream(folder.path() / "VelkorClient.html")
        << "<html><body><p>Welcome</p></body></html>";
    page.LoadPageFile(folder.path());
    // If the load were already over, ClearChat would have nothing to wait for and the checks below
    // would prove nothing.
    ASSERT_TRUE(page.Loading());

    int clicks = 0;
    // Queued before ClearChat, which lets events run while it waits; that is how the click is
    // handled before the call returns.
    events.Post([&] { ++clicks; }); // a click that comes while the page loads
    page.ClearChat();

    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(page.Loading());
    EXPECT_EQ(page.Text(), "");
    EXPECT_EQ(events.Passes(), kPassesToLoad);
    // Each of the four passes goes with one pause of 100. The parentheses matter: braces would
    // make a list of the two numbers 4 and 100.
    EXPECT_EQ(sleeper.pauses, std::vector<int>(kPassesToLoad, 100));
    // Unlike after a failure, the window is repainted, once for the whole wait and not once a
    // pass.
    EXPECT_EQ(window.count, 1);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(exit.count, 0);
}

TEST_F(ChatPageOverModelTest, PageFileIsShownOnceLoadedAndAMissingOneGivesOurOwnPage) {
    std::ofstream(folder.path() / "VelkorClient.html")
        << "<html><body><p>Welcome</p></body></html>";
    page.LoadPageFile(folder.path());
    // ClearChat is not used here, so the test has to run the queue itself until the load is done.
    for (int i = 0; i < kPassesToLoad; ++i) {
        events.ProcessPendingEvents();
    }
    EXPECT_EQ(page.Text(), "<p>Welcome</p>");

    // This folder does not exist. The load must still come to an end after the same number of
    // passes, or the page would go on refusing lines.
    page.LoadPageFile(folder.path() / "missing");
    for (int i = 0; i < kPassesToLoad; ++i) {
        events.ProcessPendingEvents();
    }
    EXPECT_FALSE(page.Loading());
    EXPECT_NE(page.Text().find("could not be loaded"), std::string::npos);
}

TEST_F(ChatPageOverModelTest, LinesAccumulateAndThePageStaysBoundedAcrossCuts) {
    // Starts from an empty page, so that the first append writes the opening parts.
    page.ClearChat();
    const std::string line = "<FONT face=Arial size=2 color=\"#0000FF\">1835 </font> "
                             "<FONT face=Arial size=2 color=\"#008000\">Q0ABC</font>"
                             "<FONT face=Arial size=2 color=\"#000000\">&gt; hello<br></font>";
    ASSERT_EQ(page.AppendLine(line), std::nullopt);
    ASSERT_EQ(page.AppendLine(line), std::nullopt);
    // The opening and the end tags appear once around both lines: the second append removed the
    // end tags the first had left, and reading the page back shows them closed again.
    EXPECT_EQ(page.Text(), kOpening + line + line + "</font></p>");

    std::size_t longest = 0;
    // A line has 166 characters, so 2,000 of them are about 330,000 and the page is cut many times
    // over.
    for (int i = 0; i < 2'000; ++i) {
        ASSERT_EQ(page.AppendLine(line), std::nullopt);
        longest = std::max(longest, page.Text().size());
    }
    const std::string text = page.Text();
    // A page of 30,000 characters is not cut, its old end tags are replaced by new ones, and so it
    // can grow by one line at most.
    EXPECT_LE(longest, 30'000 + line.size());
    // A cut keeps 19,991 characters or a little more, so a shorter page would mean that too much
    // was dropped.
    EXPECT_GT(text.size(), 19'000u);
    EXPECT_EQ(text.substr(0, kOpening.size()), kOpening);
    // The 11 are the end tags. The newest line must be whole, since cuts take text from the front.
    EXPECT_EQ(text.substr(text.size() - line.size() - 11), line + "</font></p>");
}

} // namespace
} // namespace velkor
