// The chat log's cost per received line against the chunk handling's own: one chat line per
// chunk through the chunk handler and the page model (no HTML engine, which only adds to the
// handling's cost), with and without the log writing each line to a real file.
#include "connection/logging_socket.h"
#include "core/build_prefixes.h"
#include "core/chunk_handler.h"
#include "core/event_loop.h"
#include "core/message_box.h"
#include "core/program_exit.h"
#include "display/chat_page.h"
#include "platform/chat_log_file.h"
#include "platform/system_clock.h"
#include "ports/plain_page_view.h"
#include "ports/task_queue.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace velkor;

const std::string kChunk = "1835 Q0ABC> good morning to all on the chat, 14.025 is quiet here\r\n";

struct Quiet final : Sleeper, WindowRepaint, MessageBox, ProgramExit {
    void Sleep(int) override {}
    void RepaintNow() override {}
    void Show(const std::string&, const std::string&, MessageIcon) override {}
    void EndNow() override {}
};

// Hands out the same chat line at every read.
struct ChunkSource final : Socket {
    void SetEvents(SocketEvents*) override {}
    std::optional<Failure> Connect(const std::string&, std::int32_t) override { return {}; }
    std::optional<Failure> SendData(const std::string&) override { return {}; }
    void Close() override {}
    std::optional<std::string> GetData() override { return kChunk; }
};

struct Handling {
    explicit Handling(ChatLogWriter* log) : logged(source, log, &clock, [] { return "pw"; }) {
        BuildPrefixes("", "", "", state);
        page.ClearChat();
        for (int i = 0; i < 1'000; ++i) { // a page in its steady state, cut now and then
            chunks.OnDataArrival();
        }
    }
    ProgramState state;
    ports::TaskQueue events;
    Quiet quiet;
    ports::PlainPageView view{events};
    ChatPage page{view, state, events, quiet, quiet, quiet, quiet};
    NoWatch watch;
    NoPromptAnswerer login;
    ChunkSource source;
    SystemClock clock;
    LoggingSocket logged;
    ChunkHandler chunks{logged, watch, page, login, state, quiet, quiet};
};

void BM_ChunkHandling_WithoutLog(benchmark::State& state) {
    Handling h(nullptr);
    for (auto _ : state) {
        h.chunks.OnDataArrival();
    }
}

void BM_ChunkHandling_WithLog(benchmark::State& state) {
    QTemporaryDir folder;
    Quiet quiet;
    ChatLogFile log(folder.path().toStdString(), quiet);
    Handling h(&log);
    for (auto _ : state) {
        h.chunks.OnDataArrival();
    }
}

// The log alone: the line cut, stamped, converted and written to the file.
void BM_LogOnly(benchmark::State& state) {
    QTemporaryDir folder;
    Quiet quiet;
    ChatLogFile log(folder.path().toStdString(), quiet);
    ChunkSource source;
    SystemClock clock;
    LoggingSocket logged(source, &log, &clock, [] { return "pw"; });
    for (auto _ : state) {
        benchmark::DoNotOptimize(logged.GetData());
    }
}

BENCHMARK(BM_ChunkHandling_WithoutLog);
BENCHMARK(BM_ChunkHandling_WithLog);
BENCHMARK(BM_LogOnly);

} // namespace

BENCHMARK_MAIN();
