// Where the game picture lies in a window: as large as fits with the picture's own shape,
// centred, with bars filling the rest. A window of another shape (full screen on a wide monitor,
// a window dragged to any size) shows the picture undistorted, and presses are mapped to it.
#pragma once

#include <optional>

#include "base/geometry.h"

namespace eng {

struct Letterbox {
  int x = 0, y = 0, w = 0, h = 0;  // the picture, in window pixels

  static Letterbox fit(int windowW, int windowH, Size picture);
  bool operator==(const Letterbox&) const = default;

  // A press at a window pixel, in picture pixels (origin the picture's top left), or nothing
  // when it lands on a bar.
  std::optional<Vec2> press(Vec2 window) const;
  // A finger that has pressed on the picture and moves out of it stays on the picture's edge.
  Vec2 drag(Vec2 window) const;
};

}  // namespace eng
