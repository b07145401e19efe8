#include "ui/window/window_connection_view.h"

#include "platform/qt/qt_text.h"
#include "ui/window/window_controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <utility>

namespace velkor {

// The timer is held by reference and must outlive this view; the status callback may be empty.
WindowConnectionView::WindowConnectionView(const WindowControls& controls, QTimer& alignmentTimer,
                                           std::function<void(const std::string&)> statusShown)
    : controls_(controls), alignmentTimer_(alignmentTimer), statusShown_(std::move(statusShown)) {}

Windows1252Text WindowConnectionView::Callsign() const {
    return ToWindows1252Text(controls_.TBIndicativo->text());
}

Windows1252Text WindowConnectionView::Password() const {
    return ToWindows1252Text(controls_.TBPassword->text());
}

Windows1252Text WindowConnectionView::InputText() const {
    return ToWindows1252Text(controls_.tb->text());
}

void WindowConnectionView::SetInputText(const Windows1252Text& text) {
    controls_.tb->setText(ToQString(text));
}

void WindowConnectionView::FocusInput() {
    controls_.tb->setFocus();
}

void WindowConnectionView::SetStatus(const Windows1252Text& text) {
    QLabel& estado = *controls_.LEstado;
    estado.setText(ToQString(text));
    if (statusShown_) {
        statusShown_(text.Bytes()); // the connection's state first, which the name tells too
    }
    // A screen reader that looks at the status line hears what it says.
    estado.setAccessibleName(text.Empty() ? QStringLiteral("Status")
                                          : QStringLiteral("Status: ") + estado.text());
}

void WindowConnectionView::RepaintStatus() {
    // Paints at once instead of waiting for the event loop, so the status shows even if the caller
    // then blocks.
    controls_.LEstado->repaint();
}

void WindowConnectionView::ShowPasswordFrame() {
    controls_.TBPassword->show();
    controls_.Frame2->show();
}

void WindowConnectionView::HidePasswordFrame() {
    controls_.TBPassword->hide();
    controls_.Frame2->hide();
}

void WindowConnectionView::StartAlignmentTimer() {
    // Once running it keeps its rhythm; a later connection does not restart it.
    if (!alignmentTimer_.isActive()) {
        alignmentTimer_.start();
    }
}

} // namespace velkor

namespace velkor {

void WindowConnectionView::SetInputHidden(bool hidden) {
    // Shown as the password box shows its text; assistive technology is told mask characters
    // only (the accessibility filter masks every box that does not show its text).
    QLineEdit& input = *controls_.tb;
    // Emptied both ways: a line begun before is not sent as the password, and nothing typed
    // for the password stays to be shown.
    input.clear();
    input.setEchoMode(hidden ? QLineEdit::Password : QLineEdit::Normal);
}

} // namespace velkor
