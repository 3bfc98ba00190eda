// A named rectangle of an atlas texture (or a whole image file).
#pragma once

#include <string>

#include "base/geometry.h"
#include "render/image.h"

namespace eng {

struct SpriteFrame {
  ImagePtr texture;      // null: the frame is missing and draws as a placeholder
  RectI rect;            // region in the texture as stored (already rotated when `rotated`)
  bool rotated = false;  // stored turned 90 degrees clockwise in the atlas
  Vec2 offset;           // centre of the trimmed region minus centre of the source, points, y up
  Size originalSize;     // untrimmed size: the sprite's content size
  std::string name;
  // The sheet (SheetCache) whose pixels `texture` is, for a frame registered without them; the
  // frame cache's get() fills `texture` from it.
  std::string sheet;
};

}  // namespace eng
