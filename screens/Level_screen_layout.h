// Where every part of the level screen stands: frame, position and z. The screen builds itself
// from these rows and the asset build cuts each frame for the place given here, so the art and
// the screen cannot drift apart.
//
// Positions are in the screen layer's own space (before its squeeze), so touch points need no
// correction; the home button's y is given before the layout offset, which raises it on the phone
// layout.
#pragma once

#include <array>

#include "base/geometry.h"
#include "common/layout.h"

namespace level_screen_layout {

using eng::Vec2;
using layout::Part;

// The phone layout raises the home button by this much; the screen is squeezed to
// layout::kSqueeze, and the background is stretched by kBackgroundStretch on either layout.
inline constexpr float kLayoutOffset = 100;
inline constexpr float kBackgroundStretch = layout::kBackgroundStretch;

inline constexpr Part kBackground{"MS_bg.png", {384, 512}, 0};
inline constexpr const char* kStarlightFile = "starlight.plist";
inline constexpr Vec2 kStarlight{357.04f, 512};
inline constexpr float kStarlightScale = 0.6f;

// The level buttons, "Level_%d.png" with the level, z 0; index = level, 1 to 6.
inline constexpr int kLevels = 6;
inline constexpr const char* kLevelFrame = "Level_%d.png";
inline constexpr int kLevelZ = 0;
inline constexpr std::array<Vec2, kLevels + 1> kLevelButtons = {{{0, 0},
                                                                 {218.27f, 771.57f},
                                                                 {563.7f, 772.57f},
                                                                 {218.27f, 474.06f},
                                                                 {562.71f, 474.06f},
                                                                 {209.29f, 179.55f},
                                                                 {567.7f, 190.53f}}};

inline constexpr Part kHomeButton{"home.png", {68.52f, 964.26f}, 0};

}  // namespace level_screen_layout
