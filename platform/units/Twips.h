#pragma once
// Forms and controls are designed in twips; on screen 15 twips make a pixel.
// The one conversion, with one rounding, for the program and the controls.

#include <cmath>

namespace jednotky {

inline constexpr int TwipsPerPixel = 15;

// Twips to pixels, rounded to the nearest pixel.
inline int px(int twips) { return static_cast<int>(std::lround(twips / double(TwipsPerPixel))); }
// Pixels to twips.
inline constexpr int twips(int pixels) { return pixels * TwipsPerPixel; }

}  // namespace jednotky
