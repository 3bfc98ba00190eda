// The tools of a spa screen's bar: a tool is picked from its bar item (exactly opacity 255), its
// icon leaves the bar while its drag image follows the finger, and on release the icon comes back,
// the drag image hides, and the tool's idle effect and looping sound are parked and stopped.
// Used by the face spa and the leg spa; each lists its tools as rows in its layout header, in the
// order a touch tries them.
#pragma once

#include <span>

#include "base/geometry.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

namespace spa_tools {

// Whether a touch at `p` picks `icon`: its box holds the point and its opacity is exactly 255.
bool pickable(eng::Vec2 p, const eng::Sprite* icon);

// The tool of the first row whose bar item is pickable at `p`; 0 if none. A row carries at least
// `barItem` and `tool` (a screen's tool rows); `barItems` is indexed by bar item number.
template <class Rows>
int pickAt(eng::Vec2 p, const Rows& rows, std::span<eng::Sprite* const> barItems) {
  for (const auto& row : rows)
    if (pickable(p, barItems[static_cast<std::size_t>(row.barItem)])) return row.tool;
  return 0;
}

// The bar item that selects `tool` (0 for none).
template <class Rows>
constexpr int barItemOf(const Rows& rows, int tool) {
  for (const auto& row : rows)
    if (row.tool == tool) return row.barItem;
  return 0;
}

// An idle effect node and the far-off place where it waits.
struct Parking {
  eng::Node* node = nullptr;
  eng::Vec2 at{};
};

// Hidden and moved to its parking place; no node, nothing happens.
void park(const Parking& effect);

// The drag's first step: the icon leaves the bar, the drag image shows.
void lift(eng::Sprite* icon, eng::Sprite* dragImage);

// What a release puts back: the icon shows again, the drag image hides, the effect is parked and
// the loop (an effect id) is stopped where they are given.
struct PutBack {
  eng::Sprite* icon = nullptr;
  eng::Sprite* dragImage = nullptr;
  Parking effect{};
  const unsigned* loop = nullptr;
};
void putBack(const PutBack& tool);

}  // namespace spa_tools
