// The handling of one DataArrival event, in its fixed order: the sound box decides AlertDone,
// all waiting data is read, the lines it completes are formatted line by line and appended to
// the page as one text, and the read is shown whole, at once, to the automatic login.
// With a hold timer, the piece after a read's last line end waits for the rest of its line
// (LineHold) and is shown whole with it; a piece that waits kLineHoldMs without more data is
// shown as it is, with the sound box asked afresh. Without one, every read is shown as it came.
// A failure after the read shows the unexpected-error message and ends the program.
#pragma once

#include "core/chat/line_hold.h"
#include "core/chat/line_prefixes.h"
#include "core/chat/watch.h"
#include "core/interfaces/line_sink.h"
#include "core/interfaces/message_box.h"
#include "core/interfaces/program_exit.h"
#include "core/interfaces/prompt_answerer.h"
#include "core/interfaces/read_listener.h"
#include "core/interfaces/received_data.h"
#include "core/interfaces/second_ticker.h"

#include <optional>

namespace velkor {

class ReadHandler {
public:
    ReadHandler(ReceivedData& data, Watch& watch, LineSink& page, PromptAnswerer& login,
                LinePrefixes& prefixes, MessageBox& messages, ProgramExit& exit,
                ReadListener* reads = nullptr, SecondTicker* holdTimer = nullptr);

    void OnDataArrival();
    // The piece that waits for its line end is shown as it is now (the link ended).
    void ReleaseHeld();
    // A new connection: its stream begins at a line start; nothing of the last one waits.
    void StreamBegins();
    // A line of the client's own (the link lost): after the waiting piece, on a line of its
    // own on the page, and the next received text begins a line after it.
    std::optional<Failure> ShowOwnLine(const std::string& lineHtml);

private:
    // Formats and appends text that goes on to the page, and tells the read listener of its
    // lines; the view's failure, if any.
    std::optional<Failure> Show(const AssembledText& text);
    void EndOnFailure(const Failure& failure);

    ReceivedData& data_;
    Watch& watch_;
    LineSink& page_;
    PromptAnswerer& login_;
    LinePrefixes& prefixes_;
    MessageBox& messages_;
    ProgramExit& exit_;
    ReadListener* reads_;
    SecondTicker* holdTimer_;
    LineHold hold_;
    bool pageAtLineStart_ = true; // the last text shown ended with a line break, or none was
    bool inRead_ = false;         // OnDataArrival is running
};

// "Error", the number (one space before it when it is not negative), " / ", the description.
Windows1252Text UnexpectedErrorText(long number, const Windows1252Text& description);

} // namespace velkor
