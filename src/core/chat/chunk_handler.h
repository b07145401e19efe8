// The handling of one DataArrival event, in its fixed order: the sound box decides AlertDone,
// all waiting data is read, formatted line by line, appended to the page as one text, and
// shown whole to the automatic login.
// A failure after the read shows the unexpected-error message and ends the program.
#pragma once

#include "core/chat/program_state.h"
#include "core/chat/watch.h"
#include "core/interfaces/line_sink.h"
#include "core/interfaces/message_box.h"
#include "core/interfaces/program_exit.h"
#include "core/interfaces/prompt_answerer.h"
#include "core/interfaces/read_listener.h"
#include "core/interfaces/received_data.h"

namespace velkor {

class ChunkHandler {
public:
    ChunkHandler(ReceivedData& data, Watch& watch, LineSink& page, PromptAnswerer& login,
                 ProgramState& state, MessageBox& messages, ProgramExit& exit,
                 ReadListener* reads = nullptr);

    void OnDataArrival();

private:
    ReceivedData& data_;
    Watch& watch_;
    LineSink& page_;
    PromptAnswerer& login_;
    ProgramState& state_;
    MessageBox& messages_;
    ProgramExit& exit_;
    ReadListener* reads_;
};

// "Error", the number (one space before it when it is not negative), " / ", the description.
Windows1252Text UnexpectedErrorText(long number, const Windows1252Text& description);

} // namespace velkor
