#include "activities/makeover/Boy_Dressup.h"

#include "actions/actions.h"
#include "activities/makeover/character_layers.h"
#include "app/globals.h"
#include "app/routes.h"
#include "base/log.h"
#include "common/helpers.h"
#include "scene/sprite.h"

using eng::Vec2;
using selection::Item;
using selection::Look;

namespace {

// The boy bottom to top: the trousers cover the shoes and the shirt's hem, the coat the tie, and
// the goggles lie on top.
constexpr CharacterLayer kLayerRows[Boy_Dressup::kLayers] = {
    {"Boy_Dressup_Character.png", {}, {378.01f, 474.06f}},
    {nullptr, Item::Shirt, {412.95f, 629.81f}},
    {nullptr, Item::BoyShoes, {424.93f, 66.73f}},
    {nullptr, Item::Trousers, {433.92f, 333.29f}},
    {nullptr, Item::Tie, {404.37f, 664.53f}},
    {nullptr, Item::Coat, {411.95f, 629.81f}},
    {nullptr, Item::Glass, {420.94f, 840.46f}},
};

constexpr PanelCategory kCategories[] = {
    {"Dressup_Sirt_Panel_%d.png", nullptr, Item::Shirt, false},
    {"Dressup_Pent_Panel_%d.png", nullptr, Item::Trousers, false},
    {"Dressup_Coat_Panel_%d.png", nullptr, Item::Coat, true},
    {"Dressup_Tie_Panel_%d.png", nullptr, Item::Tie, true},
    {"Dressup_Googal_Panel_%d.png", nullptr, Item::Glass, true},
    {"Dressup_BoyShoes_Panel_%d.png", nullptr, Item::BoyShoes, false},
};
// The layer each category changes.
constexpr Boy_Dressup::Layer kCategoryLayer[] = {Boy_Dressup::Shirt,   Boy_Dressup::Trousers,
                                                 Boy_Dressup::Coat,    Boy_Dressup::Tie,
                                                 Boy_Dressup::Goggles, Boy_Dressup::Shoes};

constexpr Vec2 kButtons[] = {{79, 797}, {79, 670}, {79, 544}, {79, 417}, {79, 290}, {79, 166}};

constexpr PanelLayout kPanel = {
    Look::Boy,
    kCategories,
    "Boy_Dressup_Thumb_Panel_%d.png",
    kButtons,
    "Makeup_Panel-side.png",
    {880, 499.52f},
    {690.53f, 507.52f},
    "Makeup_side-panel-next-pre.png",
    {850, 250.43f},
    {720, 240.43f},
    {850, 779.56f},
    {720, 779.56f},
    {{{713.46f, 663.75f}, {715.46f, 493.03f}, {711.46f, 339.28f}}},
};

}  // namespace

bool Boy_Dressup::init() {
  if (!Screen::init()) return false;
  topOffset = 0;
  if (isIphone5) {
    topOffset = 100;
    if (windowIsWide())
      setScaleX(0.8f);
    else
      setScaleY(0.8f);
  }
  whichLevel = 4;

  background =
      addSprite(this, "Dressup_Bg.png", windowIsWide() ? Vec2{512, 384} : Vec2{384, 512}, 0);

  for (std::size_t l = 0; l < kLayers; ++l)
    layers[l] = addCharacterLayer(this, kLayerRows[l], Look::Boy, Showing::SetUp);

  std::array<eng::Sprite*, std::size(kCategories)> changed{};
  for (std::size_t c = 0; c < changed.size(); ++c) changed[c] = layers[kCategoryLayer[c]];
  panel.build(this, kPanel, changed);

  menuButton = addSprite(this, "menu.png", {71.51f, 940.28f + topOffset}, 11);
  nextButton = addSprite(this, "next.png", {700.45f, 940.26f + topOffset}, 11);
  menuButton->setScale(1);
  nextButton->setScale(1);

  // The height's 0.85 replaces the 0.8 above.
  squeezeForAltLayout(this, background, 1.25f, false, 0.85f);

  registerTouchAfter(0);
  return true;
}

bool Boy_Dressup::onTouchBegan(eng::Touch* touch, eng::Event*) {
  refreshTouchPoint(touch);
  return panel.touchBegan(touchPoint_);
}

void Boy_Dressup::onTouchEnded(eng::Touch* touch, eng::Event*) {
  refreshTouchPoint(touch);
  if (menuButton->getBoundingBox().contains(touchPoint_)) {
    TapSound();
    menuButton->runAction(pressPulse(0.7f));
    routes::backToLevels();
  } else if (nextButton->getBoundingBox().contains(touchPoint_)) {
    nextButton->runAction(pressPulse(0.7f));
    goNext = true;
    scheduleOnce([this](float) { Redirect(); }, 1.0, "Redirect");
    TapSound();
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
