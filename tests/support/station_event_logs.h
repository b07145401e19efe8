// What a radio or a rotator reported, kept in order, for the station tests.
#pragma once

#include "core/station/radio.h"
#include "core/station/rotator.h"

#include <string>
#include <vector>

namespace velkor::test {

// Sinks for the events a radio and a rotator report: a callback appends what it was given to the
// vector for that kind of event. A test can so check values and their order within one kind, but
// not how events of different kinds were interleaved.
struct RadioLog final : RadioEvents {
    void RadioAnswered(const RadioState& state) override { answers.push_back(state); }
    void RadioTuned(const RadioState& state) override { tuned.push_back(state); }
    void RadioFailed(const std::string& reason) override { failures.push_back(reason); }
    std::vector<RadioState> answers;
    std::vector<RadioState> tuned;
    std::vector<std::string> failures;
};

struct RotatorLog final : RotatorEvents {
    void RotatorAnswered(const RotatorHeading& heading) override { headings.push_back(heading); }
    void RotatorTurning(const RotatorHeading& target) override { targets.push_back(target); }
    void RotatorStopped() override { ++stops; }
    void RotatorFailed(const std::string& reason) override { failures.push_back(reason); }
    std::vector<RotatorHeading> headings;
    std::vector<RotatorHeading> targets;
    // A stop carries no value to keep, so it is counted.
    int stops = 0;
    std::vector<std::string> failures;
};

} // namespace velkor::test
