// Soap, shower, towel and plucker: the first page of the tool bar and phases 1 to 4.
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

// The arrows of the soap, shower and towel point at the two wax layers' places, the shins.
void arrowsAtShins(HintHelper* h, eng::Sprite* left, eng::Sprite* right) {
  h->ShowArrow(0.1f, 0, -2, left->getPosition(), 1);
  h->ShowArrow(0.1f, 180, -2, right->getPosition(), 2);
}

// Three strokes up and down the shin, 1.8 s.
eng::Action* scrub(float x, float low, float high) {
  return eng::Repeat::create(eng::Sequence::create({eng::MoveTo::create(0.3, {x, low}),
                                                    eng::MoveTo::create(0.3, {x, high})}),
                             3);
}

eng::FiniteTimeAction* foamUp() {
  return after(1.2, eng::EaseBackOut::create(eng::ScaleTo::create(0.7, 1.1f)));
}

}  // namespace

// --- picks -----------------------------------------------------------------------------------

void LagSpaView::pickSoap() {
  if (soapBubbles[kLeftLeg]->getScale() < 1)
    hint->ShowArrow(0.1f, 0, -2, waxMasks[kLeftLeg]->getPosition(), 1);
  if (soapBubbles[kRightLeg]->getScale() < 1)
    hint->ShowArrow(0.1f, 180, -2, waxMasks[kRightLeg]->getPosition(), 2);
}

void LagSpaView::pickShower() {
  arrowsAtShins(hint, waxMasks[kLeftLeg], waxMasks[kRightLeg]);
  loopSoundId = eng::Audio::shared().playEffect("spa_shower.mp3", true);
}

void LagSpaView::pickTowel() {
  arrowsAtShins(hint, waxMasks[kLeftLeg], waxMasks[kRightLeg]);
}

void LagSpaView::pickPlucker() {
  static constexpr float kAngles[kPluckSpots + 1] = {0, 50, 0, -80, 140, 180, -40};
  for (int i = 1; i <= kPluckSpots; ++i)
    hint->ShowArrow(0.1f, kAngles[i], -2, pluckSpots[i]->getPosition(), i);
  dragImages[L::Plucker]->setSpriteFrame("Lag_spa_Move_Tool4.png");  // open again
}

// --- tool 1, soap: one leg per pick, each leg once -------------------------------------------

void LagSpaView::dragSoap() {
  soapTarget->setPosition(point() + Vec2{0, 60});
  eng::Sprite* soap = dragImages[L::Soap];
  bool hit = false;
  if (soapTarget->getBoundingBox().intersects(pluckSpots[1]->getBoundingBox()) &&
      soapBubbles[kLeftLeg]->getScale() < 1) {
    selectedTool = 0;
    HoldTouchOFF(2.2f);
    hint->HideArrow(0, 1);
    hint->HideArrow(0, 2);
    soap->setPosition(L::kSoapScrub[kLeftLeg]);
    soap->runAction(scrub(L::kSoapScrub[kLeftLeg].x, 340.11f, 515.11f));
    soapBubbles[kLeftLeg]->runAction(foamUp());
    soap->runAction(after(2.1, eng::Hide::create()));
    ++soapCount;
    icon(L::Soap)->runAction(after(2.1, eng::Show::create()));
    hit = true;
  } else if (soapTarget->getBoundingBox().intersects(pluckSpots[4]->getBoundingBox()) &&
             soapBubbles[kRightLeg]->getScale() < 1) {
    selectedTool = 0;
    hint->HideArrow(0, 1);
    hint->HideArrow(0, 2);
    HoldTouchOFF(2.2f);
    ++soapCount;
    soap->setPosition(L::kSoapScrub[kRightLeg]);
    soap->runAction(scrub(L::kSoapScrub[kRightLeg].x, 350.1f, 500));
    soapBubbles[kRightLeg]->runAction(foamUp());
    soap->runAction(after(2.1, eng::Hide::create()));
    icon(L::Soap)->runAction(after(2.1, eng::Show::create()));
    hit = true;
  }
  if (hit && soapCount == 2) {
    retireTool(L::Soap);  // it does not wait for its show
    // The shower turns live 2 s later but wiggles at once.
    icon(L::Shower)->runAction(after(2, eng::FadeTo::create(0, 255)));
    icon(L::Shower)->runAction(legspa::wiggle());
    burstAfter(2);
  }
}

// --- tool 2, shower: rinses the foam while drops fade in -------------------------------------

void LagSpaView::dragShower() {
  const Vec2 p = point();
  if (p.x > 320) {
    showerSpray->setVisible(true);
    showerSpray->setPosition(p + Vec2{-55, 240});
    nozzleTarget->setPosition(p + Vec2{-90, 240});
  }
  if (!nozzleTarget->getBoundingBox().intersects(soapBubbles[kLeftLeg]->getBoundingBox())) return;

  for (eng::Sprite* foam : soapBubbles) foam->runAction(after(3, eng::FadeOut::create(3)));
  hint->HideArrow(0, 1);
  hint->HideArrow(0, 2);
  // The drops' opacity before this hit's fades act: the phase ends at the first hit that
  // finds one above 225.
  bool dropsShow = false;
  for (int i = 1; i <= kDrops; ++i) {
    if (drops[i]->getOpacity() > 225) dropsShow = true;
    drops[i]->setTag(0);
    drops[i]->setScale(0.6f);
    drops[i]->runAction(after(3, eng::FadeIn::create(2)));
  }
  if (!dropsShow) return;

  selectedTool = 0;
  dragImages[L::Shower]->setVisible(false);
  icon(L::Shower)->setVisible(true);
  showerSpray->setPosition(legspa::kSprayParked);
  icon(L::Shower)->setOpacity(150);
  eng::Audio::shared().stopEffect(loopSoundId);
  icon(L::Towel)->setOpacity(255);
  burstAfter(0);
  retireTool(L::Shower);
  icon(L::Towel)->runAction(legspa::wiggle());
}

// --- tool 3, towel: wipes the ten drops -------------------------------------------------------

void LagSpaView::dragTowel() {
  wipeTarget->setPosition(point() + Vec2{0, 50});
  for (int i = 1; i <= kDrops; ++i) {
    eng::Sprite* d = drops[i];
    if (!d->getBoundingBox().intersects(wipeTarget->getBoundingBox()) || d->getTag() != 0) continue;
    d->setScale(0);
    ++wipeCount;
    d->setTag(10);
    hint->HideArrow(0, 1);
    hint->HideArrow(0, 2);
    if (!rubSoundBusy) {  // at most once per 0.73 s, however many drops go
      eng::Audio::shared().playEffect("rubb.mp3");
      rubSoundBusy = true;
      scheduleOnce([this](float) { sound_play(); }, 0.73, "sound_play");
    }
    if (wipeCount == kDrops) {
      icon(L::Towel)->setVisible(true);
      dragImages[L::Towel]->setVisible(false);
      selectedTool = 0;
      icon(L::Towel)->setOpacity(150);
      icon(L::Plucker)->setOpacity(255);
      burstAfter(0);
      retireTool(L::Towel);
      icon(L::Plucker)->runAction(legspa::wiggle());
    }
  }
}

// --- tool 4, plucker: one spot per pick, every spot the tip touches in the move ---------------

void LagSpaView::dragPlucker() {
  pluckerTip->setPosition(point() + Vec2{-70, 80});
  eng::Sprite* plucker = dragImages[L::Plucker];
  for (int i = 1; i <= kPluckSpots; ++i) {
    if (!pluckerTip->getBoundingBox().intersects(pluckSpots[i]->getBoundingBox())) continue;
    selectedTool = 0;
    pluckSpots[i]->setPosition(layout::kGone);
    hint->HideArrow(0, i);
    eng::Audio::shared().playEffect("plucker_eyebro cut.mp3");
    plucker->setSpriteFrame("Lag_Spa_plucke_close.png");
    plucker->runAction(eng::Sequence::create(
        {eng::MoveTo::create(0.5, {200, -200}), eng::DelayTime::create(0.5), eng::Hide::create()}));
    icon(L::Plucker)->runAction(after(1, eng::Show::create()));
    if (++pluckCount == kPluckSpots) {
      retireTool(L::Plucker);
      icon(L::WaxSpatula)->setOpacity(255);
      burstAfter(0);
      icon(L::WaxSpatula)->runAction(legspa::wiggle());
    }
  }
}
