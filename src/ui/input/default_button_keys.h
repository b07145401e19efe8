// Return and Enter press the focused button of the window, or else its default button. They
// are taken where the focus is, once the focused control has passed them on: after the
// accessibility bridge, which sees every key before the control does, so that a screen
// reader's own commands on these keys (Where Am I on the number pad's Enter) reach it. A
// window-wide shortcut would act before the bridge saw the key.
#pragma once

#include <QObject>

class QPushButton;
class QWidget;

namespace velkor {

class DefaultButtonKeys final : public QObject {
    Q_OBJECT

public:
    // Installs itself on window; the window owns it.
    DefaultButtonKeys(QWidget& window, QPushButton& defaultButton);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    QPushButton& defaultButton_;
};

} // namespace velkor
