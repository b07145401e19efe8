// The window and its frame: the layout follows the outer size once a window manager has framed
// the shown window (openbox on a display of the test's own), the window goes down to the sizes
// at which the layout's rules for small sizes apply, and scrolls what it cannot show.
#include "ui/window/control_table.h"
#include "ui/window/minimum_size.h"
#include "ui/window/twips.h"
#include "window_fixture.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

namespace velkor::test {
namespace {

TEST(MinimumOuterSize, LetsTheRulesForSmallSizesApply) {
    // 133 x 100 pixels is 1995 x 1500 twips: neither layout half runs there, one pixel more
    // in either direction runs that half.
    const PixelSize minimum = MinimumOuterSize();
    EXPECT_EQ(minimum.width, 133);
    EXPECT_EQ(minimum.height, 100);
    EXPECT_EQ(LayoutFault(minimum.width, minimum.height), "a layout half does not run");
    EXPECT_TRUE(PlaceWindowControls(minimum.width + 1, minimum.height + 1).size() > 0);
    // The sizes at which every control has a place of its own: 158 x 516 and up.
    EXPECT_EQ(LayoutFault(158, 516), "");
    EXPECT_EQ(LayoutFault(158, 515), "Frame4 overlaps tb");
    EXPECT_EQ(LayoutFault(157, 516), "tb has no size");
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
    // Starts and shows the window; the window manager frames it after it is shown, and the
    // client area keeps its size.
    void StartFramed() {
        Start();
        window->show();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return Outer().height() > window->height() + 10; }, kWaitMs))
            << "no frame came";
        QTest::qWait(300); // let the frame's events through
    }
};

// Checks that the controls stand where the layout puts them for the window's outer size now.
// reservedWidth: a scroll bar's, taken off the width that the layout is given.
void ExpectLaidOutForTheOuterSize(const QWidget& window, int reservedWidth = 0) {
    const int w = PixelsToTwips(window.frameGeometry().width() - reservedWidth);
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
    if (reservedWidth == 0) {
        EXPECT_EQ(Overlapping(window), std::vector<std::string>{});
    }
}

// Run by WindowManagerTest in a process of its own, on the X display it made.
TEST_F(WindowFrameTest, UnderAWindowManagerTheLayoutFollowsOnceTheFrameIsThere) {
    if (qgetenv("VELKOR_WINDOW_MANAGER_CHILD") != "1") {
        GTEST_SKIP() << "runs inside WindowManagerTest";
    }
    StartFramed();
    EXPECT_EQ(window->size(), QSize(716, 514));
    ExpectLaidOutForTheOuterSize(*window);
    const PixelSize minimum = MinimumOuterSize();
    EXPECT_EQ(window->minimumSize() + (Outer() - window->size()),
              QSize(minimum.width, minimum.height));
}

// Starts Xvfb with one screen of the given size and openbox on it, then runs the child tests of
// this binary that filter names there, with the extra environment.
void RunUnderWindowManager(const QString& screenSize, const QString& filter,
                           const QMap<QString, QString>& extra = {}) {
    QProcess xvfb;
    xvfb.start("Xvfb", {"-displayfd", "1", "-screen", "0", screenSize + "x24", "-nolisten", "tcp"});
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
    for (auto it = extra.begin(); it != extra.end(); ++it) {
        environment.insert(it.key(), it.value());
    }
    // libxkbcommon-x11, which Qt's X11 platform loads, hands strndup a length past the end of
    // its buffer; AddressSanitizer's strndup reports that. It is not ours to fix.
    const QString sanitizer = environment.value("ASAN_OPTIONS");
    environment.insert("ASAN_OPTIONS",
                       (sanitizer.isEmpty() ? "" : sanitizer + ":") + "intercept_strndup=0");
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + filter});
    ASSERT_TRUE(child.waitForFinished(ScaledMs(60000)));
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();

    windowManager.terminate();
    windowManager.waitForFinished();
    xvfb.terminate();
    xvfb.waitForFinished();
}

TEST(WindowManagerTest, TheLayoutFollowsTheFrameThatOpenboxGivesTheWindow) {
    if (qgetenv("VELKOR_WINDOW_MANAGER_CHILD") == "1") {
        GTEST_SKIP() << "the window manager test starts this binary again and runs the test above";
    }
#ifdef _WIN32
    GTEST_SKIP() << "needs an X server and openbox, which a Windows desktop does not have";
#endif
    RunUnderWindowManager("1024x768", "WindowFrameTest.UnderAWindowManager*");
}

// Run by WindowManagerTest in a process of its own, at twice the scale on 1280 x 800 pixels: a
// screen of 640 x 400 logical pixels, lower than the window's controls reach.
TEST_F(WindowFrameTest, AtTwiceTheScaleEveryControlIsOnTheScreen) {
    if (qgetenv("VELKOR_WINDOW_MANAGER_CHILD") != "1") {
        GTEST_SKIP() << "runs inside WindowManagerTest";
    }
    StartFramed();
    const QRect screen = window->screen()->availableGeometry();
    ASSERT_EQ(screen.size(), QSize(640, 400)) << "the scale factor did not apply";
    EXPECT_TRUE(screen.contains(window->frameGeometry()))
        << window->frameGeometry().width() << "x" << window->frameGeometry().height() << "+"
        << window->frameGeometry().x() << "+" << window->frameGeometry().y();
    ExpectLaidOutForTheOuterSize(*window, Control<QScrollBar>("WindowScrollBar")->isVisible()
                                              ? Control("WindowScrollBar")->width() +
                                                    Outer().width() - window->width()
                                              : 0);
    // Each control is on the screen, once the focus is on it or, for those that take none,
    // as the window stands.
    for (const ControlSpec& row : kControlTable) {
        SCOPED_TRACE(std::string(row.name));
        QWidget* control = Control(std::string(row.name).c_str());
        if (!control->isVisibleTo(window.get())) {
            continue;
        }
        if (control->focusPolicy() != Qt::NoFocus) {
            control->setFocus();
            QCoreApplication::processEvents();
        }
        const QRect global(control->mapToGlobal(QPoint(0, 0)), control->size());
        const QRect inWindow(control->mapTo(window.get(), QPoint(0, 0)), control->size());
        EXPECT_TRUE(window->rect().contains(inWindow) || control->focusPolicy() == Qt::NoFocus)
            << inWindow.y() << "+" << inWindow.height() << " in " << window->height();
        if (window->rect().contains(inWindow)) {
            EXPECT_TRUE(screen.contains(global));
        }
    }
}

TEST(WindowManagerTest, AtTwiceTheScaleOn1280x800TheWindowFitsTheScreen) {
    if (qgetenv("VELKOR_WINDOW_MANAGER_CHILD") == "1") {
        GTEST_SKIP() << "the window manager test starts this binary again and runs the test above";
    }
#ifdef _WIN32
    GTEST_SKIP() << "needs an X server and openbox, which a Windows desktop does not have";
#endif
    RunUnderWindowManager("1280x800", "WindowFrameTest.AtTwiceTheScale*",
                          {{"QT_SCALE_FACTOR", "2"}});
}

TEST_F(WindowFrameTest, TheWindowGoesDownToTheSmallSizesAndScrollsWhatItCannotShow) {
    Start();
    ShowActive();
    const QSize frame = Outer() - window->size();
    const PixelSize minimum = MinimumOuterSize();
    EXPECT_EQ(window->minimumSize() + frame, QSize(minimum.width, minimum.height));
    auto* bar = Control<QScrollBar>("WindowScrollBar");
    EXPECT_FALSE(bar->isVisible()) << "everything fits at the size of the start";

    window->resize(640 - frame.width(), 400 - frame.height()); // 640 x 400 outer
    QCoreApplication::processEvents();
    EXPECT_EQ(Outer(), QSize(640, 400));
    ExpectLaidOutForTheOuterSize(*window, bar->width() + frame.width());
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->geometry().right(), window->width() - 1);
    // The right-hand column keeps clear of the scroll bar.
    EXPECT_LE(Control("Frame3")->geometry().right(), bar->x() - 1);
    // Every control of the window can be scrolled into view, and the focus scrolls by itself.
    auto* picker = Control("Comando");
    EXPECT_GT(picker->mapTo(window.get(), QPoint(0, picker->height())).y(), window->height());
    picker->setFocus();
    QCoreApplication::processEvents();
    const QRect shown(picker->mapTo(window.get(), QPoint(0, 0)), picker->size());
    EXPECT_TRUE(window->rect().contains(shown)) << shown.y() << " in " << window->height();
    EXPECT_GT(bar->value(), 0);
    Control("tb")->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->rect().contains(Control("tb")->geometry()));

    window->resize(1, 1); // the small-size rules: the halves stop running
    QCoreApplication::processEvents();
    EXPECT_EQ(Outer(), QSize(minimum.width, minimum.height));
    // Bigger again: the layout follows, the scroll bar goes, nothing stays scrolled.
    window->resize(900, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->size(), QSize(900, 700));
    EXPECT_FALSE(bar->isVisible());
    ExpectLaidOutForTheOuterSize(*window);
}

} // namespace
} // namespace velkor::test
