/*
 * Drives a chat session by raising the recording socket's events directly. Chunk and
 * QuietTimePasses take the same path: Begin clears what was recorded, one event runs to its end,
 * and Outcome collects what it left behind. Connected, Closed and DisconnectClicked skip Begin and
 * Outcome, so lines recorded in the socket during them are dropped by the next Begin.
 */
#include "replay_session.h"

#include <utility>

namespace velkor::replay {

// The settings file is never read or written: the transcript gives what the settings would.
ReplaySession::ReplaySession() : session_(standIns_.Ports(), standIns_.Window(&lastLine_)) {
    session_.UseFormat("", "", "");
}

void ReplaySession::SetFormat(const std::string& lineSeparation, const std::string& fontName,
                              const std::string& fontSize) {
    session_.UseFormat(lineSeparation, fontName, fontSize);
}

void ReplaySession::Connected() {
    standIns_.socket.events()->OnConnect();
}

void ReplaySession::Closed() {
    standIns_.socket.events()->OnClose();
}

void ReplaySession::DisconnectClicked() {
    session_.Disconnect();
}

void ReplaySession::Begin() {
    standIns_.socket.sent.clear();
    lastLine_.since.clear();
    // The list of played sounds is not cleared, only measured: with 3 entries here and 5 in
    // Outcome, the chunk gave 2 sounds.
    soundsBefore_ = standIns_.sound.played.size();
}

std::optional<ChunkOutcome> ReplaySession::Chunk(const std::string& chunk) {
    Begin();
    standIns_.socket.pendingData = chunk;
    standIns_.socket.events()->OnDataArrival();
    return Outcome();
}

std::optional<ChunkOutcome> ReplaySession::QuietTimePasses() {
    Begin();
    standIns_.lineHold.Tick();
    return Outcome();
}

std::optional<ChunkOutcome> ReplaySession::Outcome() {
    // Nothing here resets this count, so after one exit every later outcome is empty too.
    if (standIns_.exit.count != 0) {
        if (!standIns_.messages.shown.empty()) {
            const stand_ins::ShownMessage& shown = standIns_.messages.shown.back();
            endMessage_ = shown.title + ": " + shown.text;
        }
        return std::nullopt;
    }
    return ChunkOutcome{lastLine_.since, std::exchange(standIns_.socket.sent, {}),
                        session_.LoggedIn(), standIns_.sound.played.size() - soundsBefore_,
                        standIns_.controls.tb};
}

std::string ReplaySession::PageText() const {
    return session_.PageText();
}

} // namespace velkor::replay
