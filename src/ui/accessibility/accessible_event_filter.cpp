/*
 * Rewrites text-change events on their way to the accessibility bridge. Once Install has made
 * Handle Qt's update handler, Handle picks a route by the event's object: line edits that are
 * registered or hide their text go out with mask characters, registered chat views as computed
 * steps, and the rest unchanged. Each route ends in PassOn, which gives the event to the earlier
 * handler or to Qt's own path. The registered widgets and the earlier handler sit in one shared
 * State without a lock, so registration and events belong on the same thread.
 */
#include "ui/accessibility/accessible_event_filter.h"

#include "core/text/text_change_steps.h"
#include "ui/accessibility/line_edit_accessible.h"
#include "ui/chat_view/chat_view_accessible.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPointer>
#include <QTextBrowser>
#include <vector>

namespace velkor::accessible_event_filter {
namespace {

struct ChatView {
    // Turns null when the browser is destroyed; the entry itself stays until the next
    // ReportDocumentChanges removes it.
    QPointer<QTextBrowser> browser;
    QString shown; // the text as the last events told it
};

struct State {
    QAccessible::UpdateHandler next = nullptr;
    std::vector<QPointer<QLineEdit>> masked;
    std::vector<ChatView> chatViews;
};

State& Filter() {
    static State state;
    return state;
}

void Handle(QAccessibleEvent* event);

void PassOn(QAccessibleEvent* event) {
    if (Filter().next != nullptr) {
        Filter().next(event);
        return;
    }
    // With no handler installed Qt hands the event to the platform's bridge.
    QAccessible::installUpdateHandler(nullptr);
    // With Handle still installed this call would come straight back to it and recurse without
    // end, hence the removal before and the return after.
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&Handle);
}

bool IsTextChange(const QAccessibleEvent& event) {
    const auto type = event.type();
    return type == QAccessible::TextInserted || type == QAccessible::TextRemoved ||
           type == QAccessible::TextUpdated;
}

void PassOnMasked(QAccessibleEvent* event, const QLineEdit& box) {
    const QChar mask = MaskCharacter(box);
    // Keeps the length, so positions and counts still fit the box: "abc" becomes three mask
    // characters.
    const auto masked = [mask](const QString& text) { return QString(text.size(), mask); };
    switch (event->type()) {
    case QAccessible::TextInserted: {
        const auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
        QAccessibleTextInsertEvent safe(event->object(), e->changePosition(),
                                        masked(e->textInserted()));
        // The constructor sets a cursor position of its own from the change, so the original
        // event's is copied over it.
        safe.setCursorPosition(e->cursorPosition());
        PassOn(&safe);
        break;
    }
    case QAccessible::TextRemoved: {
        const auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
        QAccessibleTextRemoveEvent safe(event->object(), e->changePosition(),
                                        masked(e->textRemoved()));
        safe.setCursorPosition(e->cursorPosition());
        PassOn(&safe);
        break;
    }
    // Only TextUpdated is left here, because Handle calls this after IsTextChange; another event
    // type would make the cast wrong.
    default: {
        const auto* e = static_cast<QAccessibleTextUpdateEvent*>(event);
        QAccessibleTextUpdateEvent safe(event->object(), e->changePosition(),
                                        masked(e->textRemoved()), masked(e->textInserted()));
        safe.setCursorPosition(e->cursorPosition());
        PassOn(&safe);
        break;
    }
    }
}

// Uses the event only as a signal that something changed: the steps come from comparing the text
// last told with the text now.
void PassOnSteps(ChatView& view) {
    const QString now = ChatViewText(*view.browser);
    const auto before = std::u16string_view(reinterpret_cast<const char16_t*>(view.shown.utf16()),
                                            static_cast<std::size_t>(view.shown.size()));
    const auto after = std::u16string_view(reinterpret_cast<const char16_t*>(now.utf16()),
                                           static_cast<std::size_t>(now.size()));
    const std::vector<TextChangeStep> steps = TextChangeSteps(before, after);
    // Must follow TextChangeSteps, since "before" points into the old string's buffer. It precedes
    // the events, so that a change arriving while they are passed on is compared with the newest
    // text.
    view.shown = now;
    for (const TextChangeStep& step : steps) {
        const QString text = QString::fromStdU16String(step.text);
        const int position = static_cast<int>(step.position);
        if (step.kind == TextChangeStep::Kind::Insert) {
            QAccessibleTextInsertEvent event(view.browser, position, text);
            PassOn(&event);
        } else {
            QAccessibleTextRemoveEvent event(view.browser, position, text);
            PassOn(&event);
        }
    }
}

void Handle(QAccessibleEvent* event) {
    State& filter = Filter();
    // The null check also protects the loops below: a QPointer whose widget is gone is null and
    // would otherwise equal a null object and be dereferenced.
    if (IsTextChange(*event) && event->object() != nullptr) {
        // Registered boxes come first and are masked whatever their echo mode is at the moment.
        for (const QPointer<QLineEdit>& box : filter.masked) {
            if (box == event->object()) {
                PassOnMasked(event, *box);
                return;
            }
        }
        // Any other box while it hides its text (the input line asked for a password).
        if (auto* box = qobject_cast<QLineEdit*>(event->object());
            box != nullptr && box->echoMode() != QLineEdit::Normal) {
            PassOnMasked(event, *box);
            return;
        }
        for (ChatView& view : filter.chatViews) {
            if (view.browser == event->object()) {
                PassOnSteps(view);
                return;
            }
        }
    }
    PassOn(event);
}

template <typename T> void Forget(std::vector<T>& list, auto gone) {
    std::erase_if(list, gone);
}

} // namespace

void Install() {
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(&Handle);
    // Installed twice in a row, Handle gets itself back as the earlier handler; kept as "next", it
    // would make PassOn call Handle forever.
    if (before != &Handle) {
        Filter().next = before;
    }
}

void MaskTextEvents(QLineEdit& passwordBox) {
    Forget(Filter().masked, [](const QPointer<QLineEdit>& box) { return box.isNull(); });
    Filter().masked.emplace_back(&passwordBox);
}

void ReportDocumentChanges(QTextBrowser& chatView) {
    Forget(Filter().chatViews, [](const ChatView& view) { return view.browser.isNull(); });
    // The present text is the starting point, so what the view already holds is not told as
    // inserted at its first change.
    Filter().chatViews.push_back({&chatView, ChatViewText(chatView)});
}

} // namespace velkor::accessible_event_filter
