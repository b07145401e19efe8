// The window's own events: start-up with its write-backs, Timer1, the layout on resize, the
// close, and the wiring of buttons, socket events and timers to their layers.
#include "settings/ini_settings.h"
#include "ui/window/layout.h"
#include "ui/window/twips.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace velkor::test {
namespace {

class WindowStartTest : public WindowTest {
protected:
    std::string Stored(const std::string& section, const std::string& key) {
        stand_ins::RecordingMessageBox quiet;
        return IniSettings(folder.path(), credentials, quiet).ReadIni(section, key).Bytes();
    }
    bool Ticked(const char* name) { return Control<QCheckBox>(name)->isChecked(); }
    QString Text(const char* name) { return Control<QLineEdit>(name)->text(); }
};

TEST_F(WindowStartTest, WithoutSettingsTheBoxesAreEmptyAndTheButtonsWaitForTimer1) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    Start(std::chrono::milliseconds(3000)); // the real delay, timed once here
    for (const char* box : {"TBIndicativo", "TBPassword", "TBWatch1_0", "TBWatch1_8", "tb"}) {
        EXPECT_EQ(Text(box), "") << box;
    }
    for (const char* box : {"CBPrompt_0", "CBPrompt_8", "CBSound", "CBIrAFin"}) {
        EXPECT_FALSE(Ticked(box)) << box;
    }
    ASSERT_EQ(page.navigated.size(), 1u);
    EXPECT_EQ(page.navigated[0], folder.path() / "VelkorClient.html");
    // Nothing changed, so nothing was written back.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "VelkorClient.ini"));
    EXPECT_EQ(credentials.writes, 0);
    EXPECT_TRUE(messages.shown.empty());

    ShowActive();
    EXPECT_FALSE(Control("BConectar")->isEnabled());
    EXPECT_FALSE(Control("BDDesconectar")->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Control("BConectar")->isEnabled(); }, ScaledMs(6000)));
    EXPECT_GE(sinceStart.elapsed(), 2990);
    EXPECT_TRUE(Control("BDDesconectar")->isEnabled());
    EXPECT_FALSE(window->findChild<QTimer*>("Timer1")->isActive()); // one tick, for good
}

TEST_F(WindowStartTest, FillsTheControlsAndWritesBackWhatChangedThem) {
    WriteSettings("[LOGIN]\r\nCallsign=EA4ABC\r\nPassword=secret\r\n"
                  "[WATCH_TEXTS]\r\nText1=q0a\r\nText9=Q0XYZ\r\nPrompt1=ON\r\nPrompt4=on\r\n"
                  "Prompt9=OFF\r\nSound=on\r\n"
                  "[BEHAVIOUR]\r\nAutomaticAlignment=On\r\n"
                  "[SERVER]\r\nHost=127.0.0.1\r\nPort=7300\r\n");
    Start();
    EXPECT_EQ(Text("TBIndicativo"), "EA4ABC");
    EXPECT_EQ(Text("TBPassword"), "secret");
    EXPECT_EQ(Text("TBWatch1_0"), "q0a"); // Text1 is the first row
    EXPECT_EQ(Text("TBWatch1_8"), "Q0XYZ");
    EXPECT_TRUE(Ticked("CBPrompt_0"));
    EXPECT_FALSE(Ticked("CBPrompt_3")); // a prompt flag ticks only on exactly "ON"
    EXPECT_FALSE(Ticked("CBPrompt_8"));
    EXPECT_TRUE(Ticked("CBSound")); // the sound and alignment flags in any letter case
    EXPECT_TRUE(Ticked("CBIrAFin"));

    // A box that was ticked wrote "ON" back; a box that stayed unticked wrote nothing.
    EXPECT_EQ(Stored("WATCH_TEXTS", "Sound"), "ON");
    EXPECT_EQ(Stored("BEHAVIOUR", "AutomaticAlignment"), "ON");
    EXPECT_EQ(Stored("WATCH_TEXTS", "Prompt1"), "ON");
    EXPECT_EQ(Stored("WATCH_TEXTS", "Prompt4"), "on");
    EXPECT_EQ(Stored("WATCH_TEXTS", "Prompt9"), "OFF");
    EXPECT_EQ(Stored("WATCH_TEXTS", "Text9"), "Q0XYZ");
    EXPECT_EQ(Stored("LOGIN", "Callsign"), "EA4ABC");
    // The password went to the credential store, and is no longer in the file.
    EXPECT_EQ(credentials.stored, std::optional<std::string>("secret"));
    EXPECT_EQ(SettingsFile().find("secret"), std::string::npos);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(WindowStartTest, AFailedWriteBackIsReportedAndTheStartGoesOn) {
    WriteSettings("[WATCH_TEXTS]\r\nSound=on\r\n");
    credentials.stored = "secret";
    credentials.writeWorks = false; // the password's write-back fails
    Start();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "\xA1 Atenci\xF3n !");
    EXPECT_TRUE(messages.shown[0].text.starts_with("The password cannot be kept"))
        << messages.shown[0].text;
    EXPECT_EQ(Text("TBPassword"), "secret");
    // The later steps still ran.
    EXPECT_TRUE(Ticked("CBSound"));
    EXPECT_EQ(Control<QComboBox>("Comando")->count(), 27);
    EXPECT_TRUE(window->findChild<QTimer*>("Timer1")->isActive());
}

TEST_F(WindowStartTest, EditsAreStoredAtOnce) {
    Start();
    ShowActive();
    QTest::keyClicks(Control("TBWatch1_2"), "DX");
    EXPECT_EQ(Stored("WATCH_TEXTS", "Text3"), "DX");
    QTest::mouseClick(Control("CBPrompt_8"), Qt::LeftButton);
    EXPECT_EQ(Stored("WATCH_TEXTS", "Prompt9"), "ON");
    QTest::mouseClick(Control("CBPrompt_8"), Qt::LeftButton);
    EXPECT_EQ(Stored("WATCH_TEXTS", "Prompt9"), "OFF");
}

// The password alone waits: kept in memory while it is typed, so that a store that must be
// unlocked never asks in the middle of the typing, and stored once when the box is done with;
// never in the settings file.
TEST_F(WindowStartTest, ThePasswordIsStoredOnceTheBoxIsDoneWith) {
    struct DoneCase {
        const char* what;
        std::function<void(WPrincipal&)> done;
    };
    const DoneCase cases[] = {
        {"the box left", [this](WPrincipal&) { Control("tb")->setFocus(); }},
        {"Enter in the box",
         [this](WPrincipal&) { QTest::keyClick(Control("TBPassword"), Qt::Key_Return); }},
        {"a Connect click",
         [this](WPrincipal&) {
             ASSERT_TRUE(
                 QTest::qWaitFor([&] { return Control("BConectar")->isEnabled(); }, kWaitMs));
             QTest::mouseClick(Control("BConectar"), Qt::LeftButton);
         }},
        {"the window closed", [](WPrincipal& w) { w.close(); }},
    };
    for (const DoneCase& c : cases) {
        SCOPED_TRACE(c.what);
        credentials = stand_ins::MemoryCredentialStore();
        Start();
        ShowActive();
        Control("TBPassword")->setFocus();
        QTest::keyClicks(Control("TBPassword"), "pw7");
        EXPECT_EQ(credentials.writes, 0);
        c.done(*window);
        EXPECT_EQ(credentials.writes, 1);
        EXPECT_EQ(credentials.stored, std::optional<std::string>("pw7"));
        EXPECT_EQ(SettingsFile().find("pw7"), std::string::npos);
        window.reset();
    }
}

TEST_F(WindowStartTest, WatchTextsKeepTheirEightBitLettersFromFileToBoxToWatch) {
    WriteSettings("[WATCH_TEXTS]\r\nText1=caf\xE9\r\n");
    Start();
    ShowActive();
    EXPECT_EQ(Text("TBWatch1_0"), QStringLiteral("caf\u00e9"));
    QTest::keyClicks(Control("TBWatch1_1"), QStringLiteral("\u00d1o"));
    EXPECT_EQ(Stored("WATCH_TEXTS", "Text2"), "\xD1o"); // one byte for the letter
    EXPECT_EQ(Stored("WATCH_TEXTS", "Text1"), "caf\xE9");

    // Each box watches its letters in the received bytes, in either case.
    socket.pendingData = "Password:\r\n"; // the body watch starts after a password prompt
    socket.events()->OnDataArrival();
    for (const char* line : {"1835 Q0ABC> CAF\xC9 here\r\n", "1836 Q0ABC> \xF1O there\r\n"}) {
        socket.pendingData = line;
        socket.events()->OnDataArrival();
    }
    const std::string red = "color=\"#FF0000\">";
    EXPECT_NE(page.Body().find(red + "CAF\xC9</font>"), std::string::npos) << page.Body();
    EXPECT_NE(page.Body().find(red + "\xF1O</font>"), std::string::npos) << page.Body();
}

// Resizes the window so that its outer size, frame included, is the given size in twips.
void ResizeOuter(QWidget& window, int outerWidthTwips, int outerHeightTwips) {
    const QSize frame = window.frameGeometry().size() - window.size();
    window.resize(outerWidthTwips / kTwipsPerPixel - frame.width(),
                  outerHeightTwips / kTwipsPerPixel - frame.height());
    QCoreApplication::processEvents();
}

TEST_F(WindowStartTest, LaysTheControlsOutOnTheOuterSize) {
    Start();
    ShowActive();
    ResizeOuter(*window, 12000, 9000);
    ASSERT_EQ(window->frameGeometry().size(), QSize(800, 600));

    struct Placed {
        const char* control;
        QRect twips; // left, top, width, height
    };
    const Placed expected[] = {
        {"BConectar", {10300, 75, 1236, 288}},   {"BDDesconectar", {10300, 405, 1236, 288}},
        {"BEnviar", {10300, 7770, 1236, 324}},   {"Frame1", {10200, 720, 1695, 552}},
        {"Frame2", {10200, 1308, 1695, 552}},    {"Frame3", {10200, 2016, 1770, 3360}},
        {"Frame4", {10200, 5835, 1770, 675}},    {"CBIrAFin", {10200, 5490, 1830, 240}},
        {"WebBrowser1", {75, 120, 10050, 7570}}, {"tb", {600, 7770, 9650, 300}},
        {"Label1", {60, 7870, 480, 180}},        {"LEstado", {30, 8220, 11850, 270}},
    };
    for (const auto& p : expected) {
        EXPECT_EQ(Control(p.control)->geometry(),
                  TwipsRect(p.twips.x(), p.twips.y(), p.twips.width(), p.twips.height()))
            << p.control;
    }

    // Below the window's minimum size (which a window manager may ignore) the layout's own
    // guards still hold.
    window->setMinimumSize(0, 0);
    // 2010 twips wide: the input line's width would be negative; it shows none, and the rest
    // follows. 1995 wide (at most 2000): the horizontal half leaves everything where it was.
    ResizeOuter(*window, 2010, 9000);
    EXPECT_EQ(Control("tb")->width(), 0);
    EXPECT_EQ(Control("BConectar")->x(), TwipsToPixels(310));
    const QPoint before = Control("BConectar")->pos();
    const int browserWidth = Control("WebBrowser1")->width();
    ResizeOuter(*window, 1995, 9000);
    EXPECT_EQ(Control("BConectar")->pos(), before);
    EXPECT_EQ(Control("WebBrowser1")->width(), browserWidth);

    // 1500 high: the vertical half leaves the status line where it was; 1515 moves it.
    ResizeOuter(*window, 12000, 1500);
    EXPECT_EQ(Control("LEstado")->y(), TwipsToPixels(8220));
    ResizeOuter(*window, 12000, 1515);
    EXPECT_EQ(Control("LEstado")->y(), TwipsToPixels(1515 - 780));
}

TEST_F(WindowStartTest, ClosingClosesTheSocketAndNothingElse) {
    WriteSettings("[LOGIN]\r\nCallsign=EA4ABC\r\n");
    Start();
    ShowActive();
    const std::string before = SettingsFile();
    EXPECT_TRUE(window->close());
    EXPECT_EQ(socket.closes, 1);
    EXPECT_TRUE(socket.sent.empty());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(exit.count, 0);
    EXPECT_EQ(SettingsFile(), before);
}

TEST_F(WindowStartTest, ButtonsAndSocketEventsReachTheConnection) {
    WriteSettings("[LOGIN]\r\nCallsign=EA4ABC\r\n[SERVER]\r\nHost=127.0.0.1\r\nPort=7300\r\n"
                  "[BEHAVIOUR]\r\nAutomaticAlignment=ON\r\n");
    credentials.stored = "secret";
    Start();
    ShowActive();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Control("BConectar")->isEnabled(); }, kShortWaitMs));

    QTest::mouseClick(Control("BConectar"), Qt::LeftButton);
    ASSERT_EQ(socket.connects.size(), 1u);
    EXPECT_EQ(socket.connects[0].host, "127.0.0.1");
    EXPECT_EQ(socket.connects[0].port, 7300);
    EXPECT_EQ(sleeper.pauses, std::vector<int>{1000});
    EXPECT_EQ(Control<QLabel>("LEstado")->text(), "Conection in progress");

    ASSERT_NE(socket.events(), nullptr);
    socket.events()->OnConnect();
    EXPECT_EQ(Control<QLabel>("LEstado")->text(), "Connected");
    EXPECT_TRUE(Control("Frame2")->isHidden());
    EXPECT_TRUE(Control("TBPassword")->isHidden());
    EXPECT_TRUE(window->findChild<QTimer*>("TimerAlineacion")->isActive());

    // Received data goes through the chunk handler to the page, and the login is answered.
    socket.pendingData = "Please enter your call\r\nlogin: ";
    socket.events()->OnDataArrival();
    EXPECT_NE(page.Body().find("Please enter your call"), std::string::npos);
    EXPECT_EQ(socket.sent, std::vector<std::string>{"EA4ABC\n"});

    // With automatic alignment ticked, TimerAlineacion scrolls to the end every 500 ms.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.scrolls.empty(); }, ScaledMs(2000)));
    EXPECT_EQ(page.scrolls.back(), 99999999);

    QTest::mouseClick(Control("BDDesconectar"), Qt::LeftButton);
    EXPECT_EQ(Control<QLabel>("LEstado")->text(), "Disconnected");
    EXPECT_FALSE(Control("Frame2")->isHidden());
    EXPECT_FALSE(Control("TBPassword")->isHidden());
}

// Each of these texts is Windows-1252 in the file, in the credential store, on the wire and in
// the socket's reports, and Unicode in the window: converted once on the way.
TEST_F(WindowStartTest, EightBitLettersOfCallsignHostAndStatusReachWindowAndSocketAsSent) {
    WriteSettings(
        "[LOGIN]\r\nCallsign=EA4\xD1O\r\n[SERVER]\r\nHost=r\xE9seau.test\r\nPort=7300\r\n");
    credentials.stored = "pass\xE9";
    Start();
    ShowActive();
    EXPECT_EQ(Text("TBIndicativo").toStdString(), "EA4\u00d1O");
    EXPECT_EQ(Text("TBPassword").toStdString(), "pass\u00e9");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Control("BConectar")->isEnabled(); }, kShortWaitMs));
    QTest::mouseClick(Control("BConectar"), Qt::LeftButton);
    ASSERT_EQ(socket.connects.size(), 1u);
    EXPECT_EQ(socket.connects[0].host, "r\xE9seau.test");

    socket.events()->OnConnect();
    // The host while the login goes on; the callsign with it once logged in.
    EXPECT_EQ(window->windowTitle().toStdString(),
              "Velkor's Telnet client - V 1.6 \u2014 r\u00e9seau.test");
    for (const char* read :
         {"Please enter your call\r\nlogin: ", "Password: ", "1835 Q0ABC> hi\r\n"}) {
        socket.pendingData = read;
        socket.events()->OnDataArrival();
    }
    EXPECT_EQ(socket.sent, (std::vector<std::string>{"EA4\xD1O\n", "pass\xE9\n"}));
    EXPECT_EQ(window->windowTitle().toStdString(),
              "Velkor's Telnet client - V 1.6 \u2014 EA4\u00d1O @ r\u00e9seau.test");

    // A logged-in link lost: the status line and the page's line tell the socket's words.
    socket.events()->OnError(104, Windows1252Text("r\xE9seau perdu"));
    EXPECT_EQ(Control<QLabel>("LEstado")->text().toStdString(), "Error 104 (r\u00e9seau perdu)");
    EXPECT_NE(page.Body().find("*** Link lost: Error 104 (r\xE9seau perdu)"), std::string::npos)
        << page.Body();
    EXPECT_EQ(window->windowTitle(), "Velkor's Telnet client - V 1.6");
}

TEST_F(WindowStartTest, ConnectWithoutPasswordWarnsAndLeavesTheStatusLine) {
    WriteSettings("[LOGIN]\r\nCallsign=EA4ABC\r\n");
    Start();
    ShowActive();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Control("BConectar")->isEnabled(); }, kShortWaitMs));
    QTest::mouseClick(Control("BConectar"), Qt::LeftButton);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "Warning!");
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Information);
    EXPECT_TRUE(socket.connects.empty());
    EXPECT_EQ(Control<QLabel>("LEstado")->text(), "");
}

} // namespace
} // namespace velkor::test
