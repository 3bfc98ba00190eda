/*
 * Builds the girl's dress-up screen and keeps its item locks up to date. init adds the background,
 * the girl's layers, the item panel and the buttons, then starts the per-frame update that lets
 * the panel poll its locks. Touches go to the panel as they begin and to the menu and next buttons
 * as they end. The next button sets goNext, which Redirect tests before it changes screen.
 */
#include "activities/makeover/Dressup.h"

#include "actions/actions.h"
#include "activities/makeover/Dressup_layout.h"
#include "base/log.h"
#include "characters/character_layers.h"
#include "common/helpers.h"
#include "scene/director.h"
#include "scene/sprite.h"
#include "state/globals.h"
#include "state/routes.h"

using eng::Vec2;
using selection::Item;
using selection::Look;

namespace {

namespace L = dressup_layout;

static_assert(L::kGirl.size() == Dressup::kLayers);

// A category's index is its item panel number, which picks its lock family (the reward clears
// the key of the panel it was asked for).
constexpr const auto& kLocks = keys::kDressupLockFamilies;
// The rows, L::kThumbFrames, kLocks and kCategoryLayer share one index, so a category moved in one
// of them has to move in the others too.
constexpr PanelCategory kCategories[] = {
    {L::kThumbFrames[0], kLocks[0], Item::Hair, false},
    {L::kThumbFrames[1], kLocks[1], Item::Dress, true},
    {L::kThumbFrames[2], kLocks[2], Item::Socks, true},
    {L::kThumbFrames[3], kLocks[3], Item::Shoes, false},
    {L::kThumbFrames[4], kLocks[4], Item::Glass, true},
};
// The layer each category changes.
constexpr Dressup::Layer kCategoryLayer[] = {Dressup::Hair, Dressup::Dress, Dressup::Socks,
                                             Dressup::Shoes, Dressup::Glasses};

constexpr PanelLayout kPanel = {Look::Girl, kCategories, L::kPanel};

}  // namespace

bool Dressup::init() {
  if (!Screen::init()) return false;
  // Set before the buttons are added, which take it as their offset: on the phone layout the next
  // button's y goes from 940.26 to 1030.26.
  topOffset = isIphone5 ? L::kTopOffset : 0.0f;
  whichLevel = 4;

  background =
      addSprite(this, L::kBackground.frame,
                windowIsWide() ? L::kBackgroundLandscape : L::kBackground.at, L::kBackground.z);

  for (std::size_t l = 0; l < kLayers; ++l)
    layers[l] = addCharacterLayer(this, L::kGirl[l], Look::Girl, Showing::SetUp);
  layers[Line]->setScale(1);

  // Picks out, in category order, the layers the player can change: category 4, the glasses, is
  // layers[11]. Layers without a category, such as the lips and earrings, stay as set up.
  std::array<eng::Sprite*, std::size(kCategories)> changed{};
  for (std::size_t c = 0; c < changed.size(); ++c) changed[c] = layers[kCategoryLayer[c]];
  panel.build(this, kPanel, changed);

  const Vec2 raised{0, topOffset};
  nextButton = addPart(this, L::kNextButton, raised);
  menuButton = addPart(this, L::kMenuButton, raised);
  nextButton->setScale(1);
  menuButton->setScale(1);

  squeezeForAltLayout(this, background, L::kBackgroundStretch, false, L::kSqueeze);

  idleHand = IdleHand::attach(this, [this] { return panel.nextStep(this); });
  registerTouchAfter(0);
  // Without this, update would not run and a granted item would keep its lock badge. The boy's
  // screen has no locks and does not need it.
  scheduleUpdate();
  return true;
}

void Dressup::update(float) {
  panel.pollLocks();
}

bool Dressup::onTouchBegan(eng::Touch* touch, eng::Event*) {
  refreshTouchPoint(touch);
  prepareMenuButton(menuButton);
  return panel.touchBegan(touchPoint_);
}

void Dressup::onTouchEnded(eng::Touch* touch, eng::Event*) {
  refreshTouchPoint(touch);
  if (menuButton->getBoundingBox().contains(touchPoint_)) {
    // Like every other activity's menu button, this one goes back to the level screen.
    pressMenuButton(menuButton);
  } else if (nextButton->getBoundingBox().contains(touchPoint_)) {
    goNext = true;
    routes::prepareNext(routes::Place::GirlDressup);
    pressAndLeave(
        nextButton, [this] { Redirect(); }, "Redirect");
  }
  eng::log("Vec2(%0.2f,%0.2f);", static_cast<double>(touchPoint_.x),
           static_cast<double>(touchPoint_.y));
  ++debugCounter_;
}

void Dressup::Redirect() {
  if (goNext) routes::goNext(routes::Place::GirlDressup);
}

void Dressup::onKeyReleased(eng::KeyCode code, eng::Event*) {
  if (code == kBackKey) routes::backToLevels();
}
