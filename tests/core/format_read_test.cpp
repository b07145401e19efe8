// A read of several lines: each line coloured and watched by its own beginning, exactly as if
// it had come alone; the sound at most once per read; one watch alert per line that hit.
#include "core/chat/alerting_watch.h"
#include "core/chat/build_prefixes.h"
#include "core/chat/format_chunk.h"
#include "core/chat/format_read.h"
#include "core/chat/read_lines.h"
#include "core/chat/text_watch.h"
#include "stand_ins/fixed_login_status.h"
#include "stand_ins/recording_ports.h"
#include "stand_ins/watch_values.h"
#include "support/case_names.h"
#include "support/real_watch.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace velkor {
namespace {

using Lines = std::vector<std::string>;

// The real watch, with PA3XKV in slot 0 (prompt box ticked) and "tropo" in slot 1.
class FormatReadTest : public ::testing::Test, protected test::RealWatch {
protected:
    // The read as the chunk handler formats it, and its lines each formatted as a read of its
    // own (with a fresh read's sound box, so each line could sound).
    std::string AsOneRead(const std::string& read) {
        // Starts a new read before formatting, so that a sound played for an earlier read in the
        // same test does not count against this one.
        alerting.BeginRead();
        return FormatRead(read, state, alerting);
    }
    // Asks watch directly, whereas AsOneRead goes through alerting. Equal HTML from the two
    // therefore also shows that alerting leaves the colouring alone.
    std::string LineByLine(const Lines& lines) {
        std::string html;
        for (const std::string& line : lines) {
            watch.BeginRead();
            html += FormatChunk(line, state, watch);
        }
        // The pieces are joined with nothing in between, so a comparison with this result fails if
        // FormatRead adds anything between lines.
        return html;
    }
};

struct ReadCase {
    const char* name;
    // Each entry carries its own line end, so joining the entries gives the read exactly as
    // received.
    Lines lines;
};
// A bare "\r\n" is a line of its own, so the row with the empty line must split into three. A last
// piece without a line end also counts: "1838 Q2AB" is the fourth line of its read and, having no
// >, is formatted as other text.
const ReadCase kEachLineOfAReadIsFormattedAsIfItHadComeAlone[] = {
    {.name = "two chat lines", .lines = {"1835 Q0ABC> hello\r\n", "1836 Q1XYZ> hi all\r\n"}},
    {.name = "DX spot in the chat's form, then a chat line",
     .lines = {"1453Z DX de SP9XQZ: 1296150.0 OK1ZVW JN79 559\r\n", "1454 Q0ABC> cq\r\n"}},
    {.name = "cluster form (other text) between two spots",
     .lines = {"1453Z dx de Q0XYZ: 14025.0 Q9AA\r\n", "DX de Q0XYZ: 14025.0 Q9AA cq 1453Z\r\n",
               "1500Z DX de Q1XYZ: 50313.0 Q8BB\r\n"}},
    {.name = "other text, a body hit on the second line",
     .lines = {"Welcome to the chat\r\n", "1835 Q0ABC> good tropo tonight\r\n"}},
    {.name = "a prompt alert on the third line, a part line at the end",
     .lines = {"1835 Q0ABC> one\r\n", "1836 Q1XYZ> two\r\n", "1837 PA3XKV> three\r\n",
               "1838 Q2AB"}},
    {.name = "bare LF line ends",
     .lines = {"1835 Q0ABC> a\n", "1836 Q1XYZ> b\n", "<b>not markup</b>\n"}},
    {.name = "an empty line between two lines",
     .lines = {"1835 Q0ABC> a\r\n", "\r\n", "1836 Q1XYZ> b"}},
    {.name = "five lines, hits on two",
     .lines = {"1835 Q0ABC> x\r\n", "1836 Q1XYZ> tropo\r\n", "plain\r\n", "1837 PA3XKV> y\r\n",
               "1838 Q2AB> z\r\n"}},
};

class EachLineOfAReadIsFormattedAsIfItHadComeAlone
    : public FormatReadTest,
      public ::testing::WithParamInterface<ReadCase> {};

TEST_P(EachLineOfAReadIsFormattedAsIfItHadComeAlone, Row) {
    const ReadCase& c = GetParam();
    std::string read;
    for (const std::string& line : c.lines) {
        read += line;
    }
    // The two sides may be evaluated in either order; that does no harm, as both begin a read of
    // their own before formatting.
    EXPECT_EQ(AsOneRead(read), LineByLine(c.lines)) << c.name;
    // Joined HTML does not tell where one line was cut from the next, so the number of pieces is
    // checked separately.
    EXPECT_EQ(SplitReadIntoLines(read).size(), c.lines.size()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(FormatReadTest, EachLineOfAReadIsFormattedAsIfItHadComeAlone,
                         ::testing::ValuesIn(kEachLineOfAReadIsFormattedAsIfItHadComeAlone),
                         test::CaseNames(&ReadCase::name));

TEST_F(FormatReadTest, AReadOfOneLineGivesTheFormattersLineExactly) {
    // The list holds string literals, and each turn of the loop builds its own std::string from
    // one of them.
    for (const std::string chunk : {"1835 Q0ABC> hello\r\n", "1835 welcome\r\nQ0ABC> hi", "",
                                    "1835 Q0ABC> hi\r", "login: "}) {
        // For "1835 welcome\r\nQ0ABC> hi" the two sides would rightly differ. As one chunk it is a
        // chat line whose prompt runs across the CR LF; as a read it is two lines, and neither has
        // both a stamp and a >.
        if (SplitReadIntoLines(chunk).size() != 1) {
            continue; // the second one is two lines now
        }
        EXPECT_EQ(AsOneRead(chunk), LineByLine({chunk})) << chunk;
    }
    // An empty read still gives one empty line, so it is formatted like an empty chunk instead of
    // vanishing.
    EXPECT_EQ(SplitReadIntoLines("").size(), 1u);
    EXPECT_EQ(SplitReadIntoLines("a\r\nb").size(), 2u);
    EXPECT_EQ(SplitReadIntoLines("a\rb").size(), 1u) << "a lone CR ends no line";
}

TEST_F(FormatReadTest, SoundOncePerReadAndOneAlertPerHitLineNamingItsOwnSender) {
    // The first line hits nothing. The second hits "tropo" in its body, the third PA3XKV in a
    // spot's body, and the fourth PA3XKV as the prompt.
    const std::string read = "1835 Q1XYZ> nothing here\r\n"
                             "1836 Q0ABC> tropo to the north\r\n"
                             "1453Z DX de SP9XQZ: 1296150.0 PA3XKV JO22 559\r\n"
                             "1837 PA3XKV> qrv on 23 cm\r\n";
    const std::string html = AsOneRead(read);
    EXPECT_EQ(sound.played.size(), 1u) << "the first hit of the read decides";
    // An alert carries the prompt as sender and the body without its leading "> " and line end. A
    // spot has no prompt, so its sender is empty, and its text starts after the space that opens
    // the body.
    EXPECT_EQ(alert.hits, (std::vector<std::pair<std::string, std::string>>{
                              {"Q0ABC", "tropo to the north"},
                              {"", "DX de SP9XQZ: 1296150.0 PA3XKV JO22 559"},
                              {"PA3XKV", "qrv on 23 cm"}}));
    // Three red marks: the body hit, the spot's hit, the red prompt.
    std::size_t red = 0;
    // The colour code does not occur in the read itself, so each find is markup from the
    // formatter. Going on from at + 1 keeps the same mark from being found again.
    for (std::size_t at = html.find("#FF0000"); at != std::string::npos;
         at = html.find("#FF0000", at + 1)) {
        ++red;
    }
    EXPECT_EQ(red, 3u);
}

struct TrafficCase {
    const char* line;
    bool traffic;
};
// Four digits and a space are enough, with or without a prompt after them: "1234 " qualifies,
// "1234" lacks the fifth character. With a Z in fifth place the line has to be a DX spot, so
// "1453Z DX de" passes and "1234Z hello" does not.
const TrafficCase kTimeStampOrDxSpotBeginsTheTraffic[] = {
    {.line = "1234 EVI", .traffic = true},
    {.line = "1234 ", .traffic = true},
    {.line = "1453Z DX de SP9XQZ: 1296150.0 OK1ZVW", .traffic = true},
    {.line = "1234", .traffic = false},
    {.line = "1234Z hello", .traffic = false},
    {.line = "Password: ", .traffic = false},
    {.line = "login: ", .traffic = false},
    {.line = "12a4 Q0ABC> x", .traffic = false},
    {.line = "", .traffic = false},
};

// IsTrafficLine judges a line by its text alone, so no fixture with a watch is needed.
class TimeStampOrDxSpotBeginsTheTraffic : public ::testing::TestWithParam<TrafficCase> {};

TEST_P(TimeStampOrDxSpotBeginsTheTraffic, Row) {
    const TrafficCase& c = GetParam();
    EXPECT_EQ(IsTrafficLine(c.line), c.traffic) << c.line;
}

INSTANTIATE_TEST_SUITE_P(TrafficLine, TimeStampOrDxSpotBeginsTheTraffic,
                         ::testing::ValuesIn(kTimeStampOrDxSpotBeginsTheTraffic),
                         test::CaseNames(&TrafficCase::line));

} // namespace
} // namespace velkor
