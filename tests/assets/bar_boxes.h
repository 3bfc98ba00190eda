// A tool bar picks the first icon whose bounding box holds the touch, so a box that reaches over
// a neighbour's drawing steals the neighbour's presses. This check takes the icons where a
// screen puts them, finds which icon the child actually sees at each point (later icons are
// drawn over earlier ones) and asks that wherever a picking icon is seen, no other picking icon
// of the same page holds that point in its box. Decorations (a bowl under a brush) pick nothing,
// so a tool's box may lie over them.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "assets/atlas_pixels.h"

namespace bar_boxes {

struct Icon {
  std::string frame;
  double x = 0, y = 0;  // the sprite's position (anchored at its centre, scale 1)
  int page = 0;
  bool picks = false;  // false: shown with its page but never picked
};

// A pixel at least this opaque is what the child sees there.
inline constexpr int kSeen = 128;

inline void expectBoxesLieOverTheirOwnDrawings(const std::vector<Icon>& icons) {
  for (const auto& p : atlas_pixels::atlases().problems) ADD_FAILURE() << p;
  if (!atlas_pixels::atlases().problems.empty()) return;
  std::vector<const atlas_pixels::Frame*> frames;
  for (const Icon& icon : icons) {
    frames.push_back(atlas_pixels::frame(icon.frame));
    if (!frames.back()) ADD_FAILURE() << "no frame \"" << icon.frame << "\" in the atlases";
  }
  auto left = [&](std::size_t i) { return icons[i].x - frames[i]->width / 2.0; };
  auto top = [&](std::size_t i) { return icons[i].y + frames[i]->height / 2.0; };
  auto inBox = [&](std::size_t i, double px, double py) {
    return frames[i] && px >= left(i) && px <= left(i) + frames[i]->width && py <= top(i) &&
           py >= top(i) - frames[i]->height;
  };
  auto seenAt = [&](std::size_t i, double px, double py) {
    if (!inBox(i, px, py)) return false;
    const int col = static_cast<int>(std::floor(px - left(i)));
    const int row = static_cast<int>(std::floor(top(i) - py));
    return col < frames[i]->width && row < frames[i]->height && frames[i]->alpha(col, row) >= kSeen;
  };

  for (std::size_t a = 0; a < icons.size(); ++a) {
    if (!frames[a] || !icons[a].picks) continue;
    std::map<std::size_t, int> stolen;  // other picking icon -> points of `a` it takes
    for (int row = 0; row < frames[a]->height; ++row) {
      for (int col = 0; col < frames[a]->width; ++col) {
        if (frames[a]->alpha(col, row) < kSeen) continue;
        const double px = left(a) + col + 0.5, py = top(a) - row - 0.5;
        bool covered = false;
        for (std::size_t c = a + 1; c < icons.size() && !covered; ++c)
          covered = icons[c].page == icons[a].page && seenAt(c, px, py);
        if (covered) continue;
        for (std::size_t b = 0; b < icons.size(); ++b)
          if (b != a && icons[b].picks && icons[b].page == icons[a].page && inBox(b, px, py))
            ++stolen[b];
      }
    }
    for (const auto& [b, points] : stolen)
      ADD_FAILURE() << "the box of " << icons[b].frame << " lies over " << points
                    << " points where " << icons[a].frame << " is seen (page " << icons[a].page
                    << ")";
  }
}

}  // namespace bar_boxes
