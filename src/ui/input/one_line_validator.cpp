#include "ui/input/one_line_validator.h"

#include <QLineEdit>
#include <algorithm>

namespace velkor {
namespace {

qsizetype FirstLineBreak(const QString& text, qsizetype from) {
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('\r') || text.at(i) == QLatin1Char('\n')) {
            return i;
        }
    }
    return -1;
}

} // namespace

QString KeepFirstLine(const QString& before, const QString& after) {
    const qsizetype lineBreak = FirstLineBreak(after, 0);
    if (lineBreak < 0) {
        return after;
    }
    // What came in sits between the part both texts start with and the part both end with;
    // the two parts must not overlap in `before`.
    qsizetype prefix = 0;
    while (prefix < before.size() && prefix < after.size() &&
           before.at(prefix) == after.at(prefix)) {
        ++prefix;
    }
    qsizetype suffix = 0;
    const qsizetype suffixLimit = std::min(before.size() - prefix, after.size() - lineBreak - 1);
    while (suffix < suffixLimit &&
           before.at(before.size() - 1 - suffix) == after.at(after.size() - 1 - suffix)) {
        ++suffix;
    }
    return after.left(lineBreak) + after.right(suffix);
}

OneLineValidator::OneLineValidator(QLineEdit& box) : QValidator(&box) {
    last_ = box.text();
    box.setValidator(this);
    connect(&box, &QLineEdit::textChanged, this, [this](const QString& text) { last_ = text; });
}

QValidator::State OneLineValidator::validate(QString& text, int& cursor) const {
    const QString kept = KeepFirstLine(last_, text);
    if (kept.size() != text.size()) {
        // The caret stays where the kept part of the insert ends.
        const qsizetype lineBreak = FirstLineBreak(text, 0);
        const qsizetype removed = text.size() - kept.size();
        if (cursor > lineBreak) {
            cursor = static_cast<int>(std::max(lineBreak, cursor - removed));
        }
        text = kept;
    }
    return Acceptable;
}

} // namespace velkor
