// What sets some of the window's controls apart from the others of their kind, named by their
// rows of the control table.
#pragma once

class QLabel;
class QLineEdit;
class QTextBrowser;

namespace velkor {

// Read line by line from the keyboard (a caret that the arrow keys move, which screen readers
// follow), in the chat's light colours.
void ChatViewLook(QTextBrowser& view);
// Shows what is typed as dots.
void PasswordLook(QLineEdit& box);
// A thin single border, and dark blue text (a lighter blue where the theme's background would
// hide it).
void StatusLineLook(QLabel& label);

} // namespace velkor
