// Tab and Shift+Tab in the chat view go from link to link of the page before they leave it,
// and the text view tells assistive technology nothing of that move: a screen reader said
// nothing, as if the key had been lost. This tells the focused link as the view's new
// selection, which screen readers say.
#pragma once

#include <QObject>

class QTextEdit;

namespace velkor {

class LinkFocusEvents final : public QObject {
public:
    explicit LinkFocusEvents(QTextEdit& view); // owned by the view

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TellIfMoved(int anchor, int position);

    QTextEdit& view_;
};

} // namespace velkor
