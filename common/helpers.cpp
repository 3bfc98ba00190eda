/*
 * Builds the small pieces screens are put together from: placed sprites, scale pulses, particle
 * bursts, sounds and a screenshot to share. The builders add the new node to the parent they are
 * given and hand it back, so the caller can go on to animate or hide it. The only state read here
 * is the running scene, the view size and the alternative layout's flag.
 */
#include "common/helpers.h"

#include <string>

#include "actions/actions.h"
#include "audio/audio.h"
#include "base/log.h"
#include "host/host.h"
#include "scene/director.h"
#include "scene/layer.h"
#include "scene/particle_system.h"
#include "scene/render_texture.h"
#include "scene/sprite.h"
#include "state/game_facts.h"
#include "state/globals.h"

void scaleInOutEffect(eng::Node* node, float delay, int times) {
  // Read at the call, before the delay: each pulse ends on these values, so a scale set during the
  // delay is lost. From scale 1, three pulses go to 1.1 and back in 1.8 s.
  const float sx = node->getScaleX();
  const float sy = node->getScaleY();
  auto* pulse = eng::Sequence::create(
      {eng::ScaleTo::create(0.3, sx + 0.1f, sy + 0.1f), eng::ScaleTo::create(0.3, sx, sy)});
  // `times` must not be negative: the cast would make -1 into 4294967295 pulses.
  node->runAction(eng::Sequence::create(
      {eng::DelayTime::create(delay), eng::Repeat::create(pulse, static_cast<uint32_t>(times))}));
}

void TapSound() {
  eng::Audio::shared().playEffect("click_btn.mp3");
}

void StepDoneSound() {
  eng::Audio::shared().playEffect("step_done.mp3");
}

void celebrate(eng::Node* screen) {
  eng::Audio::shared().playEffect("cheer.mp3");
  eng::ParticleSystem* confetti = eng::ParticleSystem::create(kCelebrationFile);
  confetti->setAutoRemoveOnFinish(true);
  confetti->setTag(kCelebrationTag);
  confetti->setPosition({384, 1080});  // just above the top, the whole width below it
  screen->addChild(confetti, 301);     // over every screen's own finale
}

void TakePhotoForSharing() {
  eng::Scene* scene = eng::Director::instance().getRunningScene();
  if (!scene) return;
  auto* target = eng::RenderTexture::create(static_cast<int>(kDesignSize.width),
                                            static_cast<int>(kDesignSize.height));
  target->setPosition(kDesignCentre);

  // A banner squeeze must not show in the picture.
  const float squeeze = scene->getScaleY();
  scene->setScaleY(1.0f);
  target->begin();
  target->render(scene);
  target->end();
  // Put back within the same call, so no frame reaches the window unsqueezed.
  scene->setScaleY(squeeze);

  // The callback captures nothing, so it does not depend on the screen still being there.
  target->saveToFile("ScreenShot.png", [](eng::RenderTexture*, const std::string& path) {
    eng::log("%s", path.c_str());
    host().shareImage(path);
  });
}

bool windowIsWide() {
  const eng::Size view = eng::Director::instance().viewSize();
  return view.width > view.height;
}

eng::Sprite* addSprite(eng::Node* parent, const std::string& frame, eng::Vec2 at, int z) {
  eng::Sprite* s = eng::Sprite::createWithFrameName(frame);
  s->setPosition(at);
  parent->addChild(s, z);
  return s;
}

eng::Sprite* addPart(eng::Node* parent, const layout::Part& part, eng::Vec2 shift) {
  return addSprite(parent, part.frame, part.at + shift, part.z);
}

// Ends at scale 1 whatever the node had before, so it suits only nodes that rest at 1;
// scaleInOutEffect returns to the node's own scale.
eng::FiniteTimeAction* pressPulse(float to, double seconds) {
  return eng::Sequence::create(
      {eng::ScaleTo::create(seconds, to), eng::ScaleTo::create(seconds, 1.0f)});
}

eng::ParticleSystem* burstAt(eng::Node* parent, eng::Vec2 at, int z) {
  auto* burst = eng::ParticleSystem::create(kBurstFile);
  burst->setScale(1.0f);
  burst->setPosition(at);
  parent->addChild(burst, z);
  return burst;
}

eng::ParticleSystem* keptBurst(eng::Node* parent, int z) {
  eng::ParticleSystem* burst = burstAt(parent, {0, 0}, z);
  burst->stopSystem();
  return burst;
}

void replayAt(eng::ParticleSystem* burst, eng::Vec2 at) {
  // Moved before the restart, so that the new particles start out from `at`.
  burst->setPosition(at);
  burst->resetSystem();
}

void squeezeForAltLayout(eng::Node* screen, eng::Node* background, float backgroundStretch,
                         bool sideways, float squeeze) {
  // Both scales are set, not multiplied, so a second call changes nothing. By default a background
  // inside the screen ends at 1.35 * 0.85 = 1.1475 of its height. Its stretch stays vertical even
  // when `sideways` squeezes the width.
  if (!isIphone5) return;
  background->setScaleY(backgroundStretch);
  if (sideways)
    screen->setScaleX(squeeze);
  else
    screen->setScaleY(squeeze);
}
