// One placed part of a screen: the atlas frame it shows, where it stands and its z among its
// parent's children. A screen's layout header lists its parts, and both the screen and the asset
// build read it, so the art is cut where the screen puts it.
//
// Also here: what every screen's layout shares, the alternative layout's squeeze and stretches
// and the places far outside the screen where idle nodes wait.
#pragma once

#include "base/geometry.h"

namespace layout {

struct Part {
  const char* frame;
  eng::Vec2 at;
  int z;
};

// A spa's tool table lists tool i + 1 in row i, so that a tool's row is rows[tool - 1].
template <class Rows>
constexpr bool inToolOrder(const Rows& rows) {
  int tool = 1;
  for (const auto& row : rows)
    if (row.tool != tool++) return false;
  return true;
}

// How the idle hand shows a step done at its target: a tap (a button, or a tool laid down), small
// circles rubbed in, a wide sweep to and fro (the showers, the steamer), strokes up and down
// (a towel, a wiper), a quick pull downwards (a wax strip).
enum class Gesture { Tap, Rub, Sweep, Wipe, Pull };

// The alternative layout (start-up always chooses it) squeezes a screen layer to kSqueeze of its
// height about its centre and stretches the background inside it so that it still fills the
// screen: by kBackgroundStretch on the menus and the face spa, by kRoomStretch in the leg spa, the
// makeup, the dress-ups and the photo. Doubles, so that the asset build draws with the very
// numbers; as the screens' float scales they are 0.85f, 1.35f and 1.25f.
inline constexpr double kSqueeze = 0.85;
inline constexpr double kBackgroundStretch = 1.35;
inline constexpr double kRoomStretch = 1.25;

// Where idle nodes wait, far outside the screen (they keep running there: particle systems go on
// emitting, so hiding them is not enough).
// Drag images, effects and hidden targets from set-up on.
inline constexpr eng::Vec2 kOffScreen{50000, 500000};
// The face spa's spray and shine after use.
inline constexpr eng::Vec2 kParked{50000, 50000};
// The showers' nozzle targets and the face spa's shine at set-up.
inline constexpr eng::Vec2 kFarOff{500000, 500000};
// The leg spa's spray after use, its soap target, and a plucked spot.
inline constexpr eng::Vec2 kGone{100000, 100000};

}  // namespace layout
