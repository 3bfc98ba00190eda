#include "activities/makeover/Dressup.h"

#include "activities/makeover/character_layers.h"

#include "actions/actions.h"
#include "app/globals.h"
#include "app/routes.h"
#include "base/log.h"
#include "common/helpers.h"
#include "scene/director.h"
#include "scene/sprite.h"

using eng::Vec2;
using selection::Item;
using selection::Look;

namespace {

// The girl bottom to top: the dress covers the socks and shoes, the hair the arms of the glasses,
// and the earrings lie on top of everything.
constexpr CharacterLayer kLayerRows[Dressup::kLayers] = {
    {"Dressup_white-part.png", {}, {370.02f, 853.44f}},
    {nullptr, Item::Eyeball, {369.02f, 853.44f}},
    {"Dressup_Character.png", {}, {383, 489.04f}},
    {"Dress_Line.png", {}, {369.02f, 853.44f}},
    {nullptr, Item::EyeShadow, {369.02f, 853.44f}},
    {nullptr, Item::Blush, {368.03f, 821.49f}},
    {nullptr, Item::EyeLash, {369.02f, 856.43f}},
    {nullptr, Item::Lips, {368.02f, 813.5f}},
    {nullptr, Item::Socks, {414.95f, 273.39f}},
    {nullptr, Item::Shoes, {418.94f, 161.58f}},
    {nullptr, Item::Dress, {364.03f, 514}},
    {nullptr, Item::Glass, {373.02f, 858.44f}},
    {nullptr, Item::Hair, {357.04f, 807.51f}},
    {nullptr, Item::Earing, {369.02f, 817.5f}},
};

// A category's index is its item panel number, which picks its lock family (the reward clears
// the key of the panel it was asked for).
constexpr const auto& kLocks = keys::kDressupLockFamilies;
constexpr PanelCategory kCategories[] = {
    {"Dressup_Hair_Panel_%d.png", kLocks[0], Item::Hair, false},
    {"Dressup_Dress_Panel_%d.png", kLocks[1], Item::Dress, true},
    {"Dressup_Shoks_Panel_%d.png", kLocks[2], Item::Socks, true},
    {"Dressup_Shoes_Panel_%d.png", kLocks[3], Item::Shoes, false},
    {"Dressup_Glass_Panel_%d.png", kLocks[4], Item::Glass, true},
};
// The layer each category changes.
constexpr Dressup::Layer kCategoryLayer[] = {Dressup::Hair, Dressup::Dress, Dressup::Socks,
                                             Dressup::Shoes, Dressup::Glasses};

constexpr Vec2 kButtons[] = {
    {72.51f, 795.53f}, {74.51f, 665.75f}, {75.51f, 538.96f}, {74.51f, 413.16f}, {73.51f, 289.37f}};

constexpr PanelLayout kPanel = {
    Look::Girl,
    kCategories,
    "Dressup_Thumb_Panel_%d.png",
    kButtons,
    "Dressup_side_panel.png",
    {880, 499.52f},
    {690.47f, 487.04f},
    "Dress_Next.png",
    {850, 250.43f},
    {710.45f, 177.55f},
    {850, 779.56f},
    {710.45f, 794.54f},
    {{{713.46f, 683.75f}, {712.46f, 491.03f}, {712.46f, 290.36f}}},
};

}  // namespace

const PanelLayout& Dressup::panelLayout() {
  return kPanel;
}

bool Dressup::init() {
  if (!Screen::init()) return false;
  topOffset = isIphone5 ? 90 : 0;
  whichLevel = 4;

  background =
      addSprite(this, "Dressup_Bg.png", windowIsWide() ? Vec2{512, 384} : Vec2{384, 512}, 0);

  for (std::size_t l = 0; l < kLayers; ++l)
    layers[l] = addCharacterLayer(this, kLayerRows[l], Look::Girl, Showing::SetUp);
  layers[Line]->setScale(1);

  std::array<eng::Sprite*, std::size(kCategories)> changed{};
  for (std::size_t c = 0; c < changed.size(); ++c) changed[c] = layers[kCategoryLayer[c]];
  panel.build(this, kPanel, changed);

  nextButton = addSprite(this, "next.png", {700.45f, 940.26f + static_cast<float>(topOffset)}, 11);
  menuButton = addSprite(this, "menu.png", {71.51f, 940.28f + static_cast<float>(topOffset)}, 11);
  nextButton->setScale(1);
  menuButton->setScale(1);

  squeezeForAltLayout(this, background, 1.25f, false, 0.9f);

  registerTouchAfter(0);
  scheduleUpdate();
  return true;
}

void Dressup::update(float) {
  panel.pollLocks();
}

bool Dressup::onTouchBegan(eng::Touch* touch, eng::Event*) {
  refreshTouchPoint(touch);
  return panel.touchBegan(touchPoint_);
}

void Dressup::onTouchEnded(eng::Touch* touch, eng::Event*) {
  refreshTouchPoint(touch);
  if (menuButton->getBoundingBox().contains(touchPoint_)) {
    TapSound();
    menuButton->runAction(pressPulse(0.7f));
    // Like every other activity's menu button, this one goes back to the level screen.
    routes::backToLevels();
  } else if (nextButton->getBoundingBox().contains(touchPoint_)) {
    nextButton->runAction(pressPulse(0.7f));
    goNext = true;
    scheduleOnce([this](float) { Redirect(); }, 1.0, "Redirect");
    TapSound();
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
