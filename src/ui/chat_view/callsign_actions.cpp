/*
 * Builds the list of things to do with a callsign and turns such a list into menu entries. Each
 * action carries its own function to run and a test for whether it is possible now; the callsign
 * is passed in only when an entry is triggered.
 */
#include "ui/chat_view/callsign_actions.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <algorithm>
#include <utility>

namespace velkor {

std::vector<CallsignAction> CallsignActions(QLineEdit& inputLine,
                                            std::vector<QLineEdit*> watchBoxes,
                                            std::function<void(const QString& line)> sendLine) {
    QLineEdit* line = &inputLine;
    const auto hasEmptyBox = [watchBoxes] {
        return std::any_of(watchBoxes.begin(), watchBoxes.end(),
                           [](const QLineEdit* box) { return box->text().isEmpty(); });
    };
    return {
        {QStringLiteral("Address"), QStringLiteral("AddressCallAction"),
         [line](const QString& call) {
             // What was typed stays behind the address: "hello" becomes "(PA3XKV) hello", with the
             // cursor at its end to type on.
             line->setText(QLatin1Char('(') + call + QStringLiteral(") ") + line->text());
             line->setFocus();
             line->setCursorPosition(static_cast<int>(line->text().size()));
         }},
        {QStringLiteral("Watch"), QStringLiteral("WatchCallAction"),
         [watchBoxes](const QString& call) {
             // Through the box, so that its edit handler stores it like a typed text.
             const auto empty =
                 std::find_if(watchBoxes.begin(), watchBoxes.end(),
                              [](const QLineEdit* box) { return box->text().isEmpty(); });
             // The empty box is looked for when the action runs, not when the menu was built; with
             // every box filled by then, nothing is changed.
             if (empty != watchBoxes.end()) {
                 (*empty)->setText(call);
             }
         },
         hasEmptyBox},
        {QStringLiteral("Show Loc"), QStringLiteral("ShowLocCallAction"),
         [send = std::move(sendLine)](const QString& call) {
             send(QStringLiteral("/SHOW LOC ") + call);
         }},
    };
}

void AddCallsignEntries(QMenu& menu, const std::vector<CallsignAction>& actions,
                        const QString& callsign) {
    // The enabled test is asked once, here, so the entries show the state at the time the menu is
    // built. Each entry keeps copies of the function and the callsign and does not need the list
    // afterwards.
    for (const CallsignAction& action : actions) {
        QAction* entry = menu.addAction(action.label + QLatin1Char(' ') + callsign);
        entry->setObjectName(action.objectName);
        entry->setEnabled(action.enabled());
        QObject::connect(entry, &QAction::triggered, entry,
                         [run = action.run, callsign] { run(callsign); });
    }
}

} // namespace velkor
