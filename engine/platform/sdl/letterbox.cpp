/*
 * Fits the picture into the window, then maps window points to it by subtracting its corner;
 * results stay in fitted pixels, unscaled.
 */
#include "platform/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

namespace eng {

Letterbox Letterbox::fit(int windowW, int windowH, Size picture) {
  if (windowW <= 0 || windowH <= 0 || !(picture.width > 0) || !(picture.height > 0)) return {};
  // The tighter side decides: a 600 x 800 picture in a 1920 x 1080 window gets min(3.2, 1.35), so
  // 810 x 1080 at x 555, y 0.
  const double scale = std::min(windowW / static_cast<double>(picture.width),
                                windowH / static_cast<double>(picture.height));
  Letterbox b;
  b.w = std::clamp(static_cast<int>(std::lround(picture.width * scale)), 1, windowW);
  b.h = std::clamp(static_cast<int>(std::lround(picture.height * scale)), 1, windowH);
  b.x = (windowW - b.w) / 2;
  b.y = (windowH - b.h) / 2;
  return b;
}

std::optional<Vec2> Letterbox::press(Vec2 window) const {
  const float px = window.x - static_cast<float>(x), py = window.y - static_cast<float>(y);
  if (px < 0 || py < 0 || px >= static_cast<float>(w) || py >= static_cast<float>(h))
    return std::nullopt;
  return Vec2{px, py};
}

Vec2 Letterbox::drag(Vec2 window) const {
  // The last pixel press() accepts; max keeps the clamp range valid for an empty picture.
  const float maxX = static_cast<float>(std::max(0, w - 1)),
              maxY = static_cast<float>(std::max(0, h - 1));
  return {std::clamp(window.x - static_cast<float>(x), 0.0f, maxX),
          std::clamp(window.y - static_cast<float>(y), 0.0f, maxY)};
}

}  // namespace eng
