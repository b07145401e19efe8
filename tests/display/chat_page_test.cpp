// The chat page: appending with the 30,000-character cut, clearing while the page file loads,
// the scrolling tick.
#include "core/build_prefixes.h"
#include "display/chat_page.h"
#include "display/model_page_view.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace velkor {
namespace {

const std::string kOpening =
    "<p style=\"line-height: 100%\"><FONT face=Arial size=2 color=\"#000000\">";

// A view that hands back whatever the test says the page reads, and keeps what is written.
class ScriptedView final : public PageView {
public:
    void Navigate(const std::filesystem::path& pageFile) override { navigated.push_back(pageFile); }
    PageText ReadBody() override { return PageText{readFailure, readBack}; }
    std::optional<ViewFailure> WriteBody(const std::string& html) override {
        written.push_back(html);
        if (writeFailures.empty()) {
            return std::nullopt;
        }
        auto failure = writeFailures.front();
        writeFailures.erase(writeFailures.begin());
        return failure;
    }
    void ScrollTo(long x, long y) override { scrolls.push_back({x, y}); }

    std::string readBack;
    std::optional<ViewFailure> readFailure;
    std::vector<std::optional<ViewFailure>> writeFailures;
    std::vector<std::string> written;
    std::vector<std::filesystem::path> navigated;
    std::vector<std::pair<long, long>> scrolls;
};

struct Collaborators {
    Collaborators() { BuildPrefixes("", "", "", state); }
    ProgramState state;
    test::FakeEventPump events;
    test::FakeSleeper sleeper;
    test::RecordingWindowRepaint window;
    test::RecordingMessageBox messages;
    test::RecordingProgramExit exit;
};

class ChatPageTest : public ::testing::Test, protected Collaborators {
protected:
    ScriptedView view;
    ChatPage page{view, state, events, sleeper, window, messages, exit};
};

// A page text of exactly n characters, ending in the outer end tags as given; its characters
// tell their own position, so a test sees which of them were kept.
std::string PageOfLength(std::size_t n, const std::string& end = "</font></p>") {
    std::string text;
    text.reserve(n);
    for (std::size_t i = 0; text.size() + end.size() < n; ++i) {
        text += static_cast<char>('a' + i % 26);
    }
    return text.substr(0, n - end.size()) + end;
}

TEST_F(ChatPageTest, AppendLineWritesByThePageLength) {
    const std::string line = "<FONT face=Arial size=2 color=\"#000000\">hi<br></font>";
    const std::string p30000 = PageOfLength(30'000);
    const std::string p30001 = PageOfLength(30'001);
    const std::string p95000 = PageOfLength(95'000);
    const std::string upper = PageOfLength(500, "</FONT></P>");
    const std::string earlyClosed = kOpening + "x</font>" + "</p>y<br>";
    const struct {
        const char* name;
        std::string readBack;
        std::string lineHtml;
        std::string written;
    } cases[] = {
        {"empty page: the opening parts, the line, the end tags", "", line,
         kOpening + line + "</font></p>"},
        {"empty line on an empty page", "", "", kOpening + "</font></p>"},
        {"exactly 30,000: no cut, the last 11 give way", p30000, line,
         p30000.substr(0, 29'989) + line},
        {"30,001: characters 10,000 to 29,990 kept", p30001, line,
         kOpening + p30001.substr(9'999, 19'991) + line + "</font></p>"},
        {"far above 30,000: the same rule", p95000, line,
         kOpening + p95000.substr(9'999, 95'000 - 11 - 9'999) + line + "</font></p>"},
        {"upper-case end tags are dropped all the same", upper, line, upper.substr(0, 489) + line},
        {"read-back not ending in the outer end tags: its last 11 go", earlyClosed, line,
         earlyClosed.substr(0, earlyClosed.size() - 11) + line},
        {"empty line on a page", p30000, "", p30000.substr(0, 29'989)},
        {"a read-back too short to hold the end tags is started afresh", "abc", line,
         kOpening + line + "</font></p>"},
    };
    for (const auto& c : cases) {
        view.readBack = c.readBack;
        view.written.clear();
        EXPECT_EQ(page.AppendLine(c.lineHtml), std::nullopt) << c.name;
        ASSERT_EQ(view.written.size(), 1u) << c.name;
        EXPECT_EQ(view.written[0].size(), c.written.size()) << c.name;
        EXPECT_EQ(view.written[0], c.written) << c.name;
    }
}

TEST_F(ChatPageTest, AppendLinePassesTheViewsFailuresOn) {
    const ViewFailure refused{false, Failure{-5, "refused"}};
    view.readFailure = refused;
    EXPECT_EQ(page.AppendLine("x").value().description, "refused");
    EXPECT_TRUE(view.written.empty());

    view.readFailure.reset();
    view.readBack = kOpening + "</font></p>";
    view.writeFailures = {refused};
    EXPECT_EQ(page.AppendLine("x").value().number, -5);
    EXPECT_TRUE(messages.shown.empty()); // reporting is the chunk handler's
}

TEST_F(ChatPageTest, ClearChatOnAnotherFailureWarnsOnceAndEnds) {
    const struct {
        Failure failure;
        std::string text;
    } cases[] = {
        {{5, "Invalid procedure call"}, "Error 5\r\nInvalid procedure call"},
        {{-2147467259, "Unspecified error"}, "Error-2147467259\r\nUnspecified error"},
    };
    for (const auto& c : cases) {
        messages.shown.clear();
        exit.count = 0;
        view.writeFailures = {ViewFailure{false, c.failure}};
        page.ClearChat();
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, c.text);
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
    static constexpr int kPassesToLoad = 4;
    PageModel model;
    ModelPageView view{model, events, kPassesToLoad};
    ChatPage page{view, state, events, sleeper, window, messages, exit};
    test::TempFolder folder;
};

TEST_F(ChatPageOverModelTest, ClearChatWhileLoadingReturnsAfterTheLoadWithAnEmptyPage) {
    std::ofstream(folder.path() / "VelkorClient.html")
        << "<html><body><p>Welcome</p></body></html>";
    page.LoadPageFile(folder.path());
    ASSERT_EQ(view.ReadBody().failure.value().noDocument, true);

    int clicks = 0;
    events.Post([&] { ++clicks; }); // a click that comes while the page loads
    page.ClearChat();

    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(view.Loading());
    EXPECT_EQ(view.ReadBody().html, "");
    EXPECT_EQ(events.Passes(), kPassesToLoad);
    EXPECT_EQ(sleeper.pauses, std::vector<int>(kPassesToLoad, 100));
    EXPECT_EQ(window.count, 1);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(exit.count, 0);
}

TEST_F(ChatPageOverModelTest, PageFileIsShownOnceLoadedAndAMissingOneGivesOurOwnPage) {
    std::ofstream(folder.path() / "VelkorClient.html")
        << "<html><body><p>Welcome</p></body></html>";
    page.LoadPageFile(folder.path());
    for (int i = 0; i < kPassesToLoad; ++i) {
        events.ProcessPendingEvents();
    }
    EXPECT_EQ(view.ReadBody().html, "<p>Welcome</p>");

    page.LoadPageFile(folder.path() / "missing");
    for (int i = 0; i < kPassesToLoad; ++i) {
        events.ProcessPendingEvents();
    }
    const PageText shown = view.ReadBody();
    EXPECT_FALSE(shown.failure);
    EXPECT_NE(shown.html.find("could not be loaded"), std::string::npos);
}

TEST_F(ChatPageOverModelTest, LinesAccumulateAndThePageStaysBoundedAcrossCuts) {
    page.ClearChat();
    const std::string line = "<FONT face=Arial size=2 color=\"#0000FF\">1835 </font> "
                             "<FONT face=Arial size=2 color=\"#008000\">Q0ABC</font>"
                             "<FONT face=Arial size=2 color=\"#000000\">&gt; hello<br></font>";
    ASSERT_EQ(page.AppendLine(line), std::nullopt);
    ASSERT_EQ(page.AppendLine(line), std::nullopt);
    EXPECT_EQ(view.ReadBody().html, kOpening + line + line + "</font></p>");

    std::size_t longest = 0;
    for (int i = 0; i < 2'000; ++i) {
        ASSERT_EQ(page.AppendLine(line), std::nullopt);
        longest = std::max(longest, view.ReadBody().html.size());
    }
    const std::string text = view.ReadBody().html;
    EXPECT_LE(longest, 30'000 + line.size());
    EXPECT_GT(text.size(), 19'000u);
    EXPECT_EQ(text.substr(0, kOpening.size()), kOpening);
    EXPECT_EQ(text.substr(text.size() - line.size() - 11), line + "</font></p>");
}

} // namespace
} // namespace velkor
