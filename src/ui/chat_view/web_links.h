// The chat view's web links: a tooltip with the address while the pointer rests on one, and the
// opening of a clicked (or Enter-activated) link in the desktop's browser, for http:// and
// https:// addresses only.
#pragma once

#include <QObject>
#include <QUrl>
#include <functional>

class QTextBrowser;

namespace velkor {

class WebLinks final : public QObject {
    Q_OBJECT

public:
    using Opener = std::function<void(const QUrl&)>;
    // Owned by the view. Made after the view's other tooltips, so that a link's own tooltip is
    // seen first.
    explicit WebLinks(QTextBrowser& view);
    // Where the web addresses go instead of the desktop's browser (a test's recorder).
    void SetOpener(Opener open) { open_ = std::move(open); }

    // Opens url when it is a web address; returns whether it was one.
    bool Open(const QUrl& url) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTextBrowser& view_;
    QObject* viewport_;
    Opener open_;
};

} // namespace velkor
