// Up and Down in the real input line: the lines sent from it, never the automatic login's.
#include "window_fixture.h"

#include <QLineEdit>
#include <QPushButton>

namespace velkor::test {
namespace {

TEST_F(WindowTest, UpAndDownWalkTheLinesSentFromTheInputLineOnly) {
    WriteSettings("[LOGIN]\r\nCallsign=N0CALL\r\n[SERVER]\r\nHost=127.0.0.1\r\nPort=7300\r\n");
    credentials.stored = "secret-pw";
    Start();
    ShowActive();
    auto* tb = Control<QLineEdit>("tb");
    tb->setFocus();

    // The automatic login answers both prompts; neither answer is a line of the history.
    socket.events()->OnConnect();
    socket.pendingData = "Welcome\r\nlogin: ";
    socket.events()->OnDataArrival();
    socket.pendingData = "Password: ";
    socket.events()->OnDataArrival();
    ASSERT_EQ(socket.sent, (std::vector<std::string>{"N0CALL\n", "secret-pw\n"}));

    for (const char* line : {"first", "second", "second"}) {
        QTest::keyClicks(tb, line);
        QTest::keyClick(tb, Qt::Key_Return);
    }
    // A line that fails to go out stays in tb and out of the history.
    socket.sendFailure = Failure{10057, Windows1252Text("Not connected")};
    QTest::keyClicks(tb, "unsent");
    QTest::keyClick(tb, Qt::Key_Return);
    ASSERT_EQ(tb->text(), QStringLiteral("unsent"));
    socket.sendFailure.reset();
    tb->setText(QStringLiteral("draft"));

    std::vector<QString> shown;
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down}) {
        QTest::keyClick(tb, key);
        shown.push_back(tb->text());
    }
    EXPECT_EQ(shown, (std::vector<QString>{"second", "first", "first", "second", "draft"}));

    // A recalled line is sent as it shows.
    QTest::keyClick(tb, Qt::Key_Up);
    QTest::keyClick(tb, Qt::Key_Up);
    QTest::keyClick(tb, Qt::Key_Return);
    EXPECT_EQ(socket.sent.back(), "first\n");
}

} // namespace
} // namespace velkor::test
