// How long one play of the warning sound holds the caller (the window's event loop), and how
// much of that is not the sound itself. One player serves every play, as in the window.
// Run it where a sound server answers, e.g.
//   scripts/with-test-services.sh build/bin/bench_sound_play [plays] [file.wav]
#include "platform/sound/pulse_sound_player.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sndfile.h>
#include <string>
#include <thread>
#include <vector>

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

double SoundLengthMs(const std::filesystem::path& file) {
    SF_INFO info{};
    SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
    if (sound == nullptr || info.samplerate <= 0) {
        return -1;
    }
    sf_close(sound);
    return 1000.0 * static_cast<double>(info.frames) / info.samplerate;
}

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[index];
}

} // namespace

int main(int argc, char** argv) {
    const int plays = argc > 1 ? std::max(1, std::stoi(argv[1])) : 20;
    const std::filesystem::path file =
        argc > 2 ? std::filesystem::path(argv[2])
                 : std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() /
                       "bin" / "warning.wav";
    const double lengthMs = SoundLengthMs(file);
    if (lengthMs <= 0) {
        std::fprintf(stderr, "cannot read %s\n", file.c_str());
        return 1;
    }

    velkor::PulseSoundPlayer player;
    // The window exists for a while before the first hit; give a background start its chance.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::vector<double> held;
    for (int i = 0; i < plays; ++i) {
        const auto start = std::chrono::steady_clock::now();
        player.PlaySync(file);
        held.push_back(Milliseconds(std::chrono::steady_clock::now() - start).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(100)); // the next hit comes later
    }

    std::vector<double> overhead;
    for (double ms : held) {
        overhead.push_back(ms - lengthMs);
    }
    std::printf("sound %.0f ms, %d plays\n", lengthMs, plays);
    std::printf("held:     first %.1f  min %.1f  median %.1f  p90 %.1f  max %.1f ms\n",
                held.front(), *std::min_element(held.begin(), held.end()), Percentile(held, 0.5),
                Percentile(held, 0.9), *std::max_element(held.begin(), held.end()));
    std::printf("overhead: first %.1f  median %.1f  p90 %.1f  max %.1f ms (held minus the sound)\n",
                overhead.front(), Percentile(overhead, 0.5), Percentile(overhead, 0.9),
                *std::max_element(overhead.begin(), overhead.end()));
    return 0;
}
