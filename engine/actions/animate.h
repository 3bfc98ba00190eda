// Frame animation of a sprite: a list of frames shown one after another.
#pragma once

#include <string>
#include <vector>

#include "actions/action.h"
#include "resources/sprite_frame.h"

namespace eng {

class Animation : public Ref {
 public:
  // Frames looked up by name in the sprite-frame cache (a missing one shows as the placeholder).
  static Animation* createWithFrameNames(const std::vector<std::string>& names, double delay);
  // Frames loaded as whole image files through the texture cache.
  static Animation* createWithFiles(const std::vector<std::string>& files, double delay);
  static Animation* create(std::vector<SpriteFrame> frames, double delay);

  const std::vector<SpriteFrame>& frames() const { return frames_; }
  double delayPerFrame() const { return delay_; }
  double duration() const { return delay_ * static_cast<double>(frames_.size()); }
  // When true the sprite gets back the frame it had before the animation when it ends or is
  // stopped; when false (the default) it keeps the last frame shown.
  void setRestoreOriginalFrame(bool restore) { restore_ = restore; }
  bool restoreOriginalFrame() const { return restore_; }

 private:
  Animation(std::vector<SpriteFrame> frames, double delay)
      : frames_(std::move(frames)), delay_(delay) {}
  std::vector<SpriteFrame> frames_;
  double delay_;
  bool restore_ = false;
};

// Runs an animation on a Sprite (on any other node it only takes its time).
class Animate : public IntervalAction {
 public:
  static Animate* create(Animation* animation);
  void start(Node* target) override;
  void stop() override;
  void update(double t) override;
  Animation* animation() const { return animation_.get(); }

 private:
  explicit Animate(Animation* animation);
  RefPtr<Animation> animation_;
  SpriteFrame original_;
  int shown_ = -1;
};

}  // namespace eng
