#include "replay_session.h"

#include "core/build_prefixes.h"

#include <utility>

namespace velkor::replay {

// The settings file is never read or written: the transcript gives what the settings would.
ReplaySession::ReplaySession()
    : session_(SessionPorts{socket_, view_, credentials_, player_, messages_, sleeper_, exit_,
                            events_, ".", SettingsLocation{"."}},
               SessionWindow{controls_, controls_, repaint_, nullptr, &lastLine_}) {
    BuildPrefixes("", "", "", session_.State());
}

void ReplaySession::SetFormat(const std::string& lineSeparation, const std::string& fontName,
                              const std::string& fontSize) {
    BuildPrefixes(lineSeparation, fontName, fontSize, session_.State());
}

void ReplaySession::Connected() {
    socket_.events()->OnConnect();
}

void ReplaySession::Closed() {
    socket_.events()->OnClose();
}

void ReplaySession::DisconnectClicked() {
    session_.Link().DisconnectClick();
}

std::optional<ChunkOutcome> ReplaySession::Chunk(const std::string& chunk) {
    socket_.sent.clear();
    lastLine_.last.clear();
    const std::size_t soundsBefore = player_.played.size();
    socket_.pendingData = chunk;
    socket_.events()->OnDataArrival();
    if (exit_.count != 0) {
        if (!messages_.shown.empty()) {
            const ports::ShownMessage& shown = messages_.shown.back();
            endMessage_ = shown.title + ": " + shown.text;
        }
        return std::nullopt;
    }
    return ChunkOutcome{lastLine_.last, std::exchange(socket_.sent, {}), session_.State().LoggedIn,
                        player_.played.size() - soundsBefore, controls_.tb};
}

std::string ReplaySession::PageText() const {
    return session_.Page().Text();
}

} // namespace velkor::replay
