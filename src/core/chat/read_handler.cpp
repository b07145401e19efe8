#include "core/chat/read_handler.h"

#include "core/chat/format_read.h"
#include "core/text/error_text.h"
#include "core/text/link_addresses.h"

#include <exception>
#include <new>

namespace velkor {
namespace {

// Whether formatted text ends with a line break on the page: a CR becomes one, taking the
// character after it (the LF of CR LF) with it; a lone LF is only a blank there.
bool EndsWithLineBreak(const std::string& text) {
    const std::size_t n = text.size();
    return (n >= 1 && text[n - 1] == '\r') || (n >= 2 && text[n - 2] == '\r');
}

// Runs a step of the handling, turning what it throws into the failure that ends the program.
template <typename Step> std::optional<Failure> Guarded(Step step) {
    try {
        return step();
    } catch (const std::bad_alloc&) {
        return Failure{7, Windows1252Text("Out of memory")};
    } catch (const std::exception& e) {
        return Failure{1, Windows1252Text(e.what())}; // shown byte for byte
    } catch (...) {
        return Failure{1, Windows1252Text("Unknown failure")};
    }
}

} // namespace

ReadHandler::ReadHandler(ReceivedData& data, Watch& watch, LineSink& page, PromptAnswerer& login,
                         LinePrefixes& prefixes, MessageBox& messages, ProgramExit& exit,
                         ReadListener* reads, SecondTicker* holdTimer)
    : data_(data), watch_(watch), page_(page), login_(login), prefixes_(prefixes),
      messages_(messages), exit_(exit), reads_(reads), holdTimer_(holdTimer) {}

Windows1252Text UnexpectedErrorText(long number, const Windows1252Text& description) {
    return Windows1252Text(ErrorNumberText(number, " ") + " / " + description.Bytes());
}

std::optional<Failure> ReadHandler::Show(const AssembledText& text) {
    const std::string lineHtml = LinkAddresses(FormatRead(text.text, prefixes_, watch_));
    if (auto failure = page_.AppendLine(lineHtml)) {
        return failure;
    }
    if (!text.text.empty()) {
        pageAtLineStart_ = EndsWithLineBreak(text.text);
    }
    if (reads_ != nullptr) {
        const std::string_view lines = LinesFromLineStarts(text);
        if (!lines.empty()) {
            reads_->ReadShown(std::string(lines));
        }
    }
    return std::nullopt;
}

void ReadHandler::OnDataArrival() {
    inRead_ = true;
    const std::optional<Failure> failure = Guarded([this]() -> std::optional<Failure> {
        watch_.BeginRead();
        std::string received;
        try {
            received = data_.GetData().value_or(std::string());
        } catch (const std::exception&) {
            received.clear(); // a failed read brings nothing, and handling goes on
        }
        const std::string rawChunk = received;
        if (holdTimer_ == nullptr) {
            if (auto shown = Show(AssembledText{std::move(received)})) {
                return shown;
            }
        } else {
            holdTimer_->Stop();
            const AssembledText complete = hold_.Take(received);
            // A read that only adds to a waiting piece shows nothing yet; an empty read with
            // nothing waiting is shown as every read is.
            if (!complete.text.empty() || !hold_.Holding()) {
                if (auto shown = Show(complete)) {
                    return shown;
                }
            }
            if (hold_.Holding()) {
                holdTimer_->Start([this] { ReleaseHeld(); });
            }
        }
        // A prompt without its line end is answered now, not after the hold.
        login_.AnswerPrompts(rawChunk);
        return std::nullopt;
    });
    inRead_ = false;
    if (failure) {
        EndOnFailure(*failure);
    }
}

void ReadHandler::ReleaseHeld() {
    if (holdTimer_ != nullptr) {
        holdTimer_->Stop();
    }
    if (!hold_.Holding()) {
        return;
    }
    const std::optional<Failure> failure = Guarded([this]() -> std::optional<Failure> {
        // Shown as a read of its own would be: the sound box decides again (unless a read is
        // being handled, whose sound this is: the login answered its prompt).
        if (!inRead_) {
            watch_.BeginRead();
        }
        return Show(hold_.Release());
    });
    if (failure) {
        EndOnFailure(*failure);
    }
}

void ReadHandler::StreamBegins() {
    if (holdTimer_ != nullptr) {
        holdTimer_->Stop();
    }
    hold_.Restart();
    pageAtLineStart_ = true;
}

std::optional<Failure> ReadHandler::ShowOwnLine(const std::string& lineHtml) {
    ReleaseHeld();
    std::string line = pageAtLineStart_ ? std::string() : std::string("<br>");
    line += lineHtml;
    line += "<br>";
    auto failure = page_.AppendLine(line);
    if (!failure) {
        pageAtLineStart_ = true;
    }
    return failure;
}

void ReadHandler::EndOnFailure(const Failure& failure) {
    messages_.Show(UnexpectedErrorText(failure.number, failure.description),
                   Windows1252Text("Unexpected error"), MessageIcon::Critical);
    exit_.EndNow();
}

} // namespace velkor
