#include "ui/accessibility/accessible_roles.h"

#include "ui/accessibility/accessible_event_filter.h"
#include "ui/accessibility/line_edit_accessible.h"
#include "ui/accessibility/status_bar_accessible.h"
#include "ui/chat_view/chat_view_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>

namespace velkor {
namespace {

// Which interface a widget gets is marked on the widget, so that the factory hands out ours
// for the marked widgets only and leaves every other widget to Qt.
constexpr const char* kRoleProperty = "velkorAccessibleRole";
enum class Kind { None, Status, Password, LineEdit, Chat, Notification, Frame };

// A widget that differs from Qt's own interface in its role only.
class RoleAccessible final : public QAccessibleWidget {
public:
    RoleAccessible(QWidget& widget, QAccessible::Role role) : QAccessibleWidget(&widget, role) {}
};

// A top-level window as a frame, named by its title as it is now (the connection's callsign
// and host, the spots' count), so that a screen reader's "read the title" says what is shown.
class FrameAccessible final : public QAccessibleWidget {
public:
    explicit FrameAccessible(QWidget& window) : QAccessibleWidget(&window, QAccessible::Window) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && !widget()->windowTitle().isEmpty()) {
            return widget()->windowTitle();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    switch (static_cast<Kind>(object->property(kRoleProperty).toInt())) {
    case Kind::Status:
        return new StatusBarAccessible(*static_cast<QLabel*>(object));
    case Kind::Password:
        return new LineEditAccessible(*static_cast<QLineEdit*>(object),
                                      LineEditAccessible::Echo::Masked);
    case Kind::LineEdit:
        return new LineEditAccessible(*static_cast<QLineEdit*>(object),
                                      LineEditAccessible::Echo::Shown);
    case Kind::Chat:
        return new ChatViewAccessible(*static_cast<QTextBrowser*>(object));
    case Kind::Notification:
        return new RoleAccessible(*widget, QAccessible::Notification);
    case Kind::Frame:
        // A top-level widget is a "filler" to AT-SPI; a screen reader looks for the title and
        // the status bar in a frame.
        return new FrameAccessible(*widget);
    case Kind::None:
        break;
    }
    return nullptr;
}

bool Ours(QAccessibleInterface* made) {
    return dynamic_cast<StatusBarAccessible*>(made) != nullptr ||
           dynamic_cast<LineEditAccessible*>(made) != nullptr ||
           dynamic_cast<ChatViewAccessible*>(made) != nullptr ||
           dynamic_cast<RoleAccessible*>(made) != nullptr ||
           dynamic_cast<FrameAccessible*>(made) != nullptr;
}

void Mark(QWidget& widget, Kind kind) {
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
    widget.setProperty(kRoleProperty, static_cast<int>(kind));
    // An interface that Qt made for the widget before (a name set while a screen reader
    // listened) would be kept in Qt's cache; it goes, so that the next query finds ours.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget);
    if (made != nullptr && !Ours(made)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

} // namespace

void MakeAccessible(const AccessibleControls& controls) {
    accessible_event_filter::Install();
    // The password box first, and its events masked, before anything can fill it.
    Mark(controls.password, Kind::Password);
    accessible_event_filter::MaskTextEvents(controls.password);
    Mark(controls.window, Kind::Frame);
    Mark(controls.status, Kind::Status);
    for (QLineEdit* box : controls.window.findChildren<QLineEdit*>()) {
        if (box != &controls.password) {
            Mark(*box, Kind::LineEdit);
        }
    }
    Mark(controls.chat, Kind::Chat);
    for (QWidget* announcement : controls.announcements) {
        Mark(*announcement, Kind::Notification);
    }
    accessible_event_filter::ReportDocumentChanges(controls.chat);
}

void MarkAnnouncement(QWidget& notice) {
    Mark(notice, Kind::Notification);
}

void MarkLineEdits(QWidget& dialog) {
    for (QLineEdit* box : dialog.findChildren<QLineEdit*>()) {
        if (box->echoMode() == QLineEdit::Normal) {
            Mark(*box, Kind::LineEdit);
        }
    }
}

void MarkFrame(QWidget& window, QLabel* status) {
    Mark(window, Kind::Frame);
    if (status != nullptr) {
        Mark(*status, Kind::Status);
    }
}

} // namespace velkor
