// The chat's zoom: taken from VIEW at the start, moved in steps by Ctrl+Plus, Ctrl+Minus,
// Ctrl+0 and Ctrl+wheel over the chat, at once without reloading the page, written at once, and
// followed by the DX spots and the stations tables.
#include "window_fixture.h"

#include <QTableView>
#include <QWheelEvent>

namespace velkor::test {
namespace {

// The tests compare font sizes as ratios to a size read earlier, because the base point size
// depends on the platform's font.
class WindowZoomTest : public WindowTest {
protected:
    double ChatPoints() { return Control("WebBrowser1")->font().pointSizeF(); }
    double TablePoints(const char* name = "SpotTable") {
        return window->findChild<QTableView*>(QString::fromLatin1(name))->font().pointSizeF();
    }
    // The 13 is the length of the searched text: 6 for [VIEW], 2 for the line end, 5 for Zoom=.
    // What follows up to the next carriage return is the value. Zoom has to be the first key of
    // its section to be found; otherwise the result is empty.
    std::string StoredZoom() {
        const std::string file = SettingsFile();
        const std::size_t at = file.find("[VIEW]\r\nZoom=");
        return at == std::string::npos ? ""
                                       : file.substr(at + 13, file.find('\r', at + 13) - at - 13);
    }
    // Qt counts a wheel turn in eighths of a degree, so 120 is one notch and a negative angle
    // turns toward the user. sendEvent delivers before it returns, so a test can check the result
    // on its next line.
    void Wheel(int angle) {
        QWidget* viewport = Control<QTextBrowser>("WebBrowser1")->viewport();
        const QPointF at(20, 20);
        QWheelEvent wheel(at, viewport->mapToGlobal(at), {}, {0, angle}, Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
    }
};

TEST_F(WindowZoomTest, TheKeysAndTheWheelZoomInStepsAtOnceAndTheChoiceIsWritten) {
    StartWithChatView();
    ShowActive();
    auto* browser = Control<QTextBrowser>("WebBrowser1");
    const double points = ChatPoints();
    const double tablePoints = TablePoints();
    const double stationPoints = TablePoints("StationTable");
    ASSERT_GT(points, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !browser->toPlainText().isEmpty(); }, kShortWaitMs));
    const QTextDocument* document = browser->document();
    const QString shown = browser->toPlainText();

    QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(ChatPoints(), points * 1.1);
    EXPECT_DOUBLE_EQ(TablePoints(), tablePoints * 1.1);
    EXPECT_DOUBLE_EQ(TablePoints("StationTable"), stationPoints * 1.1);
    EXPECT_EQ(StoredZoom(), "110");
    QTest::keyClick(window.get(), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(StoredZoom(), "125");
    QTest::keyClick(window.get(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(StoredZoom(), "110");
    Wheel(120);
    EXPECT_EQ(StoredZoom(), "125");
    // Two notches in one event make two steps: 125 to 110 to 100.
    Wheel(-240);
    EXPECT_EQ(StoredZoom(), "100");
    Wheel(-60); // half a notch of a touchpad: nothing yet
    EXPECT_EQ(StoredZoom(), "100");
    Wheel(-60);
    EXPECT_EQ(StoredZoom(), "90");
    QTest::keyClick(window.get(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(StoredZoom(), "100");
    EXPECT_DOUBLE_EQ(ChatPoints(), points);
    // Not reloaded: the same document, the same text.
    EXPECT_EQ(browser->document(), document);
    EXPECT_EQ(browser->toPlainText(), shown);
}

// A stored 150 gives 1.5 times the size at 100. A stored 900 gives twice the size at 150, so it is
// shown as 300 percent. Each window is destroyed before the settings for the next one are written.
TEST_F(WindowZoomTest, TheStoredZoomIsTakenAtTheStartAndHeldWithinItsRange) {
    WriteSettings("[VIEW]\r\nZoom=150\r\n");
    Start();
    const double zoomed = ChatPoints();
    window.reset();
    WriteSettings("[VIEW]\r\nZoom=100\r\n");
    Start();
    EXPECT_DOUBLE_EQ(zoomed, ChatPoints() * 1.5);
    window.reset();
    WriteSettings("[VIEW]\r\nZoom=900\r\n");
    Start();
    EXPECT_DOUBLE_EQ(zoomed * 2, ChatPoints());
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
    }
    EXPECT_EQ(StoredZoom(), "900") << "nothing above the last step is written";
}

} // namespace
} // namespace velkor::test
