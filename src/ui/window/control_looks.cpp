/*
 * Applies interaction, echo, frame and colour settings to widgets passed in by reference, keeping
 * no state of its own.
 */
#include "ui/window/control_looks.h"

#include "ui/chat_view/chat_view_palette.h"
#include "ui/window/readable_colour.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>

namespace velkor {

void ChatViewLook(QTextBrowser& view) {
    // Keyboard selection is added because the browser flags alone cover only links and mouse
    // selection.
    view.setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    view.setFocusPolicy(Qt::StrongFocus);
    UseLightChatColours(view);
}

void PasswordLook(QLineEdit& box) {
    box.setEchoMode(QLineEdit::Password);
}

void StatusLineLook(QLabel& label) {
    label.setFrameShape(QFrame::Box);
    label.setFrameShadow(QFrame::Plain);
    label.setLineWidth(1);
    new ReadableText(label, QColor(0, 0, 192)); // owned by the label
}

} // namespace velkor
