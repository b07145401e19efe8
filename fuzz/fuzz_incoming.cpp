// Fuzz target: the incoming path. The first bytes of the input say where the rest is cut into
// chunks and where the socket's Connect and Close events fall; every chunk goes through the
// client's session (connection, chunk handler, formatter, watch with a counting player, page,
// automatic login) on the recording stand-ins.
// Checks after every chunk: the display line is the chunk's lines each formatted on its own,
// the page holds no "<" but the formatter's own elements and links to http(s) addresses, the page
// stays within its bound, at most one sound, and only the login rules send anything (and the
// user list, once a connection). Every shown read also goes to a stations table, which stays
// within its bound.
#include "core/chat/addressed_watch.h"
#include "core/chat/build_prefixes.h"
#include "core/chat/format_chunk.h"
#include "core/chat/line_pieces.h"
#include "core/chat/read_lines.h"
#include "core/chat/text_watch.h"
#include "core/stations/station_table.h"
#include "core/text/link_addresses.h"
#include "core/text/trim_spaces.h"
#include "core/text/upper_case.h"
#include "fuzz_failure.h"
#include "session/session.h"
#include "stand_ins/fixed_login_status.h"
#include "stand_ins/last_line_tap.h"
#include "stand_ins/plain_controls.h"
#include "stand_ins/plain_page_view.h"
#include "stand_ins/recording_ports.h"
#include "stand_ins/recording_socket.h"
#include "stand_ins/task_queue.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace velkor;

const std::string kCallsign = "Q9ZZ";
const std::string kPassword = "pw-SECRET-42";

using fuzz::Fail;
using fuzz::FailingExit;
using fuzz::FailingMessages;

// A link at the start of rest: '<a href="', an http(s) target that holds no character that
// could end the attribute or the element, and '">'.
bool IsOwnLink(std::string_view rest) {
    constexpr std::string_view kOpen = "<a href=\"";
    if (!rest.starts_with(kOpen)) {
        return false;
    }
    const std::size_t close = rest.find('"', kOpen.size());
    if (close == std::string_view::npos || rest.substr(close, 2) != "\">") {
        return false;
    }
    const std::string_view target = rest.substr(kOpen.size(), close - kOpen.size());
    for (const char c : target) {
        if (c <= ' ' || c == '<' || c == '>' || c == '\'' ||
            static_cast<unsigned char>(c) >= 0x7f) {
            return false;
        }
    }
    return IsWebAddress(target);
}

// Every "<" on the page begins an element that the formatter or the page writes.
void CheckOnlyOwnElements(const std::string& page, const LinePrefixes& state) {
    static const std::string_view kColours[] = {" color=\"#0000FF\">", " color=\"#800080\">",
                                                " color=\"#008000\">", " color=\"#FF0000\">",
                                                " color=\"#000000\">", " color=\"#0000C0\">"};
    const std::string_view text = page;
    for (std::size_t at = text.find('<'); at != std::string_view::npos;
         at = text.find('<', at + 1)) {
        const std::string_view rest = text.substr(at);
        bool own = rest.starts_with("</font>") || rest.starts_with("</p>") ||
                   rest.starts_with("<br>") || rest.starts_with(state.ParagraphPrefix) ||
                   rest.starts_with("</a>") || IsOwnLink(rest);
        if (!own && rest.starts_with(state.FontPrefix)) {
            const std::string_view colour = rest.substr(state.FontPrefix.size());
            for (const auto c : kColours) {
                own = own || colour.starts_with(c);
            }
        }
        if (!own) {
            Fail("received text reached the page as markup", rest);
        }
    }
}

// What the login may send for one chunk, from the rules alone.
struct LoginRules {
    bool connected = false;   // a Connect came and no chat line or DX spot since
    bool passwordDue = false; // since the Connect or the last login prompt, no password prompt
    bool usersAsked = false;  // "/SHOW USER" has gone out since the Connect
    void Check(const std::string& chunk, const std::vector<std::string>& sent) {
        for (std::string_view line : SplitReadIntoLines(chunk)) {
            if (IsTrafficLine(line)) {
                connected = false;
            }
        }
        const std::string trimmed = UpperCase(TrimSpaces(chunk));
        const bool loginAtStart = trimmed.starts_with("LOGIN:");
        const bool loginAtEnd = trimmed.ends_with("LOGIN:");
        const bool passwordPrompt = trimmed.starts_with("PASSWO");
        int callsigns = 0;
        int passwords = 0;
        std::vector<std::string> loginLines;
        for (const auto& line : sent) {
            if (line == "/SHOW USER\n") {
                if (usersAsked) {
                    Fail("the user list asked for twice in one connection", chunk);
                }
                usersAsked = true;
            } else {
                loginLines.push_back(line);
            }
        }
        for (const auto& line : loginLines) {
            if (line == kCallsign + "\n") {
                ++callsigns;
            } else if (line == kPassword + "\n") {
                ++passwords;
            } else {
                Fail("a line that no rule sends", line);
            }
        }
        if (!connected && !loginLines.empty()) {
            Fail("sent outside the login phase", chunk);
        }
        if (callsigns > int(loginAtStart) + int(loginAtEnd)) {
            Fail("the callsign without a login prompt", chunk);
        }
        if (passwords > (passwordPrompt && passwordDue ? 1 : 0)) {
            Fail("the password where no password prompt was due", chunk);
        }
        if (passwordPrompt) {
            passwordDue = false;
        }
        if (passwords > 0) {
            connected = false; // the password goes out once a connection
        }
        if (connected && (loginAtStart || loginAtEnd)) {
            passwordDue = true;
        }
    }
};

// The shown reads into a stations table, as the window's stations feed does.
struct StationsTap final : ReadListener {
    void ReadShown(const std::string& read) override {
        table.ReadShown(read, StationTime{});
        table.TakeChanges();
        table.TakeLoggedIn();
        if (table.Count() > StationTable::kMaxStations ||
            table.SlotCount() > StationTable::kMaxStations) {
            Fail("the stations table grew beyond its bound", std::to_string(table.SlotCount()));
        }
    }
    StationTable table;
};

struct Harness {
    Harness() {
        BuildPrefixes("", "", "", state);
        session.UseFormat("", "", "");
        controls.callsign = kCallsign;
        controls.password = kPassword;
        controls.watchSlots[0] = {Windows1252Text("Q9ZZ"), true};
        controls.watchSlots[1] = {Windows1252Text("eme"), false};
        controls.watchSlots[2] = {Windows1252Text("<b"), false};
        controls.sound = true;
    }

    stand_ins::PlainControls controls;
    stand_ins::RecordingSocket socket;
    stand_ins::TaskQueue events;
    stand_ins::PlainPageView view{events};
    stand_ins::MemoryCredentialStore credentials;
    stand_ins::CountingSoundPlayer player;
    FailingMessages messages;
    stand_ins::RecordingSleeper sleeper;
    FailingExit exit;
    stand_ins::RecordingWindowRepaint repaint;
    stand_ins::LastLineTap lastLine; // the last display line, for the page bound
    StationsTap stations;
    Session session{
        SessionPorts{socket, credentials, player, messages, sleeper, exit, events, ".",
                     SettingsLocation{"."}},
        SessionWindow{view, controls, controls, repaint, nullptr, &lastLine, nullptr, &stations}};
    LinePrefixes state; // the prefixes the session formats with, given it in the constructor
    LoginRules rules;

    void Connect() {
        socket.events()->OnConnect();
        rules.connected = true;
        rules.passwordDue = true;
        rules.usersAsked = false;
    }
    void Close() { socket.events()->OnClose(); }

    // The chunk's lines formatted one by one, each as a read of its own, by a second watch over
    // the same controls and the login as it stood before the chunk.
    std::string LineByLine(const std::string& chunk, bool loggedInBefore) {
        stand_ins::CountingSoundPlayer quiet;
        stand_ins::FixedLoginStatus login;
        login.loggedIn = loggedInBefore;
        TextWatch textWatch(controls, login, quiet, ".");
        AddressedWatch watch(
            textWatch, login, [] { return kCallsign; }, true);
        std::string html;
        for (std::string_view line : SplitReadIntoLines(chunk)) {
            watch.BeginRead();
            html += LinkAddresses(FormatChunk(std::string(line), state, watch));
        }
        return html;
    }

    void Chunk(const std::string& chunk) {
        socket.sent.clear();
        const bool loggedInBefore = session.LoggedIn();
        const std::size_t soundsBefore = player.played.size();
        socket.pendingData = chunk;
        socket.events()->OnDataArrival();
        if (player.played.size() - soundsBefore > 1) {
            Fail("more than one sound for one chunk", chunk);
        }
        rules.Check(chunk, socket.sent);
        if (lastLine.last != LineByLine(chunk, loggedInBefore)) {
            Fail("a read's display lines differ from its lines formatted one by one", chunk);
        }

        const std::string text = session.PageText();
        CheckOnlyOwnElements(text, state);
        constexpr std::size_t kKeptAfterCut = 30'000;
        constexpr std::size_t kOuterEnd = 11; // "</font></p>"
        const std::size_t prefixes = state.ParagraphPrefix.size() + state.FontPrefix.size() + 17;
        if (text.size() > prefixes + kKeptAfterCut + lastLine.last.size() + kOuterEnd) {
            Fail("the page grew beyond its bound", std::to_string(text.size()));
        }
    }
};

} // namespace

// Input: byte 0 gives the number of cut bytes (1 to 16) and byte 1 how often the traffic is
// repeated (1 to 8); then the cut bytes, used in turn: 0 is a Connect event, 255 the server's
// close, any other value the length of the next chunk. The rest is the received traffic.
// Events alone, with no chunk between them, end the cutting: the rest is one chunk.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) {
        return 0;
    }
    const std::size_t cutCount = data[0] % 16 + 1;
    const int repeats = data[1] % 8 + 1;
    if (size < 2 + cutCount) {
        return 0;
    }
    const std::uint8_t* cuts = data + 2;
    const std::string_view traffic(reinterpret_cast<const char*>(data + 2 + cutCount),
                                   size - 2 - cutCount);
    std::string stream;
    for (int i = 0; i < repeats; ++i) {
        stream.append(traffic);
    }

    // Every chunk reads and writes the whole page: past this many, the rest is one chunk.
    constexpr std::size_t kMaxChunks = 2000;
    Harness harness;
    std::size_t at = 0;
    std::size_t chunks = 0;
    std::size_t eventsWithoutData = 0;
    for (std::size_t turn = 0; at < stream.size(); ++turn) {
        if (++chunks > kMaxChunks) {
            harness.Chunk(stream.substr(at));
            break;
        }
        const std::uint8_t cut = cuts[turn % cutCount];
        if (cut == 0 || cut == 255) {
            cut == 0 ? harness.Connect() : harness.Close();
            if (++eventsWithoutData > cutCount) {
                harness.Chunk(stream.substr(at)); // only events among the cut bytes
                break;
            }
            continue;
        }
        eventsWithoutData = 0;
        harness.Chunk(stream.substr(at, cut));
        at += cut;
    }
    return 0;
}
