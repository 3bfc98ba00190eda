// Easings: run an action with its progress bent by a curve. Every curve starts at exactly 0 and
// ends at exactly 1; the back curves overshoot on the way.
#pragma once

#include "actions/action.h"

namespace eng {

class Ease : public IntervalAction {
 public:
  void start(Node* target) override;
  void stop() override;
  void update(double t) override;
  virtual double curve(double t) const = 0;

 protected:
  explicit Ease(FiniteTimeAction* inner);
  RefPtr<FiniteTimeAction> inner_;
};

#define ENG_DECLARE_EASE(Name)                      \
  class Name : public Ease {                        \
   public:                                          \
    static Name* create(FiniteTimeAction* inner);   \
    double curve(double t) const override;          \
                                                    \
   private:                                         \
    explicit Name(FiniteTimeAction* a) : Ease(a) {} \
  };

ENG_DECLARE_EASE(EaseBackIn)
ENG_DECLARE_EASE(EaseBackOut)
ENG_DECLARE_EASE(EaseBackInOut)
ENG_DECLARE_EASE(EaseExponentialOut)
ENG_DECLARE_EASE(EaseSineOut)

#undef ENG_DECLARE_EASE

}  // namespace eng
