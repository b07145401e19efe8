/*
 * Runs one client's dialogue as a small state machine. Read cuts the incoming bytes into lines and
 * HandleLine passes each to the handler of the current state, from Login through Password to
 * Chatting. A good login starts the scripted traffic, a first burst and then timer ticks, all
 * sharing nextLine_ and trafficSent_. Replies and traffic leave through output_, and once it is
 * ending, further input is ignored. The socket's disconnected signal is what finally reports the
 * session as over.
 */
#include "chat_session.h"

#include "chat_server.h"

#include <QDateTime>
#include <cstdio>

namespace velkor::sim {
namespace {

const QByteArray kLineEnd = "\r\n";
constexpr int kMaxFailedLogins = 3;
constexpr qsizetype kMaxLineBytes = 64 * 1024;

const char* const kWelcome = "\r\n"
                             "Welcome to the Velkor chat, node chat-1 (simulated).\r\n"
                             "Please log in with your callsign.\r\n"
                             "\r\n";
const char* const kLoginPrompt = "login: ";
// Long enough for the client to read the welcome on its own.
constexpr int kBarePromptDelayMs = 200;
// How long a connection of --drop-after-login lasts after its login.
constexpr int kDropAfterLoginMs = 300;

QTime UtcNow() {
    return QDateTime::currentDateTimeUtc().time();
}

} // namespace

ChatSession::ChatSession(QTcpSocket* socket, const SimOptions& options, const TrafficScript& script,
                         ChatServer& server, std::function<void(ChatSession*)> onEnded)
    : socket_(socket), options_(options), script_(script), server_(server),
      onEnded_(std::move(onEnded)), output_(*socket, options.split, options.splitGapMs) {
    socket_->setParent(this);
    connect(socket_, &QTcpSocket::readyRead, this, [this] { Read(); });
    connect(socket_, &QTcpSocket::disconnected, this, [this] {
        trafficTimer_.stop();
        Log("disconnected");
        // onEnded_ is emptied before the call, so a repeated signal cannot report the end twice.
        if (auto ended = std::exchange(onEnded_, nullptr)) {
            ended(this);
        }
    });
    // Each tick sends merge lines, so rate counts ticks: rate 2 with merge 3 gives six lines a
    // second.
    connect(&trafficTimer_, &QTimer::timeout, this, [this] { SendTraffic(options_.merge); });
    Log("connected");
    if (!options_.silent) {
        SendWelcome();
    }
}

void ChatSession::SendWelcome() {
    if (!options_.bareLoginPrompt) {
        output_.Send(QByteArray(kWelcome) + kLoginPrompt, false);
        return;
    }
    // The prompt and nothing else in one read: the client's start and end tests both see it.
    output_.Send(kWelcome, false);
    // The session is the timer's context, so the prompt is not sent if the session is destroyed
    // first. It may also have begun to close during the delay, hence the check.
    QTimer::singleShot(kBarePromptDelayMs, this, [this] {
        if (!output_.Ending()) {
            output_.Send(kLoginPrompt, false);
        }
    });
}

void ChatSession::Log(const QByteArray& what) const {
    if (options_.verbose) {
        std::fprintf(stderr, "[%d] %s\n", socket_->peerPort(), what.constData());
    }
}

// An unfinished line waits in input_ for the next read. If "DL1A" arrives and then "BC\r\nsec",
// the line handled is "DL1ABC" and "sec" stays behind. The carriage return is optional.
void ChatSession::Read() {
    input_ += socket_->readAll();
    qsizetype end = 0;
    while ((end = input_.indexOf('\n')) >= 0) {
        QByteArray line = input_.left(end);
        input_.remove(0, end + 1);
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        Log("< " + line);
        HandleLine(line);
    }
    // A client that never ends its line does not make the buffer grow without end.
    if (input_.size() > kMaxLineBytes) {
        HandleLine(std::exchange(input_, {}));
    }
}

void ChatSession::HandleLine(const QByteArray& line) {
    // A silent session stays in the Login state, so it gets no broadcasts and is not listed as
    // online.
    if (output_.Ending() || options_.silent) {
        return;
    }
    switch (state_) {
    case State::Login:
        HandleLogin(line);
        break;
    case State::Password:
        HandlePassword(line);
        break;
    case State::Chatting:
        HandleChat(line);
        break;
    }
}

// The callsign is not checked here but together with the password, so a refusal does not tell
// which was wrong. A blank line just repeats the prompt.
void ChatSession::HandleLogin(const QByteArray& line) {
    const QByteArray callsign = line.trimmed();
    if (callsign.isEmpty()) {
        output_.Send(kLoginPrompt, false);
        return;
    }
    profile_.callsign = callsign.toUpper();
    state_ = State::Password;
    output_.Send("Password: ", false);
}

void ChatSession::HandlePassword(const QByteArray& line) {
    // An option that is not set accepts anything. Callsigns are compared in upper case, the
    // password exactly as typed, spaces included.
    const bool callsignOk =
        !options_.callsign || profile_.callsign == options_.callsign->toUpper().toUtf8();
    const bool passwordOk = !options_.password || line == options_.password->toUtf8();
    if (!callsignOk || !passwordOk) {
        ++failedLogins_;
        // The first and second failures lead back to the login prompt; the third says goodbye and
        // closes.
        if (failedLogins_ >= kMaxFailedLogins) {
            output_.Send("Login incorrect. Too many attempts, goodbye." + kLineEnd, false);
            output_.CloseWhenSent();
            return;
        }
        state_ = State::Login;
        output_.Send("Login incorrect." + kLineEnd, false);
        output_.Send(kLoginPrompt, false);
        return;
    }
    // From here on the server counts this user as online and delivers broadcasts to it.
    state_ = State::Chatting;
    Log("logged in as " + profile_.callsign);
    output_.Send("Hello " + profile_.callsign + ", welcome to the " + profile_.chat +
                     " chat. Type /Help for help." + kLineEnd,
                 false);
    if (options_.dropAfterLogin) {
        DropSoonAfterLogin();
        return;
    }
    StartTraffic();
}

void ChatSession::DropSoonAfterLogin() {
    // One line of traffic, read by the client before the reset (which would discard it).
    output_.Send("1200 Q7DRP Dee> the link goes in a moment" + kLineEnd, true);
    // The last text has no line end, so the client is left holding half a line when the connection
    // drops.
    QTimer::singleShot(kDropAfterLoginMs, this, [this] {
        if (!output_.Ending()) {
            output_.DropWhenSent("1201 Q7DRP Dee> cut sho");
        }
    });
}

void ChatSession::HandleChat(const QByteArray& line) {
    if (line.trimmed().isEmpty()) {
        return;
    }
    // The slash must be the very first character; " /QUIT" with a leading space goes out as chat.
    if (line.startsWith('/')) {
        CommandContext context{script_, server_.UsersOnline(), UtcNow()};
        const CommandAnswer answer = AnswerCommand(line, profile_, context);
        for (const auto& text : answer.lines) {
            output_.Send(text + kLineEnd, false);
        }
        // The user's own answer lines are queued first, then the broadcast, which also reaches
        // this session. Closing comes last so that the farewell is queued before it.
        if (answer.broadcast) {
            server_.Broadcast(*answer.broadcast);
        }
        if (answer.quit) {
            trafficTimer_.stop();
            output_.CloseWhenSent();
        }
        return;
    }
    // The sender is among the receivers, which is how users see their own lines echoed.
    const ScriptLine chat{ScriptLine::Kind::Chat, profile_.callsign, profile_.name, line};
    server_.Broadcast(RenderLine(chat, UtcNow()));
}

void ChatSession::Deliver(const QByteArray& line) {
    output_.Send(line + kLineEnd, false);
}

void ChatSession::StartTraffic() {
    if (options_.longLine > 0) {
        // Words of chat text, so that a view can wrap the line as it would a real one.
        QByteArray line = "1200 Q7LNG Lou> ";
        line.reserve(options_.longLine);
        while (line.size() < options_.longLine) {
            line += "seventy-three ";
        }
        line.truncate(options_.longLine);
        output_.Send(line, true);
    }
    if (options_.burst > 0) {
        SendTraffic(options_.burst);
    }
    // The burst may already have used up the script or reached a fault, and then no timer may
    // start. The interval is rounded to whole milliseconds: rate 3 gives 333. Above 2000 it would
    // round to 0, so 1 is the floor.
    if (options_.rate > 0 && !trafficOver_) {
        trafficTimer_.start(std::max(1, static_cast<int>(1000.0 / options_.rate + 0.5)));
    }
}

// Sends up to count traffic lines, options_.merge to a write, and makes the fault the options
// ask for when its line count is reached.
void ChatSession::SendTraffic(int count) {
    // Lines gather here until merge of them are ready. With count 5 and merge 2 the writes hold 2,
    // 2 and 1 lines, the last sent by the flush after the loop.
    QByteArray write;
    int inWrite = 0;
    const auto flush = [&] {
        if (!write.isEmpty()) {
            output_.Send(write, true);
        }
        write.clear();
        inWrite = 0;
    };
    for (int i = 0; i < count && !trafficOver_; ++i) {
        const auto line = script_.LineAt(nextLine_);
        // trafficSent_ runs across calls, so lines caps the whole session and not one tick; 0
        // means no cap.
        if (!line || (options_.lines > 0 && trafficSent_ >= options_.lines)) {
            trafficOver_ = true;
            break;
        }
        ++nextLine_;
        ++trafficSent_;
        const QByteArray rendered = RenderLine(*line, UtcNow());
        Log("> " + rendered);
        write += rendered + kLineEnd;
        if (++inWrite == options_.merge) {
            flush();
        }
        // The flush sends a partly filled write first, so the client gets the counted line whole
        // before the fault. If both limits name the same count, the close wins.
        if (options_.closeAfter > 0 && trafficSent_ == options_.closeAfter) {
            flush();
            output_.CloseWhenSent();
            trafficOver_ = true;
        } else if (options_.dropAfter > 0 && trafficSent_ == options_.dropAfter) {
            flush();
            DropMidLine();
            trafficOver_ = true;
        }
    }
    flush();
    if (trafficOver_) {
        trafficTimer_.stop();
    }
}

// Sessions still at the login are hit too. Setting trafficOver_ keeps SendTraffic from sending
// more script lines.
void ChatSession::Fault(FaultKind kind) {
    trafficTimer_.stop();
    trafficOver_ = true;
    if (kind == FaultKind::Close) {
        output_.CloseWhenSent();
        return;
    }
    DropMidLine();
}

void ChatSession::DropMidLine() {
    // nextLine_ is already past the last line sent, so the cut line is one the client has not
    // seen. The fallback has 20 bytes, of which "0000 TR1XX" is sent.
    const auto line = script_.LineAt(nextLine_);
    const QByteArray text = line ? RenderLine(*line, UtcNow()) : QByteArray("0000 TR1XX Cut> lost");
    output_.DropWhenSent(text.left(std::max<qsizetype>(1, text.size() / 2)));
}

} // namespace velkor::sim
