// The wax spatula and the eight wax strips: phases 5 and 6.
#include <cmath>
#include <string>

#include "actions/actions.h"
#include "activities/legspa/LagSpaView.h"
#include "activities/legspa/LagSpaView_layout.h"
#include "activities/legspa/legspa_common.h"
#include "audio/audio.h"
#include "base/log.h"
#include "hints/HintHelper.h"
#include "scene/sprite.h"
#include "state/globals.h"

using eng::Vec2;
using legspa::after;
namespace L = legspa_layout;

namespace {

// Wax spot opacities: the next place to take a strip, a place not yet open, a laid strip.
constexpr int kSpotNext = 255;
constexpr int kSpotLaid = 254;
// The strip icon waits at 254 while a laid strip waits to be pulled.
constexpr int kStripWaiting = 254;
// A pulled strip carries this tag while it lies on the leg before sliding away: stroked again,
// it is not pulled and counted a second time.
constexpr int kStripPulled = 1;

// Two strokes down and up the shin.
eng::Action* spread(float x) {
  return eng::Repeat::create(eng::Sequence::create({eng::MoveTo::create(0.7, {x, 330}),
                                                    eng::MoveTo::create(0.7, {x, 500})}),
                             2);
}

}  // namespace

void LagSpaView::pickSpatula() {
  if (waxMasks[kLeftLeg]->getOpacity() == 0)
    hint->ShowHand(0.2f, 180, -2, waxMasks[kLeftLeg]->getPosition(), 1);
  if (waxMasks[kRightLeg]->getOpacity() == 0)
    hint->ShowHand(0.2f, 0, -2, waxMasks[kRightLeg]->getPosition(), 2);
}

void LagSpaView::pickStrip() {
  pullMoves = 0;
  for (int i = 1; i <= kStrips; ++i) {
    if (waxSpots[i]->getOpacity() != kSpotNext) continue;
    hint->ShowArrow(0, i % 2 ? 0 : 180, -2, waxSpots[i]->getPosition(), i);
    break;
  }
}

// --- tool 5, wax spatula: the left leg, then the right -----------------------------------------

void LagSpaView::dragSpatula() {
  eng::Sprite* spatula = dragImages[L::WaxSpatula];
  const eng::Rect box = spatula->getBoundingBox();
  if (box.intersects(waxMasks[kLeftLeg]->getBoundingBox()) &&
      waxMasks[kLeftLeg]->getOpacity() == 0) {
    selectedTool = 0;
    spatula->setPosition(L::kSpatulaStroke[kLeftLeg]);
    hint->HideHand(0, 1);
    spatula->runAction(spread(L::kSpatulaStroke[kLeftLeg].x));
    waxMasks[kLeftLeg]->runAction(after(0.7, eng::FadeIn::create(2)));
    HoldTouchOFF(2);
    icon(L::WaxSpatula)->runAction(after(2, eng::Show::create()));
    spatula->runAction(after(2, eng::Hide::create()));
    waxMasks[kRightLeg]->setOpacity(0);  // the right leg opens
  } else if (box.intersects(waxMasks[kRightLeg]->getBoundingBox()) &&
             waxMasks[kRightLeg]->getOpacity() == 0) {
    selectedTool = 0;
    spatula->setPosition(L::kSpatulaStroke[kRightLeg]);
    spatula->runAction(spread(L::kSpatulaStroke[kRightLeg].x));
    waxMasks[kRightLeg]->runAction(after(0.7, eng::FadeIn::create(2)));
    HoldTouchOFF(2);
    icon(L::WaxSpatula)->runAction(after(2, eng::Show::create()));
    spatula->runAction(after(2, eng::Hide::create()));

    icon(L::WaxStrip)->setOpacity(255);
    burstAfter(2);
    hint->HideHand(0, 2);
    icon(L::WaxSpatula)->setOpacity(150);
    icon(L::WaxSpatula)->stopAllActions();
    icon(L::WaxSpatula)->runAction(after(2, eng::Show::create()));
    icon(L::WaxStrip)->runAction(legspa::wiggle());
  }
}

// --- tool 6, wax strips: laid in the order 1 to 8, each pulled before the next --------------

void LagSpaView::dragStrip() {
  const eng::Rect box = dragImages[L::WaxStrip]->getBoundingBox();
  for (int i = 1; i <= kStrips; ++i) {
    eng::Sprite* spot = waxSpots[i];
    if (!box.intersects(spot->getBoundingBox()) || spot->getOpacity() != kSpotNext) continue;
    selectedTool = 0;
    vaxIndex = i;
    dragImages[L::WaxStrip]->setVisible(false);
    eng::Sprite* strip = waxStrips[i];
    strip->setScale(1);
    strip->setPosition(L::kWaxStrip[i]);
    hint->HideArrow(0, i);
    spot->setOpacity(kSpotLaid);
    icon(L::WaxStrip)->setOpacity(kStripWaiting);
    const Vec2 s = strip->getPosition();
    hint->ShowHandTwoDirectional(0, 0, 3, 1.0f, s + Vec2{0, 60}, s + Vec2{0, -100}, 0);
  }
}

// A pull is the 11th move of a touch that stays on the laid strip within 5 points of the x
// where it began. Moves off the strip or off the vertical do not count and do not reset.
void LagSpaView::stripPullCheck() {
  eng::Sprite* strip = waxStrips[vaxIndex];
  if (strip->getScale() <= 0.9f) return;
  if (strip->getTag() != kStripPulled && strip->getBoundingBox().contains(point()) &&
      std::fabs(touchStart.x - point().x) <= 5) {
    ++pullMoves;
    eng::log("Vax done %d", pullMoves);
    if (pullMoves > 10) {
      eng::log("Vax done %d", pullMoves);
      pullMoves = 0;
      HoldTouchOFF(1);
      vax_animation();
    }
  }
  if (stripsPulled == kStrips) {
    stripsPulled = 0;
    retireTool(L::WaxStrip);
    wakeTool(L::Cream);
    burstAfter(2);
  }
}

void LagSpaView::vax_animation() {
  eng::Sprite* strip = waxStrips[vaxIndex];
  strip->setTag(kStripPulled);
  std::vector<std::string> frames(std::begin(L::kStripPullFrames), std::end(L::kStripPullFrames));
  strip->runAction(eng::Animate::create(eng::Animation::createWithFrameNames(frames, 0.5)));
  strip->runAction(after(1.6, eng::MoveTo::create(0.5, {-500, strip->getPositionY()})));
  redParts[vaxIndex]->setVisible(true);
  icon(L::WaxStrip)->setOpacity(255);
  ++stripsPulled;
  if (vaxIndex < kStrips) waxSpots[vaxIndex + 1]->setOpacity(kSpotNext);
  scheduleOnce([this](float) { vax_mask(); }, 1, "vax_mask");
}

// The wax layer of the pulled strip's leg loses the part under that strip.
void LagSpaView::vax_mask() {
  eng::Sprite* layer = waxMasks[vaxIndex < 5 ? kLeftLeg : kRightLeg];
  if (vaxIndex == 4 || vaxIndex == kStrips)
    layer->setVisible(false);
  else
    layer->setSpriteFrame(legspa::numbered(L::kWaxMaskFrame, vaxIndex + 1));
  eng::Audio::shared().playEffect("ouch.mp3");
}
