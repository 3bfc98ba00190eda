// One placed part of a screen: the atlas frame it shows, where it stands and its z among its
// parent's children. A screen's layout header lists its parts, and both the screen and the asset
// build read it, so the art is cut where the screen puts it.
#pragma once

#include "base/geometry.h"

namespace layout {

struct Part {
  const char* frame;
  eng::Vec2 at;
  int z;
};

}  // namespace layout
