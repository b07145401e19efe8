// Fuzz target: the password and the automatic login, judged by where the bytes came from
// rather than by the login's own rules. The input builds a conversation: the server's greeting,
// its login and password prompts (perhaps asked twice), then other users' chat lines and DX
// spots whose text may hold "login:", "Password", time stamps and anything else; and it cuts
// the whole stream into reads anywhere. The session (socket, chat log, chunk handler, login)
// runs on the recording stand-ins.
// Checks: the password is sent at most once, only after the callsign went out, and only while
// handling a read that begins (after blanks) with the first byte of one of the server's own
// password prompts; the callsign is sent at most once; the password never appears in the chat
// log.
#include "fuzz_failure.h"
#include "session/session.h"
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

class RecordingLog final : public ChatLogWriter {
public:
    void Write(const LogLine& line) override { lines.push_back(line.text); }
    std::vector<std::string> lines;
};

class FixedClock final : public Clock {
public:
    LocalTime Now() const override { return {2024, 3, 9, 18, 35, 7}; }
};

// Reads the fuzzer's bytes one at a time; zeros once they are used up.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
    bool Done() const { return at_ >= size_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// The stream, and for each byte whether it begins one of the server's password prompts.
struct Conversation {
    std::string stream;
    std::vector<bool> promptStart;

    void Add(std::string_view text, bool passwordPrompt = false) {
        promptStart.resize(stream.size() + text.size(), false);
        if (passwordPrompt && !text.empty()) {
            promptStart[stream.size()] = true;
        }
        stream.append(text);
    }
};

std::string Pick(Bytes& in, const std::vector<std::string>& choices) {
    return choices[in.Next() % choices.size()];
}

// Another user's text: pieces that read like prompts, time stamps and spots, and raw bytes
// (never a line end: one chat line is one line).
std::string UserText(Bytes& in) {
    static const std::vector<std::string> kPieces = {
        "login:", "Password", "PASSWORD manager ", "passwo", "1234 ", "1453Z DX de ", ": ", "> ",
        " ",      "\r",       "hi all, my ",       "Q9ZZ",
    };
    std::string text;
    const int pieces = in.Next() % 6;
    for (int i = 0; i < pieces; ++i) {
        const std::uint8_t choice = in.Next();
        if (choice < 128) {
            text += kPieces[choice % kPieces.size()];
        } else {
            const char c = static_cast<char>(in.Next());
            text += c == '\n' ? ' ' : c;
        }
    }
    return text;
}

Conversation MakeConversation(Bytes& in) {
    Conversation talk;
    talk.Add(Pick(in, {"", "Welcome to the Velkor chat\r\n", "\r\nVelkor\r\nPlease log in\r\n",
                       "Chat for radio amateurs\r\n\r\n"}));
    const int attempts = 1 + in.Next() % 2;
    for (int i = 0; i < attempts; ++i) {
        if (i > 0) {
            talk.Add("\r\nLogin incorrect\r\n");
        }
        talk.Add(Pick(in, {"login: ", "Login:", "LOGIN: ", "\r\nlogin: "}));
        talk.Add(Pick(in, {"Password: ", "password:", "PASSWORD: ", "Passwort: "}), true);
    }
    talk.Add(Pick(in, {"", "\r\n", "\r\nWelcome, Q9ZZ\r\n"}));
    const int lines = in.Next() % 8;
    for (int i = 0; i < lines; ++i) {
        if (in.Next() % 4 == 0) {
            talk.Add("1453Z DX de Q1XYZ: 14025.0 Q8BB " + UserText(in) + "\r\n");
        } else {
            talk.Add(Pick(in, {"1234", "0000", "2359"}) + " " +
                     Pick(in, {"EVIL Eve", "Q1XYZ", "DL1ABC Op"}) + "> " + UserText(in) + "\r\n");
        }
    }
    return talk;
}

// The reads so far, each in brackets, with CR and LF made visible.
std::string History(const Conversation&, const std::vector<std::string>& reads) {
    std::string text;
    for (const std::string& read : reads) {
        text += '[';
        for (char c : read) {
            text += c == '\r'   ? std::string("\\r")
                    : c == '\n' ? std::string("\\n")
                                : std::string(1, c);
        }
        text += "] ";
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes in(data, size);
    const Conversation talk = MakeConversation(in);
    if (talk.stream.find(kPassword) != std::string::npos) {
        return 0; // someone else typed it: nothing to tell about the client
    }

    stand_ins::PlainControls controls;
    controls.callsign = kCallsign;
    controls.password = kPassword;
    controls.watchSlots[0] = {Windows1252Text("Q9ZZ"), true};
    stand_ins::RecordingSocket socket;
    stand_ins::TaskQueue events;
    stand_ins::PlainPageView view{events};
    stand_ins::MemoryCredentialStore credentials;
    stand_ins::CountingSoundPlayer player;
    FailingMessages messages;
    stand_ins::RecordingSleeper sleeper;
    FailingExit exit;
    stand_ins::RecordingWindowRepaint repaint;
    RecordingLog log;
    FixedClock clock;
    SessionPorts ports{socket, credentials,          player, messages, sleeper, exit, events,
                       ".",    SettingsLocation{"."}};
    ports.chatLog.emplace(ChatLog{log, clock});
    ports.clock = &clock;
    Session session{ports, SessionWindow{view, controls, controls, repaint}};
    session.UseFormat("", "", "");

    socket.events()->OnConnect();
    int passwords = 0;
    int callsigns = 0;
    std::size_t at = 0;
    std::vector<std::string> reads;
    while (at < talk.stream.size()) {
        std::size_t length = 1 + in.Next() % 24;
        if (in.Done()) {
            length = talk.stream.size() - at;
        }
        const std::string read = talk.stream.substr(at, length);
        reads.push_back(read);
        socket.sent.clear();
        socket.pendingData = read;
        socket.events()->OnDataArrival();
        for (const std::string& line : socket.sent) {
            if (line == kCallsign + "\n" && ++callsigns > 1) {
                Fail("the callsign was sent twice", History(talk, reads));
            }
            if (line != kPassword + "\n") {
                continue;
            }
            if (callsigns == 0) {
                Fail("the password went before the callsign", History(talk, reads));
            }
            if (++passwords > 1) {
                Fail("the password was sent twice", History(talk, reads));
            }
            std::size_t first = at;
            while (first < at + read.size() && talk.stream[first] == ' ') {
                ++first;
            }
            if (first >= at + read.size() || !talk.promptStart[first]) {
                Fail("the password answered something that is not the server's prompt",
                     History(talk, reads));
            }
        }
        at += read.size();
    }
    socket.events()->OnClose();
    for (const std::string& line : log.lines) {
        if (line.find(kPassword) != std::string::npos) {
            Fail("the password reached the chat log", line);
        }
    }
    return 0;
}
