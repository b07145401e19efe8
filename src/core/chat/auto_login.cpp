#include "core/chat/auto_login.h"

#include "core/chat/read_lines.h"
#include "core/text/trim_spaces.h"
#include "core/text/upper_case.h"

#include <string_view>
#include <utility>
#include <vector>

namespace velkor {
namespace {

constexpr std::size_t kPromptWidth = 6;

std::string FirstSix(std::string_view text) {
    return UpperCase(text.substr(0, kPromptWidth));
}

std::string LastSix(std::string_view text) {
    return UpperCase(text.size() <= kPromptWidth ? text : text.substr(text.size() - kPromptWidth));
}

// Enough of a line's start to tell a time stamp ("1234 ") or a spot ("1234Z DX de").
constexpr std::size_t kLineStartKept = 11;

std::string_view TrimLeadingSpaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

// Where the server's next line may begin inside a read: at its start, after each LF, and after
// each colon (a prompt has no line end: what comes after it, once it has been answered, begins
// afresh).
std::vector<std::size_t> PossibleLineStarts(std::string_view read) {
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i < read.size(); ++i) {
        if (read[i] == '\n' || read[i] == ':') {
            starts.push_back(i + 1);
        }
    }
    return starts;
}

} // namespace

AutoLogin::AutoLogin(LoginChannel& channel, const MonotonicClock& clock)
    : channel_(channel), clock_(clock) {}

bool AutoLogin::HoldsTraffic(std::string_view read) {
    // Blanks before a line are skipped, as the prompts' own test does.
    bool traffic = false;
    std::vector<std::string> stillOpen;
    for (const std::string& start : openLineStarts_) {
        std::string line = start;
        line.append((start.empty() ? TrimLeadingSpaces(read) : read)
                        .substr(0, kLineStartKept - start.size()));
        traffic = traffic || IsTrafficLine(line);
        if (line.size() < kLineStartKept && line.find('\n') == std::string::npos) {
            stillOpen.push_back(std::move(line));
        }
    }
    for (std::size_t start : PossibleLineStarts(read)) {
        const std::string_view line = TrimLeadingSpaces(read.substr(start));
        traffic = traffic || IsTrafficLine(line);
        if (line.size() < kLineStartKept && line.find('\n') == std::string_view::npos) {
            stillOpen.emplace_back(line);
        }
    }
    openLineStarts_ = std::move(stillOpen);
    return traffic;
}

void AutoLogin::OnConnected() {
    openLineStarts_.clear();
    answering_ = true;
    dialogue_ = true;
    passwordExpected_ = true;
    connectedAt_ = clock_.Now();
}

bool AutoLogin::InLoginDialogue() const {
    return dialogue_ && clock_.Now() - connectedAt_ < kLoginDialogueLimit;
}

void AutoLogin::EndDialogue() {
    answering_ = false;
    dialogue_ = false;
    passwordExpected_ = false;
}

void AutoLogin::AnswerPrompts(const std::string& rawChunk) {
    // Once the dialogue is over, nothing here looks at the traffic again until a new connection.
    if (dialogue_ && (HoldsTraffic(rawChunk) || !InLoginDialogue())) {
        EndDialogue();
    }
    const std::string_view trimmed = TrimSpaces(rawChunk);

    const std::string start = FirstSix(trimmed);
    if (start == "LOGIN:") {
        if (answering_) {
            passwordExpected_ = true;
            AnswerWithCallsign();
        }
    } else if (start == "PASSWO") {
        if (answering_ && passwordExpected_) {
            AnswerWithPassword();
        }
        // The prompt has come, answered or not; the next one needs a new login prompt first.
        passwordExpected_ = false;
        channel_.PasswordPromptCame();
    }

    // Made also when the start test has answered: a bare prompt is answered twice.
    if (answering_ && LastSix(trimmed) == "LOGIN:") {
        passwordExpected_ = true;
        AnswerWithCallsign();
    }
}

void AutoLogin::AnswerWithCallsign() {
    const Windows1252Text callsign = channel_.Callsign();
    if (TrimSpaces(callsign.Bytes()).empty()) {
        return; // the user can type the answer
    }
    // Sent untrimmed, through the input line, exactly as a click of the send button would.
    channel_.SetInputText(callsign);
    channel_.SendInputLine();
}

void AutoLogin::AnswerWithPassword() {
    const Windows1252Text password = channel_.Password();
    if (TrimSpaces(password.Bytes()).empty()) {
        return;
    }
    // Once per connection, whether the send worked or not: nothing more is answered.
    answering_ = false;
    // Never through the input line: the password must not appear on the screen.
    const bool sent = channel_.SendLine(password);
    channel_.SetInputText(Windows1252Text());
    if (sent) {
        channel_.FocusInput();
    }
}

} // namespace velkor
