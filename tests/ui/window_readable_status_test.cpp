// The status line and the find bar stay readable (WCAG contrast 4.5:1 or more) under a dark and
// a light desktop palette, and follow a change of palette while the window is open.
#include "ui/window/readable_colour.h"
#include "window_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace velkor::test {
namespace {

TEST(ReadableColour, ContrastIsWcags) {
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 0.01);
    EXPECT_NEAR(ContrastRatio(QColor(0, 0, 192), QColor(0, 0, 192)), 1.0, 0.01);
    EXPECT_NEAR(ContrastRatio(QColor(118, 118, 118), Qt::white), 4.54, 0.01);
    // The dark blue of the status line is kept on a light background, lightened on a dark one.
    EXPECT_EQ(ReadableOn(QColor(0, 0, 192), QColor(240, 240, 240)), QColor(0, 0, 192));
    const QColor onDark = ReadableOn(QColor(0, 0, 192), QColor(35, 35, 35));
    EXPECT_GE(ContrastRatio(onDark, QColor(35, 35, 35)), kReadableContrast);
    EXPECT_GT(onDark.blue(), onDark.red()) << "still blue";
}

QPalette Palette(const QColor& window, const QColor& text, const QColor& base) {
    QPalette palette = QApplication::palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Button, window);
        palette.setColor(group, QPalette::ButtonText, text);
    }
    return palette;
}

double Contrast(const QWidget& widget, QPalette::ColorRole text, QPalette::ColorRole background) {
    return ContrastRatio(widget.palette().color(text), widget.palette().color(background));
}

class WindowReadableStatusTest : public WindowTest {
protected:
    ~WindowReadableStatusTest() override { QApplication::setPalette(before_); }
    void ExpectReadable(const char* theme) {
        SCOPED_TRACE(theme);
        auto* estado = Control<QLabel>("LEstado");
        // The status line is drawn on the window's background.
        EXPECT_GE(ContrastRatio(estado->palette().color(QPalette::WindowText),
                                window->palette().color(QPalette::Window)),
                  kReadableContrast);
        auto* bar = window->findChild<QWidget*>(QStringLiteral("FindBar"));
        ASSERT_NE(bar, nullptr);
        EXPECT_GE(Contrast(*bar, QPalette::WindowText, QPalette::Window), kReadableContrast);
        auto* field = window->findChild<QLineEdit*>(QStringLiteral("FindText"));
        EXPECT_GE(Contrast(*field, QPalette::Text, QPalette::Base), kReadableContrast);
        auto* count = window->findChild<QLabel*>(QStringLiteral("FindCount"));
        EXPECT_GE(Contrast(*count, QPalette::WindowText, QPalette::Window), kReadableContrast);
    }

    const QPalette before_ = QApplication::palette();
};

TEST_F(WindowReadableStatusTest, UnderADarkAndALightPaletteAndAChangeBetweenThem) {
    const QPalette dark = Palette(QColor(35, 35, 35), QColor(220, 220, 220), QColor(25, 25, 25));
    const QPalette light =
        Palette(QColor(239, 239, 239), QColor(20, 20, 20), QColor(255, 255, 255));

    QApplication::setPalette(light);
    Start();
    ShowActive();
    EXPECT_EQ(Control("LEstado")->palette().color(QPalette::WindowText), QColor(0, 0, 192))
        << "the status line's own dark blue where it can be read";
    ExpectReadable("light");
    window.reset();

    QApplication::setPalette(dark);
    Start();
    ShowActive();
    ExpectReadable("dark");
    // The desktop's theme changes while the window is open.
    QApplication::setPalette(light);
    QCoreApplication::processEvents();
    ExpectReadable("dark, then light");
    QApplication::setPalette(dark);
    QCoreApplication::processEvents();
    ExpectReadable("light, then dark");
}

} // namespace
} // namespace velkor::test
