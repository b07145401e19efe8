// The real chat view offscreen: 5,000 chat lines appended one by one and shown, with the view's
// rendering of the added line alone, against re-rendering the whole page for every line. The
// ratio of the two totals is printed at the end of the run.
#include "ui/chat_view/text_browser_view.h"

#include "core/chat/build_prefixes.h"
#include "core/chat/format_chunk.h"
#include "display/chat_page.h"
#include "platform/qt/qt_event_pump.h"
#include "stand_ins/plain_page_view.h"
#include "stand_ins/recording_ports.h"
#include "stand_ins/task_queue.h"

#include <QApplication>
#include <QTextBrowser>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace velkor;

constexpr int kLines = 5'000;

std::vector<std::string> ChatLines(const LinePrefixes& state) {
    NoWatch watch;
    std::vector<std::string> lines;
    for (int i = 0; i < kLines; ++i) {
        const std::string chunk = std::to_string(1000 + i % 9000) + " Q" + std::to_string(i % 97) +
                                  "ABC> line " + std::to_string(i) +
                                  " of the chat, 14.025 is quiet here, 73 & good DX\r\n";
        lines.push_back(FormatChunk(chunk, state, watch));
    }
    return lines;
}

double totals[2] = {0, 0}; // seconds: line by line, whole page per line

// Appends every line through the chat page and lets the window show it before the next one.
// The comparison keeps the page text in the page model and has the same browser parse the
// whole page after each append, as a view without the append path would.
void Run(benchmark::State& state, bool wholePagePerLine) {
    using Clock = std::chrono::steady_clock;
    LinePrefixes program;
    BuildPrefixes("", "", "", program);
    const std::vector<std::string> lines = ChatLines(program);
    for (auto _ : state) {
        QTextBrowser browser;
        browser.resize(900, 600);
        browser.show();
        QtEventPump events;
        stand_ins::RecordingSleeper sleeper;
        stand_ins::RecordingWindowRepaint repaint;
        stand_ins::RecordingMessageBox messages;
        stand_ins::RecordingProgramExit exit;
        TextBrowserView view(browser);
        stand_ins::TaskQueue modelEvents;
        stand_ins::PlainPageView modelView(modelEvents);
        PageView& pageView = wholePagePerLine ? static_cast<PageView&>(modelView) : view;
        ChatPage page(pageView, program, events, sleeper, repaint, messages, exit);
        if (!wholePagePerLine) {
            page.LoadPageFile("/nonexistent"); // our own page; cleared right away
        }
        page.ClearChat();
        QCoreApplication::processEvents();

        Clock::duration appending{};
        const auto start = Clock::now();
        for (const std::string& line : lines) {
            const auto before = Clock::now();
            page.AppendLine(line);
            if (wholePagePerLine) {
                browser.setHtml(QString::fromStdString(page.Text()));
                view.ScrollTo(0, 99'999'999);
            } else {
                page.ScrollTick(true);
            }
            appending += Clock::now() - before;
            QCoreApplication::processEvents(); // shown: laid out and painted
        }
        const std::chrono::duration<double> took = Clock::now() - start;
        state.SetIterationTime(took.count());
        totals[wholePagePerLine ? 1 : 0] = took.count();
        state.counters["per_line_us"] = took.count() / kLines * 1e6;
        state.counters["append_us"] =
            std::chrono::duration<double>(appending).count() / kLines * 1e6;
        state.counters["whole_renders"] = view.WholeRenders();
    }
}

void BM_View_5000Lines_OneByOne(benchmark::State& state) {
    Run(state, false);
}
void BM_View_5000Lines_WholePagePerLine(benchmark::State& state) {
    Run(state, true);
}

BENCHMARK(BM_View_5000Lines_OneByOne)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_View_5000Lines_WholePagePerLine)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (totals[0] > 0 && totals[1] > 0) {
        std::printf("whole page per line / line by line: %.1fx (%.0f ms / %.0f ms)\n",
                    totals[1] / totals[0], totals[1] * 1e3, totals[0] * 1e3);
    }
    return 0;
}
