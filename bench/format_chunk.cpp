// FormatChunk on the chat's typical chunks: one 80-character chat line, and a 1,500-character
// chunk of several lines; without a watch, and with nine watch texts that do not occur.
#include "core/chat/format_chunk.h"

#include "core/chat/build_prefixes.h"
#include "core/chat/text_watch.h"
#include "core/interfaces/watch_controls.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace velkor;

// The text has 74 characters; resize pads it with four dots to 78, and the line end makes 80.
std::string ChatLine80() {
    std::string line = "1835 Q0ABC> good morning to all on the chat, 14.025 is quiet here today 73";
    line.resize(78, '.');
    return line + "\r\n";
}

std::string MultiLine1500() {
    std::string chunk;
    for (int i = 0; chunk.size() < 1'500; ++i) {
        chunk += "1835 Q" + std::to_string(i) + "ABC> line " + std::to_string(i) +
                 " of a burst from the server, <with> & some text\r\n";
    }
    chunk.resize(1'498);
    return chunk + "\r\n";
}

// Gives the same answers at every call and ignores writes, so no iteration changes what the next
// one sees. The callsigns in the chunks have ABC after the number, never Q9Z.
class NineSlots final : public WatchControls {
public:
    WatchSlot Slot(int index) const override {
        return {Windows1252Text("Q9Z" + std::to_string(index)), true};
    }
    bool SoundTicked() const override { return true; }
    void SetSlotText(int, const Windows1252Text&) override {}
    void SetPromptTicked(int, bool) override {}
    void SetSoundTicked(bool) override {}
};

class Silent final : public SoundPlayer {
public:
    void PlaySync(const std::filesystem::path&) override {}
};

class AlwaysLoggedIn final : public LoginStatus {
public:
    bool LoggedIn() const override { return true; }
};

// Prefixes and watch are built once, outside the timed loop. BeginRead is inside it, so its cost
// counts in the result, also for NoWatch.
void Run(benchmark::State& state, const std::string& chunk, bool watching) {
    LinePrefixes program;
    BuildPrefixes("", "", "", program);
    AlwaysLoggedIn login;
    NoWatch none;
    NineSlots slots;
    Silent silent;
    TextWatch texts(slots, login, silent, ".");
    // The cast gives both branches the common type Watch, so the reference binds to one of the two
    // locals without a copy.
    Watch& watch = watching ? static_cast<Watch&>(texts) : none;
    for (auto _ : state) {
        watch.BeginRead();
        benchmark::DoNotOptimize(FormatChunk(chunk, program, watch));
    }
    // Gives the report a bytes-per-second figure: 1,000 iterations of the 80-character line count
    // as 80,000 bytes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * chunk.size()));
}

void BM_FormatChunk_ChatLine80(benchmark::State& state) {
    Run(state, ChatLine80(), false);
}
void BM_FormatChunk_MultiLine1500(benchmark::State& state) {
    Run(state, MultiLine1500(), false);
}
void BM_FormatChunk_ChatLine80_NineWatchTexts(benchmark::State& state) {
    Run(state, ChatLine80(), true);
}
// Uses the same chunk as the run without a watch, so the difference between the two is the cost of
// watching.
void BM_FormatChunk_MultiLine1500_NineWatchTexts(benchmark::State& state) {
    Run(state, MultiLine1500(), true);
}

BENCHMARK(BM_FormatChunk_ChatLine80);
BENCHMARK(BM_FormatChunk_MultiLine1500);
BENCHMARK(BM_FormatChunk_ChatLine80_NineWatchTexts);
BENCHMARK(BM_FormatChunk_MultiLine1500_NineWatchTexts);

} // namespace

BENCHMARK_MAIN();
