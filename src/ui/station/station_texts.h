// The words in which the window shows and says the radio's and the antenna's state: "144.300
// MHz CW", "118°", the title's suffix, and what is said after a tune or a turn.
#pragma once

#include "core/station/radio.h"

#include <QString>

namespace velkor {

// "144.300 MHz CW"; without a mode "144.300 MHz".
QString RadioText(const RadioState& state);
// "118°": whole degrees, 0 to 359.
QString DegreesText(double degrees);
// A bearing in whole degrees, 0 to 359.
int WholeDegrees(double degrees);

} // namespace velkor
