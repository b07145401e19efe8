/*
 * Keeps a page model and a page view in step. An append changes the model first and passes the
 * resulting operations to the view; a clear goes to the view first, and the model follows only on
 * success. One loading flag, raised when a load starts and lowered in its callback, makes appends
 * fail at once, makes a clear wait and holds back scrolling.
 */
#include "display/chat_page.h"

#include "core/chat/colour_table.h"
#include "core/text/error_text.h"
#include "display/no_document_failure.h"
#include "display/page_file.h"

#include <utility>

namespace velkor {
namespace {

// Far below the text; the view holds the offset within the page, so this means its bottom.
constexpr long kScrollEndY = 99'999'999;

} // namespace

ChatPage::ChatPage(PageView& view, const LinePrefixes& prefixes, EventPump& events,
                   Sleeper& sleeper, WindowRepaint& window, MessageBox& messages, ProgramExit& exit)
    : view_(view), prefixes_(prefixes), events_(events), sleeper_(sleeper), window_(window),
      messages_(messages), exit_(exit) {}

void ChatPage::LoadPageFile(const std::filesystem::path& programFolder,
                            std::function<std::string(const std::string&)> fill) {
    loading_ = true;
    // After two loads in a row the first callback holds 1 while the member is 2, so it leaves the
    // model and the flag alone.
    const int navigation = ++navigation_;
    view_.Navigate(programFolder / "VelkorClient.html",
                   [this, navigation, fill = std::move(fill)](const std::string& file) {
                       if (navigation != navigation_) {
                           return;
                       }
                       const std::string document = fill ? fill(file) : file;
                       // The model takes the body, the view the whole document. The next append
                       // therefore comes back as a reset that replaces the document with pieces.
                       model_.Load(BodyOfPageFile(document));
                       view_.ShowDocument(document);
                       loading_ = false;
                   });
}

std::optional<Failure> ChatPage::AppendLine(const std::string& lineHtml) {
    if (loading_) {
        return NoDocumentFailure().failure;
    }
    std::string opening;
    opening.reserve(prefixes_.ParagraphPrefix.size() + prefixes_.FontPrefix.size() + 20);
    opening.append(prefixes_.ParagraphPrefix)
        .append(prefixes_.FontPrefix)
        .append(colour_text::Black);
    const PageChange change = model_.AppendLine(lineHtml, opening);
    // The front goes before the new pieces are added behind the kept ones.
    if (change.cut) {
        view_.Cut(*change.cut);
    }
    // On failure the line is already in the model, so repeating the call would add it twice.
    if (auto failure = view_.Append(change.appended, change.reset)) {
        return failure->failure;
    }
    return std::nullopt;
}

void ChatPage::ClearChat() {
    while (true) {
        std::optional<ViewFailure> failure =
            loading_ ? std::optional<ViewFailure>(NoDocumentFailure()) : view_.Clear();
        if (!failure) {
            model_.Clear();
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
        messages_.Show(Windows1252Text(ErrorNumberText(number) + "\r\n" +
                                       failure->failure.description.Bytes()),
                       Windows1252Text("Warning!"), MessageIcon::None);
        // Should EndNow come back, the return keeps the loop from trying again.
        exit_.EndNow();
        return;
    }
}

void ChatPage::ScrollTick(bool alignmentTicked) {
    if (alignmentTicked && !loading_) {
        view_.ScrollTo(0, kScrollEndY);
    }
}

} // namespace velkor
