// One replay: the session of the chat client (the real connection, chunk handler, formatter,
// watch, automatic login and chat page over the page model), built on the recording stand-ins
// instead of a window and a desktop. The records of a transcript are applied to it one by one.
#pragma once

#include "session/session.h"
#include "stand_ins/last_line_tap.h"
#include "stand_ins/session_stand_ins.h"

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
    stand_ins::PlainControls& Controls() { return standIns_.controls; }
    void SetLoggedIn(bool loggedIn) { session_.AssumeLoggedIn(loggedIn); }
    void Connected();         // the socket's Connect event
    void Closed();            // the server closed the connection
    void DisconnectClicked(); // BDDesconectar

    // One DataArrival with this chunk. Empty when the handler ended the program.
    std::optional<ChunkOutcome> Chunk(const std::string& chunk);
    // A piece of a line waits for the rest of it (or for a quiet time to pass).
    bool Holding() const { return standIns_.lineHold.Running(); }
    // The quiet time after that piece passes: it is shown as it is. Empty when the handler
    // ended the program.
    std::optional<ChunkOutcome> QuietTimePasses();
    // The page text as the view hands it back.
    std::string PageText() const;
    // What the program would have shown in a message box before it ended, if it did.
    const std::string& EndMessage() const { return endMessage_; }

private:
    // Outcome gives what the handling since Begin gave; empty when the program would have
    // ended.
    void Begin();
    std::optional<ChunkOutcome> Outcome();

    stand_ins::SessionStandIns standIns_;
    std::size_t soundsBefore_ = 0;
    stand_ins::LastLineTap lastLine_;
    Session session_;
    std::string endMessage_;
};

} // namespace velkor::replay
