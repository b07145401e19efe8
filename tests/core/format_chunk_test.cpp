// The formatter: chunk in, display line out, with a watch that answers what each case says.
#include "core/chat/build_prefixes.h"
#include "core/chat/format_chunk.h"
#include "core/chat/line_pieces.h"
#include "stand_ins/fake_watch.h"
#include "support/case_names.h"
#include "support/expected_html.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

// Checks how a received chunk becomes a display line of HTML. FormatChunkTest holds the prefixes
// and a fake watch; a test sets the watch's answer where it needs a hit, then calls Format, which
// passes both to FormatChunk. Expected lines are joined from the colour constants and kFontEnd,
// and tables of rows feed the parameterised tests. The last table goes past the formatter and
// checks how CutLine divides a chunk. The tables copy these constants during static
// initialisation, which runs from top to bottom, so the constants must stay above them.
const std::string kBlue = "<FONT face=Arial size=2 color=\"#0000FF\">";
const std::string kGreen = "<FONT face=Arial size=2 color=\"#008000\">";
const std::string kRed = "<FONT face=Arial size=2 color=\"#FF0000\">";
const std::string kPurple = "<FONT face=Arial size=2 color=\"#800080\">";
const std::string kBlack = "<FONT face=Arial size=2 color=\"#000000\">";
using test::kFontEnd;

// GoogleTest builds a new fixture for every test and every table row, so an answer set or a call
// recorded in one cannot reach another.
class FormatChunkTest : public ::testing::Test {
protected:
    FormatChunkTest() { BuildPrefixes("", "", "", state); }

    // Calls within one test share the same watch, so its records add up from call to call; the
    // tests that compare promptTexts, calls and bodyTexts rely on that.
    std::string Format(const std::string& chunk) { return FormatChunk(chunk, state, watch); }

    LinePrefixes state;
    stand_ins::FakeWatch watch;
};

// Balanced: every font start tag is closed, and no end tag closes what the line did not open.
bool IsBalanced(const std::string& html) {
    // Counts the font elements open at position i. Received markup does not disturb the count,
    // because its < has become &lt; by then.
    int depth = 0;
    for (std::size_t i = 0; i < html.size(); ++i) {
        // Near the end of the text compare takes only the characters that are left, so a cut-off
        // tag counts as unequal and nothing is read past the end. The match is case-sensitive:
        // start tags are in capitals, end tags in small letters.
        if (html.compare(i, 5, "<FONT") == 0) {
            ++depth;
        } else if (html.compare(i, 7, "</font>") == 0 && --depth < 0) {
            // A final depth of 0 is not enough: an end tag followed by a start tag also sums to 0,
            // but goes to -1 on the way.
            return false;
        }
    }
    return depth == 0;
}

TEST_F(FormatChunkTest, ChatLineOfTheExampleIsExact) {
    // The markup is spelled out here instead of being joined from the constants, which ties their
    // values to a literal line. The two spaces after 1835 have different sources: the first is the
    // stamp's fifth character, the second stands between the elements. CR LF becomes a single <br>
    // inside the black element.
    EXPECT_EQ(Format("1835 Q0ABC> hello\r\n"),
              "<FONT face=Arial size=2 color=\"#0000FF\">1835 </font> "
              "<FONT face=Arial size=2 color=\"#008000\">Q0ABC</font>"
              "<FONT face=Arial size=2 color=\"#000000\">&gt; hello<br></font>");
}

struct KindCase {
    const char* name;
    std::string chunk;
    std::string lineHtml;
};
// Positions in the row names count from 1. The stamp takes characters 1 to 5, so a prompt can
// begin at character 6 at the earliest. In "1835 > hi" the > is character 6, which leaves an empty
// prompt whose green element is still written; in "1835> hi" it is character 5, inside the stamp,
// and the chunk is other text. When editing the non-ASCII row, keep the space after \xBC: a hex
// escape takes in every hex digit that follows it.
const KindCase kEachKindWithoutHits[] = {
    {.name = "DX spot in small letters: blue stamp, purple body from character 6",
     .chunk = "1200Z dx de Q0XYZ: 14025.0 Q9AA\r\n",
     .lineHtml =
         kBlue + "1200Z" + kFontEnd + kPurple + " dx de Q0XYZ: 14025.0 Q9AA<br>" + kFontEnd},
    {.name = "digits without >: other text, all black",
     .chunk = "1835 no prompt here",
     .lineHtml = kBlack + "1835 no prompt here" + kFontEnd},
    {.name = "> without four digits: other text",
     .chunk = "18a5 Q0ABC> hi",
     .lineHtml = kBlack + "18a5 Q0ABC&gt; hi" + kFontEnd},
    {.name = "> at character 6: empty green prompt",
     .chunk = "1835 > hi",
     .lineHtml =
         kBlue + "1835 " + kFontEnd + " " + kGreen + kFontEnd + kBlack + "&gt; hi" + kFontEnd},
    {.name = "prompt trimmed of spaces only, tab stays",
     .chunk = "1835   \tQ0ABC  > hi",
     .lineHtml = kBlue + "1835 " + kFontEnd + " " + kGreen + "\tQ0ABC" + kFontEnd + kBlack +
                 "&gt; hi" + kFontEnd},
    {.name = "first > in the second line: the prompt keeps the CR LF",
     .chunk = "1835 welcome\r\nQ0ABC> hi",
     .lineHtml = kBlue + "1835 " + kFontEnd + " " + kGreen + "welcome\r\nQ0ABC" + kFontEnd +
                 kBlack + "&gt; hi" + kFontEnd},
    {.name = "received markup is shown as text",
     .chunk = "<b>x</b>",
     .lineHtml = kBlack + "&lt;b&gt;x&lt;/b&gt;" + kFontEnd},
    {.name = "ampersand passed on unchanged",
     .chunk = "&amp;",
     .lineHtml = kBlack + "&amp;" + kFontEnd},
    {.name = "empty chunk: empty black element", .chunk = "", .lineHtml = kBlack + kFontEnd},
    {.name = "fewer than four characters never count as a number",
     .chunk = "12>",
     .lineHtml = kBlack + "12&gt;" + kFontEnd},
    {.name = "four digits then > at character 5: other text, shown whole",
     .chunk = "1835> hi",
     .lineHtml = kBlack + "1835&gt; hi" + kFontEnd},
    {.name = "time stamp keeps its fifth character whatever it is",
     .chunk = "1835xQ0ABC>hi",
     .lineHtml = kBlue + "1835x" + kFontEnd + " " + kGreen + "Q0ABC" + kFontEnd + kBlack +
                 "&gt;hi" + kFontEnd},
    {.name = "non-ASCII digits are no number",
     .chunk = "\xB2\xB3\xB9\xBC Q0ABC> hi",
     .lineHtml = kBlack + "\xB2\xB3\xB9\xBC Q0ABC&gt; hi" + kFontEnd},
    {.name = "sign or space is no number",
     .chunk = "-183 Q0ABC> hi",
     .lineHtml = kBlack + "-183 Q0ABC&gt; hi" + kFontEnd},
    {.name = "a chunk that ends in a lone CR stays balanced",
     .chunk = "1835 Q0ABC> hi\r",
     .lineHtml = kBlue + "1835 " + kFontEnd + " " + kGreen + "Q0ABC" + kFontEnd + kBlack +
                 "&gt; hi<br>" + kFontEnd},
};

// Takes WithParamInterface rather than TestWithParam, because FormatChunkTest already derives from
// testing::Test and a second Test base would make the class ambiguous.
class EachKindWithoutHits : public FormatChunkTest,
                            public ::testing::WithParamInterface<KindCase> {};

TEST_P(EachKindWithoutHits, Row) {
    const KindCase& c = GetParam();
    // No answer is set on the watch first, so these rows depend on its defaults reporting no hit.
    const std::string line = Format(c.chunk);
    EXPECT_EQ(line, c.lineHtml) << c.name;
    // Not implied by the exact comparison: if a row's own lineHtml lacked an end tag and the
    // formatter agreed with it, only this check would fail.
    EXPECT_TRUE(IsBalanced(line)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(FormatChunkTest, EachKindWithoutHits,
                         ::testing::ValuesIn(kEachKindWithoutHits),
                         test::CaseNames(&KindCase::name));

TEST_F(FormatChunkTest, PromptColourFollowsThePromptWatch) {
    const struct {
        PromptHit answer;
        // A reference is enough, since the constants it is bound to outlive this local table.
        const std::string& colour;
    } cases[] = {
        {PromptHit::None, kGreen}, {PromptHit::Unticked, kGreen}, {PromptHit::Alert, kRed}};
    for (const auto& c : cases) {
        // Must come before Format, because the formatter asks the watch during that call. Only
        // Alert turns the prompt red; Unticked is a hit too, but keeps the green.
        watch.promptAnswer = c.answer;
        EXPECT_EQ(Format("1835 Q0ABC> hi"), kBlue + "1835 " + kFontEnd + " " + c.colour + "Q0ABC" +
                                                kFontEnd + kBlack + "&gt; hi" + kFontEnd);
    }
    // Three entries for three lines show that the watch is asked once per line, and about the
    // prompt without the space that precedes it.
    EXPECT_EQ(watch.promptTexts, (std::vector<std::string>{"Q0ABC", "Q0ABC", "Q0ABC"}));
}

TEST_F(FormatChunkTest, WatchIsAskedAboutThePromptOfChatLinesOnlyAndAboutEveryBody) {
    Format("1835 Q0ABC> hi");
    Format("1200Z DX DE Q0XYZ: 14025.0");
    Format("welcome");
    // The order counts as well: the chat line asks about its prompt, then its body, and the spot
    // and the plain text ask about the body alone, which makes 2 + 1 + 1 = 4 calls.
    EXPECT_EQ(watch.calls, (std::vector<std::string>{"FindPromptHit", "FindBodyHit", "FindBodyHit",
                                                     "FindBodyHit"}));
    // The watch gets the body before escaping, with a plain > as its first character. Hit
    // positions therefore count received characters, not those of the HTML.
    EXPECT_EQ(watch.bodyTexts,
              (std::vector<std::string>{"> hi", " DX DE Q0XYZ: 14025.0", "welcome"}));
}

struct BodyHitCase {
    const char* name;
    std::string chunk;
    // The second number is the position of the hit in the body, counted from 1, and the third is
    // its length. In "> hello Q9ZZ bye" the Q is the 9th character and the call has 4, hence 9, 4.
    BodyHit hit;
    std::string lineHtml;
};
// The text before the hit, the hit and the text after it are escaped separately, which explains
// the line-end rows. In "ab\r\ncd" a hit of 2, 2 covers b and CR; the CR becomes <br> within the
// red element, and the LF, now first in the next piece, stays as it is. A hit at position 1 drops
// the black wrapper before it and opens one only for what remains, while a DX spot keeps purple
// around the whole body.
const BodyHitCase kBodyHitIsRedAndEscapedPieceByPiece[] = {
    {.name = "hit inside a chat line's body",
     .chunk = "1835 Q0ABC> hello Q9ZZ bye",
     .hit = {2, 9, 4},
     .lineHtml = kBlue + "1835 " + kFontEnd + " " + kGreen + "Q0ABC" + kFontEnd + kBlack +
                 "&gt; hello " + kRed + "Q9ZZ" + kFontEnd + " bye" + kFontEnd},
    {.name = "hit at the body's first character: no black wrapper before it, the rest black",
     .chunk = "1835 Q0ABC> hello",
     .hit = {0, 1, 3},
     .lineHtml = kBlue + "1835 " + kFontEnd + " " + kGreen + "Q0ABC" + kFontEnd + kRed + "&gt; h" +
                 kFontEnd + kBlack + "ello" + kFontEnd},
    {.name = "the whole body is the hit: nothing black after it",
     .chunk = "1835 Q0ABC> hi",
     .hit = {0, 1, 4},
     .lineHtml = kBlue + "1835 " + kFontEnd + " " + kGreen + "Q0ABC" + kFontEnd + kRed + "&gt; hi" +
                 kFontEnd},
    {.name = "a received < in the hit becomes &lt; inside the red element",
     .chunk = "say <hi> there",
     .hit = {0, 5, 4},
     .lineHtml = kBlack + "say " + kRed + "&lt;hi&gt;" + kFontEnd + " there" + kFontEnd},
    {.name = "DX spot keeps its purple wrapper around the hit",
     .chunk = "1200Z DX DE Q0XYZ",
     .hit = {0, 8, 5},
     .lineHtml =
         kBlue + "1200Z" + kFontEnd + kPurple + " DX DE " + kRed + "Q0XYZ" + kFontEnd + kFontEnd},
    {.name = "hit at position 1 of a DX spot body keeps purple",
     .chunk = "1200Z DX DE",
     .hit = {0, 1, 1},
     .lineHtml = kBlue + "1200Z" + kFontEnd + kPurple + kRed + " " + kFontEnd + "DX DE" + kFontEnd},
    // A lone CR right before the hit: the break is written and the red element is whole.
    {.name = "lone CR right before the hit",
     .chunk = "hello\rQ9ZZ",
     .hit = {0, 7, 4},
     .lineHtml = kBlack + "hello<br>" + kRed + "Q9ZZ" + kFontEnd + kFontEnd},
    {.name = "CR LF right before the hit swallows only the LF",
     .chunk = "hello\r\nQ9ZZ\r\n",
     .hit = {0, 8, 4},
     .lineHtml = kBlack + "hello<br>" + kRed + "Q9ZZ" + kFontEnd + "<br>" + kFontEnd},
    {.name = "hit ending in CR: the break stays inside the red element",
     .chunk = "ab\r\ncd",
     .hit = {0, 2, 2},
     .lineHtml = kBlack + "a" + kRed + "b<br>" + kFontEnd + "\ncd" + kFontEnd},
    {.name = "a hit reaching past the end is held to the body",
     .chunk = "abc",
     .hit = {0, 3, 10},
     .lineHtml = kBlack + "ab" + kRed + "c" + kFontEnd + kFontEnd},
};

class BodyHitIsRedAndEscapedPieceByPiece : public FormatChunkTest,
                                           public ::testing::WithParamInterface<BodyHitCase> {};

TEST_P(BodyHitIsRedAndEscapedPieceByPiece, Row) {
    const BodyHitCase& c = GetParam();
    // Set before Format, which fetches the hit while it builds the line.
    watch.bodyAnswer = c.hit;
    const std::string line = Format(c.chunk);
    EXPECT_EQ(line, c.lineHtml) << c.name;
    // Matters most here, as a red element can lie inside a black or purple one and both have to be
    // closed.
    EXPECT_TRUE(IsBalanced(line)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(FormatChunkTest, BodyHitIsRedAndEscapedPieceByPiece,
                         ::testing::ValuesIn(kBodyHitIsRedAndEscapedPieceByPiece),
                         test::CaseNames(&BodyHitCase::name));

TEST_F(FormatChunkTest, PositionsBeyond32767AreOrdinary) {
    // A ">" beyond character 40,000 still makes a chat line with a long prompt.
    const std::string filler(40'000, 'x');
    // The > is character 40,006: five for the stamp, 40,000 of filler, then the > itself. No body
    // answer is set yet, so this line has no hit.
    const std::string line = Format("1835 " + filler + "> hi");
    EXPECT_EQ(line, kBlue + "1835 " + kFontEnd + " " + kGreen + filler + kFontEnd + kBlack +
                        "&gt; hi" + kFontEnd);

    // A body hit beyond 32767 is marked where the watch found it.
    const std::string body = std::string(33'000, 'y') + "Q9ZZ tail";
    // 33,000 letters come first and positions count from 1, so the Q is at 33,001. The text has no
    // leading digits and is other text, so positions in the body and in the chunk are the same.
    watch.bodyAnswer = BodyHit{0, 33'001, 4};
    EXPECT_EQ(Format(body),
              kBlack + std::string(33'000, 'y') + kRed + "Q9ZZ" + kFontEnd + " tail" + kFontEnd);
}

struct CutCase {
    std::string chunk;
    ChunkKind kind;
    std::string timeStamp, prompt, body;
};
// "DX DE" makes a spot when it begins at character 7, whatever characters 5 and 6 are. "1835>xDX
// DE x" meets that; in "1835 DX DE> x" it begins at character 6 and becomes the prompt of a chat
// line. "0000Z DX d" stops too early and is other text. In "1835> a > b" the first > is inside the
// stamp, and the later one does not make up for it.
const CutCase kPiecesOfEachKind[] = {
    {.chunk = "1835 Q0ABC> hello\r\n",
     .kind = ChunkKind::ChatLine,
     .timeStamp = "1835 ",
     .prompt = "Q0ABC",
     .body = "> hello\r\n"},
    {.chunk = "0000Z DX de Q0XYZ",
     .kind = ChunkKind::DxSpot,
     .timeStamp = "0000Z",
     .prompt = "",
     .body = " DX de Q0XYZ"},
    {.chunk = "0000Z DX d",
     .kind = ChunkKind::OtherText,
     .timeStamp = "",
     .prompt = "",
     .body = "0000Z DX d"},
    {.chunk = "1835> a > b",
     .kind = ChunkKind::OtherText,
     .timeStamp = "",
     .prompt = "",
     .body = "1835> a > b"},
    {.chunk = "1835>xDX DE x",
     .kind = ChunkKind::DxSpot,
     .timeStamp = "1835>",
     .prompt = "",
     .body = "xDX DE x"},
    {.chunk = "1835 DX DE> x",
     .kind = ChunkKind::ChatLine,
     .timeStamp = "1835 ",
     .prompt = "DX DE",
     .body = "> x"},
    {.chunk = "183", .kind = ChunkKind::OtherText, .timeStamp = "", .prompt = "", .body = "183"},
};

// Needs neither prefixes nor a watch, because CutLine works from the chunk alone.
class PiecesOfEachKind : public ::testing::TestWithParam<CutCase> {};

TEST_P(PiecesOfEachKind, Row) {
    const CutCase& c = GetParam();
    const LinePieces pieces = CutLine(c.chunk);
    EXPECT_EQ(pieces.kind, c.kind) << c.chunk;
    // For other text the stamp and prompt are empty and the body is the whole chunk; for a spot,
    // stamp and body together give the chunk back.
    EXPECT_EQ(pieces.timeStamp, c.timeStamp) << c.chunk;
    EXPECT_EQ(pieces.prompt, c.prompt) << c.chunk;
    EXPECT_EQ(pieces.body, c.body) << c.chunk;
}

// CutCase has no name field, so the chunk itself serves for the test names and the failure
// messages.
INSTANTIATE_TEST_SUITE_P(CutLine, PiecesOfEachKind, ::testing::ValuesIn(kPiecesOfEachKind),
                         test::CaseNames(&CutCase::chunk));

} // namespace
} // namespace velkor
