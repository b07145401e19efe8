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

TEST(PageModel, ToldWhenAWriteOnlyAddsText) {
    PageModel model;
    EXPECT_EQ(model.Write("<p><font>a"), std::optional<std::size_t>(0));
    EXPECT_EQ(model.Read(), "<p><font>a</font></p>");
    EXPECT_EQ(model.Write("<p><font>a<font x>b</font>"), std::optional<std::size_t>(10));
    EXPECT_EQ(model.Read(), "<p><font>a<font x>b</font></font></p>");
    ASSERT_EQ(model.OpenAtEnd().size(), 2u);
    EXPECT_EQ(model.OpenAtEnd()[1].startTag, "<font>");
    EXPECT_EQ(model.Write("<p>new"), std::nullopt);
    EXPECT_EQ(model.Read(), "<p>new</p>");
    EXPECT_EQ(model.Write(""), std::nullopt);
    EXPECT_EQ(model.Read(), "");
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
