/*
 * Builds the boy's dress-up screen and passes touches and the back key on. init adds the
 * background, the boy's layers, the item panel and the two buttons, then applies the squeeze. A
 * touch that begins goes to the panel, which is handed the layers it may change. The menu and next
 * buttons answer when the touch ends, and next leaves through Redirect.
 */
#include "activities/makeover/Boy_Dressup.h"

#include "actions/actions.h"
#include "activities/makeover/Boy_Dressup_layout.h"
#include "base/log.h"
#include "characters/character_layers.h"
#include "common/helpers.h"
#include "scene/sprite.h"
#include "state/globals.h"
#include "state/routes.h"

using eng::Vec2;
using selection::Item;
using selection::Look;

namespace {

namespace L = boy_dressup_layout;

// Ties the layout's rows to the Layer enum, because init indexes kBoy by layer. It compares the
// counts alone: rows in the wrong order would still compile.
static_assert(L::kBoy.size() == Boy_Dressup::kLayers);

// Index c means the same category here, in kCategoryLayer and in L::kThumbFrames, so a new
// category needs an entry in each. The nullptr stands where the girl's table names a lock family.
constexpr PanelCategory kCategories[] = {
    {L::kThumbFrames[0], nullptr, Item::Shirt, false},
    {L::kThumbFrames[1], nullptr, Item::Trousers, false},
    {L::kThumbFrames[2], nullptr, Item::Coat, true},
    {L::kThumbFrames[3], nullptr, Item::Tie, true},
    {L::kThumbFrames[4], nullptr, Item::Glass, true},
    {L::kThumbFrames[5], nullptr, Item::BoyShoes, false},
};
// The layer each category changes.
constexpr Boy_Dressup::Layer kCategoryLayer[] = {Boy_Dressup::Shirt,   Boy_Dressup::Trousers,
                                                 Boy_Dressup::Coat,    Boy_Dressup::Tie,
                                                 Boy_Dressup::Goggles, Boy_Dressup::Shoes};

constexpr PanelLayout kPanel = {Look::Boy, kCategories, L::kPanel};

}  // namespace

bool Boy_Dressup::init() {
  if (!Screen::init()) return false;
  topOffset = 0;
  if (isIphone5) {
    topOffset = L::kTopOffset;
    if (windowIsWide())
      setScaleX(0.8f);
    else
      setScaleY(0.8f);
  }
  whichLevel = 4;

  background =
      addSprite(this, L::kBackground.frame,
                windowIsWide() ? L::kBackgroundLandscape : L::kBackground.at, L::kBackground.z);

  for (std::size_t l = 0; l < kLayers; ++l)
    layers[l] = addCharacterLayer(this, L::kBoy[l], Look::Boy, Showing::SetUp);

  // The panel takes its sprites in category order, not layer order: category 5, the shoes, gets
  // layers[2]. The layers must therefore exist before this step.
  std::array<eng::Sprite*, std::size(kCategories)> changed{};
  for (std::size_t c = 0; c < changed.size(); ++c) changed[c] = layers[kCategoryLayer[c]];
  panel.build(this, kPanel, changed);

  menuButton = addPart(this, L::kMenuButton, {0, topOffset});
  nextButton = addPart(this, L::kNextButton, {0, topOffset});
  menuButton->setScale(1);
  nextButton->setScale(1);

  // The height's squeeze replaces the 0.8 above.
  squeezeForAltLayout(this, background, L::kBackgroundStretch, false, L::kSqueeze);

  idleHand = IdleHand::attach(this, [this] { return panel.nextStep(this); });
  registerTouchAfter(0);
  return true;
}

bool Boy_Dressup::onTouchBegan(eng::Touch* touch, eng::Event*) {
  refreshTouchPoint(touch);
  prepareMenuButton(menuButton);
  return panel.touchBegan(touchPoint_);
}

void Boy_Dressup::onTouchEnded(eng::Touch* touch, eng::Event*) {
  refreshTouchPoint(touch);
  // The place where the finger lifts decides, not where it came down.
  if (menuButton->getBoundingBox().contains(touchPoint_)) {
    pressMenuButton(menuButton);
  } else if (nextButton->getBoundingBox().contains(touchPoint_)) {
    goNext = true;
    routes::prepareNext(routes::Place::BoyDressup);
    pressAndLeave(
        nextButton, [this] { Redirect(); }, "Redirect");
  }
  logTouchPosition();
}

void Boy_Dressup::Redirect() {
  routes::goNext(routes::Place::BoyDressup);
}

void Boy_Dressup::onKeyReleased(eng::KeyCode code, eng::Event*) {
  if (code != kBackKey) return;
  eng::log("You pressed back button");
  routes::backToLevels();
}
