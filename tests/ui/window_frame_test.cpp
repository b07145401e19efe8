// The window and its frame: the layout follows the outer size once the frame is known (the
// offscreen platform, like a window manager, frames a window only when it is shown), and the
// window cannot be made smaller than the size at which its controls still fit.
#include "ui/minimum_size.h"
#include "ui/twips.h"
#include "window_fixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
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

TEST_F(WindowFrameTest, TheLayoutFollowsTheOuterSizeOnceTheFrameIsKnown) {
    Start();
    ShowActive(); // no resize after the first: only the frame has come
    const QSize frame = Outer() - window->size();
    ASSERT_FALSE(frame.isNull()) << "the platform gives this window no frame";

    const int w = PixelsToTwips(Outer().width());
    const int h = PixelsToTwips(Outer().height());
    EXPECT_EQ(Control("BConectar")->x(), TwipsToPixels(static_cast<float>(w - 1700)));
    EXPECT_EQ(Control("Frame4")->x(), TwipsToPixels(static_cast<float>(w - 1800)));
    EXPECT_EQ(Control("LEstado")->y(), TwipsToPixels(static_cast<float>(h - 780)));
    EXPECT_EQ(Control("tb")->y(), TwipsToPixels(static_cast<float>(h - 1230)));
    EXPECT_EQ(Control("BEnviar")->y(), TwipsToPixels(static_cast<float>(h - 1230)));
    EXPECT_EQ(Control("WebBrowser1")->height(), TwipsToPixels(static_cast<float>(h - 1430)));
    EXPECT_EQ(Overlapping(*window), std::vector<std::string>{});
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
