#include "display/chat_page.h"

#include "core/colour_table.h"

namespace velkor {
namespace {

constexpr std::size_t kCutAbove = 30'000;   // a longer page is cut before the append
constexpr std::size_t kFirstKept = 10'000;  // the cut keeps from this character (from 1)
constexpr std::size_t kOuterEndLength = 11; // "</font></p>" as the view hands it back
constexpr std::string_view kOuterEnd = "</font></p>";
constexpr long kScrollEndY = 99'999'999;

Failure ToFailure(const ViewFailure& failure) {
    return failure.failure;
}

} // namespace

ChatPage::ChatPage(PageView& view, const ProgramState& state, EventPump& events, Sleeper& sleeper,
                   WindowRepaint& window, MessageBox& messages, ProgramExit& exit)
    : view_(view), state_(state), events_(events), sleeper_(sleeper), window_(window),
      messages_(messages), exit_(exit) {}

void ChatPage::LoadPageFile(const std::filesystem::path& programFolder) {
    view_.Navigate(programFolder / "VelkorClient.html");
}

std::optional<Failure> ChatPage::AppendLine(const std::string& lineHtml) {
    PageText page = view_.ReadBody();
    if (page.failure) {
        return ToFailure(*page.failure);
    }
    std::string& text = page.html;
    const std::size_t n = text.size();
    std::string next;
    if (n > kCutAbove || n < kOuterEndLength) {
        // A fresh outer paragraph and font element around what is kept. An empty page keeps
        // nothing; a read-back of 1 to 10 characters, which no write of ours gives, holds no
        // outer end tags to drop and is started afresh as well.
        const std::size_t first = kFirstKept - 1;
        const std::size_t keep = n > kCutAbove ? n - kOuterEndLength - first : 0;
        next.reserve(state_.ParagraphPrefix.size() + state_.FontPrefix.size() + 20 + keep +
                     lineHtml.size() + kOuterEnd.size());
        next.append(state_.ParagraphPrefix)
            .append(state_.FontPrefix)
            .append(colour_text::Black)
            .append(text, n > kCutAbove ? first : 0, keep)
            .append(lineHtml)
            .append(kOuterEnd);
    } else {
        // Drop the outer end tags, whatever their letter case; the view closes the elements
        // again when the text is next read.
        text.resize(n - kOuterEndLength);
        text.append(lineHtml);
        next = std::move(text);
    }
    if (auto failure = view_.WriteBody(next)) {
        return ToFailure(*failure);
    }
    return std::nullopt;
}

void ChatPage::ClearChat() {
    while (true) {
        const std::optional<ViewFailure> failure = view_.WriteBody(std::string());
        if (!failure) {
            window_.RepaintNow();
            return;
        }
        if (failure->noDocument) {
            // The page file is still loading: let the window go on, then try again.
            events_.ProcessPendingEvents();
            sleeper_.Sleep(100);
            continue;
        }
        const long number = failure->failure.number;
        messages_.Show("Error" + std::string(number >= 0 ? " " : "") + std::to_string(number) +
                           "\r\n" + failure->failure.description,
                       "Warning!", MessageIcon::None);
        exit_.EndNow();
        return;
    }
}

void ChatPage::ScrollTick(bool alignmentTicked) {
    if (alignmentTicked) {
        view_.ScrollTo(0, kScrollEndY);
    }
}

} // namespace velkor
