// Which states of the connection a screen reader hears: each change once, and of a reconnect
// countdown its start and then a step at most every 10 s, started afresh by the next wait.
#include "connection/status_speech.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

using namespace std::chrono_literals;

TEST(StatusSpeech, ChangesOnceTheCountdownAtItsStartAndEveryTenSeconds) {
    StatusSpeech speech;
    const StatusSpeech::TimePoint t0{100s};
    struct Step {
        std::chrono::milliseconds at;
        const char* status;
        const char* sentence;
        bool said;
    };
    const Step steps[] = {
        {0ms, "Conection in progress", "Connecting to h as C", true},
        {100ms, "Connected", "Connected to h as C", true},
        {200ms, "", "Connected to h as C", false}, // the same state: said once
        {300ms, "Connected", "Connected to h as C", false},
        {1s, "Remote computer has disconnected", "Disconnected: Remote computer has disconnected",
         true},
        {2s, "Reconnecting in 40 s", "Disconnected: Reconnecting in 40 s", true},
        {3s, "Reconnecting in 39 s", "Disconnected: Reconnecting in 39 s", false},
        {11900ms, "Reconnecting in 30 s", "Disconnected: Reconnecting in 30 s", false},
        {12s, "Reconnecting in 30 s", "Disconnected: Reconnecting in 30 s", true},
        {13s, "Reconnecting in 29 s", "Disconnected: Reconnecting in 29 s", false},
        {14s, "Conection in progress", "Connecting to h as C", true},
        {15s, "Error 10061 (Connection refused)", "Disconnected: Error 10061 (Connection refused)",
         true},
        {15100ms, "Reconnecting in 60 s", "Disconnected: Reconnecting in 60 s", true}, // afresh
    };
    for (const Step& step : steps) {
        EXPECT_EQ(speech.ShouldSay(step.status, step.sentence, t0 + step.at), step.said)
            << step.at.count() << " ms: " << step.status;
    }
}

} // namespace
} // namespace velkor
