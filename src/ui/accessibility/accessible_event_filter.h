// Sits between the widgets and the accessibility bridge and rewrites what must not reach
// assistive technology as Qt sends it:
// - a password box's text-change events carry mask characters, never the typed ones (the
//   same for any line edit while it hides its text);
// - the chat view's text-change events become the removal and the insertion that really
//   happened (lines appended arrive as an insertion of those lines only), instead of one
//   change that covers everything a frame of rendering touched.
// Qt 6.4 offers no other hook for this than its update handler; the events are passed on to
// the handler that was installed before, or else to the platform's bridge.
#pragma once

class QLineEdit;
class QTextBrowser;

namespace velkor::accessible_event_filter {

// Hooks the filter in; again after someone else installed a handler, on top of theirs.
void Install();
void MaskTextEvents(QLineEdit& passwordBox);
void ReportDocumentChanges(QTextBrowser& chatView);

} // namespace velkor::accessible_event_filter
