// AppendLine over the page model (no HTML engine) on a page near 30,000 characters, against a
// plain copy of 30,000 characters.
#include "core/chat/build_prefixes.h"
#include "display/chat_page.h"
#include "stand_ins/session_stand_ins.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace velkor;

const std::string kLine = "<FONT face=Arial size=2 color=\"#0000FF\">1835 </font> "
                          "<FONT face=Arial size=2 color=\"#008000\">Q0ABC</font>"
                          "<FONT face=Arial size=2 color=\"#000000\">&gt; good morning to all "
                          "on the chat, 14.025 is quiet here<br></font>";

// The chat page over the plain view, with the recording stand-ins.
struct Page {
    Page() {
        BuildPrefixes("", "", "", state);
        page.ClearChat();
    }
    stand_ins::SessionStandIns standIns;
    LinePrefixes state;
    ChatPage page{
        standIns.view,     state,        standIns.events, standIns.sleeper, standIns.repaint,
        standIns.messages, standIns.exit};
};

// The page is filled to just under 30,000 characters; each append of an empty display line
// leaves it as long as it was, so every iteration sees the same page.
void BM_AppendLine_PageNear30000(benchmark::State& state) {
    Page p;
    while (p.page.Text().size() + kLine.size() < 29'990) {
        p.page.AppendLine(kLine);
    }
    state.counters["page_chars"] = static_cast<double>(p.page.Text().size());
    for (auto _ : state) {
        benchmark::DoNotOptimize(p.page.AppendLine(""));
    }
}

// Chat lines without end: the page grows to 30,000, is cut to about 20,000, grows again.
void BM_AppendLine_SteadyChatWithCuts(benchmark::State& state) {
    Page p;
    for (int i = 0; i < 1'000; ++i) {
        p.page.AppendLine(kLine);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(p.page.AppendLine(kLine));
    }
}

void BM_PlainCopy30000(benchmark::State& state) {
    const std::string page(30'000, 'x');
    for (auto _ : state) {
        std::string copy = page;
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_AppendLine_PageNear30000);
BENCHMARK(BM_AppendLine_SteadyChatWithCuts);
BENCHMARK(BM_PlainCopy30000);

} // namespace

BENCHMARK_MAIN();
