/*
 * Turns taps on two arrow sprites into page steps, and sets arrow opacities and item scales for
 * the page the caller keeps.
 */
#include "common/paging.h"

#include "actions/actions.h"
#include "scene/sprite.h"

namespace paging {
namespace {

bool liveAt(eng::Vec2 p, const eng::Sprite* arrow) {
  // The match is exact, so an arrow part way through a fade counts as dim.
  return arrow->getBoundingBox().contains(p) && arrow->getOpacity() == kLive;
}

}  // namespace

int pageStep(eng::Vec2 p, const eng::Sprite* prev, const eng::Sprite* next) {
  // Next is tried first, so it wins where the two boxes overlap.
  if (liveAt(p, next)) return +1;
  if (liveAt(p, prev)) return -1;
  return 0;
}

void dimArrows(int page, int last, eng::Sprite* prev, eng::Sprite* next) {
  prev->setOpacity(page > 0 ? kLive : kDim);
  next->setOpacity(page < last ? kLive : kDim);
}

void revealOnly(std::span<eng::Sprite* const> items, int first, int last, double seconds) {
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    eng::Sprite* item = items[static_cast<std::size_t>(i)];
    if (!item) continue;
    if (i >= first && i <= last)
      item->runAction(eng::ScaleTo::create(seconds, 1.0f));
    else
      item->setScale(0);
  }
}

}  // namespace paging
