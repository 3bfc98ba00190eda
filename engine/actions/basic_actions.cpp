/*
 * Turns a progress value into node properties. For interval actions that change the node, start()
 * captures its current state and update(t) works from that, so start() has to run first. The By
 * and To forms of moves, jumps, scales and skews share one update, because the derived start()
 * fills in the offset or end value that is missing. At t == 1 the end value is set directly
 * instead of being interpolated, which keeps rounding out of the result.
 */
#include "actions/basic_actions.h"

#include <algorithm>
#include <cmath>

#include "scene/node.h"

namespace eng {

namespace {
// Constructors are private; the lambda shares the access of the create() it is written in.
#define ENG_MAKE(T, ...)       \
  [&] {                        \
    T* a = new T(__VA_ARGS__); \
    a->autorelease();          \
    return a;                  \
  }()

// Progress is not clamped: lerp(0, 10, 1.1) gives 11, which lets an overshooting easing carry a
// value past its end.
float lerp(float a, float b, double t) {
  return static_cast<float>(a + (b - a) * t);
}

// The shorter way from `from` to `to`, in degrees (-180, 180].
float shortestTurn(float from, float to) {
  // fmod leaves a value between -360 and 360, so one correction is enough: 350 to 10 gives -340,
  // then 20. A difference of -180 becomes 180, so half turns go the positive way.
  double d = std::fmod(static_cast<double>(to) - from, 360.0);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return static_cast<float>(d);
}
}  // namespace

// --- MoveBy / MoveTo ----------------------------------------------------------------------------

MoveBy* MoveBy::create(double duration, Vec2 delta) {
  return ENG_MAKE(MoveBy, duration, delta);
}

void MoveBy::start(Node* target) {
  IntervalAction::start(target);
  start_ = last_ = target->getPosition();
}

void MoveBy::update(double t) {
  // Someone else moved the node since our last step: keep their change.
  Vec2 now = target_->getPosition();
  // Shifting the start shifts the rest of the path. With start 0 and delta 100, a node left at 50
  // and found at 57 moves start to 7, so t = 0.6 gives 67.
  if (!(now == last_)) start_ += now - last_;
  Vec2 p = t == 1.0 ? start_ + delta_
                    : Vec2{lerp(start_.x, start_.x + delta_.x, t),
                           lerp(start_.y, start_.y + delta_.y, t)};
  target_->setPosition(p);
  // Has to equal what was just set, or the next step would take our own movement for someone
  // else's.
  last_ = p;
}

MoveTo* MoveTo::create(double duration, Vec2 position) {
  return ENG_MAKE(MoveTo, duration, position);
}

void MoveTo::start(Node* target) {
  MoveBy::start(target);
  delta_ = end_ - start_;
}

void MoveTo::update(double t) {
  // Lands on the requested point even if others shifted start_ on the way; start_ + delta_ would
  // include their shifts.
  if (t == 1.0) {
    target_->setPosition(end_);
    last_ = end_;
    return;
  }
  MoveBy::update(t);
}

// --- JumpBy / JumpTo ----------------------------------------------------------------------------

JumpBy* JumpBy::create(double duration, Vec2 delta, float height, int jumps) {
  return ENG_MAKE(JumpBy, duration, delta, height, jumps);
}

void JumpBy::start(Node* target) {
  IntervalAction::start(target);
  start_ = last_ = target->getPosition();
}

void JumpBy::update(double t) {
  Vec2 now = target_->getPosition();
  if (!(now == last_)) start_ += now - last_;
  Vec2 p;
  if (t == 1.0) {
    p = start_ + delta_;
  } else {
    // frac is the progress within the current arc, and 4 * frac * (1 - frac) peaks at 1 halfway.
    // With 2 jumps of height 30, t = 0.25 is 30 above the straight path and t = 0.5 is back on it.
    double frac = std::fmod(t * jumps_, 1.0);
    double y = height_ * 4 * frac * (1 - frac) + delta_.y * t;
    p = {static_cast<float>(start_.x + delta_.x * t), static_cast<float>(start_.y + y)};
  }
  target_->setPosition(p);
  last_ = p;
}

JumpTo* JumpTo::create(double duration, Vec2 position, float height, int jumps) {
  return ENG_MAKE(JumpTo, duration, position, height, jumps);
}

void JumpTo::start(Node* target) {
  JumpBy::start(target);
  delta_ = end_ - start_;
}

// --- ScaleTo / ScaleBy --------------------------------------------------------------------------

ScaleTo* ScaleTo::create(double duration, float sx, float sy) {
  return ENG_MAKE(ScaleTo, duration, sx, sy);
}

void ScaleTo::start(Node* target) {
  IntervalAction::start(target);
  start_ = {target->getScaleX(), target->getScaleY()};
}

void ScaleTo::update(double t) {
  // Only exactly 1 ends here; an eased 1.1 falls through and overshoots, so 1 to 2 gives 2.1.
  if (t == 1.0) {
    target_->setScale(end_.x, end_.y);
    return;
  }
  target_->setScale(lerp(start_.x, end_.x, t), lerp(start_.y, end_.y, t));
}

ScaleBy* ScaleBy::create(double duration, float sx, float sy) {
  return ENG_MAKE(ScaleBy, duration, sx, sy);
}

void ScaleBy::start(Node* target) {
  ScaleTo::start(target);
  // Replaces the factors the constructor stored as the end. by_ stays untouched, so a restart
  // multiplies the current scale again: by 2, 0.5 goes to 1, then to 2.
  end_ = {start_.x * by_.x, start_.y * by_.y};
}

// --- RotateTo / RotateBy ------------------------------------------------------------------------

RotateTo* RotateTo::create(double duration, float angle) {
  return ENG_MAKE(RotateTo, duration, Vec3{0, 0, angle}, false);
}

RotateTo* RotateTo::create(double duration, Vec3 angles) {
  return ENG_MAKE(RotateTo, duration, angles, true);
}

void RotateTo::start(Node* target) {
  IntervalAction::start(target);
  start_ = target->getRotation3D();
  delta_ = {shortestTurn(start_.x, end_.x), shortestTurn(start_.y, end_.y),
            shortestTurn(start_.z, end_.z)};
}

void RotateTo::update(double t) {
  Vec3 r;
  if (t == 1.0) {
    // Sets the angle as asked, not start plus turn: 350 to 10 climbs towards 370 but finishes at
    // 10.
    r = end_;
  } else {
    r = {lerp(start_.x, start_.x + delta_.x, t), lerp(start_.y, start_.y + delta_.y, t),
         lerp(start_.z, start_.z + delta_.z, t)};
  }
  if (is3d_) {
    target_->setRotation3D(r);
  } else {
    target_->setRotation(r.z);
  }
}

RotateBy* RotateBy::create(double duration, float angle) {
  return ENG_MAKE(RotateBy, duration, angle);
}

void RotateBy::start(Node* target) {
  IntervalAction::start(target);
  start_ = target->getRotation();
}

void RotateBy::update(double t) {
  // The offset is not shortened, so 720 makes two full turns.
  target_->setRotation(t == 1.0 ? start_ + delta_ : lerp(start_, start_ + delta_, t));
}

// --- SkewTo / SkewBy ----------------------------------------------------------------------------

SkewTo* SkewTo::create(double duration, float skewX, float skewY) {
  return ENG_MAKE(SkewTo, duration, skewX, skewY);
}

void SkewTo::start(Node* target) {
  IntervalAction::start(target);
  start_ = {target->getSkewX(), target->getSkewY()};
}

void SkewTo::update(double t) {
  Vec2 s = t == 1.0 ? end_ : Vec2{lerp(start_.x, end_.x, t), lerp(start_.y, end_.y, t)};
  target_->setSkewX(s.x);
  target_->setSkewY(s.y);
}

SkewBy* SkewBy::create(double duration, float dx, float dy) {
  return ENG_MAKE(SkewBy, duration, dx, dy);
}

void SkewBy::start(Node* target) {
  SkewTo::start(target);
  end_ = start_ + by_;
}

// --- fades --------------------------------------------------------------------------------------

FadeTo* FadeTo::create(double duration, int opacity) {
  return ENG_MAKE(FadeTo, duration, opacity);
}

void FadeTo::start(Node* target) {
  IntervalAction::start(target);
  // From the exact value an earlier fade reached, not its rounding: a fade restarted on every
  // frame (the shower's drops) then keeps creeping on instead of stopping short of its end.
  start_ = target->getExactOpacity();
}

void FadeTo::update(double t) {
  // Unlike the moves and scales, progress above 1 is held at the end value, so an overshooting
  // easing cannot push opacity beyond it.
  if (t >= 1.0) {
    target_->setOpacity(end_);
    return;
  }
  target_->setExactOpacity(start_ + (end_ - start_) * t);
}

FadeIn* FadeIn::create(double duration) {
  return ENG_MAKE(FadeIn, duration);
}
FadeOut* FadeOut::create(double duration) {
  return ENG_MAKE(FadeOut, duration);
}

// --- Blink --------------------------------------------------------------------------------------

Blink* Blink::create(double duration, int blinks) {
  return ENG_MAKE(Blink, duration, blinks);
}

void Blink::start(Node* target) {
  IntervalAction::start(target);
  wasVisible_ = target->isVisible();
}

void Blink::stop() {
  // target_ is null if the action was never started. Stopping midway may catch the node in a
  // hidden half, hence the restore.
  if (target_) target_->setVisible(wasVisible_);
  IntervalAction::stop();
}

void Blink::update(double t) {
  if (t >= 1.0) {
    target_->setVisible(wasVisible_);
    return;
  }
  double slice = 1.0 / blinks_;
  // With 2 blinks a slice is 0.5: t = 0.1 is hidden, 0.3 shown, 0.6 hidden again.
  double m = std::fmod(t, slice);
  target_->setVisible(m > slice / 2);
}

// --- DelayTime and the instant actions ----------------------------------------------------------

DelayTime* DelayTime::create(double duration) {
  return ENG_MAKE(DelayTime, duration);
}

Place* Place::create(Vec2 position) {
  return ENG_MAKE(Place, position);
}
void Place::update(double) {
  target_->setPosition(position_);
}

Show* Show::create() {
  return ENG_MAKE(Show);
}
void Show::update(double) {
  target_->setVisible(true);
}

Hide* Hide::create() {
  return ENG_MAKE(Hide);
}
void Hide::update(double) {
  target_->setVisible(false);
}

CallFunc* CallFunc::create(std::function<void()> fn) {
  return ENG_MAKE(CallFunc, std::move(fn));
}
void CallFunc::update(double) {
  // Calling an empty std::function would throw.
  if (fn_) fn_();
}

}  // namespace eng
