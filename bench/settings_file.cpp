// Cost of one settings read and one settings write (a keystroke in a settings box) on a file
// of the usual size, and of start-up's reads, in a temporary folder on the build machine's disk.
#include "settings/ini_settings.h"
#include "settings/settings_keys.h"
#include "stand_ins/recording_ports.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace velkor;

// A full settings file: every key of the client, long watch texts.
struct Folder {
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velkor-bench.XXXXXX");
        path = ::mkdtemp(pattern.data());
        std::ofstream ini(path / "VelkorClient.ini", std::ios::binary);
        ini << "[LOGIN]\r\nCallsign=EA4ABC\r\n[WATCH_TEXTS]\r\n";
        for (int slot = 1; slot <= 9; ++slot) {
            ini << "Text" << slot << "=" << std::string(40, 'a' + slot) << "\r\nPrompt" << slot
                << "=ON\r\n";
        }
        ini << "Sound=ON\r\n[FORMAT]\r\nLineSeparation=100\r\nFontName=Arial\r\nFontSize=2\r\n"
               "[BEHAVIOUR]\r\nAutomaticAlignment=ON\r\n[SERVER]\r\nHost=127.0.0.1\r\nPort="
               "7300\r\n";
    }
    ~Folder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

void BM_ReadIni(benchmark::State& state) {
    Folder folder;
    stand_ins::MemoryCredentialStore store("p");
    stand_ins::RecordingMessageBox messages;
    IniSettings settings(folder.path, store, messages);
    for (auto _ : state) {
        benchmark::DoNotOptimize(settings.ReadIni("SERVER", "Port"));
    }
}
BENCHMARK(BM_ReadIni);

// One keystroke: the value changes every time, so every write replaces the file (with fsync).
void BM_WriteIniKeystroke(benchmark::State& state) {
    Folder folder;
    stand_ins::MemoryCredentialStore store("p");
    stand_ins::RecordingMessageBox messages;
    IniSettings settings(folder.path, store, messages);
    std::string text;
    for (auto _ : state) {
        text += 'x';
        if (text.size() > 200) {
            text.clear();
        }
        settings.WriteIni("WATCH_TEXTS", "Text5", Windows1252Text(text));
    }
}
BENCHMARK(BM_WriteIniKeystroke)->Unit(benchmark::kMicrosecond);

// Start-up's reads: login, nine slots, sound, format, alignment.
void BM_StartUpReads(benchmark::State& state) {
    Folder folder;
    stand_ins::MemoryCredentialStore store("p");
    stand_ins::RecordingMessageBox messages;
    IniSettings settings(folder.path, store, messages);
    namespace keys = settings_keys;
    for (auto _ : state) {
        benchmark::DoNotOptimize(settings.ReadIni(keys::kLogin, keys::kCallsign));
        for (int slot = 1; slot <= 9; ++slot) {
            benchmark::DoNotOptimize(settings.ReadIni(keys::kWatchTexts, keys::WatchTextKey(slot)));
            benchmark::DoNotOptimize(
                settings.ReadIni(keys::kWatchTexts, keys::WatchPromptKey(slot)));
        }
        benchmark::DoNotOptimize(settings.ReadIni(keys::kWatchTexts, keys::kSound));
        benchmark::DoNotOptimize(settings.ReadIni(keys::kFormat, keys::kLineSeparation));
        benchmark::DoNotOptimize(settings.ReadIni(keys::kFormat, keys::kFontName));
        benchmark::DoNotOptimize(settings.ReadIni(keys::kFormat, keys::kFontSize));
        benchmark::DoNotOptimize(settings.ReadIni(keys::kBehaviour, keys::kAutomaticAlignment));
    }
}
BENCHMARK(BM_StartUpReads)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
