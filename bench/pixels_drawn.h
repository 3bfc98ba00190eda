// Pixels of a frame the quads' outlines cover, summed: a frame's work, roughly (each quad counted
// as its box within the frame).
#pragma once

#include <algorithm>
#include <utility>

#include "render/draw_list.h"

namespace bench {

inline double pixelsDrawn(const eng::DrawList& list, int width, int height) {
  double total = 0;
  for (const eng::DrawQuad& q : list) {
    const double* m = q.transform.m;
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (auto [u, v] :
         {std::pair<double, double>{0, 0}, {q.src.w, 0}, {q.src.w, q.src.h}, {0, q.src.h}}) {
      const double hw = m[6] * u + m[7] * v + m[8];
      if (!(hw > 0)) continue;
      const double x = (m[0] * u + m[1] * v + m[2]) / hw, y = (m[3] * u + m[4] * v + m[5]) / hw;
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    const double w = std::min(x1, double(width)) - std::max(x0, 0.0);
    const double h = std::min(y1, double(height)) - std::max(y0, 0.0);
    if (w > 0 && h > 0) total += w * h;
  }
  return total;
}

}  // namespace bench
