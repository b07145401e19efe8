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

const std::string kBlue = "<FONT face=Arial size=2 color=\"#0000FF\">";
const std::string kGreen = "<FONT face=Arial size=2 color=\"#008000\">";
const std::string kRed = "<FONT face=Arial size=2 color=\"#FF0000\">";
const std::string kPurple = "<FONT face=Arial size=2 color=\"#800080\">";
const std::string kBlack = "<FONT face=Arial size=2 color=\"#000000\">";
using test::kFontEnd;

class FormatChunkTest : public ::testing::Test {
protected:
    FormatChunkTest() { BuildPrefixes("", "", "", state); }

    std::string Format(const std::string& chunk) { return FormatChunk(chunk, state, watch); }

    LinePrefixes state;
    stand_ins::FakeWatch watch;
};

// Balanced: every font start tag is closed, and no end tag closes what the line did not open.
bool IsBalanced(const std::string& html) {
    int depth = 0;
    for (std::size_t i = 0; i < html.size(); ++i) {
        if (html.compare(i, 5, "<FONT") == 0) {
            ++depth;
        } else if (html.compare(i, 7, "</font>") == 0 && --depth < 0) {
            return false;
        }
    }
    return depth == 0;
}

TEST_F(FormatChunkTest, ChatLineOfTheExampleIsExact) {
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
const KindCase kEachKindWithoutHits[] = {
    {"DX spot in small letters: blue stamp, purple body from character 6",
     "1200Z dx de Q0XYZ: 14025.0 Q9AA\r\n",
     kBlue + "1200Z" + kFontEnd + kPurple + " dx de Q0XYZ: 14025.0 Q9AA<br>" + kFontEnd},
    {"digits without >: other text, all black", "1835 no prompt here",
     kBlack + "1835 no prompt here" + kFontEnd},
    {"> without four digits: other text", "18a5 Q0ABC> hi",
     kBlack + "18a5 Q0ABC&gt; hi" + kFontEnd},
    {"> at character 6: empty green prompt", "1835 > hi",
     kBlue + "1835 " + kFontEnd + " " + kGreen + kFontEnd + kBlack + "&gt; hi" + kFontEnd},
    {"prompt trimmed of spaces only, tab stays", "1835   \tQ0ABC  > hi",
     kBlue + "1835 " + kFontEnd + " " + kGreen + "\tQ0ABC" + kFontEnd + kBlack + "&gt; hi" +
         kFontEnd},
    {"first > in the second line: the prompt keeps the CR LF", "1835 welcome\r\nQ0ABC> hi",
     kBlue + "1835 " + kFontEnd + " " + kGreen + "welcome\r\nQ0ABC" + kFontEnd + kBlack +
         "&gt; hi" + kFontEnd},
    {"received markup is shown as text", "<b>x</b>", kBlack + "&lt;b&gt;x&lt;/b&gt;" + kFontEnd},
    {"ampersand passed on unchanged", "&amp;", kBlack + "&amp;" + kFontEnd},
    {"empty chunk: empty black element", "", kBlack + kFontEnd},
    {"fewer than four characters never count as a number", "12>", kBlack + "12&gt;" + kFontEnd},
    {"four digits then > at character 5: other text, shown whole", "1835> hi",
     kBlack + "1835&gt; hi" + kFontEnd},
    {"time stamp keeps its fifth character whatever it is", "1835xQ0ABC>hi",
     kBlue + "1835x" + kFontEnd + " " + kGreen + "Q0ABC" + kFontEnd + kBlack + "&gt;hi" + kFontEnd},
    {"non-ASCII digits are no number", "\xB2\xB3\xB9\xBC Q0ABC> hi",
     kBlack + "\xB2\xB3\xB9\xBC Q0ABC&gt; hi" + kFontEnd},
    {"sign or space is no number", "-183 Q0ABC> hi", kBlack + "-183 Q0ABC&gt; hi" + kFontEnd},
    {"a chunk that ends in a lone CR stays balanced", "1835 Q0ABC> hi\r",
     kBlue + "1835 " + kFontEnd + " " + kGreen + "Q0ABC" + kFontEnd + kBlack + "&gt; hi<br>" +
         kFontEnd},
};

class EachKindWithoutHits : public FormatChunkTest,
                            public ::testing::WithParamInterface<KindCase> {};

TEST_P(EachKindWithoutHits, Row) {
    const KindCase& c = GetParam();
    const std::string line = Format(c.chunk);
    EXPECT_EQ(line, c.lineHtml) << c.name;
    EXPECT_TRUE(IsBalanced(line)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(FormatChunkTest, EachKindWithoutHits,
                         ::testing::ValuesIn(kEachKindWithoutHits),
                         test::CaseNames(&KindCase::name));

TEST_F(FormatChunkTest, PromptColourFollowsThePromptWatch) {
    const struct {
        PromptHit answer;
        const std::string& colour;
    } cases[] = {
        {PromptHit::None, kGreen}, {PromptHit::Unticked, kGreen}, {PromptHit::Alert, kRed}};
    for (const auto& c : cases) {
        watch.promptAnswer = c.answer;
        EXPECT_EQ(Format("1835 Q0ABC> hi"), kBlue + "1835 " + kFontEnd + " " + c.colour + "Q0ABC" +
                                                kFontEnd + kBlack + "&gt; hi" + kFontEnd);
    }
    EXPECT_EQ(watch.promptTexts, (std::vector<std::string>{"Q0ABC", "Q0ABC", "Q0ABC"}));
}

TEST_F(FormatChunkTest, WatchIsAskedAboutThePromptOfChatLinesOnlyAndAboutEveryBody) {
    Format("1835 Q0ABC> hi");
    Format("1200Z DX DE Q0XYZ: 14025.0");
    Format("welcome");
    EXPECT_EQ(watch.calls, (std::vector<std::string>{"FindPromptHit", "FindBodyHit", "FindBodyHit",
                                                     "FindBodyHit"}));
    EXPECT_EQ(watch.bodyTexts,
              (std::vector<std::string>{"> hi", " DX DE Q0XYZ: 14025.0", "welcome"}));
}

struct BodyHitCase {
    const char* name;
    std::string chunk;
    BodyHit hit;
    std::string lineHtml;
};
const BodyHitCase kBodyHitIsRedAndEscapedPieceByPiece[] = {
    {"hit inside a chat line's body",
     "1835 Q0ABC> hello Q9ZZ bye",
     {2, 9, 4},
     kBlue + "1835 " + kFontEnd + " " + kGreen + "Q0ABC" + kFontEnd + kBlack + "&gt; hello " +
         kRed + "Q9ZZ" + kFontEnd + " bye" + kFontEnd},
    {"hit at the body's first character: no black wrapper before it, the rest black",
     "1835 Q0ABC> hello",
     {0, 1, 3},
     kBlue + "1835 " + kFontEnd + " " + kGreen + "Q0ABC" + kFontEnd + kRed + "&gt; h" + kFontEnd +
         kBlack + "ello" + kFontEnd},
    {"the whole body is the hit: nothing black after it",
     "1835 Q0ABC> hi",
     {0, 1, 4},
     kBlue + "1835 " + kFontEnd + " " + kGreen + "Q0ABC" + kFontEnd + kRed + "&gt; hi" + kFontEnd},
    {"a received < in the hit becomes &lt; inside the red element",
     "say <hi> there",
     {0, 5, 4},
     kBlack + "say " + kRed + "&lt;hi&gt;" + kFontEnd + " there" + kFontEnd},
    {"DX spot keeps its purple wrapper around the hit",
     "1200Z DX DE Q0XYZ",
     {0, 8, 5},
     kBlue + "1200Z" + kFontEnd + kPurple + " DX DE " + kRed + "Q0XYZ" + kFontEnd + kFontEnd},
    {"hit at position 1 of a DX spot body keeps purple",
     "1200Z DX DE",
     {0, 1, 1},
     kBlue + "1200Z" + kFontEnd + kPurple + kRed + " " + kFontEnd + "DX DE" + kFontEnd},
    // A lone CR right before the hit: the break is written and the red element is whole.
    {"lone CR right before the hit",
     "hello\rQ9ZZ",
     {0, 7, 4},
     kBlack + "hello<br>" + kRed + "Q9ZZ" + kFontEnd + kFontEnd},
    {"CR LF right before the hit swallows only the LF",
     "hello\r\nQ9ZZ\r\n",
     {0, 8, 4},
     kBlack + "hello<br>" + kRed + "Q9ZZ" + kFontEnd + "<br>" + kFontEnd},
    {"hit ending in CR: the break stays inside the red element",
     "ab\r\ncd",
     {0, 2, 2},
     kBlack + "a" + kRed + "b<br>" + kFontEnd + "\ncd" + kFontEnd},
    {"a hit reaching past the end is held to the body",
     "abc",
     {0, 3, 10},
     kBlack + "ab" + kRed + "c" + kFontEnd + kFontEnd},
};

class BodyHitIsRedAndEscapedPieceByPiece : public FormatChunkTest,
                                           public ::testing::WithParamInterface<BodyHitCase> {};

TEST_P(BodyHitIsRedAndEscapedPieceByPiece, Row) {
    const BodyHitCase& c = GetParam();
    watch.bodyAnswer = c.hit;
    const std::string line = Format(c.chunk);
    EXPECT_EQ(line, c.lineHtml) << c.name;
    EXPECT_TRUE(IsBalanced(line)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(FormatChunkTest, BodyHitIsRedAndEscapedPieceByPiece,
                         ::testing::ValuesIn(kBodyHitIsRedAndEscapedPieceByPiece),
                         test::CaseNames(&BodyHitCase::name));

TEST_F(FormatChunkTest, PositionsBeyond32767AreOrdinary) {
    // A ">" beyond character 40,000 still makes a chat line with a long prompt.
    const std::string filler(40'000, 'x');
    const std::string line = Format("1835 " + filler + "> hi");
    EXPECT_EQ(line, kBlue + "1835 " + kFontEnd + " " + kGreen + filler + kFontEnd + kBlack +
                        "&gt; hi" + kFontEnd);

    // A body hit beyond 32767 is marked where the watch found it.
    const std::string body = std::string(33'000, 'y') + "Q9ZZ tail";
    watch.bodyAnswer = BodyHit{0, 33'001, 4};
    EXPECT_EQ(Format(body),
              kBlack + std::string(33'000, 'y') + kRed + "Q9ZZ" + kFontEnd + " tail" + kFontEnd);
}

struct CutCase {
    std::string chunk;
    ChunkKind kind;
    std::string timeStamp, prompt, body;
};
const CutCase kPiecesOfEachKind[] = {
    {"1835 Q0ABC> hello\r\n", ChunkKind::ChatLine, "1835 ", "Q0ABC", "> hello\r\n"},
    {"0000Z DX de Q0XYZ", ChunkKind::DxSpot, "0000Z", "", " DX de Q0XYZ"},
    {"0000Z DX d", ChunkKind::OtherText, "", "", "0000Z DX d"},
    {"1835> a > b", ChunkKind::OtherText, "", "", "1835> a > b"},
    {"1835>xDX DE x", ChunkKind::DxSpot, "1835>", "", "xDX DE x"},
    {"1835 DX DE> x", ChunkKind::ChatLine, "1835 ", "DX DE", "> x"},
    {"183", ChunkKind::OtherText, "", "", "183"},
};

class PiecesOfEachKind : public ::testing::TestWithParam<CutCase> {};

TEST_P(PiecesOfEachKind, Row) {
    const CutCase& c = GetParam();
    const LinePieces pieces = CutLine(c.chunk);
    EXPECT_EQ(pieces.kind, c.kind) << c.chunk;
    EXPECT_EQ(pieces.timeStamp, c.timeStamp) << c.chunk;
    EXPECT_EQ(pieces.prompt, c.prompt) << c.chunk;
    EXPECT_EQ(pieces.body, c.body) << c.chunk;
}

INSTANTIATE_TEST_SUITE_P(CutLine, PiecesOfEachKind, ::testing::ValuesIn(kPiecesOfEachKind),
                         test::CaseNames(&CutCase::chunk));

} // namespace
} // namespace velkor
