// The main window's place: kept in WINDOW when it closes, put back only onto a screen that
// exists, else centred on the primary screen, and always inside the screen's available area.
#include "platform/qt/qt_text.h"
#include "settings/settings_table.h"
#include "ui/window/window_place.h"
#include "window_fixture.h"

#include <QScreen>

namespace velkor::test {
namespace {

// Covers how the window's place is read, fitted, restored and stored. Two plain tests check the
// fitting and the number parsing without a window; the fixture tests write a settings file, call
// Start and compare the geometry, and some then close the window and read the file back. The
// settings have to be written before Start, because the place is expected on the window as soon as
// Start returns, before it is shown.
TEST(FitInside, MovesAndShrinksIntoTheAvailableArea) {
    const QRect available(0, 0, 640, 400);
    EXPECT_EQ(FitInside({10, 10, 300, 200}, available), QRect(10, 10, 300, 200));
    // The right edge would be 500 + 300 = 800, past 640, so x becomes 640 - 300 = 340; likewise y
    // becomes 400 - 200 = 200.
    EXPECT_EQ(FitInside({500, 300, 300, 200}, available), QRect(340, 200, 300, 200));
    EXPECT_EQ(FitInside({-50, -20, 300, 200}, available), QRect(0, 0, 300, 200));
    EXPECT_EQ(FitInside({100, 100, 1432, 1028}, available), QRect(0, 0, 640, 400));
    // An area that does not begin at 0,0, as on a second screen: the window moves to that area's
    // own corner.
    EXPECT_EQ(FitInside({0, 0, 100, 100}, QRect(1280, 24, 640, 400)), QRect(1280, 24, 100, 100));
}

// A place is read as Qt reads a number, which is how the window has always read it.
TEST(PlaceNumbers, AreTakenAsQtTakesThem) {
    const NumberSetting& left = setting::kWindowPlace.left;
    // No expected values are listed, since Qt's own answer is the measure. 2147483648 is one more
    // than an int holds, so toInt refuses it and the setting must too.
    for (const char* text :
         {"12",          " 12 ",       "\t7\t",      "+5",    "-5",  "012",
          "-2147483648", "2147483647", "2147483648", "1,000", "12x", "",
          " ",           "0x10",       "- 5",        "1 2",   "1e3", "+-5",
          "3\x0B",       "\xA0\x33",   "\x85\x33"}) { // a no-break space, an ellipsis before a 3
        SCOPED_TRACE(text);
        bool ok = false;
        const int qt = ToQString(std::string_view(text)).toInt(&ok); // as the window read it
        const auto taken = left.TakenIfAny(text);
        EXPECT_EQ(taken.has_value(), ok);
        if (ok && taken) {
            EXPECT_EQ(*taken, qt);
        }
    }
}

class WindowPlaceTest : public WindowTest {
protected:
    QRect Available() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

TEST_F(WindowPlaceTest, APlaceOnTheScreenIsTakenBackAndWrittenWhenTheWindowCloses) {
    WriteSettings("[WINDOW]\r\nLeft=50\r\nTop=40\r\nWidth=500\r\nHeight=380\r\nMaximized=OFF\r\n");
    Start();
    EXPECT_EQ(window->pos(), QPoint(50, 40));
    EXPECT_EQ(window->size(), QSize(500, 380));
    ShowActive();
    window->move(60, 30);
    window->resize(520, 390);
    // Lets the move and resize be handled before closing writes the place.
    QCoreApplication::processEvents();
    window->close();
    EXPECT_EQ(SettingsFile(), "[WINDOW]\r\nLeft=60\r\nTop=30\r\nWidth=520\r\nHeight=390\r\n"
                              "Maximized=OFF\r\n");
}

TEST_F(WindowPlaceTest, APlaceOnNoScreenIsCentredOnThePrimaryScreen) {
    for (const char* place : {"Left=5000\r\nTop=4000", "Left=-3000\r\nTop=100"}) {
        SCOPED_TRACE(place);
        WriteSettings(std::string("[WINDOW]\r\n") + place + "\r\nWidth=500\r\nHeight=380\r\n");
        Start();
        EXPECT_EQ(window->size(), QSize(500, 380));
        EXPECT_EQ(window->frameGeometry().center(), Available().center());
        // Destroys the window so that the next pass starts a new one from its own settings.
        window.reset();
    }
}

TEST_F(WindowPlaceTest, ALargerWindowThanTheScreenIsShrunkIntoIt) {
    WriteSettings("[WINDOW]\r\nLeft=0\r\nTop=0\r\nWidth=3000\r\nHeight=2000\r\n");
    Start();
    ShowActive();
    EXPECT_TRUE(Available().contains(window->frameGeometry()));
    EXPECT_EQ(window->frameGeometry().size(), Available().size());
}

TEST_F(WindowPlaceTest, AMaximisedWindowOpensMaximisedAndKeepsItsNormalPlace) {
    WriteSettings("[WINDOW]\r\nLeft=50\r\nTop=40\r\nWidth=500\r\nHeight=380\r\nMaximized=ON\r\n");
    Start();
    // The state is checked before the window is shown, so Start must already have set it.
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    ShowActive();
    window->close();
    const std::string file = SettingsFile();
    // The stored size is still the normal 500 by 380, not the size of the maximised window.
    EXPECT_NE(file.find("Width=500\r\nHeight=380\r\nMaximized=ON\r\n"), std::string::npos) << file;
}

TEST_F(WindowPlaceTest, WithNothingStoredTheWindowKeepsItsSizeOfTheStart) {
    Start();
    EXPECT_EQ(window->size(), QSize(716, 514));
}

} // namespace
} // namespace velkor::test
