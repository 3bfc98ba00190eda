/*
 * Builds frame lists and plays them on a sprite: start() remembers the sprite's frame, update()
 * turns progress into a frame index, and stop() puts the remembered frame back when the animation
 * asks for it.
 */
#include "actions/animate.h"

#include <cmath>

#include "scene/sprite.h"

namespace eng {

Animation* Animation::createWithFrameNames(const std::vector<std::string>& names, double delay) {
  std::vector<SpriteFrame> frames;
  for (const auto& n : names) frames.push_back(Sprite::frameByName(n));
  return create(std::move(frames), delay);
}

Animation* Animation::createWithFiles(const std::vector<std::string>& files, double delay) {
  std::vector<SpriteFrame> frames;
  for (const auto& f : files) frames.push_back(Sprite::frameFromFile(f));
  return create(std::move(frames), delay);
}

Animation* Animation::create(std::vector<SpriteFrame> frames, double delay) {
  auto* a = new Animation(std::move(frames), delay > 0 ? delay : 0);
  a->autorelease();
  return a;
}

Animate::Animate(Animation* animation)
    : IntervalAction(animation ? animation->duration() : 0), animation_(animation) {}

Animate* Animate::create(Animation* animation) {
  auto* a = new Animate(animation);
  a->autorelease();
  return a;
}

void Animate::start(Node* target) {
  IntervalAction::start(target);
  // No index equals -1, so the first update sets a frame even when that is frame 0.
  shown_ = -1;
  if (auto* s = dynamic_cast<Sprite*>(target)) original_ = s->getSpriteFrame();
}

void Animate::stop() {
  // Must come before the base stop(), which clears target_.
  if (auto* s = dynamic_cast<Sprite*>(target_);
      s && animation_ && animation_->restoreOriginalFrame())
    s->setSpriteFrame(original_);
  IntervalAction::stop();
}

void Animate::update(double t) {
  auto* s = dynamic_cast<Sprite*>(target_);
  if (!s || !animation_ || animation_->frames().empty()) return;
  const auto& frames = animation_->frames();
  int n = static_cast<int>(frames.size());
  // With 4 frames, t = 0.5 gives index 2, and t = 1 gives 4, which is clamped to 3. The 1e-9 keeps
  // a product just short of a whole number from showing the previous frame.
  int i = static_cast<int>(std::floor(t * n + 1e-9));
  if (i < 0) i = 0;
  if (i >= n) i = n - 1;
  if (i != shown_) {
    s->setSpriteFrame(frames[static_cast<std::size_t>(i)]);
    shown_ = i;
  }
}

}  // namespace eng
