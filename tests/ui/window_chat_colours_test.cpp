// The chat view keeps a white page and black default text under a dark desktop scheme.
#include "window_fixture.h"

#include <QPalette>

namespace velkor::test {
namespace {

TEST_F(WindowTest, TheChatViewStaysLightUnderADarkScheme) {
    const QPalette before = QApplication::palette();
    QPalette dark = before;
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    QApplication::setPalette(dark);
    Start();
    auto* view = Control("WebBrowser1");
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        EXPECT_EQ(view->palette().color(group, QPalette::Base), QColor(Qt::white));
        EXPECT_EQ(view->palette().color(group, QPalette::Text), QColor(Qt::black));
    }
    // The rest of the window follows the desktop.
    EXPECT_EQ(Control("tb")->palette().color(QPalette::Base), QColor(30, 30, 30));
    window.reset();
    QApplication::setPalette(before);
}

} // namespace
} // namespace velkor::test
