// What the chat offers on a callsign, in the chat view's menu and on a row of the stations
// window: address the station in the input line, watch it in the first empty watch box, ask
// the server for its locator.
#pragma once

#include <QString>
#include <functional>
#include <vector>

class QLineEdit;
class QMenu;

namespace velkor {

// One entry of a callsign's menu: "Address" with the callsign after it, say.
struct CallsignAction {
    QString label; // the callsign is added after it
    QString objectName;
    std::function<void(const QString& callsign)> run;
    std::function<bool()> enabled = [] { return true; };
};

// "Address", "Watch" (while a watch box is empty) and "Show Loc", in that order. sendLine sends
// a line of its own: what the user has begun in the input line stays there. The boxes outlive
// the actions.
std::vector<CallsignAction> CallsignActions(QLineEdit& inputLine,
                                            std::vector<QLineEdit*> watchBoxes,
                                            std::function<void(const QString& line)> sendLine);

// The actions as entries of menu for the callsign, owned by the menu; one that cannot be done
// now is greyed.
void AddCallsignEntries(QMenu& menu, const std::vector<CallsignAction>& actions,
                        const QString& callsign);

} // namespace velkor
