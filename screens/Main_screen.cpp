#include "screens/Main_screen.h"

#include "actions/actions.h"
#include "audio/audio.h"
#include "base/log.h"
#include "common/helpers.h"
#include "host/host.h"
#include "scene/director.h"
#include "scene/particle_system.h"
#include "scene/sprite.h"
#include "state/exit.h"
#include "state/globals.h"
#include "state/routes.h"

namespace {

constexpr const char* kSoundOn = "MS_sound-on.png";
constexpr const char* kSoundOff = "MS_sound-off.png";

// A wobble to -20, 0, 20 and 0 degrees, `step` seconds each, for ever.
eng::Action* wobble(double step) {
  return eng::RepeatForever::create(
      eng::Sequence::create({eng::RotateTo::create(step, -20), eng::RotateTo::create(step, 0),
                             eng::RotateTo::create(step, 20), eng::RotateTo::create(step, 0)}));
}

// Flies in from off screen after `delay` seconds.
eng::FiniteTimeAction* arrive(double delay, eng::Vec2 to) {
  return eng::Sequence::create({eng::DelayTime::create(delay), eng::MoveTo::create(0.2, to)});
}

// The play button and its sparkle carrier: in with a back-in-out swing, then three hops.
eng::FiniteTimeAction* arriveAndHop(eng::Vec2 to) {
  return eng::Sequence::create({eng::DelayTime::create(1.2),
                                eng::EaseBackInOut::create(eng::MoveTo::create(0.2, to)),
                                eng::JumpBy::create(1.0, {0, 0}, 20, 3)});
}

}  // namespace

bool Main_screen::init() {
  if (!Screen::init()) return false;
  if (isIphone5) layoutOffset_ = 100;
  debugCounter_ = 0;

  Bg = addSprite(this, "MS_bg.png", {384, 512}, 0);

  Hearts = eng::ParticleSystem::create("starlight_heart.plist");
  Hearts->setPosition(357.04f, 677);
  addChild(Hearts, 0);

  Girls = eng::Sprite::createWithFrameName("MS_girls.png");
  Girls->setPosition(384, 424.35f - layoutOffset_);
  addChild(Girls, 0);

  PlayBtn = eng::Sprite::createWithFrameName("MS_play.png");
  PlayBtn->setPosition(343.07f, 1500);
  addChild(PlayBtn, 1);

  // An invisible copy of the play button whose top centre carries the sparkles; it spins, so
  // the sparkles circle around the button.
  SparkleCarrier = eng::Sprite::createWithFrameName("MS_play.png");
  SparkleCarrier->setPosition(114.44f, 1500);
  SparkleCarrier->setOpacity(0);
  addChild(SparkleCarrier, 1);
  auto* sparkles = eng::ParticleSystem::create("particle.plist");
  eng::Size carrier = SparkleCarrier->getContentSize();
  sparkles->setPosition(carrier.width / 2, carrier.height);
  SparkleCarrier->addChild(sparkles);

  SoundBtn = eng::Sprite::createWithFrameName(kSoundOn);
  SoundBtn->setPosition(685.5f, -5000);
  addChild(SoundBtn, 1);

  MoreAppsBtn = eng::Sprite::createWithFrameName("more-apps.png");
  MoreAppsBtn->setPosition(681.51f, -500);
  addChild(MoreAppsBtn, 1);

  ShareBtn = eng::Sprite::createWithFrameName("MS_share.png");
  ShareBtn->setPosition(695.49f, -500);
  addChild(ShareBtn, 0);

  Title = eng::Sprite::createWithFrameName("title.png");
  Title->setPosition(386, 1500);
  Title->setSkewX(10);
  addChild(Title, 0);

  PlayBtn->runAction(arriveAndHop({350.06f, 176.98f}));
  PlayBtn->runAction(wobble(1.0));
  SparkleCarrier->runAction(arriveAndHop({351.05f, 160.56f}));
  SparkleCarrier->runAction(eng::RepeatForever::create(eng::RotateBy::create(0.2, 20)));
  SoundBtn->runAction(arrive(1.2, kSoundHome));
  SoundBtn->runAction(wobble(0.9));
  MoreAppsBtn->runAction(arrive(1.3, kMoreAppsHome));
  MoreAppsBtn->runAction(wobble(1.0));
  ShareBtn->runAction(arrive(1.4, kShareHome));
  ShareBtn->runAction(wobble(0.8));

  // The title drops in, straightens up, and every 5 s turns in from a tilted, larger pose.
  eng::Sprite* title = Title;
  auto* turnIn = eng::Sequence::create(
      {eng::DelayTime::create(4.0), eng::Hide::create(), eng::CallFunc::create([title] {
         title->setScale(1.2f);
         title->setRotation3D({-20, 10, -30});
       }),
       eng::Show::create(),
       eng::EaseBackOut::create(eng::Spawn::create(
           {eng::ScaleTo::create(1.0, 1.0f), eng::RotateTo::create(1.0, eng::Vec3{0, 0, 0})}))});
  Title->runAction(eng::Sequence::create(
      {eng::EaseExponentialOut::create(eng::MoveTo::create(0.5, {386, 892.83f})),
       eng::SkewBy::create(0.1, -10, 0), eng::Repeat::create(turnIn, 4294967294u)}));

  if (sound == 0) SoundBtn->setSpriteFrame(kSoundOff);

  squeezeForAltLayout(this, Bg);

  scheduleOnce([this](float) { addCall(); }, 1.0, "addCall");
  registerTouchAfter(2.0);
  return true;
}

void Main_screen::addCall() {
  host().showBanner(0);
}

void Main_screen::Redirect() {
  routes::goTo(routes::Place::Levels);
}

void Main_screen::onKeyReleased(eng::KeyCode code, eng::Event*) {
  if (code != kBackKey) return;
  eng::log("You pressed back button");
  endGame(0);
}

bool Main_screen::onTouchBegan(eng::Touch* touch, eng::Event*) {
  refreshTouchPoint(touch);
  const eng::Vec2 p = touchPoint_;
  if (PlayBtn->getBoundingBox().contains(p)) {
    PlayBtn->runAction(pressPulse(0.8f));
    TapSound();
    PlayBurst = burstAt(this, PlayBtn->getPosition());
    // A second tap within the second keeps the time of the first.
    routes::prepare(routes::Place::Levels);
    scheduleOnce([this](float) { Redirect(); }, 1.0, "Redirect");
  } else if (SoundBtn->getBoundingBox().contains(p)) {
    SoundBtn->runAction(pressPulse(0.8f));
    TapSound();
    if (sound == 0) {
      sound = 1;
      SoundBtn->setSpriteFrame(kSoundOn);
      eng::Audio::shared().resume();
    } else {
      sound = 0;
      SoundBtn->setSpriteFrame(kSoundOff);
      eng::Audio::shared().pause();
    }
  } else if (MoreAppsBtn->getBoundingBox().contains(p)) {
    TapSound();
    MoreAppsBtn->runAction(pressPulse(0.8f));
    host().openUrl(host().storeUrl());
  } else if (ShareBtn->getBoundingBox().contains(p)) {
    ShareBtn->runAction(pressPulse(0.8f));
    TapSound();
    TakePhotoForSharing();
  }
  return true;
}

void Main_screen::onTouchEnded(eng::Touch* touch, eng::Event*) {
  refreshTouchPoint(touch);
  logTouchPosition();
}
