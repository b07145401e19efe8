// The stations table on the chat's traffic: a read of 1,500 characters of chat lines, spots
// and notices, and a user list of 2,000 stations in one read.
#include "core/stations/station_table.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace velkor;

std::string Traffic1500() {
    const char* const lines[] = {
        "1835 PA3XKV Henk> cq 144 from JO22 pse sked, ssb or cw\r\n",
        "1835Z DX de OK1ZVW: 144300.0 SM5QXT JO89 tnx qso 559\r\n",
        "G4XQJ (Nigel, IO91) has logged in\r\n",
        "1836 DL7ZQM J\xFCrgen> (PA3XKV) hi Henk, try 144.310 cw, I turn to you now\r\n",
    };
    std::string read;
    // Whole lines are added in turn until the size reaches 1,500, so the read ends on a line end
    // and runs over by less than one line.
    for (int i = 0; read.size() < 1'500; ++i) {
        read += lines[i % 4];
    }
    return read;
}

std::string UserList(int stations) {
    std::string list = "Users in the 144 chat:\r\n";
    for (int n = 0; n < stations; ++n) {
        // The digit and two letters count like an odometer, so calls repeat only after 10 * 26 *
        // 26 = 6,760 stations; n = 1234 gives Q4ATE.
        list += "  Q" + std::to_string(n % 10) + "A" + static_cast<char>('A' + n / 10 % 26) +
                static_cast<char>('A' + n / 260 % 26) + "  Name  JO22\r\n";
    }
    return list + std::to_string(stations) + " users\r\n";
}

void BM_Read1500OfTraffic(benchmark::State& state) {
    const std::string read = Traffic1500();
    // Kept across passes, so after the first one the same lines meet a table that has already read
    // them.
    StationTable table;
    for (auto _ : state) {
        table.ReadShown(read, StationTime{});
        // Both takes are inside the timed loop, so their cost counts too.
        table.TakeChanges();
        table.TakeLoggedIn();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(read.size()));
}
BENCHMARK(BM_Read1500OfTraffic);

void BM_UserListOf2000(benchmark::State& state) {
    const std::string read = UserList(2000);
    for (auto _ : state) {
        // A new table each pass makes every list fill an empty one; building and destroying it is
        // timed as well.
        StationTable table;
        table.ReadShown(read, StationTime{});
        benchmark::DoNotOptimize(table.Count());
    }
}
BENCHMARK(BM_UserListOf2000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
