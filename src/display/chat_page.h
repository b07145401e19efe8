// The chat page: loading the page file, appending display lines with the 30,000-character
// cut, clearing it before each connection, and the automatic scrolling tick. The page text
// lives in the page model; the view is told what changed.
#pragma once

#include "core/chat/line_prefixes.h"
#include "core/interfaces/event_loop.h"
#include "core/interfaces/line_sink.h"
#include "core/interfaces/message_box.h"
#include "core/interfaces/program_exit.h"
#include "display/chat_clearer.h"
#include "display/page_model.h"
#include "display/page_view.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace velkor {

class ChatPage final : public LineSink, public ChatClearer {
public:
    ChatPage(PageView& view, const LinePrefixes& prefixes, EventPump& events, Sleeper& sleeper,
             WindowRepaint& window, MessageBox& messages, ProgramExit& exit);

    // Start-up step 1: the program folder followed by "VelkorClient.html". Until the view
    // has loaded it there is no document: appends fail and ClearChat waits.
    // fill, when given, makes the document that is shown out of the file's text.
    void LoadPageFile(const std::filesystem::path& programFolder,
                      std::function<std::string(const std::string&)> fill = {});
    std::optional<Failure> AppendLine(const std::string& lineHtml) override;
    // Returns only when the page is empty (or after ending the program on a failure).
    void ClearChat() override;
    // One tick of TimerAlineacion.
    void ScrollTick(bool alignmentTicked);

    bool Loading() const { return loading_; }
    // The page text as an HTML view hands it back.
    std::string Text() const { return model_.Read(); }
    PageModel& Model() { return model_; }

private:
    PageView& view_;
    const LinePrefixes& prefixes_;
    EventPump& events_;
    Sleeper& sleeper_;
    WindowRepaint& window_;
    MessageBox& messages_;
    ProgramExit& exit_;
    PageModel model_;
    bool loading_ = false;
    int navigation_ = 0; // a newer load supersedes one still on its way
};

} // namespace velkor
