#include "ui/window/window_place.h"

#include "settings/settings_table.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <optional>

namespace velkor {
namespace {

std::optional<int> Number(SettingsStore& settings, const NumberSetting& number) {
    const auto value = number.ReadIfAny(settings);
    return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

QMargins FrameOf(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// Places the window's frame at outer (frame included), with the frame it has now.
void PlaceOuter(QWidget& window, const QRect& outer) {
    const QMargins frame = FrameOf(window);
    window.resize(outer.size().shrunkBy(frame).expandedTo(window.minimumSize()));
    window.move(outer.topLeft());
}

QScreen* ScreenOf(const QRect& outer) {
    // The title bar's middle must be on a screen, or the window could not be moved back.
    const QPoint title(outer.center().x(), outer.top() + 8);
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().contains(title)) {
            return screen;
        }
    }
    return nullptr;
}

} // namespace

QRect FitInside(const QRect& outer, const QRect& available) {
    QRect fitted(outer.topLeft(), outer.size().boundedTo(available.size()));
    fitted.moveLeft(std::clamp(fitted.left(), available.left(),
                               available.left() + available.width() - fitted.width()));
    fitted.moveTop(std::clamp(fitted.top(), available.top(),
                              available.top() + available.height() - fitted.height()));
    return fitted;
}

void RestoreWindowPlace(QWidget& window, SettingsStore& settings) {
    const setting::PlaceSettings& place = setting::kWindowPlace;
    const auto left = Number(settings, place.left);
    const auto top = Number(settings, place.top);
    const auto width = Number(settings, place.width);
    const auto height = Number(settings, place.height);
    const bool stored = left && top && width && height && *width > 0 && *height > 0;
    QRect outer = window.frameGeometry();
    QScreen* screen = nullptr;
    if (stored) {
        outer = QRect(QPoint(*left, *top), QSize(*width, *height).grownBy(FrameOf(window)));
        screen = ScreenOf(outer);
    }
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen != nullptr) {
        const QRect available = screen->availableGeometry();
        // A place on no screen (that screen is gone) is centred on the primary one. On a first
        // start the system places the window, unless it is larger than the screen.
        const bool offScreen = stored && ScreenOf(outer) == nullptr;
        const bool tooLarge =
            !stored && !available.contains(QRect(available.topLeft(), outer.size()));
        if (offScreen || tooLarge) {
            outer.moveCenter(available.center());
        }
        if (stored || tooLarge) {
            PlaceOuter(window, FitInside(outer, available));
        }
    }
    if (setting::kMaximized.Read(settings)) {
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    }
}

void FitWindowIntoScreen(QWidget& window) {
    if (window.isMaximized() || window.isFullScreen()) {
        return;
    }
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        return;
    }
    const QRect outer = window.frameGeometry();
    const QRect fitted = FitInside(outer, screen->availableGeometry());
    if (fitted != outer) {
        PlaceOuter(window, fitted);
    }
}

void SaveWindowPlace(const QWidget& window, SettingsStore& settings) {
    const bool maximized = window.isMaximized();
    // The normal place, as it will be when the window is restored again; its frame's top left.
    QRect place = maximized ? window.normalGeometry() : window.geometry();
    const QMargins frame = FrameOf(window);
    const QPoint corner = maximized ? place.topLeft() - QPoint(frame.left(), frame.top())
                                    : window.frameGeometry().topLeft();
    const setting::PlaceSettings& stored = setting::kWindowPlace;
    stored.left.Write(settings, corner.x());
    stored.top.Write(settings, corner.y());
    stored.width.Write(settings, place.width());
    stored.height.Write(settings, place.height());
    setting::kMaximized.Write(settings, maximized);
}

} // namespace velkor
