/*
 * Shows a pointing hand after a spell without touches and takes it away at the next one. On each
 * frame update() first gives way to whatever else the overlay is showing, then counts idle time,
 * asks the screen's callback for a step and turns that step into a timed path for the overlay's
 * hand. The touch callbacks and update() share idle_, touches_ and shown_, so a touch both hides
 * the hand and restarts the count.
 */
#include "hints/idle_hand.h"

#include <algorithm>
#include <new>

#include "input/event_dispatcher.h"
#include "scene/director.h"
#include "scene/sprite.h"

using eng::Vec2;
using layout::Gesture;

namespace idle {

std::vector<HintHelper::Leg> pathFor(const Step& s) {
  const Vec2 t = s.to;
  std::vector<HintHelper::Leg> path{{s.from, 0}};
  if (s.from.x != t.x || s.from.y != t.y) {
    path.push_back({s.from, 0.4f});  // a moment on the icon: this one
    path.push_back({t, 1.0f});
  }
  // Offsets are relative to the target. A Tap whose icon lies elsewhere adds up to 0.4 + 1.0 + 4 x
  // 0.2 = 2.2 seconds; with from equal to to, only the 0.8 seconds of tapping remain.
  auto at = [&](float dx, float dy, float seconds) { path.push_back({t + Vec2{dx, dy}, seconds}); };
  switch (s.gesture) {
    case Gesture::Tap:
      for (int i = 0; i < 2; ++i) {
        at(10, -14, 0.2f);
        at(0, 0, 0.2f);
      }
      break;
    case Gesture::Rub:
      for (int i = 0; i < 3; ++i) {
        at(-30, 10, 0.22f);
        at(30, -10, 0.22f);
      }
      at(0, 0, 0.15f);
      break;
    case Gesture::Sweep:
      for (int i = 0; i < 2; ++i) {
        at(-90, 0, 0.45f);
        at(90, 0, 0.45f);
      }
      at(0, 0, 0.3f);
      break;
    case Gesture::Wipe:
      for (int i = 0; i < 3; ++i) {
        at(-20, -60, 0.3f);
        at(20, 60, 0.3f);
      }
      at(0, 0, 0.2f);
      break;
    // Unlike the other gestures, this one ends away from the target, 150 units along y.
    case Gesture::Pull:
      at(0, 0, 0.3f);
      at(0, -150, 0.25f);
      break;
  }
  return path;
}

Vec2 placeIn(const eng::Node* screen, const eng::Node* node) {
  const eng::Node* parent = node->getParent();
  if (!parent || parent == screen) return node->getPosition();
  // A node's position is in its parent's space, so the parent has to do the conversion; node's own
  // transform would count its position twice.
  return screen->convertToNodeSpace(parent->convertToWorldSpace(node->getPosition()));
}

}  // namespace idle

IdleHand* IdleHand::attach(eng::Node* screen, NextStep next, HintHelper* overlay) {
  auto* h = new (std::nothrow) IdleHand();
  if (!h) return nullptr;
  h->autorelease();
  if (!overlay) {
    overlay = HintHelper::createQuiet();
    if (!overlay) return nullptr;
    screen->addChild(overlay, idle::kOverlayZ);
  }
  h->next_ = std::move(next);
  h->overlay_ = overlay;
  screen->addChild(h);

  // Watches touches and takes none: touches are never swallowed, so every other listener is
  // served as before; following a touch to its end only tells when the last finger lifts.
  auto* watch = eng::TouchListener::create();
  watch->onTouchBegan = [h](eng::Touch*, eng::Event*) {
    h->hideHand();
    h->idle_ = 0;
    ++h->touches_;
    return true;
  };
  auto lifted = [h](eng::Touch*, eng::Event*) {
    // The floor at zero matters: at -1 the next finger down would bring the count to 0, and
    // update() would take the screen for untouched.
    h->touches_ = std::max(0, h->touches_ - 1);
    h->idle_ = 0;
  };
  watch->onTouchEnded = lifted;
  watch->onTouchCancelled = lifted;
  eng::Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(watch, h);
  h->scheduleUpdate();
  return h;
}

bool IdleHand::showing() const {
  eng::Sprite* hand = overlay_->hand(idle::kHand);
  return shown_ && hand && hand->isVisible();
}

bool IdleHand::overlayBusy() const {
  for (int i = 0; i < HintHelper::kPool; ++i) {
    eng::Sprite* a = overlay_->arrow(i);
    if (a->isVisible() || a->getNumberOfRunningActions() > 0) return true;
    // The idle hand's own slot is skipped, or showing it would count as busy and hide it again on
    // the next frame.
    if (i == idle::kHand) continue;
    eng::Sprite* h = overlay_->hand(i);
    if (h->isVisible() || h->getNumberOfRunningActions() > 0) return true;
  }
  return false;
}

void IdleHand::hideHand() {
  if (!shown_) return;
  overlay_->ResetHand(idle::kHand);
  shown_ = false;
}

void IdleHand::update(float dt) {
  if (overlayBusy()) {  // the screen's own hints first
    hideHand();
    idle_ = 0;
    return;
  }
  if (touches_ > 0) return;
  idle_ += dt;
  if (shown_ || idle_ < idle::kIdleSeconds) return;
  std::optional<idle::Step> step = next_ ? next_() : std::nullopt;
  // With no step on offer idle_ stays past the limit, so the callback is asked again on each frame
  // until it gives one.
  if (!step) return;
  const std::vector<HintHelper::Leg> path = idle::pathFor(*step);
  overlay_->ShowHandPath(0, -2, path, idle::kHand);
  shown_ = true;
}
