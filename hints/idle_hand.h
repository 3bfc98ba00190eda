// The idle hand: when a child has not touched the screen for kIdleSeconds, a pointing hand shows
// the next step, the screen's own answer to "what now?": from a tool's icon to where it works,
// then the tool's motion there (rub, sweep, wipe, pull), or a tap on a button. It goes at the next
// touch and comes back after the next idle spell.
//
// It takes no touches: it only watches them through a listener that never claims one, and draws
// on a hint overlay, the screen's own (the leg spa's, whose hands and arrows always come first:
// while any of them shows, the idle hand stays away) or a quiet one of its own without listeners.
// It drives the overlay's last hand, which no screen's own hints use.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/geometry.h"
#include "common/layout.h"
#include "hints/HintHelper.h"
#include "scene/node.h"

namespace idle {

inline constexpr float kIdleSeconds = 5;
inline constexpr int kHand = HintHelper::kPool - 1;
// Above every screen's panels and below its celebration (z 100).
inline constexpr int kOverlayZ = 99;

// A step to show, in the screen's own space: `from` where the hand picks the tool up (the same as
// `to` for a button), `to` where the step is done, and how.
struct Step {
  eng::Vec2 from;
  eng::Vec2 to;
  layout::Gesture gesture = layout::Gesture::Tap;
};

// The hand's path for a step: to the icon, a pause, to the target, the gesture there.
std::vector<HintHelper::Leg> pathFor(const Step& step);

// Where `node` stands in `screen`'s space, whatever parents lie between.
eng::Vec2 placeIn(const eng::Node* screen, const eng::Node* node);

}  // namespace idle

class IdleHand : public eng::Node {
 public:
  // The screen's next step now, or none (nothing left to do, or a step under way).
  using NextStep = std::function<std::optional<idle::Step>()>;

  // Lays an idle hand over `screen`, drawn on `overlay` when given (it must be a child of the
  // screen), else on a quiet overlay of its own at idle::kOverlayZ.
  static IdleHand* attach(eng::Node* screen, NextStep next, HintHelper* overlay = nullptr);

  void update(float dt) override;
  bool showing() const;
  HintHelper* overlay() const { return overlay_; }

 private:
  // Any of the overlay's other hands and arrows busy or on show.
  bool overlayBusy() const;
  void hideHand();

  NextStep next_;
  HintHelper* overlay_ = nullptr;
  int touches_ = 0;  // fingers down now
  float idle_ = 0;   // seconds since the last touch ended
  bool shown_ = false;
};
