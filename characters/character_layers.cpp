/*
 * Turns a layer row into a child sprite, choosing frame and visibility from the selection's
 * current value.
 */
#include "characters/character_layers.h"

#include "common/helpers.h"
#include "scene/sprite.h"

eng::Sprite* addCharacterLayer(eng::Node* parent, const CharacterLayer& layer, selection::Look look,
                               Showing showing) {
  if (!layer.item) return addSprite(parent, layer.frame, layer.at, 0);
  eng::Sprite* s = addSprite(parent, selection::currentFrame(*layer.item, look), layer.at, 0);
  // Set once, as the sprite is built: a selection changed later needs its own update.
  s->setVisible(showing == Showing::SetUp ? !selection::hiddenAtSetUp(*layer.item, look)
                                          : !selection::hiddenOnPhoto(*layer.item, look));
  return s;
}
