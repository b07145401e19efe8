// Escaping, line breaks and the prefixes: the text rules that every display line is made of.
#include "core/chat/build_prefixes.h"
#include "core/text/escape_text.h"
#include "support/case_names.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

struct TextCase {
    const char* name;
    std::string in;
    std::string out;
};

const TextCase kEscapesAngleBracketsOnly[] = {
    {"markup becomes text", "<b>x</b>", "&lt;b&gt;x&lt;/b&gt;"},
    {"ampersand untouched", "&amp; &lt; & x", "&amp; &lt; & x"},
    {"CR and LF untouched", "a\r\nb", "a\r\nb"},
    {"8-bit and NUL copied", std::string("\xE9\0\x80", 3), std::string("\xE9\0\x80", 3)},
    {"empty", "", ""},
};

class EscapesAngleBracketsOnly : public ::testing::TestWithParam<TextCase> {};

TEST_P(EscapesAngleBracketsOnly, Row) {
    const TextCase& c = GetParam();
    EXPECT_EQ(EscapeText(c.in), c.out) << c.name;
}

INSTANTIATE_TEST_SUITE_P(EscapeText, EscapesAngleBracketsOnly,
                         ::testing::ValuesIn(kEscapesAngleBracketsOnly),
                         test::CaseNames(&TextCase::name));

TEST(EscapeOwnText, EscapesEverythingMarkupCouldTake) {
    const TextCase cases[] = {
        {"markup and entities become text", "<b>&amp;\"", "&lt;b&gt;&amp;amp;&quot;"},
        {"plain text unchanged", "Link lost: Error 10054", "Link lost: Error 10054"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeOwnText(c.in), c.out) << c.name;
    }
}

const TextCase kTurnsCarriageReturnsIntoBreaksOnReceivedText[] = {
    {"CR LF", "hello\r\n", "hello<br>"},
    {"CR and a letter: the letter is lost", "ab\rcd", "ab<br>d"},
    {"final CR drops nothing", "hello\r", "hello<br>"},
    {"lone LF copied", "a\nb", "a\nb"},
    {"two CR LF", "a\r\nb\r\n", "a<br>b<br>"},
    {"CR CR: the second CR is the dropped character", "a\r\rb", "a<br>b"},
    {"escaped as well", "<x>\r\n>", "&lt;x&gt;<br>&gt;"},
    // The character after a CR is a received one: the entity of a "<" is dropped whole,
    // never cut to "lt;".
    {"CR before <", "a\r<b", "a<br>b"},
    {"ampersand after CR is dropped like a letter", "a\r&amp;", "a<br>amp;"},
    {"only CR", "\r", "<br>"},
    {"empty", "", ""},
};

class TurnsCarriageReturnsIntoBreaksOnReceivedText : public ::testing::TestWithParam<TextCase> {};

TEST_P(TurnsCarriageReturnsIntoBreaksOnReceivedText, Row) {
    const TextCase& c = GetParam();
    EXPECT_EQ(ConvertLineBreaks(c.in), c.out) << c.name;
}

INSTANTIATE_TEST_SUITE_P(ConvertLineBreaks, TurnsCarriageReturnsIntoBreaksOnReceivedText,
                         ::testing::ValuesIn(kTurnsCarriageReturnsIntoBreaksOnReceivedText),
                         test::CaseNames(&TextCase::name));

TEST(BuildPrefixes, UsesDefaultsForEmptyValuesOnly) {
    struct Case {
        const char* name;
        std::string lineSeparation, fontName, fontSize;
        std::string paragraph, font;
    };
    const Case cases[] = {
        {"all missing", "", "", "", "<p style=\"line-height: 100%\">", "<FONT face=Arial size=2"},
        {"font name with a space, unquoted", "", "Courier New", "",
         "<p style=\"line-height: 100%\">", "<FONT face=Courier New size=2"},
        {"given values", "150", "Verdana", "3", "<p style=\"line-height: 150%\">",
         "<FONT face=Verdana size=3"},
        {"spaces are a value", " ", " ", " ", "<p style=\"line-height:  %\">",
         "<FONT face=  size= "},
    };
    for (const auto& c : cases) {
        LinePrefixes state;
        BuildPrefixes(c.lineSeparation, c.fontName, c.fontSize, state);
        EXPECT_EQ(state.ParagraphPrefix, c.paragraph) << c.name;
        EXPECT_EQ(state.FontPrefix, c.font) << c.name;
    }
}

} // namespace
} // namespace velkor
