/*
 * Formats a frequency and an angle for display; DegreesText leaves its rounding to WholeDegrees.
 */
#include "ui/station/station_texts.h"

#include <cmath>

namespace velkor {

QString RadioText(const RadioState& state) {
    QString text = QString::number(state.hertz / 1e6, 'f', 3) + QStringLiteral(" MHz");
    if (!state.mode.empty()) {
        text += QLatin1Char(' ') + QString::fromStdString(state.mode);
    }
    return text;
}

int WholeDegrees(double degrees) {
    // The remainder comes after rounding, so 359.6 gives 0, not 360; -10 is brought to 350 below.
    const int whole = static_cast<int>(std::lround(degrees)) % 360;
    return whole < 0 ? whole + 360 : whole;
}

QString DegreesText(double degrees) {
    return QString::number(WholeDegrees(degrees)) + QChar(0x00B0);
}

} // namespace velkor
