/*
 * Bends the progress of an inner action: update() sends it curve(t) in place of t. The inner
 * action is only updated here, never stepped, so start() and stop() have to be passed on to it as
 * well.
 */
#include "actions/ease.h"

#include <cmath>
#include <numbers>

namespace eng {

namespace {
constexpr double kBack = 1.70158;
}  // namespace

Ease::Ease(FiniteTimeAction* inner)
    : IntervalAction(inner ? inner->duration() : 0), inner_(inner) {}

void Ease::start(Node* target) {
  IntervalAction::start(target);
  if (inner_) inner_->start(target);
}

void Ease::stop() {
  if (inner_ && inner_->target()) inner_->stop();
  IntervalAction::stop();
}

void Ease::update(double t) {
  if (!inner_) return;
  // Exact end points whatever the curve's rounding.
  inner_->update(t <= 0 ? 0.0 : t >= 1 ? 1.0 : curve(t));
}

#define ENG_DEFINE_EASE(Name)                   \
  Name* Name::create(FiniteTimeAction* inner) { \
    auto* e = new Name(inner);                  \
    e->autorelease();                           \
    return e;                                   \
  }

ENG_DEFINE_EASE(EaseBackIn)
ENG_DEFINE_EASE(EaseBackOut)
ENG_DEFINE_EASE(EaseBackInOut)
ENG_DEFINE_EASE(EaseExponentialOut)
ENG_DEFINE_EASE(EaseSineOut)

#undef ENG_DEFINE_EASE

double EaseBackIn::curve(double t) const {
  // Dips below 0 first: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088, so the inner
  // action gets negative progress.
  return t * t * ((kBack + 1) * t - kBack);
}

double EaseBackOut::curve(double t) const {
  // Mirror of EaseBackIn, 1 - in(1 - t), so it rises above 1 before settling.
  t -= 1;
  return t * t * ((kBack + 1) * t + kBack) + 1;
}

double EaseBackInOut::curve(double t) const {
  const double s = kBack * 1.525;
  t *= 2;
  if (t < 1) return 0.5 * (t * t * ((s + 1) * t - s));
  t -= 2;
  return 0.5 * (t * t * ((s + 1) * t + s) + 2);
}

double EaseExponentialOut::curve(double t) const {
  // At t = 1 this is 1 - 1/1024, so the exact landing depends on the end test in Ease::update().
  return 1 - std::pow(2.0, -10 * t);
}

double EaseSineOut::curve(double t) const {
  return std::sin(t * std::numbers::pi / 2);
}

}  // namespace eng
