// A watch whose answers a test sets, recording what it was asked.
#pragma once

#include "core/chat/watch.h"

#include <optional>
#include <string>
#include <vector>

namespace velkor::stand_ins {

// A watch that gives the answers it is told and records what it was asked.
class FakeWatch final : public Watch {
public:
    void BeginRead() override { calls.push_back("BeginRead"); }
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

} // namespace velkor::stand_ins
