// What the scene hands to the compositor: textured quads in drawing order, each with a projective
// transform from the quad's own pixels to frame-buffer pixels (origin top left, y down).
#pragma once

#include <vector>

#include "base/geometry.h"
#include "render/image.h"

namespace eng {

enum class Blend {
  Normal,    // premultiplied source over destination (ONE, ONE_MINUS_SRC_ALPHA)
  Additive,  // source added to destination (SRC_ALPHA/ONE, ONE)
  Multiply,  // source factor = destination colour, destination factor = zero: dst = src * dst
};

// Row-major 3x3 projective matrix mapping (u, v, 1) of the quad to (x, y, w) in the frame buffer.
struct Matrix3 {
  double m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
};

struct DrawQuad {
  ImagePtr image;      // null draws a solid rectangle of `tint` (the missing-frame placeholder)
  RectI src;           // region of image, in image pixels (origin top left)
  Matrix3 transform;   // quad pixels (0..src.w, 0..src.h, y down) -> frame pixels
  uint8_t opacity = 255;
  Color4B tint;        // per-channel multiply (particles); white = none
  Blend blend = Blend::Normal;
  bool bilinear = true;
};

using DrawList = std::vector<DrawQuad>;

}  // namespace eng
