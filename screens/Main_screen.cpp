/*
 * Builds the main menu with its buttons and title off screen, flies them in, and maps taps to a
 * scene change, sound, the store page and sharing. Each button gets its arrival and its wobble as
 * two actions that run side by side, one moving it and one turning it. Play only schedules
 * Redirect, which leaves a second for the press and the burst; the other buttons act at once. The
 * sound state is a global, so a menu built again starts with the matching picture.
 */
#include "screens/Main_screen.h"

#include "actions/actions.h"
#include "audio/audio.h"
#include "base/log.h"
#include "common/helpers.h"
#include "host/host.h"
#include "scene/director.h"
#include "scene/particle_system.h"
#include "scene/sprite.h"
#include "screens/Main_screen_layout.h"
#include "state/exit.h"
#include "state/globals.h"
#include "state/routes.h"

namespace L = main_screen_layout;

namespace {

// A wobble to -20, 0, 20 and 0 degrees, `step` seconds each, for ever.
eng::Action* wobble(double step) {
  // A round takes four steps: 4 s for a step of 1.0, 3.2 s for 0.8.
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
  // Lands at 1.4 s (1.2 + 0.2) and hops until 2.4 s. The jump moves by {0, 0}, so the hops end
  // where they began, at `to`.
  return eng::Sequence::create({eng::DelayTime::create(1.2),
                                eng::EaseBackInOut::create(eng::MoveTo::create(0.2, to)),
                                eng::JumpBy::create(1.0, {0, 0}, 20, 3)});
}

}  // namespace

bool Main_screen::init() {
  if (!Screen::init()) return false;
  if (isIphone5) layoutOffset_ = L::kLayoutOffset;
  debugCounter_ = 0;

  Bg = addPart(this, L::kBackground);

  Hearts = eng::ParticleSystem::create(L::kHeartsFile);
  Hearts->setPosition(L::kHearts);
  addChild(Hearts, 0);

  Girls = addPart(this, L::kGirls, {0, -layoutOffset_});
  PlayBtn = addPart(this, L::kPlayButton);

  // An invisible copy of the play button whose top centre carries the sparkles; it spins, so
  // the sparkles circle around the button.
  SparkleCarrier = addPart(this, L::kSparkleCarrier);
  SparkleCarrier->setOpacity(0);
  auto* sparkles = eng::ParticleSystem::create(L::kSparklesFile);
  eng::Size carrier = SparkleCarrier->getContentSize();
  // Given in the carrier's own space, where the full height is the top edge. As a child of the
  // carrier, the emitter is swung round with it.
  sparkles->setPosition(carrier.width / 2, carrier.height);
  SparkleCarrier->addChild(sparkles);

  SoundBtn = addPart(this, L::kSoundButton);
  MoreAppsBtn = addPart(this, L::kMoreAppsButton);
  ShareBtn = addPart(this, L::kShareButton);
  Title = addPart(this, L::kTitle);
  Title->setSkewX(10);

  PlayBtn->runAction(arriveAndHop(L::kPlayHome));
  PlayBtn->runAction(wobble(1.0));
  SparkleCarrier->runAction(arriveAndHop(L::kSparkleHome));
  // 20 degrees in 0.2 s makes a full turn in 3.6 s.
  SparkleCarrier->runAction(eng::RepeatForever::create(eng::RotateBy::create(0.2, 20)));
  SoundBtn->runAction(arrive(1.2, L::kSoundHome));
  SoundBtn->runAction(wobble(0.9));
  MoreAppsBtn->runAction(arrive(1.3, L::kMoreAppsHome));
  MoreAppsBtn->runAction(wobble(1.0));
  ShareBtn->runAction(arrive(1.4, L::kShareHome));
  ShareBtn->runAction(wobble(0.8));

  // The title drops in, straightens up, and every 5 s turns in from a tilted, larger pose.
  eng::Sprite* title = Title;
  // The pose is set while the title is hidden, so the jump to the tilt and to scale 1.2 is not
  // seen; the 1 s spawn then brings it back to scale 1 and no rotation. 4 s of waiting plus that 1
  // s make the cycle.
  auto* turnIn = eng::Sequence::create(
      {eng::DelayTime::create(4.0), eng::Hide::create(), eng::CallFunc::create([title] {
         title->setScale(1.2f);
         title->setRotation3D({-20, 10, -30});
       }),
       eng::Show::create(),
       eng::EaseBackOut::create(eng::Spawn::create(
           {eng::ScaleTo::create(1.0, 1.0f), eng::RotateTo::create(1.0, eng::Vec3{0, 0, 0})}))});
  // The skew of 10 set above plus this -10 leaves the title upright. With 0.5 s for the drop and
  // 0.1 s for the skew, the first turn-in starts to show at 4.6 s.
  Title->runAction(eng::Sequence::create(
      {eng::EaseExponentialOut::create(eng::MoveTo::create(0.5, L::kTitleHome)),
       eng::SkewBy::create(0.1, -10, 0), eng::Repeat::create(turnIn, 4294967294u)}));

  // The button was made with the sound-on picture, so only the off state needs a change.
  if (sound == 0) SoundBtn->setSpriteFrame(L::kSoundOff);

  squeezeForAltLayout(this, Bg, L::kBackgroundStretch);

  scheduleOnce([this](float) { addCall(); }, 1.0, "addCall");
  // By then the last button, share, has been in place since 1.6 s; play is still hopping until 2.4
  // s.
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
  // One tap works one button: the boxes are tested in this order and the first hit ends the
  // search.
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
      SoundBtn->setSpriteFrame(L::kSoundOn);
      eng::Audio::shared().resume();
    } else {
      sound = 0;
      SoundBtn->setSpriteFrame(L::kSoundOff);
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
