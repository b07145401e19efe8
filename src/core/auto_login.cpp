#include "core/auto_login.h"

#include "core/chunk_pieces.h"
#include "core/trim_spaces.h"
#include "core/upper_case.h"

#include <string_view>

namespace velkor {
namespace {

constexpr std::size_t kPromptWidth = 6;

std::string FirstSix(std::string_view text) {
    return UpperCase(text.substr(0, kPromptWidth));
}

std::string LastSix(std::string_view text) {
    return UpperCase(text.size() <= kPromptWidth ? text : text.substr(text.size() - kPromptWidth));
}

} // namespace

AutoLogin::AutoLogin(LoginChannel& channel, ProgramState& state)
    : channel_(channel), state_(state) {}

void AutoLogin::OnConnected() {
    inLoginPhase_ = true;
    passwordExpected_ = true;
}

void AutoLogin::AnswerPrompts(const std::string& rawChunk) {
    if (KindOfChunk(rawChunk) != ChunkKind::OtherText) {
        inLoginPhase_ = false;
        passwordExpected_ = false;
    }
    const std::string_view trimmed = TrimSpaces(rawChunk);

    const std::string start = FirstSix(trimmed);
    if (start == "LOGIN:") {
        if (inLoginPhase_) {
            passwordExpected_ = true;
            AnswerWithCallsign();
        }
    } else if (start == "PASSWO") {
        if (inLoginPhase_ && passwordExpected_) {
            AnswerWithPassword();
        }
        // The prompt has come, answered or not; the next one needs a new login prompt first.
        passwordExpected_ = false;
        state_.LoggedIn = true;
    }

    // Made also when the start test has answered: a bare prompt is answered twice.
    if (inLoginPhase_ && LastSix(trimmed) == "LOGIN:") {
        passwordExpected_ = true;
        AnswerWithCallsign();
    }
}

void AutoLogin::AnswerWithCallsign() {
    const std::string callsign = channel_.Callsign();
    if (TrimSpaces(callsign).empty()) {
        return; // the user can type the answer
    }
    // Sent untrimmed, through the input line, exactly as a click of the send button would.
    channel_.SetInputText(callsign);
    channel_.SendInputLine();
}

void AutoLogin::AnswerWithPassword() {
    const std::string password = channel_.Password();
    if (TrimSpaces(password).empty()) {
        return;
    }
    // Never through the input line: the password must not appear on the screen.
    const bool sent = channel_.SendLine(password);
    channel_.SetInputText("");
    if (sent) {
        channel_.FocusInput();
    }
}

} // namespace velkor
