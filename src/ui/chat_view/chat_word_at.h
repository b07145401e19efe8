// The word of the chat view under a point of its viewport, for the callsign menu and the
// locator tooltip: letters, digits and "/", so that "DL7ZQM/P" is one word and a path
// "JO60>JN79" two.
#pragma once

#include <QPoint>
#include <QString>

class QTextBrowser;

namespace velkor {

QString ChatWordAt(const QTextBrowser& view, QPoint viewportPoint);

} // namespace velkor
