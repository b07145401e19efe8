// Real playback through the test services' PulseAudio null sink: the call must block for the
// length of the sound, and must come back at once when there is nothing to play or no server.
#include "platform/sound/pulse_sound_player.h"
#include "support/case_names.h"
#include "support/temp_folder.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sndfile.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace velkor {
namespace {

using Seconds = std::chrono::duration<double>;

// Writes a sine tone of the given length in the given WAV encoding.
void WriteTone(const std::filesystem::path& file, int subtype, int rate, int channels,
               double seconds) {
    // When opening for writing, libsndfile takes rate, channels and format from this struct; the
    // rest stays zero, and the length comes from the frames written below.
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | subtype;
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    // No handle exists after a failed open, so sf_strerror is asked with a null pointer for the
    // last open error. A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_NE(out, nullptr) << sf_strerror(nullptr);
    // A frame holds one sample for each channel: 0.3 s at 48000 Hz is 14400 frames, or 28800
    // floats in stereo. A length of 0.0 gives no frames, so the file is a WAV header without
    // sound.
    const auto frames = static_cast<std::size_t>(seconds * rate);
    std::vector<float> samples(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            // Samples are interleaved, and all channels carry the same tone: in stereo, frame 5 of
            // channel 1 lands at index 5 * 2 + 1 = 11. The factor 0.3 stays well inside the full
            // scale of 1.0.
            samples[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] =
                0.3f *
                static_cast<float>(std::sin(2 * M_PI * 880.0 * static_cast<double>(i) / rate));
        }
    }
    // The writef call counts frames, not single samples, and converts the floats to the encoding
    // chosen in info.format.
    EXPECT_EQ(sf_writef_float(out, samples.data(), static_cast<sf_count_t>(frames)),
              static_cast<sf_count_t>(frames));
    // Closing completes the header and flushes the data, so it has to happen before a player opens
    // the file.
    sf_close(out);
}

// Uses a new player for each call, so the time includes whatever it needs to reach the server on a
// first play. The player is built before the clock starts and destroyed after the result is
// computed; neither is measured.
Seconds TimePlay(const std::filesystem::path& file) {
    PulseSoundPlayer player;
    const auto start = std::chrono::steady_clock::now();
    player.PlaySync(file);
    return std::chrono::steady_clock::now() - start;
}

// Points libpulse at another server for one call, and back afterwards.
class PulseServerOverride {
public:
    // The environment belongs to the whole process, so the change reaches every later reader of
    // the variable until this object is destroyed.
    explicit PulseServerOverride(const std::string& server) {
        if (const char* old = std::getenv("PULSE_SERVER")) {
            // Copied, because the pointer from getenv may become invalid with the setenv below.
            old_ = old;
        }
        setenv("PULSE_SERVER", server.c_str(), 1);
    }
    // Runs on every way out of the scope, including a failed ASSERT, so that later tests see the
    // server they started with.
    ~PulseServerOverride() {
        if (old_) {
            setenv("PULSE_SERVER", old_->c_str(), 1);
        } else {
            // A variable that was not set is removed rather than set to an empty text, which would
            // be a different state.
            unsetenv("PULSE_SERVER");
        }
    }

private:
    // Holds no value when the variable was not set, which is distinct from set but empty.
    std::optional<std::string> old_;
};

// One row of the table below: the name labels the test, and the other three values go to
// WriteTone.
struct EncodingCase {
    const char* name;
    int subtype;
    int rate;
    int channels;
};

// The rows last equally long but differ widely in size: 0.3 s is 2400 bytes of samples in 8-bit
// mono at 8000 Hz, and 86400 in 24-bit stereo at 48000 Hz. A length worked out from bytes with the
// wrong sample size would miss the time limits.
const EncodingCase kBlocksForTheLengthOfTheSoundInEveryEncoding[] = {
    {.name = "PCM 16-bit mono", .subtype = SF_FORMAT_PCM_16, .rate = 22050, .channels = 1},
    {.name = "PCM 8-bit mono", .subtype = SF_FORMAT_PCM_U8, .rate = 8000, .channels = 1},
    {.name = "PCM 24-bit stereo", .subtype = SF_FORMAT_PCM_24, .rate = 48000, .channels = 2},
    {.name = "PCM 32-bit mono", .subtype = SF_FORMAT_PCM_32, .rate = 44100, .channels = 1},
    {.name = "float stereo", .subtype = SF_FORMAT_FLOAT, .rate = 44100, .channels = 2},
    {.name = "IMA ADPCM mono", .subtype = SF_FORMAT_IMA_ADPCM, .rate = 22050, .channels = 1},
    {.name = "MS ADPCM stereo", .subtype = SF_FORMAT_MS_ADPCM, .rate = 11025, .channels = 2},
    {.name = "mu-law mono", .subtype = SF_FORMAT_ULAW, .rate = 8000, .channels = 1},
    {.name = "A-law mono", .subtype = SF_FORMAT_ALAW, .rate = 8000, .channels = 1},
};

class BlocksForTheLengthOfTheSoundInEveryEncoding : public ::testing::TestWithParam<EncodingCase> {
};

TEST_P(BlocksForTheLengthOfTheSoundInEveryEncoding, Row) {
    const EncodingCase& c = GetParam();
    SCOPED_TRACE(c.name);
    test::TempFolder folder;
    const auto file = folder.path() / "tone.wav";
    WriteTone(file, c.subtype, c.rate, c.channels, 0.3);
    const Seconds took = TimePlay(file);
    // The lower limit lies a little under the 0.3 s of tone to allow for timing slack, yet far
    // above an immediate return. The upper one leaves room for connecting and draining but catches
    // a hang.
    EXPECT_GE(took.count(), 0.25);
    EXPECT_LT(took.count(), 2.0);
}

INSTANTIATE_TEST_SUITE_P(PulseSoundPlayer, BlocksForTheLengthOfTheSoundInEveryEncoding,
                         ::testing::ValuesIn(kBlocksForTheLengthOfTheSoundInEveryEncoding),
                         test::CaseNames(&EncodingCase::name));

TEST(PulseSoundPlayer, PlaysTheShippedWarningSound) {
    const std::filesystem::path file = std::filesystem::path(VELKOR_BIN_DIR) / "warning.wav";
    // Checked first, because a missing file makes PlaySync return at once, and the test would then
    // fail on its duration without showing why.
    ASSERT_TRUE(std::filesystem::exists(file));
    const Seconds took = TimePlay(file);
    EXPECT_GE(took.count(), 0.3);
    EXPECT_LT(took.count(), 2.0);
}

TEST(PulseSoundPlayer, ReturnsAtOnceWhenThereIsNothingToPlay) {
    test::TempFolder folder;
    const auto garbage = folder.path() / "garbage.wav";
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before it is played. It begins like a WAV file, but no valid chunks follow.
    std::ofstream(garbage) << "RIFF this is no sound at all";
    const auto empty = folder.path() / "empty.wav";
    WriteTone(empty, SF_FORMAT_PCM_16, 22050, 1, 0.0);
    const auto unreadable = folder.path() / "unreadable.wav";
    WriteTone(unreadable, SF_FORMAT_PCM_16, 22050, 1, 0.3);
    // Taken away only after the tone is written, since WriteTone needs access to the file.
    std::filesystem::permissions(unreadable, std::filesystem::perms::none);

    // The last entry is the folder itself: a path that exists but is no regular file.
    for (const auto& file : {folder.path() / "missing.wav", garbage, empty, folder.path()}) {
        SCOPED_TRACE(file.string());
        EXPECT_LT(TimePlay(file).count(), 0.1);
    }
    if (geteuid() != 0) { // root reads the file whatever its permissions say
        EXPECT_LT(TimePlay(unreadable).count(), 0.1);
    }
}

TEST(PulseSoundPlayer, ReturnsAtOnceWithoutASoundServer) {
    test::TempFolder folder;
    const auto file = folder.path() / "tone.wav";
    WriteTone(file, SF_FORMAT_PCM_16, 22050, 1, 0.3);
    // The tone is valid and only the socket path is absent, so a quick return can come from
    // nothing but the failed connection.
    PulseServerOverride server("unix:" + (folder.path() / "no-server").string());
    EXPECT_LT(TimePlay(file).count(), 0.2);
}

// Runs pactl against the test services' own server (not a PULSE_SERVER set for the player).
std::string Pactl(const std::string& arguments) {
    // The variable is removed for the child process alone; the override in this process stays.
    // Error text is discarded, so a command that fails without other output yields an empty
    // string.
    const std::string command = "env -u PULSE_SERVER pactl " + arguments + " 2>/dev/null";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        // A line longer than the buffer arrives in several pieces, which the appending joins
        // again.
        while (fgets(buffer, sizeof buffer, pipe) != nullptr) {
            output += buffer;
        }
        pclose(pipe);
    }
    return output;
}

TEST(PulseSoundPlayer, KeepsOneConnectionAndOpensItAgainAfterTheServerDroppedIt) {
    // A second door into the test services' server, which the test opens and closes.
    test::TempFolder folder;
    const auto socketPath = folder.path() / "door";
    const auto file = folder.path() / "tone.wav";
    WriteTone(file, SF_FORMAT_PCM_16, 22050, 1, 0.3);
    const auto openDoor = [&] {
        const std::string module =
            Pactl("load-module module-native-protocol-unix auth-anonymous=1 socket=" +
                  socketPath.string());
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this lambda
        // returns a string.
        EXPECT_FALSE(module.empty()) << "the audio server did not open the door";
        // pactl prints the index of the new module and a line feed: "25\n" becomes "25", which the
        // client count and the unloading both need.
        return module.substr(0, module.find('\n'));
    };
    // Our clients that came in through the door (other tests may play at the same time).
    const auto clients = [&](const std::string& module) {
        // The extra marker gives the last client an end as well. Two clients make three markers
        // and two rounds; an empty list leaves the one marker, no next one, and a count of 0.
        const std::string list = Pactl("list clients") + "Client #";
        std::size_t count = 0;
        for (auto at = list.find("Client #"), next = list.find("Client #", at + 1);
             next != std::string::npos; at = next, next = list.find("Client #", at + 1)) {
            const std::string client = list.substr(at, next - at);
            // The line feed belongs to the search: without it, module 2 would also match the
            // clients of module 25.
            if (client.find("Owner Module: " + module + "\n") != std::string::npos &&
                client.find("\"velkor-client\"") != std::string::npos) {
                ++count;
            }
        }
        return count;
    };
    // Takes the player from outside, unlike TimePlay, so that its connection can last from one
    // play to the next.
    const auto timedPlay = [&](PulseSoundPlayer& player) {
        const auto start = std::chrono::steady_clock::now();
        player.PlaySync(file);
        return Seconds(std::chrono::steady_clock::now() - start).count();
    };

    PulseServerOverride server("unix:" + socketPath.string());
    PulseSoundPlayer noServerYet;
    // The door is not open yet, so this play fails; the same object is used again further down.
    EXPECT_LT(timedPlay(noServerYet), 0.2);

    std::string door = openDoor();
    PulseSoundPlayer player;
    for (int play = 0; play < 3; ++play) {
        EXPECT_GE(timedPlay(player), 0.25) << "play " << play;
        EXPECT_EQ(clients(door), 1u) << "play " << play; // the same connection, kept
    }
    EXPECT_GE(timedPlay(noServerYet), 0.25); // opened again after its failed start

    // The server drops the connections: the next play opens a new one.
    Pactl("unload-module " + door);
    // The path is the same but the module index is new, so the count below cannot include clients
    // of the old door. It expects one, since noServerYet has not played again.
    door = openDoor();
    EXPECT_GE(timedPlay(player), 0.25);
    EXPECT_EQ(clients(door), 1u); // a new one
    Pactl("unload-module " + door);
}

TEST(PulseSoundPlayer, GivesUpOnAServerThatNeverAnswers) {
    // A socket that takes connections and never says a word: libpulse alone would wait for
    // its protocol timeout of 30 s.
    test::TempFolder folder;
    const auto socketPath = folder.path() / "silent";
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path is a fixed array. The strict comparison leaves room for the terminating zero, which
    // the zeroed struct supplies.
    ASSERT_LT(socketPath.string().size(), sizeof(address.sun_path));
    socketPath.string().copy(address.sun_path, sizeof(address.sun_path) - 1);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    // Nothing ever calls accept: the kernel completes connections from the backlog, so the client
    // gets through and then waits for an answer.
    ASSERT_EQ(listen(listener, 4), 0);

    const auto file = folder.path() / "tone.wav";
    WriteTone(file, SF_FORMAT_PCM_16, 22050, 1, 0.3);
    {
        // The inner block puts PULSE_SERVER back before the listener is closed.
        PulseServerOverride server("unix:" + socketPath.string());
        EXPECT_LT(TimePlay(file).count(), 1.0);
    }
    close(listener);
}

} // namespace
} // namespace velkor
