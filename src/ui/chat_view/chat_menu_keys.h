// The chat view's context menu by keyboard: Shift+F10 and the Menu key open it on the word at
// the caret, as a right click there would. A menu shown opens with its first entry active, so
// that a screen reader says it at once; a locator at that place puts its distance and bearing
// first, as an entry that does nothing ("JN79: 651 km, bearing 118° from JO22"), so the tooltip
// is reachable without a mouse.
#pragma once

#include <QObject>
#include <QString>

class QMenu;
class QTextBrowser;

namespace velkor {

class ChatMenuKeys final : public QObject {
    Q_OBJECT

public:
    explicit ChatMenuKeys(QTextBrowser& view); // owned by the view

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTextBrowser& view_;
};

// Before the menu is shown: the locator's tip (empty: none) on top, the first entry active.
void PrepareChatMenu(QMenu& menu, const QString& locatorTip);

} // namespace velkor
