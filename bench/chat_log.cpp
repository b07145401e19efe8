// The chat log's cost per received line against the chunk handling's own: one chat line per
// chunk through the session (chunk handler, watch, automatic login, page model; no HTML engine,
// which only adds to the handling's cost), with and without the log writing each line to a
// real file.
#include "connection/logging_socket.h"
#include "platform/desktop/chat_log_file.h"
#include "platform/qt/system_clock.h"
#include "session/session.h"
#include "stand_ins/recording_ports.h"
#include "stand_ins/session_stand_ins.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace velkor;

const std::string kChunk = "1835 Q0ABC> good morning to all on the chat, 14.025 is quiet here\r\n";

// Hands out the same chat line at every read.
struct ChunkSource final : Socket {
    void SetEvents(SocketEvents*) override {}
    std::optional<Failure> Connect(const std::string&, std::int32_t) override { return {}; }
    std::optional<Failure> SendData(const std::string&) override { return {}; }
    void Close() override {}
    std::optional<std::string> GetData() override { return kChunk; }
};

// The session on the recording stand-ins, one chat line per DataArrival.
struct Handling {
    explicit Handling(ChatLogWriter* log) : session(Ports(log), standIns.Window()) {
        session.UseFormat("", "", "");
        for (int i = 0; i < 1'000; ++i) { // a page in its steady state, cut now and then
            OneChunk();
        }
    }
    SessionPorts Ports(ChatLogWriter* log) {
        SessionPorts ports = standIns.Ports(folder.path().toStdString());
        if (log != nullptr) {
            ports.chatLog.emplace(ChatLog{*log, clock});
        }
        ports.clock = &clock;
        return ports;
    }
    void OneChunk() {
        standIns.socket.pendingData = kChunk;
        standIns.socket.events()->OnDataArrival();
    }

    QTemporaryDir folder; // the settings folder, without a settings file
    stand_ins::SessionStandIns standIns;
    SystemClock clock;
    Session session;
};

void BM_ChunkHandling_WithoutLog(benchmark::State& state) {
    Handling h(nullptr);
    for (auto _ : state) {
        h.OneChunk();
    }
}

void BM_ChunkHandling_WithLog(benchmark::State& state) {
    QTemporaryDir folder;
    stand_ins::RecordingMessageBox messages;
    ChatLogFile log(folder.path().toStdString(), messages);
    Handling h(&log);
    for (auto _ : state) {
        h.OneChunk();
    }
}

// The log alone: the line cut, stamped, converted and written to the file.
void BM_LogOnly(benchmark::State& state) {
    QTemporaryDir folder;
    stand_ins::RecordingMessageBox messages;
    ChatLogFile log(folder.path().toStdString(), messages);
    ChunkSource source;
    SystemClock clock;
    LoggingSocket logged(source, ChatLog{log, clock}, [] { return "pw"; });
    for (auto _ : state) {
        benchmark::DoNotOptimize(logged.GetData());
    }
}

BENCHMARK(BM_ChunkHandling_WithoutLog);
BENCHMARK(BM_ChunkHandling_WithLog);
BENCHMARK(BM_LogOnly);

} // namespace

BENCHMARK_MAIN();
