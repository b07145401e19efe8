#include "core/chat/auto_login.h"
#include "stand_ins/fake_login_channel.h"
#include "support/case_names.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velkor {
namespace {

using Lines = std::vector<std::string>;

// A clock moved by hand.
class HandClock final : public MonotonicClock {
public:
    std::chrono::steady_clock::time_point Now() const override { return now; }
    std::chrono::steady_clock::time_point now{std::chrono::hours(1)};
};

struct LoginCase {
    std::string name;
    std::string callsign;
    std::string password;
    std::vector<std::string> chunks; // arriving in this order on a fresh connection
    Lines sent;                      // what the server receives, in order
    std::string inputAfter;          // tb afterwards; the user had typed "half typed"
    bool loggedIn;
};

void PrintTo(const LoginCase& c, std::ostream* os) {
    *os << c.name;
}

// Each row: a fresh connection, then the chunks in order.
class LoginDialogue : public ::testing::TestWithParam<LoginCase> {};

TEST_P(LoginDialogue, SendsWhatTheRowSays) {
    const LoginCase& c = GetParam();
    stand_ins::FakeLoginChannel channel;
    channel.callsign = c.callsign;
    channel.password = c.password;
    channel.input = "half typed";
    HandClock clock;
    AutoLogin login(channel, clock);
    login.OnConnected();
    for (const auto& chunk : c.chunks) {
        login.AnswerPrompts(chunk);
    }
    EXPECT_EQ(channel.sent, c.sent);
    EXPECT_EQ(channel.input, c.inputAfter);
    EXPECT_EQ(channel.passwordPromptCame, c.loggedIn);
}

const LoginCase kFreshConnection[] = {
    // The start and the end test both see it; the server reads one answer, and would take a
    // second callsign for the password.
    {.name = "bare prompt in small letters: answered once",
     .callsign = "Q0ABC",
     .password = "pw",
     .chunks = {"login: "},
     .sent = {"Q0ABC\n"},
     .inputAfter = "",
     .loggedIn = false},
    {.name = "welcome text ending in the prompt",
     .callsign = "Q0ABC",
     .password = "pw",
     .chunks = {"Welcome to the Velkor chat\r\nPlease give your callsign\r\nlogin: "},
     .sent = {"Q0ABC\n"},
     .inputAfter = "",
     .loggedIn = false},
    {.name = "CR LF before the prompt: only the end test",
     .callsign = "Q0ABC",
     .password = "pw",
     .chunks = {"\r\nLOGIN:"},
     .sent = {"Q0ABC\n"},
     .inputAfter = "",
     .loggedIn = false},
    {.name = "CR LF after the prompt: only the start test",
     .callsign = "Q0ABC",
     .password = "pw",
     .chunks = {"Login:\r\n"},
     .sent = {"Q0ABC\n"},
     .inputAfter = "",
     .loggedIn = false},
    {.name = "CR LF after a prompt that ends welcome text: no test",
     .callsign = "Q0ABC",
     .password = "pw",
     .chunks = {"Welcome\r\nlogin:\r\n"},
     .sent = {},
     .inputAfter = "half typed",
     .loggedIn = false},
    {.name = "leading spaces are trimmed",
     .callsign = "Q0ABC",
     .password = "pw",
     .chunks = {"   login: your call please\r\n"},
     .sent = {"Q0ABC\n"},
     .inputAfter = "",
     .loggedIn = false},
    {.name = "a tab is not trimmed",
     .callsign = "Q0ABC",
     .password = "pw",
     .chunks = {"\tlogin: your call please\r\n"},
     .sent = {},
     .inputAfter = "half typed",
     .loggedIn = false},
    {.name = "blanks around the callsign are kept",
     .callsign = " Q0ABC ",
     .password = "pw",
     .chunks = {"Login:"},
     .sent = {" Q0ABC \n"},
     .inputAfter = "",
     .loggedIn = false},
    {.name = "callsign of blanks: not answered",
     .callsign = "   ",
     .password = "pw",
     .chunks = {"login:"},
     .sent = {},
     .inputAfter = "half typed",
     .loggedIn = false},
    {.name = "password prompt, whatever follows the six letters",
     .callsign = "Q0ABC",
     .password = " s3cr et ",
     .chunks = {"login: ", "passWOrt?\r\n"},
     .sent = {"Q0ABC\n", " s3cr et \n"},
     .inputAfter = "",
     .loggedIn = true},
    {.name = "a password prompt before any login prompt: not answered",
     .callsign = "Q0ABC",
     .password = "pw",
     .chunks = {"Password: "},
     .sent = {},
     .inputAfter = "half typed",
     .loggedIn = true},
    {.name = "password prompt with an empty password box",
     .callsign = "Q0ABC",
     .password = "",
     .chunks = {"Password: "},
     .sent = {},
     .inputAfter = "half typed",
     .loggedIn = true},
    {.name = "password of blanks: not answered",
     .callsign = "Q0ABC",
     .password = "  ",
     .chunks = {"Password: "},
     .sent = {},
     .inputAfter = "half typed",
     .loggedIn = true},
    {.name = "login then password prompt in one chunk: only the callsign",
     .callsign = "Q0ABC",
     .password = "pw",
     .chunks = {"login:\r\nPassword:"},
     .sent = {"Q0ABC\n"},
     .inputAfter = "",
     .loggedIn = false},
    {.name = "password then login prompt in one chunk: only the callsign, which comes second",
     .callsign = "Q0ABC",
     .password = "pw",
     .chunks = {"Password:\r\nlogin:"},
     .sent = {"Q0ABC\n"},
     .inputAfter = "",
     .loggedIn = true},
    {.name = "the usual login",
     .callsign = "Q0ABC",
     .password = "pw",
     .chunks = {"Welcome\r\nlogin: ", "Password: ", "1835 Q0XYZ> hello\r\n"},
     .sent = {"Q0ABC\n", "pw\n"},
     .inputAfter = "",
     .loggedIn = true},
    {.name = "shorter than six characters",
     .callsign = "Q0ABC",
     .password = "pw",
     .chunks = {"PASS", "login", ""},
     .sent = {},
     .inputAfter = "half typed",
     .loggedIn = false},
    {.name = "a prompt inside a chat line is no prompt",
     .callsign = "Q0ABC",
     .password = "pw",
     .chunks = {"1835 Q0XYZ> type login: then password\r\n"},
     .sent = {},
     .inputAfter = "half typed",
     .loggedIn = false},
};
INSTANTIATE_TEST_SUITE_P(AnswersThePromptsOfAFreshConnection, LoginDialogue,
                         ::testing::ValuesIn(kFreshConnection), test::CaseNames(&LoginCase::name));

// A read may begin in the middle of another user's chat line; one that begins "Password" must
// not post the password to the chat unless the server's own password prompt is due. The
// password goes out once per connection: after it, nothing is answered.
const LoginCase kPasswordOnce[] = {
    {.name = "a second password prompt after the first: nothing",
     .callsign = "Q0ABC",
     .password = "pw",
     .chunks = {"Welcome\r\nlogin: ", "Password: ", "password is what they asked me\r\n"},
     .sent = {"Q0ABC\n", "pw\n"},
     .inputAfter = "",
     .loggedIn = true},
    {.name = "password prompts before the login prompt wait for the callsign",
     .callsign = "Q0ABC",
     .password = "pw",
     .chunks = {"Password: ", "Password: ", "Welcome back\r\nlogin: ", "Password: ", "login: ",
                "Password: "},
     .sent = {"Q0ABC\n", "pw\n"},
     .inputAfter = "",
     .loggedIn = true},
    {.name = "an unanswered password prompt ends the wait, a login prompt renews it",
     .callsign = "Q0ABC",
     .password = "",
     .chunks = {"Password: ", "login:\r\n"},
     .sent = {"Q0ABC\n"},
     .inputAfter = "",
     .loggedIn = true},
    {.name = "a login prompt by the end test of a password read: the callsign, then the password",
     .callsign = "Q0ABC",
     .password = "pw",
     .chunks = {"Password:\r\nlogin:", "Password: ", "Password: "},
     .sent = {"Q0ABC\n", "pw\n"},
     .inputAfter = "",
     .loggedIn = true},
    {.name = "a banner line that begins like the password prompt gets nothing",
     .callsign = "Q0ABC",
     .password = "pw",
     .chunks = {"Passwords are case-sensitive.\r\nlogin: ", "Password: "},
     .sent = {"Q0ABC\n", "pw\n"},
     .inputAfter = "",
     .loggedIn = true},
    {.name = "the same banner in a read of its own",
     .callsign = "Q0ABC",
     .password = "pw",
     .chunks = {"Passwords are case-sensitive.\r\n", "login: ", "Password: "},
     .sent = {"Q0ABC\n", "pw\n"},
     .inputAfter = "",
     .loggedIn = true},
    {.name = "the server asks again after a wrong password: the user types the next try",
     .callsign = "Q0ABC",
     .password = "pw",
     .chunks = {"login: ", "Password: ", "Login incorrect.\r\nlogin: ", "Password: "},
     .sent = {"Q0ABC\n", "pw\n"},
     .inputAfter = "",
     .loggedIn = true},
};
INSTANTIATE_TEST_SUITE_P(SendsThePasswordOnceAndOnlyWhileAPasswordPromptIsDue, LoginDialogue,
                         ::testing::ValuesIn(kPasswordOnce), test::CaseNames(&LoginCase::name));

// Reads are cut wherever the network cut the stream: the end of another user's chat line can
// read like a login prompt, and its rest like a password prompt. The first line with a time
// stamp or the first DX spot ends the login phase of the connection; nothing after it, nor
// anything in that read, is answered.
const LoginCase kChatTraffic[] = {
    {.name = "after a normal login, a read ending in a login prompt and one beginning Password",
     .callsign = "Q0ABC",
     .password = "pw",
     .chunks = {"login: ", "Password: ", "1234 EVI",
                "L Eve> abclogin:", "Password: you are hacked\r\n"},
     .sent = {"Q0ABC\n", "pw\n"},
     .inputAfter = "",
     .loggedIn = true},
    {.name = "the server's prompt cut in two, then traffic cut inside its time-stamped prefix",
     .callsign = "Q0ABC",
     .password = "pw",
     .chunks = {"login: ", "P", "assword: ", "1234 EVI", "L Eve> hi all, my ",
                "Password manager is great\r\n"},
     .sent = {"Q0ABC\n"},
     .inputAfter = "",
     .loggedIn = true},
    {.name = "a password prompt cut in two is never answered, nor traffic that reads like it",
     .callsign = "Q0ABC",
     .password = "pw",
     .chunks = {"login: ", "Pass", "word: ", "1235 EVIL Eve> my ", "Password is secret\r\n"},
     .sent = {"Q0ABC\n"},
     .inputAfter = "",
     .loggedIn = true},
    {.name = "the same before any password prompt: the callsign is not sent again either",
     .callsign = "Q0ABC",
     .password = "pw",
     .chunks = {"1235 EVIL Eve> say login:", "login: ", "Password: "},
     .sent = {},
     .inputAfter = "half typed",
     .loggedIn = true},
    {.name = "a DX spot ends the phase as well",
     .callsign = "Q0ABC",
     .password = "pw",
     .chunks = {"Welcome\r\nlogin: ", "1837Z DX de Q2AA: 14025.0 Q9ZZ login:", "Password: "},
     .sent = {"Q0ABC\n"},
     .inputAfter = "",
     .loggedIn = true},
    {.name = "a time-stamped line on the second line of a read",
     .callsign = "Q0ABC",
     .password = "pw",
     .chunks = {"Welcome\r\n1836 Q7XY> hi\r\nlogin: ", "Password: "},
     .sent = {},
     .inputAfter = "half typed",
     .loggedIn = true},
    {.name = "a time stamp cut over two reads still begins the traffic",
     .callsign = "Q0ABC",
     .password = "pw",
     .chunks = {"login: ", "P", "assword: ", "1", "234 EVIL Eve> hi all, my ",
                "Password manager\r\n"},
     .sent = {"Q0ABC\n"},
     .inputAfter = "",
     .loggedIn = true},
    {.name = "so does a DX spot cut inside its DX de",
     .callsign = "Q0ABC",
     .password = "pw",
     .chunks = {"login: ", "P", "assword: ", "1453Z D", "X de Q1X: 14025.0 Q9AA ", "Password\r\n"},
     .sent = {"Q0ABC\n"},
     .inputAfter = "",
     .loggedIn = true},
    {.name = "traffic right after a prompt that was not seen, in the same read",
     .callsign = "Q0ABC",
     .password = "pw",
     .chunks = {"in\r\nlogin: Passwo", "rt: 1234 EVIL Eve> l", "o", "gin:", "Password1453Z DX de"},
     .sent = {},
     .inputAfter = "half typed",
     .loggedIn = true},
    {.name = "a spot after the blank behind a prompt's colon, in the next read",
     .callsign = "Q0ABC",
     .password = "pw",
     .chunks = {"login: Password:", " 1453Z DX de Q1X", "YZ: 14025.0 Q8BB", " Password\r\n"},
     .sent = {"Q0ABC\n"},
     .inputAfter = "",
     .loggedIn = true},
    {.name = "four digits and a blank begin the traffic, even without a prompt",
     .callsign = "Q0ABC",
     .password = "pw",
     .chunks = {"2024 is the year\r\nlogin: ", "Password: "},
     .sent = {},
     .inputAfter = "half typed",
     .loggedIn = true},
    {.name = "four digits without a blank do not",
     .callsign = "Q0ABC",
     .password = "pw",
     .chunks = {"2024: the year\r\nlogin: ", "Password: "},
     .sent = {"Q0ABC\n", "pw\n"},
     .inputAfter = "",
     .loggedIn = true},
    // After the colon of the server's own prompt a line begins: the traffic may follow the
    // prompt in the same read, and the prompt is still answered.
    {.name = "traffic right behind the password prompt, in its read",
     .callsign = "Q0ABC",
     .password = "pw",
     .chunks = {"login: ", "Password: 1549 Q1XYZ John> hello all\r\n", "login: ", "Password: "},
     .sent = {"Q0ABC\n", "pw\n"},
     .inputAfter = "",
     .loggedIn = true},
    {.name = "the same prompt cut before its colon",
     .callsign = "Q0ABC",
     .password = "pw",
     .chunks = {"login: ", "Password", ": 1549 Q1XYZ John> hello all\r\n", "Password: "},
     .sent = {"Q0ABC\n", "pw\n"},
     .inputAfter = "",
     .loggedIn = true},
    {.name = "a prompt cut in three with traffic behind it: nothing",
     .callsign = "Q0ABC",
     .password = "pw",
     .chunks = {"login: ", "P", "assword: 12", "34 EVIL> my ", "Password is secret\r\n"},
     .sent = {"Q0ABC\n"},
     .inputAfter = "",
     .loggedIn = true},
};
INSTANTIATE_TEST_SUITE_P(ChatTrafficEndsTheLoginPhase, LoginDialogue,
                         ::testing::ValuesIn(kChatTraffic), test::CaseNames(&LoginCase::name));

// Greetings that are no traffic: a line begins only at a read's start, after an LF, and after
// the colon of a line that begins with a prompt's word; a line that begins with blanks does not
// begin with a time stamp. Each greeting in a read of its own, in the login prompt's read, and
// cut over reads.
std::vector<LoginCase> HarmlessGreetings() {
    const std::vector<std::pair<const char*, std::vector<std::string>>> greetings = {
        {"blanks before four digits", {"Welcome\r\n  1296 MHz net on Tuesday\r\n"}},
        {"blanks before four digits, cut", {"Welcome\r\n ", " 1296 MHz net on Tuesday\r\n"}},
        {"a time after a colon", {"Server time: 1453 UTC\r\n"}},
        {"a time after a colon, cut behind it", {"Server time:", " 1453 UTC\r\n"}},
        {"a count after a colon", {"Users online: 1234 now\r\n"}},
        {"four digits right after a colon", {"Time:1234 x\r\n"}},
        {"four digits right after a colon, cut", {"Ti", "me:12", "34 x\r\n"}},
    };
    std::vector<LoginCase> cases;
    for (const auto& [name, reads] : greetings) {
        LoginCase apart{.name = "",
                        .callsign = "Q0ABC",
                        .password = "pw",
                        .chunks = reads,
                        .sent = {"Q0ABC\n", "pw\n"},
                        .inputAfter = "",
                        .loggedIn = true};
        apart.chunks.insert(apart.chunks.end(), {"login: ", "Password: "});
        apart.name = std::string(name) + ", then the prompts";
        cases.push_back(apart);
        LoginCase together = apart;
        together.chunks = reads;
        together.chunks.back() += "login: ";
        together.chunks.push_back("Password: ");
        together.name = std::string(name) + ", the login prompt in its read";
        cases.push_back(together);
    }
    return cases;
}
INSTANTIATE_TEST_SUITE_P(HarmlessGreetingsKeepTheLoginPhase, LoginDialogue,
                         ::testing::ValuesIn(HarmlessGreetings()),
                         test::CaseNames(&LoginCase::name));

// The login over a channel whose boxes each test fills in.
class AutoLoginTest : public ::testing::Test {
protected:
    stand_ins::FakeLoginChannel channel;
    HandClock clock;
    AutoLogin login{channel, clock};
};

using Asked = stand_ins::FakeLoginChannel::Question;

TEST_F(AutoLoginTest, TheAutomaticAnswersEndAMinuteAfterTheConnectionTheDialogueDoesNot) {
    channel.callsign = "Q0ABC";
    channel.password = "pw";
    login.OnConnected();
    clock.now += std::chrono::seconds(59);
    login.AnswerPrompts("login: your call\r\n");
    EXPECT_TRUE(login.AnswersAutomatically());
    clock.now += std::chrono::seconds(1);
    EXPECT_FALSE(login.AnswersAutomatically());
    // However long the user takes, the password is asked of them, hidden.
    clock.now += std::chrono::minutes(10);
    login.AnswerPrompts("Password: ");
    EXPECT_EQ(channel.sent, Lines{"Q0ABC\n"});
    EXPECT_TRUE(login.InLoginDialogue());
    EXPECT_EQ(channel.asked, (std::vector<Asked>{{LoginQuestion::Password, false}}));
    EXPECT_TRUE(channel.passwordPromptCame)
        << "a password prompt logs the chat in whether answered or not";

    // The next connection has a minute of its own.
    login.OnConnected();
    login.AnswerPrompts("login: ");
    login.AnswerPrompts("Password: ");
    EXPECT_EQ(channel.sent, (Lines{"Q0ABC\n", "Q0ABC\n", "pw\n"}));
}

TEST_F(AutoLoginTest, ThePasswordEndsTheAnswersButNotTheDialogue) {
    // The user may have to type a second try: the chat log masks it while the dialogue lasts.
    channel.callsign = "Q0ABC";
    channel.password = "pw";
    login.OnConnected();
    login.AnswerPrompts("login: ");
    login.AnswerPrompts("Password: ");
    EXPECT_FALSE(login.AnswersAutomatically());
    EXPECT_TRUE(login.InLoginDialogue());
    EXPECT_FALSE(login.OnChat());
    login.AnswerPrompts("Welcome\r\n1835 Q7XY> hi\r\n");
    EXPECT_FALSE(login.InLoginDialogue());
    EXPECT_TRUE(login.OnChat()) << "the traffic has begun after the password";
    EXPECT_FALSE(login.LoginRefused());
}

// Logged in means the traffic began after a password prompt: never the prompt alone, never
// traffic before any.
TEST_F(AutoLoginTest, LoggedInIsTheTrafficAfterThePassword) {
    channel.callsign = "Q0ABC";
    channel.password = "pw";
    login.OnConnected();
    login.AnswerPrompts("Welcome\r\n1835 Q7XY> hi\r\n");
    EXPECT_FALSE(login.OnChat());
    EXPECT_FALSE(login.InLoginDialogue());

    login.OnConnected();
    EXPECT_FALSE(login.PromptCame());
    login.AnswerPrompts("login: ");
    EXPECT_TRUE(login.PromptCame());
    login.AnswerPrompts("Password: 1549 Q1XYZ John> hello all\r\n");
    EXPECT_TRUE(login.OnChat());
    EXPECT_EQ(channel.sent, (Lines{"Q0ABC\n", "pw\n"}));
}

// A refused login: the server asks again after the answers. Nothing is sent again; the user is
// asked (the password hidden), and once, until the next line has come.
TEST_F(AutoLoginTest, AskingAgainAsksTheUserAndCountsAsARefusal) {
    channel.callsign = "Q0ABC";
    channel.password = "wrong";
    login.OnConnected();
    for (const char* read : {"login: ", "Password: ", "\r\nLogin incorrect.\r\nlogin: "}) {
        login.AnswerPrompts(read);
    }
    EXPECT_TRUE(login.LoginRefused());
    EXPECT_EQ(channel.asked, (std::vector<Asked>{{LoginQuestion::Callsign, true}}));
    login.AnswerPrompts("Password: ");
    login.AnswerPrompts("\r\n");
    login.AnswerPrompts("Hello Q0ABC, welcome.\r\n");
    EXPECT_EQ(channel.asked, (std::vector<Asked>{{LoginQuestion::Callsign, true},
                                                 {LoginQuestion::Password, true},
                                                 {LoginQuestion::None, false}}));
    EXPECT_EQ(channel.sent, (Lines{"Q0ABC\n", "wrong\n"}));
    login.AnswerPrompts("1835 Q7XY> hi\r\n");
    EXPECT_TRUE(login.OnChat());

    // A callsign box of blanks: the user types the callsign, and is not told "again".
    channel.asked.clear();
    channel.callsign = "  ";
    login.OnConnected();
    login.AnswerPrompts("login: ");
    EXPECT_FALSE(login.LoginRefused());
    EXPECT_EQ(channel.asked, (std::vector<Asked>{{LoginQuestion::Callsign, false}}));
}

TEST_F(AutoLoginTest, OnlyAConnectStartsTheLoginPhase) {
    channel.callsign = "Q0ABC";
    channel.password = "pw";

    login.AnswerPrompts("login: "); // no connection made yet
    EXPECT_TRUE(channel.sent.empty());

    login.OnConnected();
    login.AnswerPrompts("1835 Q7XY> hi\r\n");
    login.AnswerPrompts("login: ");
    EXPECT_TRUE(channel.sent.empty());
    EXPECT_FALSE(login.AnswersAutomatically());

    // A new connection logs in again.
    login.OnConnected();
    login.AnswerPrompts("Welcome\r\nlogin: ");
    login.AnswerPrompts("Password: ");
    EXPECT_EQ(channel.sent, (Lines{"Q0ABC\n", "pw\n"}));
}

TEST_F(AutoLoginTest, EachConnectionExpectsItsOwnLoginBeforeThePassword) {
    channel.callsign = "Q0ABC";
    channel.password = "pw";

    login.AnswerPrompts("Password: "); // no connection made yet
    EXPECT_TRUE(channel.sent.empty());
    EXPECT_TRUE(channel.passwordPromptCame);

    login.OnConnected();
    login.AnswerPrompts("login: ");
    login.OnConnected(); // the callsign went on the connection before
    login.AnswerPrompts("Password: ");
    login.AnswerPrompts("login: ");
    login.AnswerPrompts("Password: ");
    EXPECT_EQ(channel.sent, (Lines{"Q0ABC\n", "Q0ABC\n", "pw\n"}));
}

TEST_F(AutoLoginTest, AFailedSendIsNoReasonToStop) {
    channel.callsign = std::string("Q0ABC");
    channel.password = std::string("pw");
    channel.input = std::string("half typed");
    channel.sendWorks = false;
    login.OnConnected();

    // The callsign stays in the input line, as after any failed send; the password waits for a
    // callsign that went out.
    login.AnswerPrompts("login: ");
    EXPECT_EQ(channel.input, "Q0ABC");
    EXPECT_FALSE(channel.inputFocused);
    login.AnswerPrompts("Password: ");
    EXPECT_TRUE(channel.sent.empty());

    // The password never stays there: emptied, not focused, and LoggedIn all the same.
    login.OnConnected();
    channel.sendWorks = true;
    login.AnswerPrompts("login: ");
    channel.sendWorks = false;
    channel.inputFocused = false;
    login.AnswerPrompts("Password: ");
    EXPECT_EQ(channel.input, "");
    EXPECT_FALSE(channel.inputFocused);
    EXPECT_TRUE(channel.passwordPromptCame);
    EXPECT_EQ(channel.sent, Lines{"Q0ABC\n"});
}

TEST_F(AutoLoginTest, APasswordSentGivesTheEmptiedInputLineTheFocus) {
    channel.callsign = "Q0ABC";
    channel.password = "pw";
    login.OnConnected();
    login.AnswerPrompts("login:");
    channel.input = "half typed";
    channel.inputFocused = false;
    login.AnswerPrompts("PASSWORD:");
    EXPECT_EQ(channel.sent, (Lines{"Q0ABC\n", "pw\n"}));
    EXPECT_EQ(channel.input, "");
    EXPECT_TRUE(channel.inputFocused);
}

} // namespace
} // namespace velkor
