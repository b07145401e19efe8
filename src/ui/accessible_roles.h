// Gives the window's status line, password box, chat view and watch-hit announcement the
// accessible interfaces of their own (status bar, masked password field, read-only document,
// notification) and hooks in the filter of their accessibility events.
#pragma once

class QLabel;
class QLineEdit;
class QTextBrowser;
class QWidget;

namespace velkor {

struct AccessibleControls {
    QLabel& status;
    QLineEdit& password;
    QTextBrowser& chat;
    QWidget* watchAnnouncement = nullptr;
};

void MakeAccessible(const AccessibleControls& controls);

} // namespace velkor
