// Actions made of actions: one after another, several together, repeated.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "actions/action.h"

namespace eng {

// Runs its actions one after the other; the time one action runs past its end goes to the next,
// and actions of zero length run in the same frame as the one before them ends.
class Sequence : public IntervalAction {
 public:
  static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
  static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
  void start(Node* target) override;
  void stop() override;
  double step(double dt) override;
  // Progress form, used under an easing: moves forward through the actions.
  void update(double t) override;

 private:
  explicit Sequence(const std::vector<FiniteTimeAction*>& actions);
  std::vector<RefPtr<FiniteTimeAction>> actions_;
  std::vector<double> begins_;  // start time of each action within the sequence
  std::size_t index_ = 0;
};

// Runs its actions together; it ends when the longest one ends.
class Spawn : public IntervalAction {
 public:
  static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
  static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
  void start(Node* target) override;
  void stop() override;
  double step(double dt) override;
  void update(double t) override;

 private:
  explicit Spawn(const std::vector<FiniteTimeAction*>& actions);
  std::vector<RefPtr<FiniteTimeAction>> actions_;
  std::vector<bool> finished_;
};

// Runs an action `times` times in a row (any count up to 4294967295; 0 ends at once). An action of
// zero length repeats at most 10000 times per frame.
class Repeat : public IntervalAction {
 public:
  static Repeat* create(FiniteTimeAction* action, uint32_t times);
  void start(Node* target) override;
  void stop() override;
  double step(double dt) override;
  void update(double t) override;
  uint32_t completed() const { return count_; }

 private:
  Repeat(FiniteTimeAction* action, uint32_t times);
  RefPtr<FiniteTimeAction> action_;
  uint32_t times_;
  uint32_t count_ = 0;
};

// Runs an action again and again until stopped. An action of zero length runs once per frame.
class RepeatForever : public Action {
 public:
  static RepeatForever* create(FiniteTimeAction* action);
  void start(Node* target) override;
  void stop() override;
  double step(double dt) override;
  bool isDone() const override { return false; }

 private:
  explicit RepeatForever(FiniteTimeAction* action) : action_(action) {}
  RefPtr<FiniteTimeAction> action_;
};

}  // namespace eng
