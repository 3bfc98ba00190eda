// The single actions: moves, scales, rotations, jumps, skews, fades, blinks, delays and the
// instant ones. Each create() returns an autoreleased action.
#pragma once

#include <functional>

#include "actions/action.h"
#include "base/geometry.h"

namespace eng {

// Moves by an offset. Moves, jumps and other position actions running together add up: a change
// made to the position by someone else during the move is kept.
class MoveBy : public IntervalAction {
 public:
  static MoveBy* create(double duration, Vec2 delta);
  void start(Node* target) override;
  void update(double t) override;

 protected:
  MoveBy(double duration, Vec2 delta) : IntervalAction(duration), delta_(delta) {}
  Vec2 delta_;
  Vec2 start_;
  Vec2 last_;
};

class MoveTo : public MoveBy {
 public:
  static MoveTo* create(double duration, Vec2 position);
  void start(Node* target) override;
  void update(double t) override;

 private:
  MoveTo(double duration, Vec2 end) : MoveBy(duration, {}), end_(end) {}
  Vec2 end_;
};

// Jumps along an offset: `jumps` arcs of the given height, landing exactly on start + delta.
class JumpBy : public IntervalAction {
 public:
  static JumpBy* create(double duration, Vec2 delta, float height, int jumps);
  void start(Node* target) override;
  void update(double t) override;

 protected:
  JumpBy(double duration, Vec2 delta, float height, int jumps)
      : IntervalAction(duration), delta_(delta), height_(height), jumps_(jumps < 1 ? 1 : jumps) {}
  Vec2 delta_;
  float height_;
  int jumps_;
  Vec2 start_;
  Vec2 last_;
};

class JumpTo : public JumpBy {
 public:
  static JumpTo* create(double duration, Vec2 position, float height, int jumps);
  void start(Node* target) override;

 private:
  JumpTo(double duration, Vec2 end, float height, int jumps)
      : JumpBy(duration, {}, height, jumps), end_(end) {}
  Vec2 end_;
};

class ScaleTo : public IntervalAction {
 public:
  static ScaleTo* create(double duration, float scale) { return create(duration, scale, scale); }
  static ScaleTo* create(double duration, float sx, float sy);
  void start(Node* target) override;
  void update(double t) override;

 protected:
  ScaleTo(double duration, float sx, float sy) : IntervalAction(duration), end_(sx, sy) {}
  Vec2 start_;
  Vec2 end_;
};

// Multiplies the scale the node has when the action starts.
class ScaleBy : public ScaleTo {
 public:
  static ScaleBy* create(double duration, float scale) { return create(duration, scale, scale); }
  static ScaleBy* create(double duration, float sx, float sy);
  void start(Node* target) override;

 private:
  ScaleBy(double duration, float sx, float sy) : ScaleTo(duration, sx, sy), by_(sx, sy) {}
  Vec2 by_;
};

// Rotation in degrees, clockwise. RotateTo turns the shorter way round and ends exactly on the
// angle asked for; the 3D form does so for each of the three angles (z is the 2D rotation).
class RotateTo : public IntervalAction {
 public:
  static RotateTo* create(double duration, float angle);
  static RotateTo* create(double duration, Vec3 angles);
  void start(Node* target) override;
  void update(double t) override;

 private:
  RotateTo(double duration, Vec3 end, bool is3d)
      : IntervalAction(duration), end_(end), is3d_(is3d) {}
  Vec3 end_;
  bool is3d_;
  Vec3 start_;
  Vec3 delta_;
};

class RotateBy : public IntervalAction {
 public:
  static RotateBy* create(double duration, float angle);
  void start(Node* target) override;
  void update(double t) override;

 private:
  RotateBy(double duration, float delta) : IntervalAction(duration), delta_(delta) {}
  float delta_;
  float start_ = 0;
};

// Skew angles in degrees.
class SkewTo : public IntervalAction {
 public:
  static SkewTo* create(double duration, float skewX, float skewY);
  void start(Node* target) override;
  void update(double t) override;

 protected:
  SkewTo(double duration, float sx, float sy) : IntervalAction(duration), end_(sx, sy) {}
  Vec2 start_;
  Vec2 end_;
};

class SkewBy : public SkewTo {
 public:
  static SkewBy* create(double duration, float dx, float dy);
  void start(Node* target) override;

 private:
  SkewBy(double duration, float dx, float dy) : SkewTo(duration, 0, 0), by_(dx, dy) {}
  Vec2 by_;
};

// Opacity from the node's value at the start to `opacity`. The value goes on from where an
// earlier fade left it, fractions of an 8-bit step included, and follows from that start and the
// elapsed fraction alone.
class FadeTo : public IntervalAction {
 public:
  static FadeTo* create(double duration, int opacity);
  void start(Node* target) override;
  void update(double t) override;

 protected:
  FadeTo(double duration, int opacity) : IntervalAction(duration), end_(opacity & 0xff) {}
  double start_ = 0;
  int end_;
};

// FadeTo 255 and FadeTo 0.
class FadeIn : public FadeTo {
 public:
  static FadeIn* create(double duration);

 private:
  explicit FadeIn(double duration) : FadeTo(duration, 255) {}
};

class FadeOut : public FadeTo {
 public:
  static FadeOut* create(double duration);

 private:
  explicit FadeOut(double duration) : FadeTo(duration, 0) {}
};

// Toggles visibility `blinks` times: in each slice of the duration the node is first hidden, then
// shown. At the end (or when stopped) the node gets back the visibility it had at the start.
class Blink : public IntervalAction {
 public:
  static Blink* create(double duration, int blinks);
  void start(Node* target) override;
  void stop() override;
  void update(double t) override;

 private:
  Blink(double duration, int blinks) : IntervalAction(duration), blinks_(blinks < 1 ? 1 : blinks) {}
  int blinks_;
  bool wasVisible_ = true;
};

class DelayTime : public IntervalAction {
 public:
  static DelayTime* create(double duration);
  void update(double) override {}

 private:
  explicit DelayTime(double duration) : IntervalAction(duration) {}
};

class Place : public InstantAction {
 public:
  static Place* create(Vec2 position);
  void update(double t) override;

 private:
  explicit Place(Vec2 p) : position_(p) {}
  Vec2 position_;
};

class Show : public InstantAction {
 public:
  static Show* create();
  void update(double t) override;
};

class Hide : public InstantAction {
 public:
  static Hide* create();
  void update(double t) override;
};

// Calls a function (once, when reached).
class CallFunc : public InstantAction {
 public:
  static CallFunc* create(std::function<void()> fn);
  void update(double t) override;

 private:
  explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
  std::function<void()> fn_;
};

}  // namespace eng
