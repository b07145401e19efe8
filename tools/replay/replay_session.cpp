#include "replay_session.h"

#include "core/build_prefixes.h"

namespace velkor::replay {

ReplaySession::ReplaySession() {
    BuildPrefixes("", "", "", state_);
}

void ReplaySession::SetFormat(const std::string& lineSeparation, const std::string& fontName,
                              const std::string& fontSize) {
    BuildPrefixes(lineSeparation, fontName, fontSize, state_);
}

void ReplaySession::Connected() {
    login_.OnConnected();
}

void ReplaySession::Disconnected() {
    state_.LoggedIn = false;
}

std::optional<ChunkOutcome> ReplaySession::Chunk(const std::string& chunk) {
    controls_.sent.clear();
    recordingPage_.last.clear();
    const std::size_t soundsBefore = player_.count;
    source_.chunk = chunk;
    handler_.OnDataArrival();
    if (exit_.ended) {
        endMessage_ = messages_.shown;
        return std::nullopt;
    }
    return ChunkOutcome{recordingPage_.last, std::exchange(controls_.sent, {}), state_.LoggedIn,
                        player_.count - soundsBefore, controls_.tb};
}

std::string ReplaySession::PageText() {
    return page_.Text();
}

} // namespace velkor::replay
