// "Chat server": the host and the port of the chat server, written to section SERVER of the
// settings file in use on OK, and only then. Values the connect click would refuse keep the
// dialog open with the status line's error text; so does a write that failed (its message has
// been shown), so that nothing typed is lost. The values count from the next Connect.
#pragma once

#include "settings/settings_store.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace velkor {

class ChatServerDialog final : public QDialog {
    Q_OBJECT

public:
    ChatServerDialog(QWidget* parent, SettingsStore& settings);

    void accept() override;

private:
    SettingsStore& settings_;
    QLineEdit* host_ = nullptr;
    QLineEdit* port_ = nullptr;
    QLabel* error_ = nullptr;
};

} // namespace velkor
