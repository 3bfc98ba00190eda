/*
 * Tests picks and shows, hides or parks a dragged tool's nodes, keeping no state, so the caller
 * holds them between lift and putBack.
 */
#include "common/spa_tools.h"

#include "audio/audio.h"
#include "scene/sprite.h"

namespace spa_tools {

bool pickable(eng::Vec2 p, const eng::Sprite* icon) {
  return icon->getBoundingBox().contains(p) && icon->getOpacity() == 255;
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
  // The id is read at release; a null pointer means no loop.
  if (tool.loop) eng::Audio::shared().stopEffect(*tool.loop);
}

}  // namespace spa_tools
