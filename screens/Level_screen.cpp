/*
 * Builds the level choice from the layout rows and turns taps into scene changes. Set-up makes the
 * sprites, starts their endless wiggle and then asks for touches. A tap on a level writes the
 * global whichLevel, which Redirect reads a second later to pick the activity; home and the back
 * key ask for the main menu without that wait.
 */
#include "screens/Level_screen.h"

#include <cstdio>

#include "actions/actions.h"
#include "common/helpers.h"
#include "host/host.h"
#include "scene/director.h"
#include "scene/particle_system.h"
#include "scene/sprite.h"
#include "screens/Level_screen_layout.h"
#include "state/globals.h"
#include "state/routes.h"

namespace L = level_screen_layout;

namespace {

// Each button wiggles once per `pause` + 1.6 s, so the six drift out of step.
eng::Action* wiggle(double pause) {
  // Level 1 repeats every 2.6 s and level 6 every 7.6 s. The angles are absolute targets, so no
  // tilt builds up over the repeats.
  return eng::RepeatForever::create(eng::Sequence::create(
      {eng::DelayTime::create(pause), eng::RotateTo::create(0.4, 10), eng::RotateTo::create(0.4, 0),
       eng::RotateTo::create(0.4, -10), eng::RotateTo::create(0.4, 0)}));
}

}  // namespace

bool Level_screen::init() {
  if (!Screen::init()) return false;
  if (isIphone5) layoutOffset_ = L::kLayoutOffset;
  debugCounter_ = 0;

  Bg = addPart(this, L::kBackground);
  Bg->setScale(1.0f);
  Bg->setScaleY(L::kBackgroundStretch);  // stretched on either layout

  Starlight = eng::ParticleSystem::create(L::kStarlightFile);
  Starlight->setPosition(L::kStarlight);
  Starlight->setScale(L::kStarlightScale);
  addChild(Starlight, 0);

  for (int level = 1; level <= kLevels; ++level) {
    char frame[32];
    std::snprintf(frame, sizeof frame, L::kLevelFrame, level);
    auto* button =
        addSprite(this, frame, L::kLevelButtons[static_cast<std::size_t>(level)], L::kLevelZ);
    button->runAction(wiggle(static_cast<double>(level)));
    LevelBtn[static_cast<std::size_t>(level)] = button;
  }

  // On the phone layout the button goes to y 1064.26 (964.26 + 100), above the 1024 of the design
  // space, before the layer is squeezed.
  HomeBtn = addPart(this, L::kHomeButton, {0, layoutOffset_});

  squeezeForAltLayout(this, Bg, L::kBackgroundStretch);

  registerTouchAfter(0);
  return true;
}

void Level_screen::Redirect() {
  routes::goToLevel(whichLevel);
}

void Level_screen::onKeyReleased(eng::KeyCode code, eng::Event*) {
  if (code != kBackKey) return;
  routes::goTo(routes::Place::MainMenu);
}

bool Level_screen::onTouchBegan(eng::Touch* touch, eng::Event*) {
  refreshTouchPoint(touch);
  const eng::Vec2 p = touchPoint_;
  if (HomeBtn->getBoundingBox().contains(p)) {
    TapSound();
    HomeBtn->runAction(pressPulse(0.7f));
    routes::goTo(routes::Place::MainMenu);
    return false;
  }
  // Every button under the point reacts: the loop goes on after a hit.
  for (int level = 1; level <= kLevels; ++level) {
    eng::Sprite* button = LevelBtn[static_cast<std::size_t>(level)];
    if (!button->getBoundingBox().contains(p)) continue;
    // Written at once but read only when Redirect fires: level 2 tapped at 0 s and level 5 at 0.6
    // s lead to level 5 at 1.0 s. Where boxes overlap, the highest level wins.
    whichLevel = level;
    routes::prepare(routes::levelPlace(level));
    host().showInterstitial();
    TapBurst = burstAt(this, button->getPosition());
    button->runAction(pressPulse(0.5f));
    // A tap while a change is pending keeps the time of the first tap.
    scheduleOnce([this](float) { Redirect(); }, 1.0, "Redirect");
  }
  return true;
}

void Level_screen::onTouchEnded(eng::Touch* touch, eng::Event*) {
  refreshTouchPoint(touch);
  logTouchPosition();
}
