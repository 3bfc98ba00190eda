/*
 * Plays timed hints by running action sequences on sprites that init() builds once and that are
 * then reused by index. A show checks its index, builds one cycle of motion and hands it to run(),
 * which adds the wait, the placing, the repeats and the final hiding. Shows and delayed hides
 * share the sprite's running actions, so a delayed hide must be queued after the show it is to
 * end: a show on a busy sprite cancels whatever is pending. Hiding leaves the rotation as it was;
 * a reset or a later turn changes it.
 */
#include "hints/HintHelper.h"

#include <new>
#include <vector>

#include "actions/actions.h"
#include "base/log.h"
#include "scene/sprite.h"
#include "state/globals.h"

using eng::Vec2;

HintHelper::~HintHelper() {
  // The global must never point at an overlay that is gone.
  if (hint == this) hint = nullptr;
}

HintHelper* HintHelper::createQuiet() {
  auto* h = new (std::nothrow) HintHelper();
  if (!h) return nullptr;
  // Must come before init(), which reads the flag to decide whether to register for touches.
  h->listens_ = false;
  if (!h->init()) {
    delete h;
    return nullptr;
  }
  h->autorelease();
  return h;
}

bool HintHelper::init() {
  if (!Screen::init()) return false;
  if (listens_) setTouchRegister();
  // The slots are null until this loop fills them, and valid() checks only the index, so shows,
  // hides and resets need an init() that succeeded.
  for (int i = 0; i < kPool; ++i) {
    eng::Sprite* h = eng::Sprite::createWithFrameName("Hand.png");
    // Scaling and turning work around the anchor, so the fingertip stays on its target while the
    // hand pulses.
    h->setAnchorPoint({0, 0.5f});  // the fingertip, at the middle of the left edge
    h->setVisible(false);
    addChild(h, 0);
    h->setScale(1.0f, 1.0f);
    hands_[static_cast<std::size_t>(i)] = h;

    eng::Sprite* a = eng::Sprite::createWithFrameName("Arrow.png");
    a->setAnchorPoint({1, 0.5f});  // the tip, at the middle of the right edge
    a->setVisible(false);
    addChild(a, 0);
    a->setScale(1.0f, 1.0f);
    arrows_[static_cast<std::size_t>(i)] = a;
  }
  return true;
}

bool HintHelper::onTouchBegan(eng::Touch* touch, eng::Event*) {
  refreshTouchPoint(touch);
  return true;
}

void HintHelper::onTouchEnded(eng::Touch* touch, eng::Event*) {
  refreshTouchPoint(touch);
  logTouchPosition();
}

bool HintHelper::valid(int index, const char* what) {
  if (index >= 0 && index < kPool) return true;
  eng::warn("hint %s index %d is outside 0 to %d; ignored", what, index, kPool - 1);
  return false;
}

void HintHelper::reset(eng::Sprite* s) {
  s->stopAllActions();
  s->setVisible(false);
  s->setRotation(0);
  s->setScale(1.0f, 1.0f);
}

void HintHelper::hide(eng::Sprite* s, float delay) {
  if (delay == 0) {
    // Stopping matters as much as hiding: a show still in its delay would otherwise make the
    // sprite visible later.
    s->stopAllActions();
    s->setVisible(false);
    return;
  }
  // The delay counts from this call, not from the start of the show. With a hide after 2 s, a hint
  // due to run for 5 s is cut off at 2 s.
  s->runAction(eng::Sequence::create({eng::DelayTime::create(delay), eng::CallFunc::create([s] {
                                        s->stopAllActions();
                                        s->setVisible(false);
                                      })}));
}

void HintHelper::run(eng::Sprite* s, std::optional<float> turn, float delay, Vec2 at,
                     uint32_t repeats, eng::FiniteTimeAction* cycle) {
  // The reset has to precede the turn because it sets the rotation to 0. An idle sprite skips it
  // and, without a turn, keeps its earlier rotation.
  if (s->getNumberOfRunningActions() > 0) reset(s);
  if (turn) s->setRotation(*turn);
  s->runAction(eng::Sequence::create({eng::DelayTime::create(delay), eng::Place::create(at),
                                      eng::Show::create(), eng::Repeat::create(cycle, repeats),
                                      eng::Hide::create()}));
}

void HintHelper::ShowHand(float delay, float, int repeats, Vec2 at, int index) {
  if (!valid(index, "hand")) return;
  auto* pulse =
      eng::Sequence::create({eng::EaseSineOut::create(eng::ScaleTo::create(0.15, 0.98f, 1.0f)),
                             eng::EaseSineOut::create(eng::ScaleTo::create(0.15, 1.0f, 1.0f)),
                             eng::DelayTime::create(0.1)});
  run(hands_[static_cast<std::size_t>(index)], std::nullopt, delay, at,
      static_cast<uint32_t>(repeats), pulse);
}

void HintHelper::ShowHandTwoDirectional(float delay, float, int repeats, float duration, Vec2 from,
                                        Vec2 to, int index) {
  if (!valid(index, "hand")) return;
  // Ending back at the start lets the next repeat begin without a jump. A duration of 1 gives 0.5
  // s out, 0.1 s rest and 0.5 s back.
  auto* slide = eng::Sequence::create(
      {eng::EaseSineOut::create(eng::MoveTo::create(duration / 2, to)), eng::DelayTime::create(0.1),
       eng::EaseSineOut::create(eng::MoveTo::create(duration / 2, from))});
  run(hands_[static_cast<std::size_t>(index)], static_cast<float>(index), delay, from,
      static_cast<uint32_t>(repeats), slide);
}

void HintHelper::ShowArrow(float delay, float, int repeats, Vec2 at, int index) {
  if (!valid(index, "arrow")) return;
  auto* pulse =
      eng::Sequence::create({eng::EaseSineOut::create(eng::ScaleTo::create(0.1, 0.9f, 1.0f)),
                             eng::EaseSineOut::create(eng::ScaleTo::create(0.1, 1.0f, 1.0f)),
                             eng::DelayTime::create(0.1)});
  run(arrows_[static_cast<std::size_t>(index)], static_cast<float>(index), delay, at,
      static_cast<uint32_t>(repeats), pulse);
}

void HintHelper::HideHand(float delay, int index) {
  if (valid(index, "hand")) hide(hands_[static_cast<std::size_t>(index)], delay);
}

void HintHelper::HideArrow(float delay, int index) {
  if (valid(index, "arrow")) hide(arrows_[static_cast<std::size_t>(index)], delay);
}

void HintHelper::ResetHand(int index) {
  if (valid(index, "hand")) reset(hands_[static_cast<std::size_t>(index)]);
}

void HintHelper::ResetArrow(int index) {
  if (valid(index, "arrow")) reset(arrows_[static_cast<std::size_t>(index)]);
}

void HintHelper::ShowHandPath(float delay, int repeats, std::span<const Leg> path, int index) {
  if (!valid(index, "hand") || path.empty()) return;
  eng::Sprite* h = hands_[static_cast<std::size_t>(index)];
  std::vector<eng::FiniteTimeAction*> walk;
  // The first point is only the starting place, so its seconds are never read. Later legs of 0.5 s
  // and 0.3 s make a cycle of 1.2 s with the rest; a single point just shows the hand there.
  for (const Leg& leg : path.subspan(1))
    walk.push_back(eng::EaseSineOut::create(eng::MoveTo::create(leg.seconds, leg.to)));
  walk.push_back(eng::DelayTime::create(0.4));
  walk.push_back(eng::Place::create(path.front().to));
  // run() resets only a busy sprite and gets no turn here, so an idle hand 5 would still be tilted
  // 5 degrees from an earlier slide.
  reset(h);
  run(h, std::nullopt, delay, path.front().to, static_cast<uint32_t>(repeats),
      eng::Sequence::create(walk));
}
