// The page model: what it hands back for the texts that the chat page writes.
#include "display/open_elements.h"
#include "display/page_file.h"
#include "display/page_model.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

TEST(CloseOpenElements, ClosesWhatIsLeftOpenInnermostFirst) {
    const struct {
        const char* name;
        std::string text;
        std::string closing;
    } cases[] = {
        {"outer paragraph and font", "<p style=\"line-height: 100%\"><FONT face=Arial size=2>x",
         "</font></p>"},
        {"balanced text adds nothing", "<p><font>x</font></p>", ""},
        {"display lines inside the outer font",
         "<p><FONT a><FONT b>1835 </font><FONT c>x<br></font>", "</font></p>"},
        {"end tags in any letter case", "<P><Font>x</FONT></p>", ""},
        {"end tag that closes nothing is passed over", "</font></p><p><font>x", "</font></p>"},
        {"stray end tag after a cut closes the outer font early",
         "<p><FONT a>ze=2>tail</font>x<FONT b>y</font>", "</p>"},
        {"end of p closes the font inside it", "<p><font>x</p><font>y", "</font>"},
        {"other tags are ignored", "<p><b>x<br><i>y", "</p>"},
        {"a cut start tag is no tag", "<p><FONT face=Arial", "</p>"},
        {"entities and lone < are text", "&lt;font&gt; < font <3", ""},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CloseOpenElements(c.text), c.text + c.closing) << c.name;
    }
}

std::vector<std::string> StartTags(const std::vector<OpenElement>& elements) {
    std::vector<std::string> tags;
    for (const auto& e : elements) {
        tags.push_back(e.startTag);
    }
    return tags;
}

TEST(PageModel, ToldWhatAWriteAddedAndInsideWhichElements) {
    const struct {
        const char* name;
        std::string before, after;
        std::optional<std::size_t> from;
        std::vector<std::string> context;
    } cases[] = {
        {"first write", "", "<p><FONT a>x", 0, {}},
        {"text added", "<p><FONT a>x", "<p><FONT a>x<FONT b>y</font>", 12, {"<p>", "<FONT a>"}},
        {"outer end tags dropped and a line added",
         "<p><FONT a>x</font></p>",
         "<p><FONT a>x<FONT b>y</font>",
         12,
         {"<p>", "<FONT a>"}},
        {"upper-case end tags dropped",
         "<p><FONT a>x</FONT></P>",
         "<p><FONT a>xy",
         12,
         {"<p>", "<FONT a>"}},
        {"only the paragraph's end tag dropped",
         "<p><FONT a>x</font></p>",
         "<p><FONT a>x</font>y",
         12,
         {"<p>", "<FONT a>"}},
        {"end tags kept and text after them",
         "<p><FONT a>x</font></p>",
         "<p><FONT a>x</font></p>y",
         12,
         {"<p>", "<FONT a>"}},
        {"the front cut away",
         "<p><FONT a>xyz</font></p>",
         "<p><FONT a>yz</font></p>",
         std::nullopt,
         {}},
        {"text before the end tags changed",
         "<p><FONT a>x</font></p>",
         "<p><FONT a>z",
         std::nullopt,
         {}},
        {"cleared", "<p><FONT a>x</font></p>", "", std::nullopt, {}},
        {"an unfinished tag is never continued", "<p><FO", "<p><FONT a>x", std::nullopt, {}},
    };
    for (const auto& c : cases) {
        PageModel model;
        model.Write(c.before);
        const std::optional<PageAddition> addition = model.Write(c.after);
        EXPECT_EQ(model.Written(), c.after) << c.name;
        EXPECT_EQ(model.Read(), CloseOpenElements(c.after)) << c.name;
        ASSERT_EQ(addition.has_value(), c.from.has_value()) << c.name;
        if (addition) {
            EXPECT_EQ(addition->from, *c.from) << c.name;
            EXPECT_EQ(StartTags(addition->context), c.context) << c.name;
        }
    }
}

TEST(PageModel, TagSplitAcrossWritesIsScannedWhole) {
    PageModel model;
    model.Write("<p><FO");
    EXPECT_EQ(model.Read(), "<p><FO</p>");
    model.Write("<p><FONT face=Arial>x");
    EXPECT_EQ(model.Read(), "<p><FONT face=Arial>x</font></p>");
}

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
