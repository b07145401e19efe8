// Web addresses in display lines: which text becomes a link, what the link's target is, and
// that nothing received can make a link of another scheme or leave the link's attribute.
#include "core/chat/build_prefixes.h"
#include "core/chat/format_chunk.h"
#include "core/text/link_addresses.h"
#include "stand_ins/fake_watch.h"
#include "support/case_names.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

// Checks how web addresses in an escaped display line become links. The table compares
// LinkAddresses' output with the exact HTML expected, and a second test checks which addresses
// IsWebAddress accepts. The last test sends received markup through FormatChunk and then
// LinkAddresses, finds every link in the result and tests its target with IsWebAddress. The order
// of those two calls matters, because LinkAddresses works on text that is already escaped and
// passes over elements it finds there.
struct LinkCase {
    const char* name;
    std::string escaped; // text between elements, as the formatter escaped it
    std::string linked;
};

const LinkCase kLinkCases[] = {
    {.name = "plain http address",
     .escaped = "see http://example.org/x ok",
     .linked = "see <a href=\"http://example.org/x\">http://example.org/x</a> ok"},
    {.name = "https in capitals, path and query",
     .escaped = "HTTPS://Ex.org/a?b=1;c=2#f",
     .linked = "<a href=\"HTTPS://Ex.org/a?b=1;c=2#f\">HTTPS://Ex.org/a?b=1;c=2#f</a>"},
    {.name = "ampersand is written as an entity in the target only",
     .escaped = "http://e.org/?a=1&b=2",
     .linked = "<a href=\"http://e.org/?a=1&amp;b=2\">http://e.org/?a=1&b=2</a>"},
    {.name = "a lone percent sign is escaped, an escape is kept",
     .escaped = "http://e.org/50%_%41",
     .linked = "<a href=\"http://e.org/50%25_%41\">http://e.org/50%_%41</a>"},
    {.name = "sentence punctuation stays outside",
     .escaped = "at http://e.org/x. Or (http://e.org/y), or!",
     .linked = "at <a href=\"http://e.org/x\">http://e.org/x</a>. Or (<a href=\"http://e.org/y\">"
               "http://e.org/y</a>), or!"},
    {.name = "brackets of the address stay in it",
     .escaped = "http://e.org/wiki/A_(b)",
     .linked = "<a href=\"http://e.org/wiki/A_(b)\">http://e.org/wiki/A_(b)</a>"},
    {.name = "an escaped < or > ends the address",
     .escaped = "&lt;http://e.org/&gt;x",
     .linked = "&lt;<a href=\"http://e.org/\">http://e.org/</a>&gt;x"},
    {.name = "a quotation mark ends the address",
     .escaped = "http://e.org/\"onclick=x",
     .linked = "<a href=\"http://e.org/\">http://e.org/</a>\"onclick=x"},
    {.name = "an apostrophe ends the address",
     .escaped = "http://e.org/'x",
     .linked = "<a href=\"http://e.org/\">http://e.org/</a>'x"},
    {.name = "a character outside ASCII ends the address",
     .escaped = "http://e.org/\xE9t\xE9",
     .linked = "<a href=\"http://e.org/\">http://e.org/</a>\xE9t\xE9"},
    {.name = "two addresses",
     .escaped = "http://a.org https://b.org",
     .linked =
         "<a href=\"http://a.org\">http://a.org</a> <a href=\"https://b.org\">https://b.org</a>"},
    {.name = "no host: no link",
     .escaped = "http:// and https:///x",
     .linked = "http:// and https:///x"},
    {.name = "other schemes never",
     .escaped = "javascript:alert(1) file:///etc/passwd data:text/html,x ftp://e.org",
     .linked = "javascript:alert(1) file:///etc/passwd data:text/html,x ftp://e.org"},
    {.name = "a scheme glued to a word is no address",
     .escaped = "xhttp://e.org",
     .linked = "xhttp://e.org"},
    {.name = "javascript: in front of an address links the address only",
     .escaped = "javascript:http://e.org",
     .linked = "javascript:<a href=\"http://e.org\">http://e.org</a>"},
    {.name = "an address inside an element of ours is left alone",
     .escaped = "<FONT face=http://x.org color=\"#000000\">y</font>",
     .linked = "<FONT face=http://x.org color=\"#000000\">y</font>"},
    {.name = "an element ends the address",
     .escaped = "http://e.org/a<br>b",
     .linked = "<a href=\"http://e.org/a\">http://e.org/a</a><br>b"},
    {.name = "text without addresses is unchanged",
     .escaped = "1835 Q0ABC&gt; hello",
     .linked = "1835 Q0ABC&gt; hello"},
};

class LinkRows : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkRows, Row) {
    // Compares the whole output, so text around a link that was changed or lost fails the row as
    // well.
    EXPECT_EQ(LinkAddresses(GetParam().escaped), GetParam().linked);
}

INSTANTIATE_TEST_SUITE_P(LinkAddresses, LinkRows, ::testing::ValuesIn(kLinkCases),
                         test::CaseNames(&LinkCase::name));

TEST(LinkAddresses, OnlyWebAddressesAreOpened) {
    EXPECT_TRUE(IsWebAddress("http://e.org"));
    EXPECT_TRUE(IsWebAddress("HTTPS://e.org/x"));
    for (const char* other : {"javascript:alert(1)", "file:///etc/passwd", "data:text/html,x",
                              "velkor:chat-server", "http://", "httpx://e.org", ""}) {
        EXPECT_FALSE(IsWebAddress(other)) << other;
    }
}

// Received markup through the whole formatter: whatever the server sends, the only elements
// in the line are ours, and every link's target is a quoted http(s) address.
TEST(LinkAddresses, ReceivedMarkupNeverBecomesALinkOrAnAttribute) {
    LinePrefixes state;
    BuildPrefixes("", "", "", state);
    // Keeps its default answers, so no red element splits the bodies and one watch can serve all
    // the texts.
    stand_ins::FakeWatch watch;
    // The texts try quotation marks, apostrophes, ready-made entities, control characters and a
    // line break right after an address, the places where a target has to end.
    const std::string attacks[] = {
        "1835 Q0ABC> <a href=\"javascript:alert(1)\">x</a>",
        "1835 Q0ABC> http://e.org/\"><script>alert(1)</script>",
        "1835 Q0ABC> http://e.org/' onmouseover='alert(1)",
        "1835 Q0ABC> http://e.org/&quot;&gt;&lt;img src=x&gt;",
        "<a href=http://e.org onclick=alert(1)>http://e.org</a>",
        "1835 Q0ABC> http://e.org/\x01\x7f\r\nhttp://f.org/ data:,x",
    };
    for (const std::string& chunk : attacks) {
        // Formatting comes first. The other way round, the formatter would escape the link
        // elements along with the received text.
        const std::string line = LinkAddresses(FormatChunk(chunk, state, watch));
        // A received "<a " has become "&lt;a " by now, so this finds only elements that
        // LinkAddresses wrote.
        for (std::size_t at = line.find("<a "); at != std::string::npos;
             at = line.find("<a ", at + 1)) {
            const std::size_t open = at + 9; // after <a href="
            // ASSERT instead of EXPECT, because the steps below take open as the start of the
            // target. A failure ends the whole test, including the texts still to come.
            ASSERT_EQ(line.compare(at, 9, "<a href=\""), 0) << line;
            // The first quotation mark after the opening one ends the attribute, as it would in a
            // browser, so target is what a click would use.
            const std::size_t close = line.find('"', open);
            ASSERT_NE(close, std::string::npos) << line;
            const std::string target = line.substr(open, close - open);
            EXPECT_TRUE(IsWebAddress(target)) << target;
            // The quotation mark is not in this list, since target was cut at the first one and
            // cannot contain it.
            EXPECT_EQ(target.find_first_of("<>' \t\r\n\x01\x7f"), std::string::npos) << target;
            // With > directly after the closing quotation mark, there is no room for a second
            // attribute such as onclick.
            EXPECT_EQ(line.compare(close, 2, "\">"), 0) << line;
        }
        // These searches cover the whole line, and also the texts that give no link, for which the
        // loop above never runs.
        EXPECT_EQ(line.find("<a href=\"javascript"), std::string::npos) << line;
        EXPECT_EQ(line.find("<script"), std::string::npos) << line;
        EXPECT_EQ(line.find("<img"), std::string::npos) << line;
    }
}

} // namespace
} // namespace velkor
