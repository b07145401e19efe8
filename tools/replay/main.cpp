// velkor-replay: runs a transcript of received chunks through the client's chunk handling
// without a window, and writes what each chunk gave. Usage: velkor-replay [transcript.jsonl]
// (standard input without a file). Exit status: 0 done, 1 the program would have ended,
// 2 bad input.
#include "core/chat/line_hold.h"
#include "replay_session.h"
#include "transcript.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <string>

namespace {

using velkor::replay::ChunkOutcome;
using velkor::replay::JsonString;
using velkor::replay::Record;
using velkor::replay::ReplaySession;

std::string OutcomeLine(const ChunkOutcome& outcome, bool quiet = false) {
    std::string sent = "[";
    for (std::size_t i = 0; i < outcome.sent.size(); ++i) {
        if (i > 0) {
            sent += ',';
        }
        sent += JsonString(outcome.sent[i]);
    }
    sent += "]";
    return std::string(quiet ? "{\"quiet\":true," : "{") +
           "\"line_html\":" + JsonString(outcome.lineHtml) + ",\"sent\":" + sent +
           ",\"logged_in\":" + (outcome.loggedIn ? "true" : "false") +
           ",\"sounds\":" + std::to_string(outcome.sounds) + ",\"tb\":" + JsonString(outcome.tb) +
           "}\n";
}

// The quiet time passes for a piece of a line that waits, which is shown as it is; false when
// the program would have ended.
bool QuietTimePasses(ReplaySession& session) {
    if (!session.Holding()) {
        return true;
    }
    const auto outcome = session.QuietTimePasses();
    if (!outcome) {
        return false;
    }
    std::cout << OutcomeLine(*outcome, true) << std::flush;
    return true;
}

// Applies one record; false when the program would have ended. lastChunkMs: when the last
// chunk came, if its record said.
bool Apply(const Record& record, ReplaySession& session, std::optional<double>& lastChunkMs) {
    auto& controls = session.Controls();
    if (record.format) {
        session.SetFormat((*record.format)[0], (*record.format)[1], (*record.format)[2]);
    }
    if (record.watchSlots) {
        for (std::size_t i = 0; i < controls.watchSlots.size(); ++i) {
            controls.watchSlots[i] =
                i < record.watchSlots->size() ? (*record.watchSlots)[i] : velkor::WatchSlot{};
        }
    }
    if (record.sound) {
        controls.sound = *record.sound;
    }
    if (record.callsign) {
        controls.callsign = *record.callsign;
    }
    if (record.password) {
        controls.password = *record.password;
    }
    if (record.tb) {
        controls.tb = *record.tb;
    }
    if (record.loggedIn) {
        session.SetLoggedIn(*record.loggedIn);
    }
    if (record.connect) {
        session.Connected();
    }
    if (record.close) {
        session.Closed();
    }
    if (record.disconnect) {
        session.DisconnectClicked();
    }
    if (record.chunk) {
        if (record.ms && lastChunkMs && *record.ms - *lastChunkMs >= velkor::kLineHoldMs &&
            !QuietTimePasses(session)) {
            return false;
        }
        if (record.ms) {
            lastChunkMs = record.ms;
        }
        const auto outcome = session.Chunk(*record.chunk);
        if (!outcome) {
            return false;
        }
        std::cout << OutcomeLine(*outcome) << std::flush;
    }
    return true;
}

int Run(std::istream& in, const std::string& name) {
    ReplaySession session;
    std::optional<double> lastChunkMs;
    std::string line;
    for (long number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.find_first_not_of(" \t") == std::string::npos) {
            continue;
        }
        auto parsed = velkor::replay::ParseRecord(line);
        if (const auto* reason = std::get_if<std::string>(&parsed)) {
            std::cerr << "velkor-replay: " << name << ", line " << number << ": " << *reason
                      << "\n";
            return 2;
        }
        if (!Apply(std::get<Record>(parsed), session, lastChunkMs)) {
            std::cerr << "velkor-replay: " << name << ", line " << number
                      << ": the program would end here after the message \"" << session.EndMessage()
                      << "\"\n";
            return 1;
        }
    }
    // The transcript's end: what still waits for its line end is shown after the quiet time.
    if (!QuietTimePasses(session)) {
        std::cerr << "velkor-replay: " << name
                  << ": the program would end after the transcript with the message \""
                  << session.EndMessage() << "\"\n";
        return 1;
    }
    std::cout << "{\"page\":" << JsonString(session.PageText()) << "}\n" << std::flush;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: velkor-replay [transcript.jsonl]\n";
        return 2;
    }
    // Binary mode passes the bytes on unchanged; Run removes the CR of a CRLF line end itself.
    if (argc == 2) {
        std::ifstream file(argv[1], std::ios::binary);
        if (!file) {
            std::cerr << "velkor-replay: cannot read " << argv[1] << "\n";
            return 2;
        }
        return Run(file, argv[1]);
    }
    return Run(std::cin, "standard input");
}
