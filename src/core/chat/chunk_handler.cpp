/*
 * Takes one arrival of data through fetching, formatting, linking and display, then hands the raw
 * bytes to the listener and the login. A failure reported by the page or thrown along the way is
 * collected in one place, shown to the user, and ends the program. A standard exception from the
 * fetch is the exception to this: it counts as an empty read.
 */
#include "core/chat/chunk_handler.h"

#include "core/chat/format_read.h"
#include "core/text/error_text.h"
#include "core/text/link_addresses.h"

#include <exception>
#include <new>

namespace velkor {

ChunkHandler::ChunkHandler(ReceivedData& data, Watch& watch, LineSink& page, PromptAnswerer& login,
                           ProgramState& state, MessageBox& messages, ProgramExit& exit,
                           ReadListener* reads)
    : data_(data), watch_(watch), page_(page), login_(login), state_(state), messages_(messages),
      exit_(exit), reads_(reads) {}

Windows1252Text UnexpectedErrorText(long number, const Windows1252Text& description) {
    return Windows1252Text(ErrorNumberText(number, " ") + " / " + description.Bytes());
}

void ChunkHandler::OnDataArrival() {
    std::optional<Failure> failure;
    try {
        watch_.BeginChunk();
        std::string chunk;
        try {
            chunk = data_.GetData().value_or(std::string());
        } catch (const std::exception&) {
            chunk.clear(); // a failed read leaves the chunk empty, and handling goes on
        }
        // Copied before formatting, so the listener and the login see the bytes as received, not
        // the HTML.
        const std::string rawChunk = chunk;
        const std::string lineHtml = LinkAddresses(FormatRead(chunk, state_, watch_));
        failure = page_.AppendLine(lineHtml);
        // A read that the page could not take is neither passed to the listener nor answered.
        if (!failure) {
            if (reads_ != nullptr) {
                reads_->ReadShown(rawChunk);
            }
            login_.AnswerPrompts(rawChunk);
        }
    } catch (const std::bad_alloc&) {
        // Caught ahead of std::exception, its base class, which would otherwise report it as
        // number 1.
        failure = Failure{7, Windows1252Text("Out of memory")};
    } catch (const std::exception& e) {
        failure = Failure{1, Windows1252Text(e.what())}; // shown byte for byte
    } catch (...) {
        failure = Failure{1, Windows1252Text("Unknown failure")};
    }
    if (failure) {
        messages_.Show(UnexpectedErrorText(failure->number, failure->description),
                       Windows1252Text("Unexpected error"), MessageIcon::Critical);
        exit_.EndNow();
    }
}

} // namespace velkor
