// A notification object of the window that screen readers present when it shows: what it
// says goes out at most once per quiet time, without moving the focus. What to say is taken
// from its source only when it can go out, so that a source may merge what came meanwhile
// (the last status wins; a burst of lines becomes one summary).
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>

class QWidget;

namespace velkor {

class SpokenNotice final : public QObject {
    Q_OBJECT

public:
    // take gives what to say now, or an empty text for nothing. The notification object is a
    // child of window, without size or focus, named objectName.
    SpokenNotice(QWidget& window, const QString& objectName, std::function<QString()> take,
                 std::chrono::milliseconds quietTime = std::chrono::seconds(1));

    // The source has something new: said now when the quiet time is over, else when it is.
    void Poke();
    QWidget* Notice() const { return notice_; }

private:
    void Speak();

    QWidget* notice_;
    std::function<QString()> take_;
    std::chrono::milliseconds quietTime_;
    std::optional<std::chrono::steady_clock::time_point> lastSaid_;
    QTimer due_;
};

} // namespace velkor
