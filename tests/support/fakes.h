// The recording stand-ins of the platform's adapters, and a watch whose answers a test sets.
#pragma once

#include "core/chat/watch.h"
#include "ports/recording_ports.h"
#include "ports/task_queue.h"

#include <optional>
#include <string>
#include <vector>

namespace velkor::test {

// The shared stand-ins of the platform's adapters, under the names the tests use.
using ports::CountingSoundPlayer;
using ports::RecordingMessageBox;
using ports::RecordingProgramExit;
using ports::RecordingSleeper;
using ports::RecordingWindowRepaint;
using ports::ShownMessage;
using ports::TaskQueue;

// A watch that gives the answers it is told and records what it was asked.
class FakeWatch final : public Watch {
public:
    void BeginChunk() override { calls.push_back("BeginChunk"); }
    PromptHit FindPromptHit(const std::string& promptText) override {
        calls.push_back("FindPromptHit");
        promptTexts.push_back(promptText);
        return promptAnswer;
    }
    std::optional<BodyHit> FindBodyHit(const std::string& bodyText) override {
        calls.push_back("FindBodyHit");
        bodyTexts.push_back(bodyText);
        return bodyAnswer;
    }

    PromptHit promptAnswer = PromptHit::None;
    std::optional<BodyHit> bodyAnswer;
    std::vector<std::string> calls;
    std::vector<std::string> promptTexts;
    std::vector<std::string> bodyTexts;
};

} // namespace velkor::test
