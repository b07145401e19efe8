// Keeps the command picker to its two ways of picking: the mouse (or Return and Enter) in the
// opened list, and the arrow keys on the closed list. Everything else that a QComboBox takes
// as a pick (the wheel, typed letters, Home, End, Page Up, Page Down) picks nothing, and the
// keys that close the opened list never reach the window's own Return and Enter shortcuts.
#pragma once

#include <QObject>

class QAbstractItemView;
class QComboBox;

namespace velkor {

class PickerKeyFilter final : public QObject {
    Q_OBJECT

public:
    // Installs itself on the picker and on its list; the picker owns it.
    explicit PickerKeyFilter(QComboBox& picker);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox& picker_;
    QAbstractItemView& list_; // the opened list
};

} // namespace velkor
