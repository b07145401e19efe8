#include "core/auto_login.h"
#include "support/fake_login_channel.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velkor {
namespace {

using Lines = std::vector<std::string>;

struct LoginCase {
    const char* name;
    std::string callsign;
    std::string password;
    std::vector<std::string> chunks; // arriving in this order on a fresh connection
    Lines sent;                      // what the server receives, in order
    std::string inputAfter;          // tb afterwards; the user had typed "half typed"
    bool loggedIn;
};

class AutoLoginTest : public ::testing::Test {
protected:
    void Run(const LoginCase& c) {
        SCOPED_TRACE(c.name);
        test::FakeLoginChannel channel;
        channel.callsign = c.callsign;
        channel.password = c.password;
        channel.input = "half typed";
        ProgramState state;
        AutoLogin login(channel, state);
        login.OnConnected();
        for (const auto& chunk : c.chunks) {
            login.AnswerPrompts(chunk);
        }
        EXPECT_EQ(channel.sent, c.sent);
        EXPECT_EQ(channel.input, c.inputAfter);
        EXPECT_EQ(state.LoggedIn, c.loggedIn);
    }
};

TEST_F(AutoLoginTest, AnswersThePromptsOfAFreshConnection) {
    const LoginCase cases[] = {
        {"bare prompt in small letters: start and end test both answer",
         "Q0ABC",
         "pw",
         {"login: "},
         {"Q0ABC\n", "Q0ABC\n"},
         "",
         false},
        {"welcome text ending in the prompt",
         "Q0ABC",
         "pw",
         {"Welcome to the Velkor chat\r\nPlease give your callsign\r\nlogin: "},
         {"Q0ABC\n"},
         "",
         false},
        {"CR LF before the prompt: only the end test",
         "Q0ABC",
         "pw",
         {"\r\nLOGIN:"},
         {"Q0ABC\n"},
         "",
         false},
        {"CR LF after the prompt: only the start test",
         "Q0ABC",
         "pw",
         {"Login:\r\n"},
         {"Q0ABC\n"},
         "",
         false},
        {"CR LF after a prompt that ends welcome text: no test",
         "Q0ABC",
         "pw",
         {"Welcome\r\nlogin:\r\n"},
         {},
         "half typed",
         false},
        {"leading spaces are trimmed",
         "Q0ABC",
         "pw",
         {"   login: your call please\r\n"},
         {"Q0ABC\n"},
         "",
         false},
        {"a tab is not trimmed",
         "Q0ABC",
         "pw",
         {"\tlogin: your call please\r\n"},
         {},
         "half typed",
         false},
        {"blanks around the callsign are kept",
         " Q0ABC ",
         "pw",
         {"Login:"},
         {" Q0ABC \n", " Q0ABC \n"},
         "",
         false},
        {"callsign of blanks: not answered", "   ", "pw", {"login:"}, {}, "half typed", false},
        {"password prompt, whatever follows the six letters",
         "Q0ABC",
         " s3cr et ",
         {"passWOrt?\r\n"},
         {" s3cr et \n"},
         "",
         true},
        {"password prompt with an empty password box",
         "Q0ABC",
         "",
         {"Password: "},
         {},
         "half typed",
         true},
        {"password of blanks: not answered", "Q0ABC", "  ", {"Password: "}, {}, "half typed", true},
        {"login then password prompt in one chunk: only the callsign",
         "Q0ABC",
         "pw",
         {"login:\r\nPassword:"},
         {"Q0ABC\n"},
         "",
         false},
        {"password then login prompt in one chunk: both, password first",
         "Q0ABC",
         "pw",
         {"Password:\r\nlogin:"},
         {"pw\n", "Q0ABC\n"},
         "",
         true},
        {"the usual login",
         "Q0ABC",
         "pw",
         {"Welcome\r\nlogin: ", "Password: ", "1835 Q0XYZ> hello\r\n"},
         {"Q0ABC\n", "pw\n"},
         "",
         true},
        {"shorter than six characters",
         "Q0ABC",
         "pw",
         {"PASS", "login", ""},
         {},
         "half typed",
         false},
        {"a prompt inside a chat line is no prompt",
         "Q0ABC",
         "pw",
         {"1835 Q0XYZ> type login: then password\r\n"},
         {},
         "half typed",
         false},
    };
    for (const auto& c : cases) {
        Run(c);
    }
}

// A chunk may begin in the middle of another user's chat line; one that begins "Password" must
// not post the password to the chat unless the server's own password prompt is due.
TEST_F(AutoLoginTest, SendsThePasswordOnlyWhileAPasswordPromptIsDue) {
    const LoginCase cases[] = {
        {"a second password prompt after the first: nothing",
         "Q0ABC",
         "pw",
         {"Welcome\r\nlogin: ", "Password: ", "password is what they asked me\r\n"},
         {"Q0ABC\n", "pw\n"},
         "",
         true},
        {"a new login prompt makes the next password prompt answered again",
         "Q0ABC",
         "pw",
         {"Password: ", "Password: ", "Welcome back\r\nlogin: ", "Password: "},
         {"pw\n", "Q0ABC\n", "pw\n"},
         "",
         true},
        {"an unanswered login prompt counts too",
         "",
         "pw",
         {"Password: ", "login: ", "Password: "},
         {"pw\n", "pw\n"},
         "",
         true},
        {"an unanswered password prompt ends the wait as well",
         "Q0ABC",
         "",
         {"Password: ", "login:\r\n"},
         {"Q0ABC\n"},
         "",
         true},
        {"a login prompt by the end test of a password chunk",
         "Q0ABC",
         "pw",
         {"Password:\r\nlogin:", "Password: ", "Password: "},
         {"pw\n", "Q0ABC\n", "pw\n"},
         "",
         true},
    };
    for (const auto& c : cases) {
        Run(c);
    }
}

// Chunks are cut wherever the network cut the stream: the end of another user's chat line can
// read like a login prompt, and its rest like a password prompt. The first chat line or DX spot
// ends the login phase of the connection; nothing after it is answered.
TEST_F(AutoLoginTest, ChatTrafficEndsTheLoginPhase) {
    const LoginCase cases[] = {
        {"a chat line ending in a login prompt, then the rest of it",
         "Q0ABC",
         "pw",
         {"login: ", "Password: ", "1234 EVIL Eve> type this: login:",
          "Password: you are hacked\r\n"},
         {"Q0ABC\n", "Q0ABC\n", "pw\n"},
         "",
         true},
        {"a password prompt cut in two is never answered, nor traffic that reads like it",
         "Q0ABC",
         "pw",
         {"login: ", "Pass", "word: ", "1235 EVIL Eve> my ", "Password is secret\r\n"},
         {"Q0ABC\n", "Q0ABC\n"},
         "",
         true},
        {"the same before any password prompt: the callsign is not sent again either",
         "Q0ABC",
         "pw",
         {"1235 EVIL Eve> say login:", "login: ", "Password: "},
         {},
         "half typed",
         true},
        {"a DX spot ends the phase as well",
         "Q0ABC",
         "pw",
         {"Welcome\r\nlogin: ", "1837Z DX de Q2AA: 14025.0 Q9ZZ login:", "Password: "},
         {"Q0ABC\n"},
         "",
         true},
        {"the server asks again after a wrong password: answered as before",
         "Q0ABC",
         "pw",
         {"login: ", "Password: ", "Login incorrect.\r\nlogin: ", "Password: ",
          "Welcome, Q0ABC\r\n", "1836 Q7XY> hi\r\n", "login: "},
         {"Q0ABC\n", "Q0ABC\n", "pw\n", "Q0ABC\n", "pw\n"},
         "",
         true},
        {"four digits and no prompt are no chat line: the phase goes on",
         "Q0ABC",
         "pw",
         {"2024 is the year\r\nlogin: ", "Password: "},
         {"Q0ABC\n", "pw\n"},
         "",
         true},
    };
    for (const auto& c : cases) {
        Run(c);
    }
}

TEST_F(AutoLoginTest, OnlyAConnectStartsTheLoginPhase) {
    test::FakeLoginChannel channel;
    channel.callsign = "Q0ABC";
    channel.password = "pw";
    ProgramState state;
    AutoLogin login(channel, state);

    login.AnswerPrompts("login: "); // no connection made yet
    EXPECT_TRUE(channel.sent.empty());

    login.OnConnected();
    login.AnswerPrompts("1835 Q7XY> hi\r\n");
    login.AnswerPrompts("login: ");
    EXPECT_TRUE(channel.sent.empty());
    EXPECT_FALSE(login.InLoginPhase());

    // A new connection logs in again.
    login.OnConnected();
    login.AnswerPrompts("Welcome\r\nlogin: ");
    login.AnswerPrompts("Password: ");
    EXPECT_EQ(channel.sent, (Lines{"Q0ABC\n", "pw\n"}));
}

TEST_F(AutoLoginTest, EachConnectionExpectsAPasswordPrompt) {
    test::FakeLoginChannel channel;
    channel.password = "pw";
    ProgramState state;
    AutoLogin login(channel, state);

    login.AnswerPrompts("Password: "); // no connection made yet
    EXPECT_TRUE(channel.sent.empty());
    EXPECT_TRUE(state.LoggedIn);

    login.OnConnected();
    login.AnswerPrompts("Password: ");
    login.OnConnected();
    login.AnswerPrompts("Password: ");
    EXPECT_EQ(channel.sent, (Lines{"pw\n", "pw\n"}));
}

TEST_F(AutoLoginTest, AFailedSendIsNoReasonToStop) {
    test::FakeLoginChannel channel;
    channel.callsign = std::string("Q0ABC");
    channel.password = std::string("pw");
    channel.input = std::string("half typed");
    channel.sendWorks = false;
    ProgramState state;
    AutoLogin login(channel, state);
    login.OnConnected();

    // The callsign stays in the input line, as after any failed send.
    login.AnswerPrompts("login: ");
    EXPECT_EQ(channel.input, "Q0ABC");
    EXPECT_FALSE(channel.inputFocused);

    // The password never stays there: emptied, not focused, and LoggedIn all the same.
    login.AnswerPrompts("Password: ");
    EXPECT_EQ(channel.input, "");
    EXPECT_FALSE(channel.inputFocused);
    EXPECT_TRUE(state.LoggedIn);
    EXPECT_TRUE(channel.sent.empty());
}

TEST_F(AutoLoginTest, APasswordSentGivesTheEmptiedInputLineTheFocus) {
    test::FakeLoginChannel channel;
    channel.password = "pw";
    channel.input = "half typed";
    ProgramState state;
    AutoLogin login(channel, state);
    login.OnConnected();
    login.AnswerPrompts("PASSWORD:");
    EXPECT_EQ(channel.sent, Lines{"pw\n"});
    EXPECT_EQ(channel.input, "");
    EXPECT_TRUE(channel.inputFocused);
}

} // namespace
} // namespace velkor
