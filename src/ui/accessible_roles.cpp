#include "ui/accessible_roles.h"

#include "platform/chat_view_accessible.h"
#include "ui/accessible_event_filter.h"
#include "ui/masked_line_edit_accessible.h"
#include "ui/status_bar_accessible.h"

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
enum class Kind { None, Status, Password, Chat, Notification };

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    switch (static_cast<Kind>(object->property(kRoleProperty).toInt())) {
    case Kind::Status:
        return new StatusBarAccessible(*static_cast<QLabel*>(object));
    case Kind::Password:
        return new MaskedLineEditAccessible(*static_cast<QLineEdit*>(object));
    case Kind::Chat:
        return new ChatViewAccessible(*static_cast<QTextBrowser*>(object));
    case Kind::Notification:
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    case Kind::None:
        break;
    }
    return nullptr;
}

void Mark(QWidget& widget, Kind kind) {
    widget.setProperty(kRoleProperty, static_cast<int>(kind));
    // An interface that Qt made for the widget before (a name set while a screen reader
    // listened) would be kept in Qt's cache; it goes, so that the next query finds ours.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget);
    const bool ours = dynamic_cast<StatusBarAccessible*>(made) != nullptr ||
                      dynamic_cast<MaskedLineEditAccessible*>(made) != nullptr ||
                      dynamic_cast<ChatViewAccessible*>(made) != nullptr ||
                      (made != nullptr && made->role() == QAccessible::Notification);
    if (made != nullptr && !ours) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

} // namespace

void MakeAccessible(const AccessibleControls& controls) {
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
    accessible_event_filter::Install();
    Mark(controls.status, Kind::Status);
    Mark(controls.password, Kind::Password);
    Mark(controls.chat, Kind::Chat);
    if (controls.watchAnnouncement != nullptr) {
        Mark(*controls.watchAnnouncement, Kind::Notification);
    }
    accessible_event_filter::MaskTextEvents(controls.password);
    accessible_event_filter::ReportDocumentChanges(controls.chat);
}

} // namespace velkor
