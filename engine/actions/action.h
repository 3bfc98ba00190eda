// Timed changes of a node. An action is made by a create() function (autoreleased), handed to
// Node::runAction, and from then on owned by the action manager until it ends or is stopped.
//
// Time is exact: an action keeps its elapsed time in seconds; when a step carries it past its end
// it applies its end value exactly and reports the time left over, which a Sequence or Repeat
// hands to the next action, so long chains do not drift. Each action reads its start value (the
// node's position, scale, ...) when it starts.
#pragma once

#include "base/ref.h"

namespace eng {

class Node;

class Action : public Ref {
 public:
  static constexpr int kNoTag = -1;

  // Binds the action to its node and reads the start values.
  virtual void start(Node* target);
  // Ends the action (finished or stopped); actions with something to undo undo it here.
  virtual void stop();
  // Advances by dt seconds. Returns the time past the action's end (0 while it runs on).
  virtual double step(double dt) = 0;
  virtual bool isDone() const = 0;

  Node* target() const { return target_; }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  Node* target_ = nullptr;
  int tag_ = kNoTag;
};

// An action with a known duration (0 for instant ones).
class FiniteTimeAction : public Action {
 public:
  double duration() const { return duration_; }
  // Applies the state at progress t: 0 at the start, 1 at the end. Easings may pass values below
  // 0 or above 1 on the way.
  virtual void update(double t) = 0;

 protected:
  double duration_ = 0;
};

// Runs over time. A zero duration applies the end value at the first step.
class IntervalAction : public FiniteTimeAction {
 public:
  void start(Node* target) override;
  double step(double dt) override;
  bool isDone() const override { return done_; }
  double elapsed() const { return elapsed_; }

 protected:
  explicit IntervalAction(double duration) { duration_ = duration > 0 ? duration : 0; }
  double elapsed_ = 0;
  bool done_ = false;
};

// Happens at once, at its first step.
class InstantAction : public FiniteTimeAction {
 public:
  void start(Node* target) override;
  double step(double dt) override;
  bool isDone() const override { return done_; }

 protected:
  bool done_ = false;
};

// True when `elapsed` has reached `duration` (sums of 1/60 s steps fall a hair short of round
// numbers, which must not cost a frame).
inline bool reachedEnd(double elapsed, double duration) {
  return elapsed + 1e-9 >= duration;
}

}  // namespace eng
