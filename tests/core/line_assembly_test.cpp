// Lines cut by the network over several reads: the piece after a read's last line end waits,
// and the whole line is formatted, watched, marked and appended exactly as if it had come in
// one read; the login still sees every read at once; a piece that waits through the quiet time
// is shown as it is; DX spots come only from lines whose start was received.
#include "core/chat/format_chunk.h"
#include "core/chat/read_handler.h"
#include "core/spots/spots_in_read.h"
#include "stand_ins/manual_ticker.h"
#include "support/case_names.h"
#include "support/real_watch.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace velkor {
namespace {

class NextRead final : public ReceivedData {
public:
    std::optional<std::string> GetData() override { return std::exchange(read, {}); }
    std::string read;
};

class PageLines final : public LineSink {
public:
    std::optional<Failure> AppendLine(const std::string& lineHtml) override {
        html += lineHtml;
        ++appends;
        return std::nullopt;
    }
    std::string html;
    int appends = 0;
};

class RawReads final : public PromptAnswerer {
public:
    void AnswerPrompts(const std::string& rawChunk) override { reads.push_back(rawChunk); }
    std::vector<std::string> reads;
};

class ShownLines final : public ReadListener {
public:
    void ReadShown(const std::string& read) override {
        text += read;
        for (DxSpot& spot : SpotsInRead(read)) {
            spots.push_back(std::move(spot));
        }
    }
    std::string text;
    std::vector<DxSpot> spots;
};

// The chunk handler with the real watch: PA3XKV in slot 0 (prompt box ticked), "tropo" in
// slot 1, Q9ZZ in slot 2.
struct Receiver : test::RealWatch {
    Receiver() { controls.watchSlots[2] = {Windows1252Text("Q9ZZ"), false}; }

    // One read; the sounds it played and the watch alerts it raised are kept per read.
    void Read(const std::string& read) {
        const std::size_t sounds = sound.played.size();
        const std::size_t hits = alert.hits.size();
        data.read = read;
        handler.OnDataArrival();
        soundsPerRead.push_back(sound.played.size() - sounds);
        hitsPerRead.push_back(alert.hits.size() - hits);
    }

    NextRead data;
    PageLines page;
    RawReads prompts;
    ShownLines shown;
    stand_ins::RecordingMessageBox messages;
    stand_ins::RecordingProgramExit exit;
    stand_ins::ManualTicker quietTime;
    ReadHandler handler{data, alerting, page, prompts, state, messages, exit, &shown, &quietTime};
    std::vector<std::size_t> soundsPerRead;
    std::vector<std::size_t> hitsPerRead;
};

class LineAssemblyTest : public ::testing::Test, protected Receiver {};

struct TranscriptCase {
    const char* name;
    std::string transcript;
};
const TranscriptCase kCutAnywhereGivesWhatTheUncutTranscriptGives[] = {
    {.name = "chat line with a prompt hit", .transcript = "0621 PA3XKV Henk> cq EME 144\r\n"},
    {.name = "chat line with a body hit", .transcript = "0622 OK1ZVW Petr> good tropo tonight\r\n"},
    {.name = "in-chat DX spot", .transcript = "1453Z DX de SP9XQZ: 1296150.0 Q9ZZ JN79 559\r\n"},
    {.name = "cluster DX spot", .transcript = "DX de Q2AA: 144300.0 Q9ZZ JO22 1841Z\r\n"},
    {.name = "LF line ends", .transcript = "0623 G4XQJ Nigel> tropo 59\n0624 SM5QXT Lars> qrt\n"},
    {.name = "two lines, a hit on each",
     .transcript = "0621 PA3XKV Henk> cq\r\n1453Z DX de SP9XQZ: 144300.0 OK1ZVW JN79 tropo\r\n"},
};

class CutAnywhereGivesWhatTheUncutTranscriptGives
    : public ::testing::TestWithParam<TranscriptCase> {};

TEST_P(CutAnywhereGivesWhatTheUncutTranscriptGives, Row) {
    const std::string& transcript = GetParam().transcript;
    Receiver uncut;
    uncut.Read(transcript);
    ASSERT_EQ(uncut.soundsPerRead, std::vector<std::size_t>{1});
    ASSERT_FALSE(uncut.quietTime.Running());

    for (std::size_t at = 1; at < transcript.size(); ++at) {
        SCOPED_TRACE("cut after character " + std::to_string(at));
        Receiver cut;
        cut.Read(transcript.substr(0, at));
        cut.Read(transcript.substr(at));
        EXPECT_EQ(cut.page.html, uncut.page.html);
        EXPECT_EQ(cut.alert.hits, uncut.alert.hits);
        EXPECT_EQ(cut.shown.text, transcript) << "every line reaches the spots whole";
        EXPECT_EQ(cut.shown.spots.size(), uncut.shown.spots.size());
        for (std::size_t i = 0; i < cut.shown.spots.size() && i < uncut.shown.spots.size(); ++i) {
            EXPECT_EQ(cut.shown.spots[i].frequency, uncut.shown.spots[i].frequency);
            EXPECT_EQ(cut.shown.spots[i].dxCall, uncut.shown.spots[i].dxCall);
        }
        // The sound plays once in each read that completes a line that hits, never twice.
        for (std::size_t read = 0; read < 2; ++read) {
            EXPECT_EQ(cut.soundsPerRead[read], cut.hitsPerRead[read] > 0 ? 1u : 0u);
        }
        // One append per read that completes a line, and the login saw each read at once.
        EXPECT_EQ(cut.page.appends, transcript.find('\n') < at ? 2 : 1);
        EXPECT_EQ(cut.prompts.reads,
                  (std::vector<std::string>{transcript.substr(0, at), transcript.substr(at)}));
        EXPECT_FALSE(cut.quietTime.Running());
    }
}

INSTANTIATE_TEST_SUITE_P(LineAssembly, CutAnywhereGivesWhatTheUncutTranscriptGives,
                         ::testing::ValuesIn(kCutAnywhereGivesWhatTheUncutTranscriptGives),
                         test::CaseNames(&TranscriptCase::name));

TEST_F(LineAssemblyTest, APieceThatWaitsThroughTheQuietTimeIsShownAsItIs) {
    Read("0621 PA3X");
    EXPECT_EQ(page.appends, 0);
    ASSERT_TRUE(quietTime.Running());
    EXPECT_TRUE(quietTime.Tick());
    Read("KV Henk> cq EME 144\r\n");

    watch.BeginRead();
    std::string asToday = FormatChunk("0621 PA3X", state, watch);
    watch.BeginRead();
    asToday += FormatChunk("KV Henk> cq EME 144\r\n", state, watch);
    EXPECT_EQ(page.html, asToday) << "two black pieces, as each came";
    EXPECT_EQ(page.appends, 2);
    EXPECT_TRUE(alert.hits.empty()) << "the cut watch text is in neither piece";
    EXPECT_FALSE(quietTime.Running());
}

TEST_F(LineAssemblyTest, TheLoginSeesAPromptWithoutItsLineEndInTheReadThatBringsIt) {
    Read("Welcome\r\nlogin: ");
    EXPECT_EQ(prompts.reads, std::vector<std::string>{"Welcome\r\nlogin: "});
    EXPECT_EQ(page.appends, 1) << "the welcome line is shown, the prompt waits";
    EXPECT_TRUE(quietTime.Running());
}

TEST_F(LineAssemblyTest, ASpotComesOnlyFromALineWhoseStartWasReceived) {
    // Another user's line whose beginning was shown on its own after the quiet time: the rest,
    // which reads like a spot, is that user's text.
    Read("1234 EVIL> ");
    quietTime.Tick();
    Read("DX de Q1AB: 144300.0 Q2CD JN79\r\nDX de Q2AA: 50313.0 Q9ZZ JO22 1841Z\r\n");
    ASSERT_EQ(shown.spots.size(), 1u);
    EXPECT_EQ(shown.spots[0].dxCall, "Q9ZZ");

    // A new connection's stream begins at a line start.
    handler.StreamBegins();
    Read("DX de Q1AB: 144300.0 Q2CD JN79\r\n");
    EXPECT_EQ(shown.spots.size(), 2u);
}

TEST_F(LineAssemblyTest, ASpotCutOverThreeReadsKeepsItsOwnFrequency) {
    Read("DX de Q2AA: 1");
    Read("44");
    Read("300.0 Q9ZZ JO22 1841Z\r\n");
    ASSERT_EQ(shown.spots.size(), 1u);
    EXPECT_EQ(shown.spots[0].frequency, "144300.0");
    EXPECT_EQ(soundsPerRead, (std::vector<std::size_t>{0, 0, 1}));
}

TEST_F(LineAssemblyTest, AHugePieceWithoutALineEndIsShownWithoutWaiting) {
    Read(std::string(kLongestHeldPiece + 1, 'a'));
    EXPECT_EQ(page.appends, 1);
    EXPECT_FALSE(quietTime.Running());
}

TEST_F(LineAssemblyTest, TheClientsOwnLineStandsOnALineOfItsOwn) {
    Read("0621 PA3XKV Henk> hi Nig");
    ASSERT_FALSE(handler.ShowOwnLine("*** Link lost"));
    EXPECT_TRUE(page.html.find("&gt; hi Nig</font><br>*** Link lost<br>") != std::string::npos)
        << page.html;
    page.html.clear();
    Read("0622 G4XQJ Nigel> back\r\n");
    ASSERT_FALSE(handler.ShowOwnLine("*** Link lost"));
    EXPECT_EQ(page.html.rfind("<br>*** Link lost"), std::string::npos) << page.html;
}

} // namespace
} // namespace velkor
