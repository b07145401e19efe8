// Keeps a one-line text box to one line, as a one-line box of a Windows program does: of any
// text put in (typed, pasted, dropped or set by the program) only the part before its first CR
// or LF is kept. The box reports only the kept text, so no line break ever reaches its
// edit handler or the settings file.
#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

namespace velkor {

// The text that remains when `inserted` went into `before` and made `after`: the inserted part
// is cut at its first line break. `before` holds no line break.
QString KeepFirstLine(const QString& before, const QString& after);

class OneLineValidator final : public QValidator {
    Q_OBJECT

public:
    // Installs itself as the box's validator; the box owns it.
    explicit OneLineValidator(QLineEdit& box);

    State validate(QString& text, int& cursor) const override;

private:
    QString last_; // the box's text as last reported
};

} // namespace velkor
