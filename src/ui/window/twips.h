// Places and sizes are given in twips: 1440 to the inch, 15 to a logical pixel. Qt scales
// logical pixels for high-DPI screens.
#pragma once

#include <QRect>
#include <cmath>

namespace velkor {

constexpr int kTwipsPerPixel = 15;

// To the nearest logical pixel.
inline int TwipsToPixels(float twips) {
    return static_cast<int>(std::lround(twips / static_cast<float>(kTwipsPerPixel)));
}

inline int PixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

inline QRect TwipsRect(int left, int top, int width, int height) {
    return {TwipsToPixels(static_cast<float>(left)), TwipsToPixels(static_cast<float>(top)),
            TwipsToPixels(static_cast<float>(width)), TwipsToPixels(static_cast<float>(height))};
}

} // namespace velkor
