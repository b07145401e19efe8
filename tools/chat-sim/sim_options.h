// The simulator's command-line options: what it listens on, whom it lets in, what traffic it
// sends and how, and which faults it makes.
#pragma once

#include <QString>
#include <optional>

namespace velkor::sim {

enum class FaultKind {
    Close, // an orderly close after a complete line
    Drop,  // half a line, then a reset
};

struct SimOptions {
    int port = 7300;                      // 0: any free port
    std::optional<QString> callsign;      // only this callsign gets in (any letter case)
    std::optional<QString> password;      // only this password gets in (exact)
    QString transcriptFile;               // empty: the built-in script
    bool loop = false;                    // play the traffic again from the top at its end
    double rate = 1.0;                    // traffic writes per second after the login; 0: none
    int burst = 0;                        // lines sent at once right after the login
    int lines = 0;                        // traffic lines per connection in all; 0: no limit
    int merge = 1;                        // traffic lines joined into one write
    int split = 0;                        // pieces of at most this many bytes per write; 0: whole
    int splitGapMs = 50;                  // pause between the pieces of a split write
    int closeAfter = 0;                   // close after this many traffic lines; 0: never
    int dropAfter = 0;                    // drop in the middle of the next line after this many
    int longLine = 0;                     // one traffic write of this many bytes, no line end
    bool silent = false;                  // accept connections and never send anything
    FaultKind onSignal = FaultKind::Drop; // what SIGUSR1 does to every connection
    int maxClients = 4;                   // further connections are turned away
    bool once = false;                    // exit when the first connection ends
    int exitAfterSeconds = 0;             // exit after this long; 0: never
    bool verbose = false;                 // log connections and lines to stderr
    // Faults of the login dialogue, for the client's login and reconnect tests.
    bool bareLoginPrompt = false; // "login: " in a write of its own, after the welcome
    int fullFor = 0;              // after the first connection, N are told the chat is full
    bool dropAfterLogin = false;  // a reset right after the greeting of each login
};

// Parses the arguments; on --help or an error prints to stdout or stderr and returns nullopt
// with exitCode set.
std::optional<SimOptions> ParseOptions(const QStringList& arguments, int& exitCode);

} // namespace velkor::sim
