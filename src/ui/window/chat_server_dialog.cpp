/*
 * Builds the host and port boxes from the stored server, then checks and saves what they hold when
 * OK is pressed. OK runs accept(), which closes the dialog only after both the check and the write
 * succeed; otherwise ShowError() puts the message on screen and leaves the dialog open. The server
 * read at construction stays in stored_ as the yardstick for ServerChanged(), and errorSaid_
 * carries one message from ShowError() to the spoken notice.
 */
#include "ui/window/chat_server_dialog.h"

#include "connection/chat_server_form.h"
#include "platform/net/socket_errors.h"
#include "platform/qt/qt_text.h"
#include "ui/accessibility/accessible_roles.h"
#include "ui/accessibility/spoken_notice.h"
#include "ui/input/one_line_validator.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <utility>

namespace velkor {
namespace {

// The socket's own check of the port, as a connect would meet it.
std::optional<Failure> SocketTakesPort(std::int32_t port) {
    // Both ends of the range pass: 0 and 65535 give no failure, while -1 and 65536 are refused.
    if (port < 0 || port > 65535) {
        return SocketFailure(SocketErrorNumber::InvalidPort);
    }
    return std::nullopt;
}

} // namespace

ChatServerDialog::ChatServerDialog(QWidget* parent, SettingsStore& settings, bool connected)
    : QDialog(parent), settings_(settings), stored_(ReadChatServer(settings)) {
    setObjectName(QStringLiteral("ChatServerDialog"));
    setWindowTitle(QStringLiteral("Chat server"));

    const ChatServer& stored = stored_;
    host_ = new QLineEdit(ToQString(stored.host), this);
    host_->setObjectName(QStringLiteral("ChatServerHost"));
    host_->setToolTip(QStringLiteral("The chat server's host name or address"));
    new OneLineValidator(*host_); // owned by the box
    port_ = new QLineEdit(ToQString(stored.port), this);
    port_->setObjectName(QStringLiteral("ChatServerPort"));
    port_->setToolTip(QStringLiteral("The chat server's TCP port"));
    new OneLineValidator(*port_);

    error_ = new QLabel(this);
    error_->setObjectName(QStringLiteral("ChatServerError"));
    // Plain text keeps Qt from reading a message that happens to look like markup as rich text.
    error_->setTextFormat(Qt::PlainText);
    error_->setWordWrap(true);
    error_->setStyleSheet(QStringLiteral("color: #c00000"));
    error_->hide();

    auto* note = new QLabel(
        connected ? QStringLiteral("You are connected: after OK you can connect to the new server "
                                   "now, or later with a click on Connect.")
                  : QStringLiteral("The new server counts from the next click on Connect."),
        this);
    note->setObjectName(QStringLiteral("ChatServerNote"));
    note->setWordWrap(true);

    auto* form = new QFormLayout;
    // A row made from a text label makes its box the label's buddy, so the access key after the
    // ampersand moves the focus to that box.
    form->addRow(QStringLiteral("&Host:"), host_);
    form->addRow(QStringLiteral("&Port:"), port_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &ChatServerDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ChatServerDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(error_);
    layout->addWidget(buttons);
    host_->setFocus();
    MarkLineEdits(*this);
    // Taking the message out leaves errorSaid_ empty, so a second request from the notice gets an
    // empty string instead of the same error again.
    errorNotice_ = new SpokenNotice(
        *this, QStringLiteral("ChatServerErrorAnnouncement"),
        [this] { return std::exchange(errorSaid_, QString()); }, SpeechTopic::Reply);
    MarkAnnouncement(*errorNotice_->Notice());
}

void ChatServerDialog::ShowError(const QString& text, QLineEdit* field) {
    error_->setText(text);
    error_->show();
    // The error belongs to its field: a screen reader says it with the field, and once now.
    for (QLineEdit* box : {host_, port_}) {
        // The box without the error loses any description left from an earlier attempt; with a
        // null field neither box matches and both are cleared.
        box->setAccessibleDescription(box == field ? text : QString());
    }
    if (field != nullptr) {
        field->setFocus();
        field->selectAll();
    }
    // Set before the poke, because the notice fetches its text from errorSaid_ through the
    // callback given in the constructor.
    errorSaid_ = text;
    errorNotice_->Poke();
}

void ChatServerDialog::accept() {
    const ChatServer server{ToWindows1252Text(host_->text()), ToWindows1252(port_->text())};
    if (auto refusal = CheckChatServer(server, SocketTakesPort)) {
        // Only an empty host is the host's fault; every other refusal is the port's.
        const bool host = refusal->Bytes() == kHostMissingText;
        ShowError(ToQString(*refusal), host ? host_ : port_);
        return;
    }
    if (!WriteChatServer(settings_, server)) {
        ShowError(QStringLiteral("Not saved: the settings file could not be written."), nullptr);
        return;
    }
    // Compares what the settings now return, not the typed text, with the server read at
    // construction, so pressing OK on unchanged values leaves changed_ false.
    const ChatServer now = ReadChatServer(settings_);
    changed_ = now.host != stored_.host || now.port != stored_.port;
    QDialog::accept();
}

} // namespace velkor
