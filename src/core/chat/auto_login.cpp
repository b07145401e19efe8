#include "core/chat/auto_login.h"

#include "core/text/trim_spaces.h"
#include "core/text/upper_case.h"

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

bool Blank(const Windows1252Text& text) {
    return TrimSpaces(text.Bytes()).empty();
}

} // namespace

AutoLogin::AutoLogin(LoginChannel& channel, const MonotonicClock& clock)
    : channel_(channel), clock_(clock) {}

void AutoLogin::OnConnected() {
    traffic_.Reset();
    connected_ = true;
    dialogue_ = true;
    callsignSent_ = false;
    passwordSent_ = false;
    passwordExpected_ = false;
    passwordPromptCame_ = false;
    onChat_ = false;
    refused_ = false;
    promptCame_ = false;
    asking_ = false;
    connectedAt_ = clock_.Now();
}

bool AutoLogin::AnswersAutomatically() const {
    return connected_ && dialogue_ && !passwordSent_ &&
           clock_.Now() - connectedAt_ < kLoginDialogueLimit;
}

void AutoLogin::AnswerPrompts(const std::string& rawChunk) {
    // Once the dialogue is over, nothing here looks at the traffic again until a new connection.
    std::optional<std::ptrdiff_t> traffic;
    if (dialogue_) {
        traffic = traffic_.Find(rawChunk);
    }
    const std::string_view trimmed = TrimSpaces(rawChunk);
    const std::size_t firstShown = rawChunk.find_first_not_of(' ');
    const auto promptAt =
        static_cast<std::ptrdiff_t>(firstShown == std::string::npos ? rawChunk.size() : firstShown);
    // A prompt counts while the traffic has not begun before it: at the read's start, the
    // traffic may begin behind it in the same read; at its end, nothing may come before it.
    const bool startInDialogue = dialogue_ && (!traffic || *traffic > promptAt);
    const bool endInDialogue = dialogue_ && !traffic;

    LoginQuestion asked = LoginQuestion::None;
    bool again = false;
    const std::string start = FirstSix(trimmed);
    if (start == "LOGIN:") {
        if (startInDialogue) {
            LoginPrompt(asked, again);
        }
    } else if (start == "PASSWO") {
        if (startInDialogue) {
            PasswordPrompt(asked, again);
        }
        channel_.PasswordPromptCame();
    }
    // A read that holds nothing but the prompt meets both tests; it is answered once.
    if (start != "LOGIN:" && endInDialogue && LastSix(trimmed) == "LOGIN:") {
        if (LoginPrompt(asked, again)) {
            asked = LoginQuestion::None;
        }
    }

    if (traffic && dialogue_) {
        dialogue_ = false;
        promptCame_ = true;
        onChat_ = passwordPromptCame_;
    }
    if (asked != LoginQuestion::None) {
        asking_ = true;
        channel_.AskUser(asked, again);
    } else if (asking_ && !rawChunk.empty()) {
        asking_ = false;
        channel_.AskUser(LoginQuestion::None, false);
    }
}

bool AutoLogin::LoginPrompt(LoginQuestion& asked, bool& again) {
    promptCame_ = true;
    if (AnswersAutomatically() && !callsignSent_) {
        if (Blank(channel_.Callsign())) {
            asked = LoginQuestion::Callsign; // the user can type the answer
            return false;
        }
        if (!AnswerWithCallsign()) {
            return false; // the failed send is in the status line
        }
        callsignSent_ = true;
        passwordExpected_ = true;
        return true;
    }
    // Asked again after the answers: the server would not have them.
    refused_ = refused_ || callsignSent_;
    asked = LoginQuestion::Callsign;
    again = callsignSent_;
    return false;
}

void AutoLogin::PasswordPrompt(LoginQuestion& asked, bool& again) {
    promptCame_ = true;
    passwordPromptCame_ = true;
    const bool due = AnswersAutomatically() && passwordExpected_;
    // The prompt has come, answered or not; the next one needs a new login prompt first.
    passwordExpected_ = false;
    if (due && AnswerWithPassword()) {
        return;
    }
    refused_ = refused_ || passwordSent_;
    asked = LoginQuestion::Password;
    again = passwordSent_;
}

bool AutoLogin::AnswerWithCallsign() {
    // Sent untrimmed, through the input line, exactly as a click of the send button would.
    channel_.SetInputText(channel_.Callsign());
    return channel_.SendInputLine();
}

bool AutoLogin::AnswerWithPassword() {
    const Windows1252Text password = channel_.Password();
    if (Blank(password)) {
        return false;
    }
    // Once per connection, whether the send worked or not: nothing more is answered.
    passwordSent_ = true;
    // Never through the input line: the password must not appear on the screen.
    const bool sent = channel_.SendLine(password);
    channel_.SetInputText(Windows1252Text());
    if (sent) {
        channel_.FocusInput();
    }
    return true;
}

} // namespace velkor
