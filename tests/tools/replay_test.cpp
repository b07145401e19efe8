// velkor-replay as a user runs it: a transcript in, one JSON line per chunk and the page out;
// bad input named by its line, with exit status 2 and nothing half-printed.
#include "support/case_names.h"
#include "support/test_time.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

const QString kReplay = QStringLiteral(VELKOR_BIN_DIR "/velkor-replay");
const QString kTranscripts = QStringLiteral(VELKOR_SOURCE_DIR "/tests/data/transcripts/");

struct ReplayRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

ReplayRun Replay(const QStringList& arguments, const QByteArray& input = {}) {
    QProcess process;
    process.start(kReplay, arguments);
    EXPECT_TRUE(process.waitForStarted(velkor::test::kWaitMs)) << kReplay.toStdString();
    process.write(input);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(velkor::test::ScaledMs(30'000)));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// The whole output of each sample transcript is compared with the checked-in one. To accept
// a deliberate change, run the test with VELKOR_REGENERATE=1 and review the diff.
TEST(Replay, SampleTranscriptsGiveTheCheckedInOutput) {
    // The second has several lines in one read, with hits on later lines and a line cut over
    // two reads.
    for (const char* name : {"login_and_chat", "merged_lines_and_hits"}) {
        SCOPED_TRACE(name);
        const ReplayRun run = Replay({kTranscripts + name + ".jsonl"});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        const QString expectedPath = kTranscripts + name + ".expected.jsonl";
        if (qEnvironmentVariableIsSet("VELKOR_REGENERATE")) {
            QFile file(expectedPath);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(run.out);
        }
        EXPECT_EQ(run.out.toStdString(), ReadFile(expectedPath).toStdString());
    }
}

// Traffic cut where the network cut it: another user's chat line that ends in "login:" or
// begins "Password" is never answered. Each case lists what each chunk sent.
struct TrafficCase {
    const char* transcript;
    QList<QVariantList> sentPerChunk;
};
const char* const kUsers = "/SHOW USER\n";
const TrafficCase kChatTrafficNeverGetsTheCallsignOrThePassword[] = {
    // Once a logged-in connection's traffic has begun, at a line end, the client asks for the
    // user list; a connection that never logged in does not.
    {.transcript = "prompt_in_chat_line.jsonl",
     .sentPerChunk = {{"Q9ZZ\n"}, {"pw-SECRET-42\n"}, {}, {kUsers}}},
    {.transcript = "split_password_prompt.jsonl", .sentPerChunk = {{"Q9ZZ\n"}, {}, {}, {}, {}}},
    // After a normal login, a read ending "login:" and one beginning "Password" that are
    // another user's words.
    {.transcript = "hacked_after_login.jsonl",
     .sentPerChunk = {{"Q9ZZ\n"}, {"pw-SECRET-42\n"}, {}, {}, {kUsers}}},
    // The server's prompt cut so that it is not seen, then traffic cut inside its
    // time-stamped prefix, then another user's "Password".
    {.transcript = "cut_prompt_then_traffic.jsonl",
     .sentPerChunk = {{"Q9ZZ\n"}, {}, {}, {}, {}, {}}},
};

class ChatTrafficNeverGetsTheCallsignOrThePassword : public ::testing::TestWithParam<TrafficCase> {
};

TEST_P(ChatTrafficNeverGetsTheCallsignOrThePassword, Row) {
    const TrafficCase& c = GetParam();
    SCOPED_TRACE(c.transcript);
    const ReplayRun run = Replay({kTranscripts + c.transcript});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), c.sentPerChunk.size() + 1); // and the page
    for (qsizetype i = 0; i < c.sentPerChunk.size(); ++i) {
        const QJsonObject chunk = QJsonDocument::fromJson(lines[i]).object();
        EXPECT_EQ(chunk["sent"].toArray().toVariantList(), c.sentPerChunk[i]) << i;
    }
    // What the user types while the traffic comes stays in the input line.
    EXPECT_EQ(QJsonDocument::fromJson(lines[c.sentPerChunk.size() - 1]).object()["tb"],
              "typing a reply");
}

INSTANTIATE_TEST_SUITE_P(Replay, ChatTrafficNeverGetsTheCallsignOrThePassword,
                         ::testing::ValuesIn(kChatTrafficNeverGetsTheCallsignOrThePassword),
                         velkor::test::CaseNames(&TrafficCase::transcript));

TEST(Replay, ReadsStandardInputAndKeepsEveryByte) {
    // A bare login prompt is answered once (it both begins and ends the chunk) in the chunk
    // that brings it, and shown there, since the answer ends it; the password prompt sets the
    // flag; bytes 0x00 to 0xFF survive the round trip as characters U+0000 to U+00FF, in a
    // piece without its line end that is shown once the quiet time after it has passed.
    const QByteArray input = R"({"callsign": "Q1TST", "password": "pw", "tb": "typed"}
{"connect": true}
{"chunk": "login: ", "ms": 0}

{"chunk": "Password:", "ms": 1000}
{"chunk": "x\u0000\u00ff<", "ms": 2000}
)";
    const ReplayRun run = Replay({}, input);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 5);
    const auto line = [&](int i) { return QJsonDocument::fromJson(lines[i]).object(); };
    const QJsonObject login = line(0);
    EXPECT_EQ(login["sent"].toArray().toVariantList(), (QVariantList{"Q1TST\n"}));
    EXPECT_EQ(login["tb"].toString(), "");
    EXPECT_FALSE(login["logged_in"].toBool());
    EXPECT_EQ(login["sounds"].toInt(), 0);
    EXPECT_EQ(login["line_html"].toString(),
              "<FONT face=Arial size=2 color=\"#000000\">login: </font>");
    EXPECT_TRUE(line(1)["logged_in"].toBool());
    EXPECT_EQ(line(2)["line_html"].toString(), "") << "a piece without its line end waits";
    EXPECT_TRUE(line(3)["quiet"].toBool());
    EXPECT_EQ(line(3)["line_html"].toString(),
              QString::fromUtf8("<FONT face=Arial size=2 color=\"#000000\">x") + QChar(0) +
                  QChar(0xFF) + "&lt;</font>");
    EXPECT_TRUE(line(4)["page"].toString().endsWith("&lt;</font></font></p>"));
}

// The same traffic, once as the server wrote it and once cut by the network into reads of
// seven bytes: the same display lines, the same page.
TEST(Replay, TrafficCutIntoPiecesGivesTheSamePage) {
    const QString traffic =
        "1835 Q1XYZ> hello all\r\n1836 Q0ABC> anyone on 23 cm?\r\n"
        "1453Z DX de SP9XQZ: 1296150.0 OK1ZVW JN79 559\r\n1837 Q7XY> good tropo to Q9ZZ\n"
        "DX de Q2AA: 144300.0 Q9ZZ JO22 1841Z\r\n1838 Q8AB> last line, no end";
    const auto transcript = [&](int piece) {
        QByteArray input = R"({"slots": [["Q9ZZ", false], ["q0abc", true], ["tropo", false]]}
{"sound": true, "logged_in": true}
)";
        for (int at = 0; at < traffic.size(); at += piece) {
            QJsonObject chunk{{"chunk", traffic.mid(at, piece)}};
            input += QJsonDocument(chunk).toJson(QJsonDocument::Compact) + "\n";
        }
        return input;
    };
    const auto shown = [](const ReplayRun& run) {
        QString lines;
        QString page;
        for (const QByteArray& line : run.out.trimmed().split('\n')) {
            const QJsonObject record = QJsonDocument::fromJson(line).object();
            lines += record["line_html"].toString();
            page = record["page"].toString();
        }
        return std::make_pair(lines, page);
    };
    const ReplayRun whole = Replay({}, transcript(static_cast<int>(traffic.size())));
    const ReplayRun cut = Replay({}, transcript(7));
    ASSERT_EQ(whole.status, 0) << whole.err.toStdString();
    ASSERT_EQ(cut.status, 0) << cut.err.toStdString();
    EXPECT_GT(cut.out.count('\n'), whole.out.count('\n'));
    EXPECT_EQ(shown(cut), shown(whole));
    EXPECT_TRUE(shown(whole).first.contains("&gt; last line, no end</font>"));
}

const QByteArray kGoodLine = "{\"chunk\": \"1835 Q0ABC> hi\\r\\n\"}\n";
struct BadInputCase {
    const char* name;
    QByteArray badLine;
    const char* reason;
};
const BadInputCase kBadInputNamesTheLineAndPrintsNothingOfIt[] = {
    {.name = "not JSON", .badLine = "{\"chunk\": \"x\"", .reason = "not JSON"},
    {.name = "not an object", .badLine = "[1, 2]", .reason = "JSON object"},
    {.name = "unknown record",
     .badLine = "{\"chunks\": \"x\"}",
     .reason = "unknown key \"chunks\""},
    {.name = "wrong type", .badLine = "{\"chunk\": 5}", .reason = "\"chunk\" must be a string"},
    {.name = "known key beside a wrong one: nothing applied",
     .badLine = "{\"chunk\": \"x\", \"sound\": 1}",
     .reason = "\"sound\" must be true or false"},
    {.name = "character above U+00FF",
     .badLine = "{\"chunk\": \"\\u20ac\"}",
     .reason = "above U+00FF"},
    {.name = "ten slots",
     .badLine = "{\"slots\": [[\"a\",true],[\"a\",true],[\"a\",true],[\"a\",true],"
                "[\"a\",true],[\"a\",true],[\"a\",true],[\"a\",true],[\"a\",true],"
                "[\"a\",true]]}",
     .reason = "up to nine"},
    {.name = "slot not a pair", .badLine = "{\"slots\": [[\"a\"]]}", .reason = "pair"},
    {.name = "format of two values",
     .badLine = "{\"format\": [\"100\", \"Arial\"]}",
     .reason = "three strings"},
};

class BadInputNamesTheLineAndPrintsNothingOfIt : public ::testing::TestWithParam<BadInputCase> {};

TEST_P(BadInputNamesTheLineAndPrintsNothingOfIt, Row) {
    const BadInputCase& c = GetParam();
    const ReplayRun run = Replay({}, kGoodLine + c.badLine + "\n" + kGoodLine);
    EXPECT_EQ(run.status, 2) << c.name;
    EXPECT_TRUE(run.err.contains("line 2")) << c.name << ": " << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(c.reason)) << c.name << ": " << run.err.toStdString();
    // Only the first chunk's line: neither the bad record nor anything after it, no page.
    EXPECT_EQ(run.out.count('\n'), 1) << c.name;
    EXPECT_TRUE(run.out.startsWith("{\"line_html\":")) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Replay, BadInputNamesTheLineAndPrintsNothingOfIt,
                         ::testing::ValuesIn(kBadInputNamesTheLineAndPrintsNothingOfIt),
                         velkor::test::CaseNames(&BadInputCase::name));

TEST(Replay, MissingTranscriptFileIsBadInput) {
    const ReplayRun run = Replay({kTranscripts + "no-such-transcript.jsonl"});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains("cannot read"));
    EXPECT_TRUE(run.out.isEmpty());
}

} // namespace
