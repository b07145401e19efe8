// Text colours that stay readable under any theme: a colour keeps at least WCAG's contrast of
// 4.5:1 against the background it is drawn on. The status line keeps its dark blue wherever that
// is readable (a light theme) and takes a lighter blue where it is not (a dark theme), and
// follows a change of the desktop's palette while the program runs.
#pragma once

#include <QColor>
#include <QObject>

class QLabel;

namespace velkor {

inline constexpr double kReadableContrast = 4.5;

// WCAG 2's contrast ratio of two colours, 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// colour itself when it is readable on background, else the nearest colour of its hue,
// lighter or darker, that is.
QColor ReadableOn(const QColor& colour, const QColor& background);

// Keeps the label's text colour readable on its background. Owned by the label.
class ReadableText final : public QObject {
    Q_OBJECT

public:
    ReadableText(QLabel& label, const QColor& wanted);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Apply();

    QLabel& label_;
    QColor wanted_;
    bool applying_ = false;
};

} // namespace velkor
