#include "ui/window/window_connection_view.h"

#include "platform/qt/qt_text.h"
#include "ui/window/window_controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <utility>

namespace velkor {

WindowConnectionView::WindowConnectionView(const WindowControls& controls, QTimer& alignmentTimer,
                                           std::function<void(const std::string&)> statusShown)
    : controls_(controls), alignmentTimer_(alignmentTimer), statusShown_(std::move(statusShown)) {}

std::string WindowConnectionView::Callsign() const {
    return ToWindows1252(controls_.TBIndicativo->text());
}

std::string WindowConnectionView::Password() const {
    return ToWindows1252(controls_.TBPassword->text());
}

std::string WindowConnectionView::InputText() const {
    return ToWindows1252(controls_.tb->text());
}

void WindowConnectionView::SetInputText(const std::string& text) {
    controls_.tb->setText(ToQString(text));
}

void WindowConnectionView::FocusInput() {
    controls_.tb->setFocus();
}

void WindowConnectionView::SetStatus(const std::string& text) {
    QLabel& estado = *controls_.LEstado;
    estado.setText(ToQString(text));
    // A screen reader that looks at the status line hears what it says.
    estado.setAccessibleName(text.empty() ? QStringLiteral("Status")
                                          : QStringLiteral("Status: ") + estado.text());
    if (statusShown_) {
        statusShown_(text);
    }
}

void WindowConnectionView::RepaintStatus() {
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
