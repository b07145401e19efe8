// One replay: the real chunk handler, formatter, watch, automatic login and chat page (over the
// page model), wired to plain controls instead of a window. The records of a transcript are
// applied to it one by one.
#pragma once

#include "core/auto_login.h"
#include "core/chunk_handler.h"
#include "core/event_loop.h"
#include "core/message_box.h"
#include "core/program_exit.h"
#include "core/program_state.h"
#include "core/sound_player.h"
#include "core/task_queue.h"
#include "core/text_watch.h"
#include "display/chat_page.h"
#include "display/plain_page_view.h"
#include "replay_controls.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace velkor::replay {

struct ChunkOutcome {
    std::string lineHtml;
    std::vector<std::string> sent; // each line with its LF
    bool loggedIn = false;
    std::size_t sounds = 0;
    std::string tb;
};

class ReplaySession {
public:
    ReplaySession();

    void SetFormat(const std::string& lineSeparation, const std::string& fontName,
                   const std::string& fontSize);
    ReplayControls& Controls() { return controls_; }
    void SetLoggedIn(bool loggedIn) { state_.LoggedIn = loggedIn; }
    void Connected();    // the socket's Connect event
    void Disconnected(); // the server's Close, or the disconnect click

    // One DataArrival with this chunk. Empty when the handler ended the program.
    std::optional<ChunkOutcome> Chunk(const std::string& chunk);
    // The page text as the view hands it back.
    std::string PageText();
    // What the program would have shown in a message box before it ended, if it did.
    const std::string& EndMessage() const { return endMessage_; }

private:
    class ChunkSource final : public ReceivedData {
    public:
        std::optional<std::string> GetData() override { return std::exchange(chunk, {}); }
        std::string chunk;
    };
    class RecordingPage final : public LineSink {
    public:
        explicit RecordingPage(LineSink& page) : page_(page) {}
        std::optional<Failure> AppendLine(const std::string& lineHtml) override {
            last = lineHtml;
            return page_.AppendLine(lineHtml);
        }
        std::string last;

    private:
        LineSink& page_;
    };
    class CountingPlayer final : public SoundPlayer {
    public:
        void PlaySync(const std::filesystem::path&) override { ++count; }
        std::size_t count = 0;
    };
    class NoPause final : public Sleeper {
    public:
        void Sleep(int) override {}
    };
    class NoRepaint final : public WindowRepaint {
    public:
        void RepaintNow() override {}
    };
    class MessageRecorder final : public MessageBox {
    public:
        void Show(const std::string& text, const std::string& title, MessageIcon) override {
            shown = title + ": " + text;
        }
        std::string shown;
    };
    class EndRecorder final : public ProgramExit {
    public:
        void EndNow() override { ended = true; }
        bool ended = false;
    };

    ProgramState state_;
    ReplayControls controls_;
    CountingPlayer player_;
    TaskQueue events_;
    NoPause sleeper_;
    NoRepaint repaint_;
    MessageRecorder messages_;
    EndRecorder exit_;
    PlainPageView view_{events_};
    ChatPage page_{view_, state_, events_, sleeper_, repaint_, messages_, exit_};
    RecordingPage recordingPage_{page_};
    ChunkSource source_;
    TextWatch watch_{controls_, state_, player_, "."};
    AutoLogin login_{controls_, state_};
    ChunkHandler handler_{source_, watch_, recordingPage_, login_, state_, messages_, exit_};
    std::string endMessage_;
};

} // namespace velkor::replay
