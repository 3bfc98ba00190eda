#include "activities/makeover/item_panel.h"

#include "actions/actions.h"
#include "audio/audio.h"
#include "common/helpers.h"
#include "host/host.h"
#include "scene/sprite.h"
#include "state/globals.h"
#include "storage/settings_store.h"

using eng::Vec2;

namespace {

// A shown thumbnail or badge has scale 1; a growing or shrinking one counts as shown above 0.9.
bool shown(const eng::Node* n) {
  return n && n->getScaleX() > 0.9f;
}

}  // namespace

void ItemPanel::build(eng::Node* screen, const PanelLayout& layout,
                      std::span<eng::Sprite* const> layers) {
  screen_ = screen;
  layout_ = &layout;
  const int n = categories();
  for (int c = 0; c < n && c < static_cast<int>(layers.size()); ++c)
    layers_[idx(c)] = layers[idx(c)];

  for (int c = 0; c < n; ++c)
    buttons_[idx(c)] = addSprite(screen, selection::frameOf(layout.places.buttonFrame, c + 1),
                                 layout.places.buttons[idx(c)], 0);
  side_ = addSprite(screen, layout.places.sideFrame, layout.places.sideParked, 0);
  // Parked, the panel is out of sight: the boy's, wider than its parking place beyond the right
  // edge, would show a sliver of its left edge there.
  side_->setVisible(false);

  auto& store = eng::settings();
  for (int i = 0; i < kItems; ++i) {
    for (int c = 0; c < n; ++c) {
      eng::Sprite* t =
          addSprite(screen, selection::frameOf(layout.categories[idx(c)].thumbFrame, i + 1),
                    layout.places.slots[idx(i % 3)], 0);
      t->setScale(0);
      thumbs_[idx(c)][idx(i)] = t;
    }
    bool anyLocks = false;
    for (int c = 0; c < n; ++c) {
      if (!layout.categories[idx(c)].lockFamily) continue;
      anyLocks = true;
      eng::Sprite* t = thumbs_[idx(c)][idx(i)];
      const eng::Size size = t->getContentSize();
      eng::Sprite* b = addSprite(t, "LS_lock.png", {size.width / 2, size.height / 2}, 0);
      b->setScale(0);
      badges_[idx(c)][idx(i)] = b;
    }
    if (!anyLocks) continue;
    for (int c = 0; c < n; ++c)
      if (const char* family = layout.categories[idx(c)].lockFamily;
          family && store.getBool(keyFor(family, i)))
        badges_[idx(c)][idx(i)]->setScale(1);
  }

  down_ = addSprite(screen, layout.places.arrowFrame, layout.places.downParked, 0);
  down_->setFlippedY(true);
  up_ = addSprite(screen, layout.places.arrowFrame, layout.places.upParked, 0);
}

bool ItemPanel::thumbnailHit(int category, int item, Vec2 p) const {
  const eng::Sprite* t = thumbnail(category, item);
  return shown(t) && t->getBoundingBox().contains(p) && t->getNumberOfRunningActions() == 0;
}

bool ItemPanel::touchBegan(Vec2 p) {
  const int n = categories();
  for (int c = 0; c < n; ++c) {
    if (buttons_[idx(c)]->getBoundingBox().contains(p)) {
      openCategory(c);
      break;
    }
  }

  // Only the page on show has grown thumbnails, and they lie apart, so one touch hits at most
  // one; a touch that just opened a category hits none, every thumbnail is shrinking.
  for (int c = 0; c < n; ++c)
    for (int i = 0; i < kItems; ++i) {
      if (!thumbnailHit(c, i, p)) continue;
      if (shown(badges_[idx(c)][idx(i)]))
        requestUnlock(c, i);
      else
        apply(c, i);
    }

  int& page = categoryPage[idx(currentCategory)];
  if (down_->getBoundingBox().contains(p) && page < kLastPage) {
    ++page;
    HideAllObject();
    ShowPanelObjects(currentCategory);
  }
  if (up_->getBoundingBox().contains(p) && page > 0) {
    --page;
    HideAllObject();
    ShowPanelObjects(currentCategory);
  }
  return true;
}

std::optional<idle::Step> ItemPanel::nextStep(const eng::Node* screen) const {
  for (int c = 0; c < categories(); ++c) {
    if (tried(c) || !button(c)) continue;
    const eng::Vec2 at = idle::placeIn(screen, button(c));
    return idle::Step{at, at, layout::Gesture::Tap};
  }
  return std::nullopt;
}

void ItemPanel::openCategory(int category) {
  tried_[idx(category)] = true;
  currentCategory = category;
  TapSound();
  HideAllObject();
  PanelEntry();
  ShowPanelObjects(category);
}

void ItemPanel::apply(int category, int item) {
  const PanelCategory& cat = layout_->categories[idx(category)];
  selection::set(cat.item, item + 1);
  if (eng::Sprite* l = layer(category)) {
    if (const selection::LayerRule* rule = selection::layer(cat.item, layout_->look))
      l->setSpriteFrame(selection::frameOf(rule->pattern, item + 1));
    if (cat.showOnApply) l->setVisible(true);
    burstAt(screen_, l->getPosition(), 3);
  }
  eng::Audio::shared().playEffect("particle sound dress.mp3");
  scaleInOutEffect(thumbnail(category, item), 0, 1);
}

void ItemPanel::requestUnlock(int category, int item) {
  adreq_ItemID = item;
  adreq_PanelID = category;
  host().showRewardedVideo();
}

void ItemPanel::ShowPanelObjects(int category) {
  const int page = categoryPage[idx(category)];
  // The wait counts the item's place in the whole category, not on the page: page 3 shows its
  // one thumbnail after 0.9 s.
  for (int i = 3 * page; i < 3 * page + 3 && i < kItems; ++i)
    thumbnail(category, i)
        ->runAction(
            eng::Sequence::create({eng::DelayTime::create(i * 0.1),
                                   eng::EaseSineOut::create(eng::ScaleTo::create(0.5, 1.0f))}));
}

void ItemPanel::HideAllObject() {
  // Hidden thumbnails shrink too, so for 0.2 s every thumbnail is busy and none can be hit.
  for (int i = 0; i < kItems; ++i)
    for (int c = 0; c < categories(); ++c) {
      eng::Sprite* t = thumbnail(c, i);
      t->stopAllActions();
      t->runAction(eng::EaseSineOut::create(eng::ScaleTo::create(0.2, 0.0f)));
    }
}

void ItemPanel::PanelEntry() {
  // Once in, the panel stays for the rest of the screen's life.
  if (down_->getPositionX() <= 800) return;
  auto slide = [](eng::Node* n, Vec2 to) {
    n->runAction(eng::EaseSineOut::create(eng::MoveTo::create(0.5, to)));
  };
  slide(down_, layout_->places.downShown);
  slide(up_, layout_->places.upShown);
  side_->setVisible(true);
  slide(side_, layout_->places.sideShown);
}

void ItemPanel::pollLocks() {
  if (adreq_PanelID < 0 || adreq_PanelID >= categories()) return;
  const char* family = layout_->categories[idx(adreq_PanelID)].lockFamily;
  if (!family) return;
  auto& store = eng::settings();
  // A badge that is already off costs no read.
  for (int i = 0; i < kItems; ++i) {
    eng::Sprite* b = badges_[idx(adreq_PanelID)][idx(i)];
    if (b->getScaleX() == 1.0f && !store.getBool(keyFor(family, i))) b->setScale(0);
  }
}
