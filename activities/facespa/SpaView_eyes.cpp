// The eye, skin and finishing tools: two eye-pad tools, steamer, pimple remover, under-eye
// patch, the cream jar, plucker and two shine wands (tool bar pages 2 to 4).
#include "actions/actions.h"
#include "activities/facespa/SpaView.h"
#include "activities/facespa/SpaView_layout.h"
#include "audio/audio.h"
#include "base/log.h"
#include "scene/particle_system.h"
#include "scene/sprite.h"

using eng::Vec2;

namespace {

namespace L = spa_layout;
using L::kOffScreen;
using L::kParked;

bool hits(const eng::Node* a, const eng::Node* b) {
  return a->getBoundingBox().intersects(b->getBoundingBox());
}

}  // namespace

// --- tools 7 and 8: eye pads ---------------------------------------------------------------------

// Each tool lays one pad on the first free eye under the finger; the pad stays 3 s, fades for
// 1 s, and its tool's job is done when the fade ends. A slot is free while its pad is at 0.
void SpaView::dragEyePads(int tool, eng::Touch* touch, eng::Event* event) {
  Vec2 p = touchPoint_;  // the release below refreshes the touch point; both slots test this one
  for (eng::Sprite* pad : eyePads) {
    if (pad->getOpacity() != 0 || !pad->getBoundingBox().contains(p)) continue;
    barItems[barItemOf(tool)]->setOpacity(155);  // laid: the tool cannot be picked again
    pad->setOpacity(255);
    if (tool == L::EyePadsA) unschedule("Eyeblink");
    pad->runAction(
        eng::Sequence::create({eng::DelayTime::create(3.0), eng::FadeOut::create(1.0),
                               eng::CallFunc::create([this, tool] { eyePadDone(tool); })}));
    onTouchEnded(touch, event);
  }
}

void SpaView::eyePadDone(int tool) {
  restartCompletionParticle(faceTarget->getPosition());
  Eyeblink();
  taskDone[tool] = true;
  if (tool == L::EyePadsA) scheduleOnce([this](float) { Eyeblink(); }, 10.0, "Eyeblink");
}

// --- tool 9: steamer ---------------------------------------------------------------------------

void SpaView::pickSteamer() {
  steamSoundId = eng::Audio::shared().playEffect("spa_steam.mp3", true);
}

void SpaView::dragSteamer() {
  Vec2 p = touchPoint_;
  steam->setVisible(true);
  steam->setPosition(p.x, p.y + 30);
  if (!hits(dragImages[L::Steamer], faceTarget)) return;
  ++steamHits;
  eng::log("steam Cout%d", steamHits);
  if (steamHits == 150) completeSteamer();
}

void SpaView::completeSteamer() {
  putBack(L::Steamer, {steam, kOffScreen},
          &steamSoundId);  // not greyed: the steamer stays selectable
  restartCompletionParticle(faceTarget->getPosition());
  Eyeblink();
  taskDone[L::Steamer] = true;
}

// --- tool 10: pimple remover -------------------------------------------------------------------

void SpaView::dragPimpleRemover() {
  Vec2 p = touchPoint_;
  dragImages[L::PimpleRemover]->setRotation(50);
  pimpleTip->setPosition(p.x - 40, p.y + 90);
  for (int i = 1; i <= kPimples; ++i) {
    if (!hits(pimples[i], pimpleTip)) continue;
    // Gone: no size and far away, so it can never be hit again.
    pimples[i]->setScale(0);
    pimples[i]->setPosition(L::kPimpleGone);
    eng::Audio::shared().playEffect("plucker_eyebro cut.mp3");
    bool allGone = true;
    for (int k = 1; k <= kPimples; ++k) allGone = allGone && pimples[k]->getScale() == 0;
    if (allGone) completeTask(L::PimpleRemover);
  }
}

// --- tool 11: under-eye patch ------------------------------------------------------------------

// The patch keeps its icon on the bar and closes the eyes only when it is laid. A hit ends the
// drag; the other side needs the tool again. A side laid twice counts twice.
void SpaView::dragPatch() {
  eng::Sprite* image = dragImages[L::UnderEyePatch];
  if (hits(darkCircleL, image)) layPatch(patchLeft);
  if (hits(darkCircleR, image)) layPatch(patchRight);
}

void SpaView::layPatch(eng::Sprite* patch) {
  patch->setVisible(true);
  selectedTool = 0;
  dragImages[L::UnderEyePatch]->setVisible(false);
  ++patchCount;
  eng::Audio::shared().playEffect("plucker_eyebro cut.mp3");
  StopEyeBlink();
  if (patchCount == 2) completePatch();
}

void SpaView::completePatch() {
  // The shelf beside the patch and the cream jar grey with it.
  for (int item : {L::kPatchShelfItem, barItemOf(L::CreamJar), barItemOf(L::UnderEyePatch)})
    barItems[item]->setOpacity(150);
  for (eng::Sprite* s : {patchLeft, patchRight, darkCircleL, darkCircleR})
    s->runAction(eng::Sequence::create({eng::DelayTime::create(2.0), eng::FadeOut::create(1.0)}));
  restartCompletionParticle(faceTarget->getPosition());
  Eyeblink();
  taskDone[L::UnderEyePatch] = true;
}

// --- tool 12: the cream jar --------------------------------------------------------------------

// The jar beside the patches has no job: picked, it wobbles on the shelf, and its selection
// does nothing until another item is picked. A jar still wobbling ignores the tap.
void SpaView::pickCreamJar() {
  eng::Sprite* jar = barItems[barItemOf(L::CreamJar)];
  if (jar->getNumberOfRunningActions() > 0) return;
  jar->runAction(
      eng::Sequence::create({eng::RotateBy::create(0.1, -12), eng::RotateBy::create(0.2, 24),
                             eng::RotateBy::create(0.1, -12)}));
}

// --- tool 13: plucker --------------------------------------------------------------------------

void SpaView::dragPlucker() {
  Vec2 p = touchPoint_;
  pluckerTip->setPosition(p.x - 125, p.y + 50);
  for (int i = 1; i <= kHairs; ++i) {
    for (eng::Sprite* hair : {hairsLeft[i], hairsRight[i]}) {
      if (!hits(hair, pluckerTip) || hair->getTag() != 1) continue;
      hair->setTag(10);
      hair->runAction(eng::MoveBy::create(1.0, {0, -1000}));  // it drops off the screen
      plucker_animation();
      ++hairsPlucked;
      if (hairsPlucked == 8) completeTask(L::Plucker);
    }
  }
}

// --- tools 14 and 15: shine wands --------------------------------------------------------------

void SpaView::pickShine() {
  loopSoundId = eng::Audio::shared().playEffect("particle sound.wav", true);
}

void SpaView::dragShine(int tool, int& count) {
  Vec2 p = touchPoint_;
  shine->setVisible(true);
  shine->setPosition(p.x - 30, p.y + 30);
  if (!hits(faceTarget, dragImages[tool])) return;
  ++count;
  eng::log("countis %d", count);
  if (count == 80) completeShine(tool);
}

void SpaView::completeShine(int tool) {
  putBack(tool, {shine, kParked}, &loopSoundId);
  barItems[barItemOf(tool)]->setOpacity(150);
  restartCompletionParticle(faceTarget->getPosition());
  Eyeblink();
  taskDone[tool] = true;
}
