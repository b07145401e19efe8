#include "platform/qt/qt_message_box.h"

#include "platform/qt/qt_text.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

namespace velkor {
namespace {

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void QtMessageBox::Show(const Windows1252Text& text, const Windows1252Text& title,
                        MessageIcon icon) {
    // The texts break their lines with CR LF; a label shows a CR as a stray glyph.
    QString shown = ToQString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Centred on the window the user works in; application-modal when there is none yet
    // (a failed settings write during start-up comes before the window is shown).
    QMessageBox box(ToQtIcon(icon), ToQString(title), shown, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace velkor
