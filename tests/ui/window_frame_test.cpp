// The window and its frame: the layout follows the outer size once a window manager has framed
// the shown window (openbox on a display of the test's own), and the window cannot be made
// smaller than the size at which its controls still fit.
#include "ui/window/minimum_size.h"
#include "ui/window/twips.h"
#include "window_fixture.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>

namespace velkor::test {
namespace {

TEST(MinimumOuterSize, IsTheSmallestSizeAtWhichTheControlsFit) {
    // Worked by hand: the input line and the send button (top H - 1230; the input line's right
    // end passes the command frame's left edge) must not reach into the command frame (bottom
    // 5835 + 675 = 6510), so H >= 7740 twips = 516 px; the input line (W - 2350 wide)
    // needs a pixel of width, which rounding gives it from 158 px on.
    const PixelSize minimum = MinimumOuterSize();
    EXPECT_EQ(minimum.width, 158);
    EXPECT_EQ(minimum.height, 516);
    EXPECT_EQ(LayoutFault(minimum.width, minimum.height), "");
    EXPECT_EQ(LayoutFault(minimum.width, minimum.height - 1), "Frame4 overlaps tb")
        << "one pixel lower";
    EXPECT_EQ(LayoutFault(minimum.width - 1, minimum.height), "tb has no size")
        << "one pixel narrower";
    // The sizes of the report: nothing fits at 640 x 400.
    EXPECT_NE(LayoutFault(640, 400), "");
    EXPECT_EQ(LayoutFault(800, 600), "");
}

// The window's own controls, as the window holds them, that share a pixel.
std::vector<std::string> Overlapping(const QWidget& window) {
    std::vector<const QWidget*> controls;
    for (const QObject* child : window.children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (widget != nullptr && !widget->isWindow() && widget->isVisibleTo(&window)) {
            controls.push_back(widget);
        }
    }
    std::vector<std::string> found;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            if (controls[i]->geometry().intersects(controls[j]->geometry())) {
                found.push_back(controls[i]->objectName().toStdString() + " / " +
                                controls[j]->objectName().toStdString());
            }
        }
    }
    return found;
}

class WindowFrameTest : public WindowTest {
protected:
    QSize Outer() const { return window->frameGeometry().size(); }
};

// Checks that the controls stand where the layout puts them for the window's outer size now.
void ExpectLaidOutForTheOuterSize(const QWidget& window) {
    const int w = PixelsToTwips(window.frameGeometry().width());
    const int h = PixelsToTwips(window.frameGeometry().height());
    const auto at = [&](const char* name) {
        return window.findChild<QWidget*>(QString::fromLatin1(name))->geometry();
    };
    EXPECT_EQ(at("BConectar").x(), TwipsToPixels(static_cast<float>(w - 1700)));
    EXPECT_EQ(at("Frame4").x(), TwipsToPixels(static_cast<float>(w - 1800)));
    EXPECT_EQ(at("LEstado").y(), TwipsToPixels(static_cast<float>(h - 780)));
    EXPECT_EQ(at("Label1").y(), TwipsToPixels(static_cast<float>(h - 1130)));
    EXPECT_EQ(at("tb").y(), TwipsToPixels(static_cast<float>(h - 1230)));
    EXPECT_EQ(at("BEnviar").y(), TwipsToPixels(static_cast<float>(h - 1230)));
    EXPECT_EQ(at("WebBrowser1").height(), TwipsToPixels(static_cast<float>(h - 1430)));
    EXPECT_EQ(Overlapping(window), std::vector<std::string>{});
}

// Run by WindowManagerTest in a process of its own, on the X display it made.
TEST_F(WindowFrameTest, UnderAWindowManagerTheLayoutFollowsOnceTheFrameIsThere) {
    if (qgetenv("VELKOR_WINDOW_MANAGER_CHILD") != "1") {
        GTEST_SKIP() << "runs inside WindowManagerTest";
    }
    Start();
    window->show();
    // The window manager frames the window after it is shown; the client area keeps its size.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Outer().height() > window->height() + 10; }, kWaitMs))
        << "no frame came";
    QTest::qWait(200); // let the frame's events through
    EXPECT_EQ(window->size(), QSize(716, 514));
    ExpectLaidOutForTheOuterSize(*window);
    const PixelSize minimum = MinimumOuterSize();
    EXPECT_EQ(window->minimumSize() + (Outer() - window->size()),
              QSize(minimum.width, minimum.height));
}

TEST(WindowManagerTest, TheLayoutFollowsTheFrameThatOpenboxGivesTheWindow) {
    if (qgetenv("VELKOR_WINDOW_MANAGER_CHILD") == "1") {
        GTEST_SKIP() << "the window manager test starts this binary again and runs the test above";
    }
#ifdef _WIN32
    GTEST_SKIP() << "needs an X server and openbox, which a Windows desktop does not have";
#endif
    QProcess xvfb;
    xvfb.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    ASSERT_TRUE(xvfb.waitForStarted()) << "Xvfb is missing";
    ASSERT_TRUE(QTest::qWaitFor([&] { return xvfb.canReadLine(); }, kWaitMs));
    const QString display = ":" + QString::fromLatin1(xvfb.readLine()).trimmed();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    // Openbox runs its start-up command once it manages the display.
    const TempFolder folder;
    const QString ready = QString::fromStdString((folder.path() / "ready").string());
    QProcess windowManager;
    windowManager.setProcessEnvironment(environment);
    windowManager.setProcessChannelMode(QProcess::MergedChannels);
    windowManager.start("openbox", {"--sm-disable", "--startup", "touch " + ready});
    ASSERT_TRUE(windowManager.waitForStarted()) << "openbox is missing";
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(ready); }, ScaledMs(20000)))
        << windowManager.readAll().toStdString();

    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("VELKOR_WINDOW_MANAGER_CHILD", "1");
    // libxkbcommon-x11, which Qt's X11 platform loads, hands strndup a length past the end of
    // its buffer; AddressSanitizer's strndup reports that. It is not ours to fix.
    const QString sanitizer = environment.value("ASAN_OPTIONS");
    environment.insert("ASAN_OPTIONS",
                       (sanitizer.isEmpty() ? "" : sanitizer + ":") + "intercept_strndup=0");
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=WindowFrameTest.UnderAWindowManager*"});
    ASSERT_TRUE(child.waitForFinished(ScaledMs(60000)));
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();

    windowManager.terminate();
    windowManager.waitForFinished();
    xvfb.terminate();
    xvfb.waitForFinished();
}

TEST_F(WindowFrameTest, TheWindowGoesNoSmallerThanItsControlsNeed) {
    Start();
    ShowActive();
    const QSize frame = Outer() - window->size();
    const PixelSize minimum = MinimumOuterSize();
    EXPECT_EQ(window->minimumSize() + frame, QSize(minimum.width, minimum.height));

    window->resize(640 - frame.width(), 400 - frame.height()); // asked for 640 x 400 outer
    QCoreApplication::processEvents();
    EXPECT_EQ(Outer(), QSize(640, minimum.height));
    EXPECT_EQ(Overlapping(*window), std::vector<std::string>{});

    window->resize(1, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(Outer(), QSize(minimum.width, minimum.height));
    EXPECT_EQ(Overlapping(*window), std::vector<std::string>{});
    // Bigger is free: nothing else about the layout changes.
    window->resize(900, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->size(), QSize(900, 700));
    EXPECT_EQ(Control("LEstado")->y(),
              TwipsToPixels(static_cast<float>(PixelsToTwips(Outer().height()) - 780)));
}

} // namespace
} // namespace velkor::test
