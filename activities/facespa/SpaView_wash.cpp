// The washing, drop and mask tools: bubble wash, shower, drop wiper, mask brush, mask shower and
// second drop wiper (tool bar pages 0 and 1).
//
// Opacities are 8-bit: setting one from a counter keeps the counter's low 8 bits, so the
// showers' falling counters (0, -1, -2, ...) show as 0, 255, 254, ...
#include <cmath>

#include "activities/facespa/SpaView.h"
#include "activities/facespa/SpaView_layout.h"
#include "audio/audio.h"
#include "base/log.h"
#include "base/random.h"
#include "scene/particle_system.h"
#include "scene/render_texture.h"
#include "scene/sprite.h"

using eng::Vec2;

namespace {

namespace L = spa_layout;
using L::kParked;

bool hits(const eng::Node* a, const eng::Node* b) {
  return a->getBoundingBox().intersects(b->getBoundingBox());
}

}  // namespace

// --- tool 1: bubble wash -----------------------------------------------------------------------

void SpaView::dragBubbleWash() {
  rubSound("rub1.mp3", 0.65);
  for (int i = 0; i < kBubbles; ++i) {
    // Bubbles at 254 or 255 are full and no longer rubbed.
    if (!hits(dragImages[L::BubbleWash], bubbles[i]) || bubbles[i]->getOpacity() > 253) continue;
    bubbles[i]->setOpacity(bubbleLevel[i]);
    bubbleLevel[i] += 3;
    ++rubTotal;
    eng::log("counter is%d", rubTotal);
    if (bubbleLevel[i] == 255) {
      for (eng::Sprite* b : bubbles) b->setOpacity(255);
      completeTask(L::BubbleWash);
    }
  }
}

// --- tool 2: shower ----------------------------------------------------------------------------

void SpaView::pickShower() {
  dragImages[L::Shower]->setPosition(touchPoint_);
  loopSoundId = eng::Audio::shared().playEffect("spa_shower.mp3", true);
}

void SpaView::dragShower() {
  const L::ShowerWater& water = L::kShowerWater;
  showerSpray->setVisible(true);
  showerSpray->setPosition(touchPoint_ + water.spray);
  showerSpray->setRotation(water.sprayTurn);
  nozzleTarget->setPosition(touchPoint_ + water.rinse);
  for (int i = 0; i < kBubbles; ++i) {
    // Only foam the wash has made visible enough can be rinsed.
    if (!hits(bubbles[i], nozzleTarget) || bubbles[i]->getOpacity() < 41) continue;
    bubbles[i]->setOpacity(rinseValue);
    --rinseValue;
    ++rinseHits;
    if (rinseHits == 230) completeShower();
  }
}

void SpaView::completeShower() {
  for (eng::Sprite* b : bubbles) b->setOpacity(0);
  nozzleTarget->setPosition(L::kFarOff);
  putBack(L::Shower, {showerSpray, kParked}, &loopSoundId);
  showDrops();
  barItems[barItemOf(L::Shower)]->setOpacity(255);  // the shower stays selectable
  dirt->setVisible(false);
  restartCompletionParticle(faceTarget->getPosition());
  Eyeblink();
  taskDone[L::Shower] = true;
}

// --- tools 3 and 6: drop wipers ----------------------------------------------------------------

// Both wipers test the drops' tags, not their looks: a drop still too small to see can be wiped,
// and a drop one wiper took is gone for the other.
void SpaView::dragWiper(int tool, int& count, const char* debugLine) {
  wipeTarget->setPosition(touchPoint_);
  rubSound("rubb.mp3", 0.73);
  for (int i = 1; i <= kDrops; ++i) {
    if (!hits(drops[i], wipeTarget) || drops[i]->getTag() != 0) continue;
    drops[i]->setScale(0);
    ++count;
    drops[i]->setTag(10);
    if (debugLine) eng::log(debugLine, count);
    if (count == 14) completeTask(tool);
  }
  // Once both showers are done no drops come any more; a face wiped dry while a wiper still has
  // work is wet again, so that wiper can finish.
  bool wiperOpen = !taskDone[L::DropWiper] || !taskDone[L::SecondDropWiper];
  if (wiperOpen && taskDone[L::Shower] && taskDone[L::MaskShower] && !dropsLeft()) showDrops();
}

bool SpaView::dropsLeft() const {
  for (int i = 1; i <= kDrops; ++i)
    if (drops[i]->getTag() == 0) return true;
  return false;
}

void SpaView::showDrops() {
  for (int i = 1; i <= kDrops; ++i) {
    drops[i]->setTag(0);
    drops[i]->setScale(0.7f);
    drops[i]->setOpacity(255);
  }
}

// --- tool 4: mask brush ------------------------------------------------------------------------

void SpaView::pickMaskBrush() {
  for (int i = 1; i <= kDrops; ++i) drops[i]->setOpacity(0);
  if (greenMask->getOpacity() == 0) {
    // The mask is drawn in full but hidden under a picture of the bare face; the brush wipes
    // the picture away.
    greenMask->setOpacity(255);
    visit_method();
  }
}

void SpaView::dragMaskBrush() {
  rubSound("crem rub.mp3", 0.73);

  // The stroke: stamps along the finger's path in world space, each multiplying the snapshot by
  // the brush picture, so the snapshot turns transparent under the brush's soft disc.
  Vec2 c = touchWorld_;
  Vec2 prev = touchWorldPrevious_;
  float d = (prev - c).length();
  maskSnapshot->begin();
  if (d > 1) {
    int n = static_cast<int>(d);
    stamps.clear();
    for (int k = 0; k < n; ++k) {
      eng::Sprite* s = eng::Sprite::createWithFile("Brush copy.png");
      s->setBlend(eng::Blend::Multiply);
      stamps.emplace_back(s);
    }
    lastStamp = stamps.back();
    for (int k = 0; k < n; ++k) {
      eng::Sprite* s = stamps[k].get();
      s->setPosition(c + (prev - c) * (static_cast<float>(k) / d) + Vec2{-40, 90});
      s->setRotation(static_cast<float>(eng::Random::global().nextInt(0, 359)));
      maskSnapshot->render(s);
    }
  }
  maskSnapshot->end();

  // A move of a point or less draws nothing and tests with an earlier stroke's last stamp.
  if (lastStamp) {
    for (int i = 1; i <= kMarkers; ++i) {
      if (maskMarkers[i]->getTag() != 0 || !hits(lastStamp.get(), maskMarkers[i])) continue;
      maskMarkers[i]->setTag(1);
      ++markerCount;
      eng::log("bubble_count%d", markerCount);
    }
  }
  if (markerCount > 32) completeMaskBrush();
}

void SpaView::completeMaskBrush() {
  // The drop wiper keeps its icon as it is: greyed when its own job is done, live while open.
  putBack(L::MaskBrush);
  maskSnapshot->clear({0, 0, 0, 0});
  restartCompletionParticle(greenMask->getPosition());
  eng::Audio::shared().playEffect("particle sound dress.mp3");
  barItems[barItemOf(L::MaskBrush)]->setOpacity(150);
  barItems[barItemOf(L::MaskShower)]->setOpacity(255);
  taskDone[L::MaskBrush] = true;
}

// --- tool 5: mask shower -----------------------------------------------------------------------

void SpaView::pickMaskShower() {
  const L::ShowerWater& water = L::kMaskShowerWater;
  loopSoundId = eng::Audio::shared().playEffect("spa_shower.mp3", true);
  dragImages[L::MaskShower]->setPosition(touchPoint_ + L::kMaskShowerPickDrag);
  // The hidden spray waits at the nozzle, turned as it runs.
  showerSpray->setPosition(touchPoint_ + L::kMaskShowerPickDrag - L::rowOf(L::MaskShower).drag +
                           water.spray);
  showerSpray->setRotation(water.sprayTurn);
}

void SpaView::dragMaskShower() {
  const L::ShowerWater& water = L::kMaskShowerWater;
  showerSpray->setVisible(true);
  showerSpray->setPosition(touchPoint_ + water.spray);
  showerSpray->setRotation(water.sprayTurn);
  nozzleTarget->setPosition(touchPoint_ + water.rinse);
  if (!hits(greenMask, nozzleTarget) || taskDone[L::MaskShower]) return;
  // A fresh counter hides the mask for one move, then it shows at 255, 254, ...
  greenMask->setOpacity(maskRinseValue);
  --maskRinseValue;
  dirt->setOpacity(0);
  dirt->setVisible(false);
  if (greenMask->getOpacity() == 40) completeMaskShower();
}

void SpaView::completeMaskShower() {
  showDrops();
  barItems[barItemOf(L::SecondDropWiper)]->setOpacity(255);
  maskRinseValue = 0;
  greenMask->setOpacity(0);
  dirt->setOpacity(0);
  restartCompletionParticle(faceTarget->getPosition());
  eng::Audio::shared().playEffect("particle sound dress.mp3");
  putBack(L::MaskShower, {showerSpray, kParked}, &loopSoundId);
  Eyeblink();
  taskDone[L::MaskShower] = true;
}
