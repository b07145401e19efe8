// The formatter: chunk in, display line out, with a watch that answers what each case says.
#include "core/chat/build_prefixes.h"
#include "core/chat/chunk_pieces.h"
#include "core/chat/format_chunk.h"
#include "stand_ins/fake_watch.h"
#include "support/case_names.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

// Written out here instead of being read from state, so a change in what BuildPrefixes produces
// makes the comparisons fail.
const std::string kBlue = "<FONT face=Arial size=2 color=\"#0000FF\">";
const std::string kGreen = "<FONT face=Arial size=2 color=\"#008000\">";
const std::string kRed = "<FONT face=Arial size=2 color=\"#FF0000\">";
const std::string kPurple = "<FONT face=Arial size=2 color=\"#800080\">";
const std::string kBlack = "<FONT face=Arial size=2 color=\"#000000\">";
const std::string kEnd = "</font>";

class FormatChunkTest : public ::testing::Test {
protected:
    FormatChunkTest() { BuildPrefixes("", "", "", state); }

    // Set the watch's answers before calling this; the fake keeps them, and its record of calls,
    // from one call to the next within a test.
    std::string Format(const std::string& chunk) { return FormatChunk(chunk, state, watch); }

    ProgramState state;
    stand_ins::FakeWatch watch;
};

// Balanced: every font start tag is closed, and no end tag closes what the line did not open.
bool IsBalanced(const std::string& html) {
    // Number of elements open at this point. The decrement runs only when an end tag matches, and
    // a value below zero fails at once, so "</font><FONT>" is refused although its tags add up to
    // zero.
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

// The cut is by position: "1835 " is the stamp of five characters, "Q0ABC" lies between it and the
// first ">", and the body begins with that ">". The space between the stamp and the prompt is
// written outside both elements.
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
// A chat line needs four ASCII digits at the start and its first ">" at character 6 or later. In
// "1835 > hi" it stands at 6 and leaves an empty prompt; in "1835> hi" it stands at 5, inside the
// stamp, so the whole chunk is other text. FormatChunk does not split lines, which is why a ">" in
// the second line can still end the prompt. CR LF becomes a break in the body but stays as it is
// in the prompt.
const KindCase kEachKindWithoutHits[] = {
    {"DX spot in small letters: blue stamp, purple body from character 6",
     "1200Z dx de Q0XYZ: 14025.0 Q9AA\r\n",
     kBlue + "1200Z" + kEnd + kPurple + " dx de Q0XYZ: 14025.0 Q9AA<br>" + kEnd},
    {"digits without >: other text, all black", "1835 no prompt here",
     kBlack + "1835 no prompt here" + kEnd},
    {"> without four digits: other text", "18a5 Q0ABC> hi", kBlack + "18a5 Q0ABC&gt; hi" + kEnd},
    {"> at character 6: empty green prompt", "1835 > hi",
     kBlue + "1835 " + kEnd + " " + kGreen + kEnd + kBlack + "&gt; hi" + kEnd},
    {"prompt trimmed of spaces only, tab stays", "1835   \tQ0ABC  > hi",
     kBlue + "1835 " + kEnd + " " + kGreen + "\tQ0ABC" + kEnd + kBlack + "&gt; hi" + kEnd},
    {"first > in the second line: the prompt keeps the CR LF", "1835 welcome\r\nQ0ABC> hi",
     kBlue + "1835 " + kEnd + " " + kGreen + "welcome\r\nQ0ABC" + kEnd + kBlack + "&gt; hi" + kEnd},
    {"received markup is shown as text", "<b>x</b>", kBlack + "&lt;b&gt;x&lt;/b&gt;" + kEnd},
    {"ampersand passed on unchanged", "&amp;", kBlack + "&amp;" + kEnd},
    {"empty chunk: empty black element", "", kBlack + kEnd},
    {"fewer than four characters never count as a number", "12>", kBlack + "12&gt;" + kEnd},
    {"four digits then > at character 5: other text, shown whole", "1835> hi",
     kBlack + "1835&gt; hi" + kEnd},
    {"time stamp keeps its fifth character whatever it is", "1835xQ0ABC>hi",
     kBlue + "1835x" + kEnd + " " + kGreen + "Q0ABC" + kEnd + kBlack + "&gt;hi" + kEnd},
    {"non-ASCII digits are no number", "\xB2\xB3\xB9\xBC Q0ABC> hi",
     kBlack + "\xB2\xB3\xB9\xBC Q0ABC&gt; hi" + kEnd},
    {"sign or space is no number", "-183 Q0ABC> hi", kBlack + "-183 Q0ABC&gt; hi" + kEnd},
    {"a chunk that ends in a lone CR stays balanced", "1835 Q0ABC> hi\r",
     kBlue + "1835 " + kEnd + " " + kGreen + "Q0ABC" + kEnd + kBlack + "&gt; hi<br>" + kEnd},
};

class EachKindWithoutHits : public FormatChunkTest,
                            public ::testing::WithParamInterface<KindCase> {};

TEST_P(EachKindWithoutHits, Row) {
    const KindCase& c = GetParam();
    const std::string line = Format(c.chunk);
    EXPECT_EQ(line, c.lineHtml) << c.name;
    // Checks the expected text too: once the comparison above holds, an unbalanced row in the
    // table fails here.
    EXPECT_TRUE(IsBalanced(line)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(FormatChunkTest, EachKindWithoutHits,
                         ::testing::ValuesIn(kEachKindWithoutHits),
                         test::CaseNames(&KindCase::name));

// A prompt that matches a slot whose box is not ticked stays green; only Alert turns it red.
TEST_F(FormatChunkTest, PromptColourFollowsThePromptWatch) {
    const struct {
        PromptHit answer;
        // A reference is enough, as the colour constants outlive the test.
        const std::string& colour;
    } cases[] = {
        {PromptHit::None, kGreen}, {PromptHit::Unticked, kGreen}, {PromptHit::Alert, kRed}};
    for (const auto& c : cases) {
        watch.promptAnswer = c.answer;
        EXPECT_EQ(Format("1835 Q0ABC> hi"), kBlue + "1835 " + kEnd + " " + c.colour + "Q0ABC" +
                                                kEnd + kBlack + "&gt; hi" + kEnd);
    }
    // One question per line, with the prompt already trimmed and without its ">".
    EXPECT_EQ(watch.promptTexts, (std::vector<std::string>{"Q0ABC", "Q0ABC", "Q0ABC"}));
}

TEST_F(FormatChunkTest, WatchIsAskedAboutThePromptOfChatLinesOnlyAndAboutEveryBody) {
    Format("1835 Q0ABC> hi");
    Format("1200Z DX DE Q0XYZ: 14025.0");
    Format("welcome");
    EXPECT_EQ(watch.calls, (std::vector<std::string>{"FindPromptHit", "FindBodyHit", "FindBodyHit",
                                                     "FindBodyHit"}));
    // The watch sees the body as received, with ">" not yet escaped, so the positions it reports
    // count characters of the raw text. A spot's body starts at character 6 and therefore keeps
    // its leading space.
    EXPECT_EQ(watch.bodyTexts,
              (std::vector<std::string>{"> hi", " DX DE Q0XYZ: 14025.0", "welcome"}));
}

struct BodyHitCase {
    const char* name;
    std::string chunk;
    // The second number is the position in the body counted from 1, the third the length. In ">
    // hello Q9ZZ bye" the Q is character 9, so {2, 9, 4} marks "Q9ZZ".
    BodyHit hit;
    std::string lineHtml;
};
// The body is cut into before, hit and after first, and each piece is escaped separately. Escaping
// first would shift the positions: "<hi>" is 4 characters at position 5, but 10 once escaped. The
// cut also explains "ab\r\ncd" with a hit of 2 at position 2: the CR ends the red piece as a
// break, and the LF opens the next piece, where it is kept as a plain character. A hit at position
// 1 drops the black wrapper, so the rest has no colour of its own, while a spot keeps its purple
// one.
const BodyHitCase kBodyHitIsRedAndEscapedPieceByPiece[] = {
    {"hit inside a chat line's body",
     "1835 Q0ABC> hello Q9ZZ bye",
     {2, 9, 4},
     kBlue + "1835 " + kEnd + " " + kGreen + "Q0ABC" + kEnd + kBlack + "&gt; hello " + kRed +
         "Q9ZZ" + kEnd + " bye" + kEnd},
    {"hit at the body's first character: no black wrapper",
     "1835 Q0ABC> hello",
     {0, 1, 3},
     kBlue + "1835 " + kEnd + " " + kGreen + "Q0ABC" + kEnd + kRed + "&gt; h" + kEnd + "ello"},
    {"a received < in the hit becomes &lt; inside the red element",
     "say <hi> there",
     {0, 5, 4},
     kBlack + "say " + kRed + "&lt;hi&gt;" + kEnd + " there" + kEnd},
    {"DX spot keeps its purple wrapper around the hit",
     "1200Z DX DE Q0XYZ",
     {0, 8, 5},
     kBlue + "1200Z" + kEnd + kPurple + " DX DE " + kRed + "Q0XYZ" + kEnd + kEnd},
    {"hit at position 1 of a DX spot body keeps purple",
     "1200Z DX DE",
     {0, 1, 1},
     kBlue + "1200Z" + kEnd + kPurple + kRed + " " + kEnd + "DX DE" + kEnd},
    // A lone CR right before the hit: the break is written and the red element is whole.
    {"lone CR right before the hit",
     "hello\rQ9ZZ",
     {0, 7, 4},
     kBlack + "hello<br>" + kRed + "Q9ZZ" + kEnd + kEnd},
    {"CR LF right before the hit swallows only the LF",
     "hello\r\nQ9ZZ\r\n",
     {0, 8, 4},
     kBlack + "hello<br>" + kRed + "Q9ZZ" + kEnd + "<br>" + kEnd},
    {"hit ending in CR: the break stays inside the red element",
     "ab\r\ncd",
     {0, 2, 2},
     kBlack + "a" + kRed + "b<br>" + kEnd + "\ncd" + kEnd},
    {"a hit reaching past the end is held to the body",
     "abc",
     {0, 3, 10},
     kBlack + "ab" + kRed + "c" + kEnd + kEnd},
};

class BodyHitIsRedAndEscapedPieceByPiece : public FormatChunkTest,
                                           public ::testing::WithParamInterface<BodyHitCase> {};

TEST_P(BodyHitIsRedAndEscapedPieceByPiece, Row) {
    const BodyHitCase& c = GetParam();
    // Must be set before Format, which asks the watch while it builds the line.
    watch.bodyAnswer = c.hit;
    const std::string line = Format(c.chunk);
    EXPECT_EQ(line, c.lineHtml) << c.name;
    EXPECT_TRUE(IsBalanced(line)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(FormatChunkTest, BodyHitIsRedAndEscapedPieceByPiece,
                         ::testing::ValuesIn(kBodyHitIsRedAndEscapedPieceByPiece),
                         test::CaseNames(&BodyHitCase::name));

// 32767 is the largest signed 16-bit number; positions above it must neither wrap nor be cut off.
TEST_F(FormatChunkTest, PositionsBeyond32767AreOrdinary) {
    // A ">" beyond character 40,000 still makes a chat line with a long prompt.
    const std::string filler(40'000, 'x');
    // The first ">" is character 40,006: five of the stamp, 40,000 of filler, then the sign
    // itself.
    const std::string line = Format("1835 " + filler + "> hi");
    EXPECT_EQ(line,
              kBlue + "1835 " + kEnd + " " + kGreen + filler + kEnd + kBlack + "&gt; hi" + kEnd);

    // A body hit beyond 32767 is marked where the watch found it.
    const std::string body = std::string(33'000, 'y') + "Q9ZZ tail";
    // Counted from 1, so the hit after 33,000 y's begins at 33,001. The body has no leading digits
    // and is therefore other text, shown whole in black.
    watch.bodyAnswer = BodyHit{0, 33'001, 4};
    EXPECT_EQ(Format(body),
              kBlack + std::string(33'000, 'y') + kRed + "Q9ZZ" + kEnd + " tail" + kEnd);
}

struct CutCase {
    std::string chunk;
    ChunkKind kind;
    std::string timeStamp, prompt, body;
};
// A spot is known by "DX de" at characters 7 to 11, in either case, after four digits; characters
// 5 and 6 may be anything, so "1835>xDX DE x" is one. In "1835 DX DE> x" the letters begin at 6,
// one too early, and become the prompt of a chat line. "1835> a > b" shows that only the first ">"
// counts: it is at 5, and the later one does not rescue the line.
const CutCase kPiecesOfEachKind[] = {
    {"1835 Q0ABC> hello\r\n", ChunkKind::ChatLine, "1835 ", "Q0ABC", "> hello\r\n"},
    {"0000Z DX de Q0XYZ", ChunkKind::DxSpot, "0000Z", "", " DX de Q0XYZ"},
    {"0000Z DX d", ChunkKind::OtherText, "", "", "0000Z DX d"},
    {"1835> a > b", ChunkKind::OtherText, "", "", "1835> a > b"},
    {"1835>xDX DE x", ChunkKind::DxSpot, "1835>", "", "xDX DE x"},
    {"1835 DX DE> x", ChunkKind::ChatLine, "1835 ", "DX DE", "> x"},
    {"183", ChunkKind::OtherText, "", "", "183"},
};

// Needs no fixture with state or watch, because CutChunk works from the chunk alone.
class PiecesOfEachKind : public ::testing::TestWithParam<CutCase> {};

TEST_P(PiecesOfEachKind, Row) {
    const CutCase& c = GetParam();
    const ChunkPieces pieces = CutChunk(c.chunk);
    EXPECT_EQ(pieces.kind, c.kind) << c.chunk;
    EXPECT_EQ(pieces.timeStamp, c.timeStamp) << c.chunk;
    EXPECT_EQ(pieces.prompt, c.prompt) << c.chunk;
    // The pieces are raw text: the line end and the ">" are still in the body, and escaping comes
    // later.
    EXPECT_EQ(pieces.body, c.body) << c.chunk;
}

INSTANTIATE_TEST_SUITE_P(CutChunk, PiecesOfEachKind, ::testing::ValuesIn(kPiecesOfEachKind),
                         test::CaseNames(&CutCase::chunk));

} // namespace
} // namespace velkor
