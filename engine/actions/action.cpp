/*
 * Keeps the clock of timed actions and the one-shot flag of instant ones, on top of binding to a
 * node.
 */
#include "actions/action.h"

namespace eng {

void Action::start(Node* target) {
  target_ = target;
}

void Action::stop() {
  target_ = nullptr;
}

void IntervalAction::start(Node* target) {
  Action::start(target);
  elapsed_ = 0;
  done_ = false;
}

double IntervalAction::step(double dt) {
  if (done_) return dt;
  elapsed_ += dt;
  if (reachedEnd(elapsed_, duration_)) {
    done_ = true;
    update(1.0);
    // With 0.29 s gone of 0.3 s, a 0.05 s step returns 0.04 s.
    return elapsed_ > duration_ ? elapsed_ - duration_ : 0.0;
  }
  update(elapsed_ / duration_);
  return 0.0;
}

void InstantAction::start(Node* target) {
  Action::start(target);
  done_ = false;
}

double InstantAction::step(double dt) {
  if (!done_) {
    done_ = true;
    update(1.0);
  }
  return dt;
}

}  // namespace eng
