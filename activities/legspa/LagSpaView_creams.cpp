// Cream, green mask, rinse shower and the red cream: phases 7 to 10 and the end.
#include "actions/actions.h"
#include "activities/legspa/LagSpaView.h"
#include "activities/legspa/legspa_common.h"
#include "audio/audio.h"
#include "hints/HintHelper.h"
#include "scene/particle_system.h"
#include "scene/sprite.h"
#include "state/globals.h"

using eng::Vec2;
using legspa::after;
namespace L = legspa_layout;

namespace {

// A rubbed-in layer stays 2 s, fades out and then takes no more room.
eng::Action* fadeAway() {
  return eng::Sequence::create({eng::DelayTime::create(2), eng::FadeOut::create(1),
                                eng::DelayTime::create(0.2), eng::ScaleTo::create(0, 0)});
}

// Three paint strokes down and up the shin, 3.6 s.
eng::Action* paint(float x) {
  return eng::Repeat::create(
      eng::Sequence::create({eng::DelayTime::create(0.1), eng::MoveTo::create(0.6, {x, 286}),
                             eng::MoveTo::create(0.6, {x, 500})}),
      3);
}

}  // namespace

// --- picks -----------------------------------------------------------------------------------

void LagSpaView::pickCream() {
  eng::Sprite* dot =
      creams[kLeftLeg]->getOpacity() == 0 ? creamDots[kLeftLeg] : creamDots[kRightLeg];
  hint->ShowArrow(0, 0, -2, dot->getPosition(), 0);
}

void LagSpaView::pickGreenMask() {
  eng::Sprite* dot =
      greenMasks[kLeftLeg]->getOpacity() == 0 ? creamDots[kLeftLeg] : creamDots[kRightLeg];
  hint->ShowArrow(0, 0, -2, dot->getPosition(), 0);
}

void LagSpaView::pickRinse() {
  dragImages[L::RinseShower]->setPosition(point() + Vec2{200, 0});
  loopSoundId = eng::Audio::shared().playEffect("spa_shower.mp3", true);
  showerSpray->setVisible(true);
}

// Picked only once its lock badge is gone (the frame asks for a video before that).
void LagSpaView::pickRedCream() {
  eng::Sprite* dot =
      redCreamDots[kLeftLeg]->getOpacity() == 0 ? redCreamDots[kLeftLeg] : redCreamDots[kRightLeg];
  hint->ShowArrow(0, 0, -2, dot->getPosition(), 0);
}

// --- tool 7, cream: a blob per leg, then rubbed in -----------------------------------------

void LagSpaView::dragCream() {
  eng::Sprite* tube = dragImages[L::Cream];
  const eng::Rect box = tube->getBoundingBox();
  for (int leg : {kLeftLeg, kRightLeg}) {
    if (!box.intersects(creamDots[leg]->getBoundingBox()) || creamDots[leg]->getOpacity() != 0)
      continue;
    selectedTool = 0;
    tube->setPosition(L::kTubeStop[leg]);
    creamDots[leg]->runAction(eng::FadeIn::create(2));
    tube->runAction(after(0.7, eng::Hide::create()));
    icon(L::Cream)->runAction(after(0.7, eng::Show::create()));
    icon(L::Cream)->setOpacity(150);
    const Vec2 w = waxMasks[leg]->getPosition();
    hint->ShowHandTwoDirectional(0.7f, 0, 3, 1.2f, w + Vec2{0, -80}, w + Vec2{0, 90}, 0);
    hint->HideArrow(0, 0);
    break;  // the left leg first; the right only when the left did not take it
  }
}

// Rubbing counts every move inside a fully shown blob: the leg's layer shows 0, 5, ... 145 and
// then 255 on the 30th. Once both legs are done the blobs count no more, so the tube stays
// greyed after its phase (the red cream is later rubbed in over the same places).
void LagSpaView::creamRubCheck() {
  if (creamPhaseDone || creamDots[kLeftLeg]->getOpacity() != 255) return;
  const Vec2 p = point();
  if (creamDots[kLeftLeg]->getBoundingBox().contains(p) && !creamDone[kLeftLeg]) {
    creams[kLeftLeg]->setOpacity(creamRub[kLeftLeg]);
    creamRub[kLeftLeg] += 5;
    if (creamRub[kLeftLeg] > 149) {
      creams[kLeftLeg]->setOpacity(255);
      icon(L::Cream)->setOpacity(255);  // the tube can be picked for the right leg
      creamDone[kLeftLeg] = true;
      creamDots[kRightLeg]->setOpacity(0);  // the right leg opens
      creamDots[kLeftLeg]->setVisible(false);
    }
  }
  if (creamDots[kRightLeg]->getOpacity() == 255 &&
      creamDots[kRightLeg]->getBoundingBox().contains(p) && !creamDone[kRightLeg]) {
    creams[kRightLeg]->setOpacity(creamRub[kRightLeg]);
    creamRub[kRightLeg] += 5;
    if (creamRub[kRightLeg] > 149) {
      creams[kRightLeg]->setOpacity(255);
      creamDone[kRightLeg] = true;
      creamDots[kRightLeg]->setVisible(false);
    }
  }
  if (creamDone[kLeftLeg] && creamDone[kRightLeg] && !creamPhaseDone) {
    creamPhaseDone = true;
    creamDone = {false, false};
    for (eng::Sprite* c : creams) c->runAction(fadeAway());
    retireTool(L::Cream);
    wakeTool(L::GreenMask);
    burstAfter(2);
    for (int i = 1; i <= kStrips; ++i) redParts[i]->setScale(0);
  }
}

// --- tool 8, green mask: painted on the left leg, then the right -----------------------------

void LagSpaView::dragGreenMask() {
  eng::Sprite* brush = dragImages[L::GreenMask];
  const eng::Rect box = brush->getBoundingBox();
  if (box.intersects(waxSpots[1]->getBoundingBox()) && greenMasks[kLeftLeg]->getOpacity() == 0) {
    brush->setRotation(-40);
    brush->setPosition(L::kBrushStroke[kLeftLeg]);
    selectedTool = 0;
    brush->runAction(paint(L::kBrushStroke[kLeftLeg].x));
    HoldTouchOFF(3.4f);
    greenMasks[kLeftLeg]->runAction(after(0.7, eng::FadeIn::create(2)));
    icon(L::GreenMask)->runAction(after(3.4, eng::Show::create()));
    brush->runAction(after(3.4, eng::Hide::create()));
    hint->HideArrow(0, 0);
    greenMasks[kRightLeg]->setOpacity(0);  // the right leg opens
  } else if (box.intersects(waxSpots[6]->getBoundingBox()) &&
             greenMasks[kRightLeg]->getOpacity() == 0) {
    brush->setRotation(-40);
    brush->setPosition(L::kBrushStroke[kRightLeg]);
    selectedTool = 0;
    brush->runAction(paint(L::kBrushStroke[kRightLeg].x));
    HoldTouchOFF(3.4f);
    greenMasks[kRightLeg]->runAction(after(0.7, eng::FadeIn::create(2)));
    icon(L::GreenMask)->stopAllActions();
    icon(L::GreenMask)->runAction(after(3.4, eng::Show::create()));
    brush->runAction(after(3.4, eng::Hide::create()));

    icon(L::GreenMask)->setOpacity(150);
    wakeTool(L::RinseShower);
    burstAfter(3.4);
    hint->HideArrow(0, 0);
  }
}

// --- tool 9, rinse shower: 205 hitting moves, over any number of touches --------------------

void LagSpaView::dragRinse() {
  const Vec2 p = point();
  if (p.x > 310) {
    showerSpray->setVisible(true);
    showerSpray->setPosition(p + Vec2{-55, 240});
    nozzleTarget->setPosition(p + Vec2{-90, 240});
  }
  const eng::Rect nozzle = nozzleTarget->getBoundingBox();
  if (!nozzle.intersects(greenMasks[kLeftLeg]->getBoundingBox()) &&
      !nozzle.intersects(greenMasks[kRightLeg]->getBoundingBox()))
    return;
  for (eng::Sprite* m : greenMasks) m->setOpacity(rinseValue);
  if (--rinseValue != 50) return;

  for (eng::Sprite* m : greenMasks) m->setOpacity(0);
  selectedTool = 0;
  icon(L::RinseShower)->runAction(after(0, eng::Show::create()));
  dragImages[L::RinseShower]->runAction(after(0, eng::Hide::create()));
  icon(L::RinseShower)->setOpacity(150);
  showerSpray->setVisible(false);
  showerSpray->setPosition(legspa::kSprayParked);
  for (eng::Sprite* mark : legMarks) mark->setVisible(false);
  eng::Audio::shared().stopEffect(loopSoundId);
  wakeTool(L::RedCream);
  burstAfter(0);
  icon(L::RinseShower)->setVisible(true);
  icon(L::RinseShower)->stopAllActions();
}

// --- tool 10, red cream: like the cream, 20 rubs a leg, and the end ---------------------------

void LagSpaView::dragRedCream() {
  eng::Sprite* bottle = dragImages[L::RedCream];
  const eng::Rect box = bottle->getBoundingBox();
  auto layBlob = [&](int leg, double fadeIn) {
    selectedTool = 0;
    bottle->setPosition(L::kBottleStop[leg]);
    redCreamDots[leg]->runAction(eng::FadeIn::create(fadeIn));
    bottle->runAction(after(1, eng::Hide::create()));
    icon(L::RedCream)->runAction(after(1, eng::Show::create()));
    icon(L::RedCream)->setOpacity(150);
  };
  auto rubHint = [&](int leg) {
    const Vec2 c = redCreams[leg]->getPosition();
    hint->ShowHandTwoDirectional(0, 0, 3, 1.0f, c + Vec2{0, -50}, c + Vec2{0, 80}, 0);
  };
  if (box.intersects(redCreamDots[kLeftLeg]->getBoundingBox()) &&
      redCreamDots[kLeftLeg]->getOpacity() == 0) {
    layBlob(kLeftLeg, 1);
    hint->HideArrow(0, 0);
    rubHint(kLeftLeg);
    redCreams[kRightLeg]->runAction(
        after(1, eng::FadeTo::create(0, 0)));  // the right leg opens 1 s later
  } else if (box.intersects(redCreamDots[kRightLeg]->getBoundingBox()) &&
             redCreams[kRightLeg]->getOpacity() == 0) {
    layBlob(kRightLeg, 2);
    rubHint(kRightLeg);
    hint->HideArrow(0, 0);
  }
}

void LagSpaView::redCreamRubCheck() {
  const Vec2 p = point();
  if (redCreamDots[kLeftLeg]->getOpacity() == 255 &&
      redCreamDots[kLeftLeg]->getBoundingBox().contains(p) && !redCreamDone[kLeftLeg]) {
    redCreams[kLeftLeg]->setOpacity(redCreamRub[kLeftLeg]);
    redCreamRub[kLeftLeg] += 5;
    if (redCreamRub[kLeftLeg] > 99) {
      icon(L::RedCream)->setOpacity(255);  // the bottle can be picked for the right leg
      redCreamDots[kLeftLeg]->setVisible(false);
      redCreams[kLeftLeg]->setOpacity(1);
      redCreamDone[kLeftLeg] = true;
      redCreams[kLeftLeg]->runAction(fadeAway());
    }
  }
  if (redCreamDots[kRightLeg]->getOpacity() == 255 &&
      redCreamDots[kRightLeg]->getBoundingBox().contains(p) && !redCreamDone[kRightLeg]) {
    redCreams[kRightLeg]->setOpacity(redCreamRub[kRightLeg]);
    redCreamRub[kRightLeg] += 5;
    if (redCreamRub[kRightLeg] > 99) {
      redCreams[kRightLeg]->setOpacity(255);
      redCreamDots[kRightLeg]->setVisible(false);
      redCreams[kRightLeg]->runAction(fadeAway());
      retireTool(L::RedCream);
      redCreamDone[kRightLeg] = true;
    }
  }
  if (redCreamDone[kLeftLeg] && redCreamDone[kRightLeg] && !allPhasesDone) {
    allPhasesDone = true;
    for (eng::Sprite* c : redCreams) c->setOpacity(0);
    scheduleOnce([this](float) { PhaseComplete(); }, 1, "PhaseComplete");
    retireTool(L::RedCream);
  }
}
