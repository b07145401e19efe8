/*
 * Builds a new menu for each request, starting from the view's standard one, and runs it at the
 * requested point. The word under that point decides whether callsign actions and a locator tip
 * are added.
 */
#include "ui/chat_view/chat_context_menu.h"

#include "core/chat/chat_words.h"
#include "platform/qt/qt_text.h"
#include "ui/chat_view/chat_menu_keys.h"
#include "ui/chat_view/chat_word_at.h"
#include "ui/chat_view/locator_tips.h"

#include <QMenu>
#include <QTextBrowser>
#include <memory>
#include <utility>

namespace velkor {

ChatContextMenu::ChatContextMenu(QTextBrowser& view, ChatMenuEntries entries)
    : QObject(&view), view_(view), entries_(std::move(entries)) {
    view.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&view, &QWidget::customContextMenuRequested, this, &ChatContextMenu::Show);
}

void ChatContextMenu::Show(QPoint viewportPoint) {
    std::unique_ptr<QMenu> menu(view_.createStandardContextMenu(viewportPoint));
    menu->addSeparator();
    if (entries_.updateWindowActions) {
        // Runs before the actions are added, so the menu opens with their current state.
        entries_.updateWindowActions();
    }
    for (QAction* action : entries_.windowActions) {
        // The menu only shows these actions and does not own them, so they survive its deletion at
        // the end of Show.
        menu->addAction(action);
    }
    if (entries_.pointEntries) {
        entries_.pointEntries(*menu, viewportPoint);
    }
    const QString word = ChatWordAt(view_, viewportPoint);
    if (IsChatCallsign(ToWindows1252(word))) {
        menu->addSeparator();
        AddCallsignEntries(*menu, entries_.callsignActions,
                           ToQString(UpperCallsign(ToWindows1252(word))));
    }
    const QString ownLocator = entries_.ownLocator ? entries_.ownLocator() : QString();
    // Comes after all entries are added, because the tip goes above whatever is first by then.
    PrepareChatMenu(*menu, LocatorTipText(word, ownLocator));
    menu->exec(view_.viewport()->mapToGlobal(viewportPoint));
}

} // namespace velkor
