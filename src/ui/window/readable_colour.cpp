/*
 * Measures contrast between colours and shifts a text colour until it can be read. ReadableOn
 * tests candidates with ContrastRatio, and ReadableText applies its answer to a label, again
 * whenever the label's palette or parent changes.
 */
#include "ui/window/readable_colour.h"

#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace velkor {
namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) +
           0.0722 * Linear(rgb.blueF());
}

QColor Mixed(const QColor& from, const QColor& to, double share) {
    const auto mix = [share](float a, float b) { return a + (b - a) * share; };
    return QColor::fromRgbF(static_cast<float>(mix(from.redF(), to.redF())),
                            static_cast<float>(mix(from.greenF(), to.greenF())),
                            static_cast<float>(mix(from.blueF(), to.blueF())));
}

} // namespace

// The lighter colour goes on top, so the order of the arguments does not matter: white and black
// give 1.05 / 0.05 = 21. Alpha is ignored.
double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& colour, const QColor& background) {
    if (ContrastRatio(colour, background) >= kReadableContrast) {
        return colour;
    }
    // Towards white on a dark background, towards black on a light one, in small steps.
    const QColor end = Luminance(background) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
    // Black on black, for example, moves towards white: step 9 reaches about 4.4, step 10 about
    // 5.3 and is returned. Step 20 is the end colour itself, which passes on either side of 0.18:
    // about 4.57 for white just below it, 4.6 for black at it.
    for (int step = 1; step <= 20; ++step) {
        const QColor mixed = Mixed(colour, end, step / 20.0);
        if (ContrastRatio(mixed, background) >= kReadableContrast) {
            return mixed;
        }
    }
    return end;
}

ReadableText::ReadableText(QLabel& label, const QColor& wanted)
    : QObject(&label), label_(label), wanted_(wanted) {
    Apply();
    label_.installEventFilter(this);
}

// Starts from wanted_ and not from the colour now shown, so the wanted colour comes back once the
// background allows it. setPalette sends a PaletteChange to the label at once; applying_ keeps
// eventFilter from calling in here again.
void ReadableText::Apply() {
    applying_ = true;
    // The background as the label is drawn on it: its parent's, the window's.
    const QWidget* parent = label_.parentWidget();
    const QColor background =
        (parent != nullptr ? parent->palette() : label_.palette()).color(QPalette::Window);
    QPalette colours = label_.palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::WindowText, ReadableOn(wanted_, background));
    }
    if (colours != label_.palette()) {
        label_.setPalette(colours);
    }
    applying_ = false;
}

bool ReadableText::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &label_ && !applying_ &&
        (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange ||
         event->type() == QEvent::ApplicationPaletteChange)) {
        Apply();
    }
    // The label still has to handle the event itself.
    return false;
}

} // namespace velkor
