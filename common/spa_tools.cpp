/*
 * Picks a spa tool by hit-testing bar icons in the caller's order, and swaps icon and drag image
 * on lift and on release.
 */
#include "common/spa_tools.h"

#include "audio/audio.h"
#include "scene/sprite.h"

namespace spa_tools {

int pickAt(eng::Vec2 p, std::span<const BarPick> order, std::span<eng::Sprite* const> barItems) {
  // The first matching row wins where boxes overlap. Since 0 means none, no tool can be numbered
  // 0.
  for (const BarPick& row : order) {
    const eng::Sprite* icon = barItems[static_cast<std::size_t>(row.barItem)];
    if (icon->getBoundingBox().contains(p) && icon->getOpacity() == 255) return row.tool;
  }
  return 0;
}

void park(const Parking& effect) {
  if (!effect.node) return;
  effect.node->setVisible(false);
  effect.node->setPosition(effect.at);
}

void lift(eng::Sprite* icon, eng::Sprite* dragImage) {
  icon->setVisible(false);
  dragImage->setVisible(true);
}

void putBack(const PutBack& tool) {
  tool.icon->setVisible(true);
  tool.dragImage->setVisible(false);
  park(tool.effect);
  if (tool.loop) eng::Audio::shared().stopEffect(*tool.loop);
}

}  // namespace spa_tools
