// "Chat server": the host and the port of the chat server, written to section SERVER of the
// settings file in use on OK, and only then. Values the connect click would refuse keep the
// dialog open with the status line's error text; so does a write that failed (its message has
// been shown), so that nothing typed is lost. The values count from the next Connect; while
// connected, the window offers to connect to a changed server at once. An error is the
// description of its field, which takes the focus, and a screen reader is told it once.
#pragma once

#include "connection/chat_server_form.h"
#include "settings/settings_store.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;

namespace velkor {

class SpokenNotice;

class ChatServerDialog final : public QDialog {
    Q_OBJECT

public:
    // connected: a connection is up, which the new values do not change by themselves.
    ChatServerDialog(QWidget* parent, SettingsStore& settings, bool connected = false);

    void accept() override;
    // After OK: the stored host or port is another than before.
    bool ServerChanged() const { return changed_; }

private:
    // field: the box the error is about; none for a failed write.
    void ShowError(const QString& text, QLineEdit* field);

    SettingsStore& settings_;
    QLineEdit* host_ = nullptr;
    QLineEdit* port_ = nullptr;
    QLabel* error_ = nullptr;
    SpokenNotice* errorNotice_ = nullptr;
    QString errorSaid_;
    ChatServer stored_;
    bool changed_ = false;
};

} // namespace velkor
