#include "screens/Level_screen.h"

#include <string>

#include "actions/actions.h"
#include "activities/facespa/SpaView.h"
#include "app/globals.h"
#include "audio/audio.h"
#include "host/host.h"
#include "scene/director.h"
#include "scene/particle_system.h"
#include "scene/sprite.h"
#include "screens/Main_screen.h"

namespace {

// The activity each level starts. A level whose activity is not in the game yet has no row, and
// a tap on it only plays its burst.
std::array<Level_screen::SceneMaker, Level_screen::kLevels + 1>& routes() {
  static std::array<Level_screen::SceneMaker, Level_screen::kLevels + 1> table = {
      nullptr,                // no level 0
      &SpaView::createScene,  // 1: face spa
      nullptr,                // 2: leg spa and waxing (LagSpaView)
      nullptr,                // 3: makeup (MakeupView)
      nullptr,                // 4: girl dress-up (Dressup)
      nullptr,                // 5: boy dress-up (Boy_Dressup)
      nullptr,                // 6: photo (CameraView)
  };
  return table;
}

// Each button wiggles once per `pause` + 1.6 s, so the six drift out of step.
eng::Action* wiggle(double pause) {
  return eng::RepeatForever::create(eng::Sequence::create(
      {eng::DelayTime::create(pause), eng::RotateTo::create(0.4, 10), eng::RotateTo::create(0.4, 0),
       eng::RotateTo::create(0.4, -10), eng::RotateTo::create(0.4, 0)}));
}

eng::FiniteTimeAction* shrinkAndBack(float to) {
  return eng::Sequence::create({eng::ScaleTo::create(0.3, to), eng::ScaleTo::create(0.3, 1.0f)});
}

}  // namespace

Level_screen::SceneMaker Level_screen::route(int level) {
  return level >= 1 && level <= kLevels ? routes()[static_cast<std::size_t>(level)] : nullptr;
}

Level_screen::SceneMaker Level_screen::setRoute(int level, SceneMaker maker) {
  if (level < 1 || level > kLevels) return nullptr;
  auto& row = routes()[static_cast<std::size_t>(level)];
  SceneMaker old = row;
  row = maker;
  return old;
}

bool Level_screen::init() {
  if (!Screen::init()) return false;
  if (isIphone5) layoutOffset_ = 100;
  debugCounter_ = 0;

  Bg = eng::Sprite::createWithFrameName("MS_bg.png");
  Bg->setPosition(384, 512);
  Bg->setScale(1.0f);
  Bg->setScaleY(1.35f);
  addChild(Bg, 0);

  Starlight = eng::ParticleSystem::create("starlight.plist");
  Starlight->setPosition(357.04f, 512);
  Starlight->setScale(0.6f);
  addChild(Starlight, 0);

  for (int level = 1; level <= kLevels; ++level) {
    auto* button = eng::Sprite::createWithFrameName("Level_" + std::to_string(level) + ".png");
    button->setPosition(kLevelPos[static_cast<std::size_t>(level)]);
    addChild(button, 0);
    button->runAction(wiggle(static_cast<double>(level)));
    LevelBtn[static_cast<std::size_t>(level)] = button;
  }

  HomeBtn = eng::Sprite::createWithFrameName("home.png");
  HomeBtn->setPosition(68.52f, layoutOffset_ + 964.26f);
  addChild(HomeBtn, 0);

  if (isIphone5) setScaleY(0.85f);

  registerTouchAfter(0);
  return true;
}

void Level_screen::Redirect() {
  if (SceneMaker maker = route(whichLevel)) eng::Director::instance().replaceScene(maker());
}

void Level_screen::onKeyReleased(eng::KeyCode code, eng::Event*) {
  if (code != kBackKey) return;
  eng::Director::instance().replaceScene(Main_screen::createScene());
}

bool Level_screen::onTouchBegan(eng::Touch* touch, eng::Event*) {
  refreshTouchPoint(touch);
  const eng::Vec2 p = touchPoint_;
  if (HomeBtn->getBoundingBox().contains(p)) {
    eng::Audio::shared().playEffect("click_btn.mp3", false, 1.0f, 0.0f, 1.0f);
    HomeBtn->runAction(shrinkAndBack(0.7f));
    eng::Director::instance().replaceScene(Main_screen::createScene());
    return false;
  }
  // Every button under the point reacts: the loop goes on after a hit.
  for (int level = 1; level <= kLevels; ++level) {
    eng::Sprite* button = LevelBtn[static_cast<std::size_t>(level)];
    if (!button->getBoundingBox().contains(p)) continue;
    whichLevel = level;
    host().showInterstitial();
    TapBurst = eng::ParticleSystem::create("Tool_Completion_Particle.plist");
    TapBurst->setScale(1.0f);
    addChild(TapBurst, 20);
    TapBurst->setPosition(button->getPosition());
    button->runAction(shrinkAndBack(0.5f));
    // A tap while a change is pending keeps the time of the first tap.
    scheduleOnce([this](float) { Redirect(); }, 1.0, "Redirect");
  }
  return true;
}

void Level_screen::onTouchEnded(eng::Touch* touch, eng::Event*) {
  refreshTouchPoint(touch);
  logTouchPosition();
}
