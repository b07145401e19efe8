// Gives the window and its status line, line edits, chat view and announcements the accessible
// interfaces of their own (frame, status bar, line edits whose text runs cover every offset, a
// masked password field, read-only document, notifications) and hooks in the filter of their
// accessibility events. Called before anything fills the controls, so that no event of the
// password box ever carries what it holds.
#pragma once

#include <vector>

class QLabel;
class QLineEdit;
class QTextBrowser;
class QWidget;

namespace velkor {

struct AccessibleControls {
    QWidget& window;
    QLabel& status;
    QLineEdit& password;
    QTextBrowser& chat;
    // Objects whose showing is presented as a notification: the watch-hit and status
    // announcements.
    std::vector<QWidget*> announcements;
};

void MakeAccessible(const AccessibleControls& controls);

// A notification object made after MakeAccessible (a window of its own may have one).
void MarkAnnouncement(QWidget& notice);

// The line edits of a window made later (a dialog): text runs and selections that cover
// every character, as the main window's have.
void MarkLineEdits(QWidget& dialog);

// Another top-level window of the program as a frame named by its title, with its status line
// (if any) as a status bar.
void MarkFrame(QWidget& window, QLabel* status);

} // namespace velkor
