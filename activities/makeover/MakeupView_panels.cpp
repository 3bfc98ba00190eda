// The makeup's tool bar (eight tools, two a page), its eight side panels (three thumbnails a page,
// each panel with its own page arrows as children) and the choice of an item where a touch ends.
#include <cstdio>
#include <utility>

#include "actions/actions.h"
#include "activities/makeover/MakeupView.h"
#include "activities/makeover/MakeupView_layout.h"
#include "activities/makeover/MakeupView_rules.h"
#include "audio/audio.h"
#include "common/helpers.h"
#include "common/paging.h"
#include "scene/director.h"
#include "scene/sprite.h"

using eng::Vec2;
namespace L = makeup_layout;

namespace {

Vec2 vec(L::Pos p) {
  return {p.x, p.y};
}

// Rotates to -a, 0, +a, 0 in 0.3 s steps, forever.
eng::Action* wobble(float a) {
  return eng::RepeatForever::create(eng::Sequence::create({
      eng::RotateTo::create(0.3, -a),
      eng::RotateTo::create(0.3, 0),
      eng::RotateTo::create(0.3, a),
      eng::RotateTo::create(0.3, 0),
  }));
}

// The buffer holds 63 characters and the terminator; snprintf cuts a longer name short. The
// pattern must take exactly one int, so "Makeup_ButtomTool_%d.png" with 3 gives
// Makeup_ButtomTool_3.png.
std::string numbered(const char* pattern, int n) {
  char name[64];
  std::snprintf(name, sizeof name, pattern, n);
  return name;
}

}  // namespace

void MakeupView::buildToolBarAndPanels() {
  for (int n = 1; n <= kCategories; ++n) {
    const L::Pos at = L::kTools[n];
    // layoutOffset is read only while building, so it must be set before this call. With an offset
    // of 110, tool 1 stands at y 140 - 110 = 30.
    tools[n] = addSprite(this, numbered(L::kToolFrame, n), {at.x, at.y - layoutOffset}, L::kToolZ);
    if (n > 2) tools[n]->setScale(0);
  }

  for (auto [arrow, part] : {std::pair{&toolRightArrow, &L::kToolRightArrow},
                             std::pair{&toolLeftArrow, &L::kToolLeftArrow}})
    *arrow = addSprite(this, part->frame, {part->at.x, part->at.y - layoutOffset}, part->z);
  toolLeftArrow->setFlippedX(true);
  paging::dimArrows(0, kLastToolPage, toolLeftArrow, toolRightArrow);

  for (int n = 1; n <= kCategories; ++n) {
    const makeup::CategoryRule& r = makeup::rule(n);
    eng::Sprite* panel = addSprite(this, L::kPanelFrame, vec(L::kPanelParked), 0);
    panels[n] = panel;
    for (int m = 1; m <= r.items; ++m) {
      // Thumbnails are the panel's children and travel with it. Items three apart share a slot:
      // for items 1, 4 and 7, (m - 1) % 3 is 0.
      eng::Sprite* t = addSprite(panel, numbered(r.thumbnail, m), vec(L::kSlots[(m - 1) % 3]), 0);
      if (m > 3) t->setScale(0);
      thumbnails[n][m] = t;
    }
    panelDownArrows[n] = addSprite(panel, L::kPanelArrowFrame, vec(L::kPanelDownArrow), 0);
    panelDownArrows[n]->setFlippedY(true);
    panelUpArrows[n] = addSprite(panel, L::kPanelArrowFrame, vec(L::kPanelUpArrow), 0);
    paging::dimArrows(0, kLastPanelPage, panelUpArrows[n], panelDownArrows[n]);
  }
}

void MakeupView::refreshTouchPoints(eng::Touch* touch) {
  const Vec2 world = eng::Director::instance().viewToWorld(touch->getLocationInView());
  // Thumbnail boxes are measured in their own panel's space, so each panel needs its own point. A
  // point goes stale once its panel moves, so it must be refreshed before chooseItemAtTouch reads
  // it.
  for (int n = 1; n <= kCategories; ++n) panelTouchPoint[n] = panels[n]->convertToNodeSpace(world);
  refreshTouchPoint(touch);
}

void MakeupView::pickTool(int category) {
  currentCategory = category;
  TapSound();
  for (int n = 1; n <= kCategories; ++n) {
    panels[n]->stopAllActions();
    panels[n]->runAction(eng::MoveTo::create(0.3, vec(L::kPanelParked)));
    tools[n]->stopAllActions();
    // Stopping a wobble midway would leave the tool tilted by up to 8 degrees.
    tools[n]->setRotation(0);
  }
  HoldTouchOFF(0.6f);
  // This wobble has no end, so the open category's tool stays busy until the next pickTool stops
  // it.
  tools[category]->runAction(wobble(8));
  // The panel goes out from the parked place even if it was still on its way back.
  panels[category]->stopAllActions();
  panels[category]->setPosition(vec(L::kPanelParked));
  panels[category]->runAction(eng::MoveTo::create(0.5, vec(L::kPanelShown)));
}

// The page is not clamped here, so the caller must keep it within 0 to kLastToolPage. Page 3 shows
// tools 2 * 3 + 1 = 7 and 8.
void MakeupView::turnToolBar(int delta) {
  toolPage += delta;
  HoldTouchOFF(0.3f);
  TapSound();
  paging::revealOnly(tools, 2 * toolPage + 1, 2 * toolPage + 2);
  paging::dimArrows(toolPage, kLastToolPage, toolLeftArrow, toolRightArrow);
}

void MakeupView::turnPanel(int category, int delta) {
  int& page = panelPage[category];
  page += delta;
  TapSound();
  HoldTouchOFF(0.3f);
  (delta > 0 ? panelDownArrows[category] : panelUpArrows[category])->runAction(pressPulse(0.9f));
  // Page 2 covers items 7 to 9; blush and lipstick have eight items, so their entry 9 is null.
  paging::revealOnly(thumbnails[category], 3 * page + 1, 3 * page + 3);
  paging::dimArrows(page, kLastPanelPage, panelUpArrows[category], panelDownArrows[category]);
}

void MakeupView::chooseItemAtTouch() {
  for (int n : makeup::kChoiceOrder) {
    for (int m = 1; m <= itemCount(n); ++m) {
      eng::Sprite* t = thumbnails[n][m];
      // The chosen thumbnail wobbles without end, so touching it again does nothing.
      if (t->getBoundingBox().contains(panelTouchPoint[n]) && t->getNumberOfRunningActions() == 0)
        applyItem(n, m);
    }
  }
}

void MakeupView::applyItem(int category, int item) {
  // The flag has to be read before the next line sets it, or the sound would never play.
  if (!categoryDone[category]) StepDoneSound();  // a category's first item is a step done
  categoryDone[category] = true;
  dressPart(category, item);
  // Resetting the whole category clears the earlier choice without having to remember it. The new
  // wobble must start after this loop, which would stop it.
  for (int m = 1; m <= itemCount(category); ++m) {
    thumbnails[category][m]->stopAllActions();
    thumbnails[category][m]->setRotation(0);
  }
  thumbnails[category][item]->runAction(wobble(makeup::rule(category).wobble));
  eng::Audio::shared().playEffect("particle sound dress.mp3");
}
