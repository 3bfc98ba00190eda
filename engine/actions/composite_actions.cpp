/*
 * Drives child actions in order, together or repeatedly, and in two ways: step() hands a child
 * seconds and gets back what it did not use, while update() turns one progress value into progress
 * for the children. A run begins with start(), which resets the position that both paths then move
 * forward. A child may stop its parent while it runs, so the loops test target_ again before they
 * go on. Unused time is returned, which lets an enclosing composite spend it on its next child.
 */
#include "actions/composite_actions.h"

#include <algorithm>

namespace eng {

namespace {
// A zero-length action repeats at most this often in one step.
constexpr int kMaxZeroLengthRepeats = 10000;
}  // namespace

// --- Sequence -----------------------------------------------------------------------------------

Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions) : IntervalAction(0) {
  // Nulls are skipped before either push, so begins_ and actions_ share one index. Durations 1, 0
  // and 2 give begins 0, 1 and 1 and a total of 3.
  double t = 0;
  for (FiniteTimeAction* a : actions) {
    if (!a) continue;
    actions_.emplace_back(a);
    begins_.push_back(t);
    t += a->duration();
  }
  duration_ = t;
}

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
  return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
  auto* s = new Sequence(actions);
  s->autorelease();
  return s;
}

void Sequence::start(Node* target) {
  IntervalAction::start(target);
  index_ = 0;
  if (actions_.empty()) {
    done_ = true;
    return;
  }
  actions_[0]->start(target);
}

void Sequence::stop() {
  // After the last action ends in step(), index_ equals the size, so the bound is tested first.
  if (index_ < actions_.size() && actions_[index_]->target()) actions_[index_]->stop();
  IntervalAction::stop();
}

double Sequence::step(double dt) {
  if (done_) return dt;
  elapsed_ += dt;
  double left = dt;
  for (;;) {
    FiniteTimeAction* cur = actions_[index_].get();
    // With actions of 0.3 and 0.5 s, a first step of 0.4 ends the first one and the second gets
    // the remaining 0.1 in the same call.
    left = cur->step(left);
    // A step may stop the whole sequence (a call that stops the node's actions).
    if (!target_) return 0;
    if (!cur->isDone()) return 0;
    cur->stop();
    if (!target_) return 0;
    if (++index_ == actions_.size()) {
      done_ = true;
      return left;
    }
    actions_[index_]->start(target_);
  }
}

void Sequence::update(double t) {
  if (actions_.empty()) return;
  // With durations 1 and 3, t = 0.5 gives now = 2: the first action is finished with update(1.0)
  // and the second gets (2 - 1) / 3. The 1e-9 lets an action end on time when rounding leaves now
  // a hair short.
  double now = t * duration_;
  // Forward only: finish every action whose end has been passed (never the last one, which takes
  // the overshoot of an easing), then place the current one.
  while (index_ + 1 < actions_.size() &&
         now + 1e-9 >= begins_[index_] + actions_[index_]->duration()) {
    actions_[index_]->update(1.0);
    actions_[index_]->stop();
    if (!target_) return;
    ++index_;
    actions_[index_]->start(target_);
  }
  FiniteTimeAction* cur = actions_[index_].get();
  double d = cur->duration();
  cur->update(d > 0 ? (now - begins_[index_]) / d : 1.0);
}

// --- Spawn --------------------------------------------------------------------------------------

Spawn::Spawn(const std::vector<FiniteTimeAction*>& actions) : IntervalAction(0) {
  for (FiniteTimeAction* a : actions) {
    if (!a) continue;
    actions_.emplace_back(a);
    duration_ = std::max(duration_, a->duration());
  }
}

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
  return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
  auto* s = new Spawn(actions);
  s->autorelease();
  return s;
}

void Spawn::start(Node* target) {
  IntervalAction::start(target);
  finished_.assign(actions_.size(), false);
  for (auto& a : actions_) a->start(target);
  if (actions_.empty()) done_ = true;
}

void Spawn::stop() {
  for (std::size_t i = 0; i < actions_.size(); ++i)
    if (!finished_[i] && actions_[i]->target()) actions_[i]->stop();
  IntervalAction::stop();
}

double Spawn::step(double dt) {
  if (done_) return dt;
  elapsed_ += dt;
  double left = dt;
  bool allDone = true;
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    if (finished_[i]) continue;
    // Each child gets the full dt, since they run side by side. Children of 0.2 and 0.5 s given
    // 0.6 leave 0.4 and 0.1, and 0.1 is returned.
    double l = actions_[i]->step(dt);
    if (!target_) return 0;
    if (actions_[i]->isDone()) {
      // Set before stop(), so a Spawn::stop() reached from inside that call skips this child.
      finished_[i] = true;
      actions_[i]->stop();
      if (!target_) return 0;
      left = std::min(left, l);  // the longest action ends last and leaves the least
    } else {
      allDone = false;
    }
  }
  if (!allDone) return 0;
  done_ = true;
  return left;
}

void Spawn::update(double t) {
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    if (finished_[i]) continue;
    // In a 2 s spawn, a 0.5 s child at t = 0.2 gets 0.2 * 2 / 0.5 = 0.8, and 1.0 from t = 0.25 on.
    double d = actions_[i]->duration();
    // Actions as long as the spawn follow the curve (overshoot included); shorter ones run at
    // their own pace and stop at their end.
    double ct = d >= duration_ ? t : (d > 0 ? std::min(1.0, t * duration_ / d) : 1.0);
    actions_[i]->update(ct);
  }
}

// --- Repeat -------------------------------------------------------------------------------------

Repeat::Repeat(FiniteTimeAction* action, uint32_t times)
    : IntervalAction(action ? action->duration() * times : 0), action_(action), times_(times) {}

Repeat* Repeat::create(FiniteTimeAction* action, uint32_t times) {
  auto* r = new Repeat(action, times);
  r->autorelease();
  return r;
}

void Repeat::start(Node* target) {
  IntervalAction::start(target);
  count_ = 0;
  if (!action_ || times_ == 0) {
    done_ = true;
    return;
  }
  action_->start(target);
}

void Repeat::stop() {
  if (action_ && action_->target()) action_->stop();
  IntervalAction::stop();
}

double Repeat::step(double dt) {
  if (done_) return dt;
  elapsed_ += dt;
  double left = dt;
  for (int zeroRuns = 0;;) {
    left = action_->step(left);
    if (!target_) return 0;
    if (!action_->isDone()) return 0;
    action_->stop();
    if (!target_) return 0;
    if (++count_ >= times_) {
      done_ = true;
      return left;
    }
    action_->start(target_);
    // zeroRuns is local to the call, so the cap holds per step: 25000 zero-length runs take three
    // steps, each going on from count_.
    if (action_->duration() <= 0 && ++zeroRuns >= kMaxZeroLengthRepeats) return 0;
  }
}

void Repeat::update(double t) {
  if (!action_ || times_ == 0) return;
  // With times_ = 4, t = 0.6 gives 2.4 cycles: two runs are closed and the third gets 0.4. The
  // last run is never closed here, so t = 1 gives it 4 - 3 = 1.
  double cycles = t * static_cast<double>(times_);
  while (count_ + 1 < times_ && cycles + 1e-9 >= static_cast<double>(count_) + 1) {
    action_->update(1.0);
    action_->stop();
    if (!target_) return;
    ++count_;
    action_->start(target_);
  }
  action_->update(cycles - count_);
}

// --- RepeatForever ------------------------------------------------------------------------------

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
  auto* r = new RepeatForever(action);
  r->autorelease();
  return r;
}

void RepeatForever::start(Node* target) {
  Action::start(target);
  if (action_) action_->start(target);
}

void RepeatForever::stop() {
  if (action_ && action_->target()) action_->stop();
  Action::stop();
}

double RepeatForever::step(double dt) {
  if (!action_) return 0;
  double left = dt;
  for (;;) {
    left = action_->step(left);
    if (!target_) return 0;
    if (!action_->isDone()) return 0;
    action_->stop();
    if (!target_) return 0;
    action_->start(target_);
    // Without this return a zero-length action would never use up the time and the loop would not
    // end.
    if (action_->duration() <= 0) return 0;  // once per frame
  }
}

}  // namespace eng
