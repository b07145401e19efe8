// Small recording fakes of the platform interfaces, for tests of the pure logic.
#pragma once

#include "core/event_loop.h"
#include "core/message_box.h"
#include "core/program_exit.h"
#include "core/sound_player.h"
#include "core/task_queue.h"
#include "core/watch.h"

#include <optional>
#include <string>
#include <vector>

namespace velkor::test {

struct ShownMessage {
    std::string text;
    std::string title;
    MessageIcon icon = MessageIcon::None;
};

class RecordingMessageBox final : public MessageBox {
public:
    void Show(const std::string& text, const std::string& title, MessageIcon icon) override {
        shown.push_back({text, title, icon});
    }
    std::vector<ShownMessage> shown;
};

class RecordingProgramExit final : public ProgramExit {
public:
    void EndNow() override { ++count; }
    int count = 0;
};

// Never sleeps; keeps the pauses asked for.
class FakeSleeper final : public Sleeper {
public:
    void Sleep(int milliseconds) override { pauses.push_back(milliseconds); }
    std::vector<int> pauses;
};

// The event loop's passes: tasks posted meanwhile (a click, a load that ends) run on the next
// pass; Passes() counts the passes.
using FakeEventPump = TaskQueue;

class RecordingWindowRepaint final : public WindowRepaint {
public:
    void RepaintNow() override { ++count; }
    int count = 0;
};

class CountingSoundPlayer final : public SoundPlayer {
public:
    void PlaySync(const std::filesystem::path& wavFile) override { played.push_back(wavFile); }
    std::vector<std::filesystem::path> played;
};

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
