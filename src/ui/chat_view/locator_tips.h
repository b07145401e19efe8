// The chat view's tooltip on a locator: its distance and bearing from the user's own locator,
// or where to enter one. The page text is not touched; the word under the pointer is read.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QTextBrowser;

namespace velkor {

class LocatorTips final : public QObject {
    Q_OBJECT

public:
    // ownLocator gives the user's locator as typed (may be empty). Owned by the view.
    LocatorTips(QTextBrowser& view, std::function<QString()> ownLocator);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTextBrowser& view_;
    QObject* viewport_;
    std::function<QString()> ownLocator_;
};

// "JN79: 745 km, bearing 112° from JO22", or how to get it; empty when word is no locator.
QString LocatorTipText(const QString& word, const QString& ownLocator);

} // namespace velkor
