// Escaping, line breaks and the prefixes: the text rules that every display line is made of.
#include "core/chat/build_prefixes.h"
#include "core/text/escape_text.h"
#include "support/case_names.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

// One row: a text and what the function under test must make of it. Both are std::string, which
// carries its length, so a row can hold a NUL byte if it is built with an explicit size, as the
// 8-bit row does.
struct TextCase {
    const char* name;
    std::string in;
    std::string out;
};

const TextCase kEscapesAngleBracketsOnly[] = {
    {.name = "markup becomes text", .in = "<b>x</b>", .out = "&lt;b&gt;x&lt;/b&gt;"},
    {.name = "ampersand untouched", .in = "&amp; &lt; & x", .out = "&amp; &lt; & x"},
    {.name = "CR and LF untouched", .in = "a\r\nb", .out = "a\r\nb"},
    {.name = "8-bit and NUL copied",
     .in = std::string("\xE9\0\x80", 3),
     .out = std::string("\xE9\0\x80", 3)},
    {.name = "empty", .in = "", .out = ""},
};

class EscapesAngleBracketsOnly : public ::testing::TestWithParam<TextCase> {};

// EscapeText leaves "&" alone, so entities already in the received text stay entities: "&lt;"
// comes out as "&lt;" and not as "&amp;lt;".
TEST_P(EscapesAngleBracketsOnly, Row) {
    const TextCase& c = GetParam();
    EXPECT_EQ(EscapeText(c.in), c.out) << c.name;
}

INSTANTIATE_TEST_SUITE_P(EscapeText, EscapesAngleBracketsOnly,
                         ::testing::ValuesIn(kEscapesAngleBracketsOnly),
                         test::CaseNames(&TextCase::name));

// Unlike EscapeText, this one escapes "&" and the double quote too. The text "&amp;" therefore
// becomes "&amp;amp;" and is displayed just as it was written.
TEST(EscapeOwnText, EscapesEverythingMarkupCouldTake) {
    const TextCase cases[] = {
        {"markup and entities become text", "<b>&amp;\"", "&lt;b&gt;&amp;amp;&quot;"},
        {"plain text unchanged", "Link lost: Error 10054", "Link lost: Error 10054"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeOwnText(c.in), c.out) << c.name;
    }
}

// A CR becomes "<br>" and takes the one character after it along, whatever that is. In "hello\r\n"
// that is the LF, which is why a normal line end gives a single break and no stray LF; an LF
// without a CR before it is copied.
const TextCase kTurnsCarriageReturnsIntoBreaksOnReceivedText[] = {
    {.name = "CR LF", .in = "hello\r\n", .out = "hello<br>"},
    {.name = "CR and a letter: the letter is lost", .in = "ab\rcd", .out = "ab<br>d"},
    {.name = "final CR drops nothing", .in = "hello\r", .out = "hello<br>"},
    {.name = "lone LF copied", .in = "a\nb", .out = "a\nb"},
    {.name = "two CR LF", .in = "a\r\nb\r\n", .out = "a<br>b<br>"},
    {.name = "CR CR: the second CR is the dropped character", .in = "a\r\rb", .out = "a<br>b"},
    {.name = "escaped as well", .in = "<x>\r\n>", .out = "&lt;x&gt;<br>&gt;"},
    // The character after a CR is a received one: the entity of a "<" is dropped whole,
    // never cut to "lt;".
    {.name = "CR before <", .in = "a\r<b", .out = "a<br>b"},
    {.name = "ampersand after CR is dropped like a letter", .in = "a\r&amp;", .out = "a<br>amp;"},
    {.name = "only CR", .in = "\r", .out = "<br>"},
    {.name = "empty", .in = "", .out = ""},
};

class TurnsCarriageReturnsIntoBreaksOnReceivedText : public ::testing::TestWithParam<TextCase> {};

// ConvertLineBreaks escapes angle brackets in the same pass, so its input must be raw received
// text. Text that went through EscapeText first would lose just the "&" of an entity after a CR.
TEST_P(TurnsCarriageReturnsIntoBreaksOnReceivedText, Row) {
    const TextCase& c = GetParam();
    EXPECT_EQ(ConvertLineBreaks(c.in), c.out) << c.name;
}

INSTANTIATE_TEST_SUITE_P(ConvertLineBreaks, TurnsCarriageReturnsIntoBreaksOnReceivedText,
                         ::testing::ValuesIn(kTurnsCarriageReturnsIntoBreaksOnReceivedText),
                         test::CaseNames(&TextCase::name));

// An empty value is replaced by its default: 100 for the line height, Arial for the font, 2 for
// the size. The test is for emptiness alone, so a single space counts as given and goes into the
// markup as it is.
TEST(BuildPrefixes, UsesDefaultsForEmptyValuesOnly) {
    struct Case {
        const char* name;
        std::string lineSeparation, fontName, fontSize;
        std::string paragraph, font;
    };
    const Case cases[] = {
        {.name = "all missing",
         .lineSeparation = "",
         .fontName = "",
         .fontSize = "",
         .paragraph = "<p style=\"line-height: 100%\">",
         .font = "<FONT face=Arial size=2"},
        {.name = "font name with a space, unquoted",
         .lineSeparation = "",
         .fontName = "Courier New",
         .fontSize = "",
         .paragraph = "<p style=\"line-height: 100%\">",
         .font = "<FONT face=Courier New size=2"},
        {.name = "given values",
         .lineSeparation = "150",
         .fontName = "Verdana",
         .fontSize = "3",
         .paragraph = "<p style=\"line-height: 150%\">",
         .font = "<FONT face=Verdana size=3"},
        {.name = "spaces are a value",
         .lineSeparation = " ",
         .fontName = " ",
         .fontSize = " ",
         .paragraph = "<p style=\"line-height:  %\">",
         .font = "<FONT face=  size= "},
    };
    for (const auto& c : cases) {
        // A fresh state for each row, so that a prefix left by the row before cannot satisfy the
        // checks.
        LinePrefixes state;
        BuildPrefixes(c.lineSeparation, c.fontName, c.fontSize, state);
        EXPECT_EQ(state.ParagraphPrefix, c.paragraph) << c.name;
        // The font prefix ends without ">", because the formatter still adds the colour attribute
        // and closes the tag itself.
        EXPECT_EQ(state.FontPrefix, c.font) << c.name;
    }
}

} // namespace
} // namespace velkor
