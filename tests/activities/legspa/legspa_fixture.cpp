/*
 * Plays the leg spa through simulated touches, with the game clock advanced by hand. The phase
 * helpers mostly build on stroke, which picks a bar item and carries its tool to points worked out
 * from the screen's nodes or layout, then wait until fades and input holds are over. They share
 * the spa pointer and assume the state left by the phase before, so order matters.
 */
#include "activities/legspa/legspa_fixture.h"

#include <array>
#include <cstdlib>

#include "activities/legspa/legspa_common.h"
#include "app/entry_points.h"
#include "scene/sprite.h"

using eng::Vec2;

void LegSpaTest::SetUp() {
  GameTest::SetUp();
  launch();
  enter();
}

void LegSpaTest::enter() {
  eng::Director::instance().replaceScene(LagSpaView::createScene());
  step();
  spa = screen<LagSpaView>();
  // A fatal failure during SetUp makes gtest skip the test body, so the helpers use spa unchecked.
  ASSERT_NE(spa, nullptr);
  touchesIn(spa);
  step();  // listeners arrive at the first tick
}

// With no points the finger lifts where it went down; with lift false the caller must send the up
// itself.
void LegSpaTest::stroke(int item, const std::vector<Vec2>& points, bool lift) {
  Vec2 start = spa->barItems[item]->getPosition() + Vec2{3, 2};
  down(start);
  for (Vec2 p : points) move(p);
  if (lift) up(points.empty() ? start : points.back());
}

std::vector<Vec2> LegSpaTest::rub(Vec2 p, int moves) {
  std::vector<Vec2> out;
  for (int i = 0; i < moves; ++i) out.push_back(p + Vec2{0, static_cast<float>(i % 2) * 2});
  return out;
}

void LegSpaTest::strokeDown(Vec2 start, int moves) {
  down(start);
  Vec2 p = start;
  for (int i = 0; i < moves; ++i) {
    p.y -= 8;
    move(p);
  }
  up(p);
}

void LegSpaTest::turnPages(int pages) {
  for (int i = 0; i < std::abs(pages); ++i) {
    tapAt((pages > 0 ? spa->nextArrow : spa->prevArrow)->getPosition());
    advance(0.4);
  }
}

int LegSpaTest::opacityOf(int item) const {
  return spa->barItems[item]->getOpacity();
}

bool LegSpaTest::inputOn() const {
  return eng::Director::instance().eventDispatcher().isEnabled();
}

void LegSpaTest::soapBothLegs() {
  stroke(1, {soapFingerFor(spa->pluckSpots[1]->getPosition())});
  advance(2.3);
  stroke(1, {soapFingerFor(spa->pluckSpots[4]->getPosition())});
  advance(2.3);
}

void LegSpaTest::showerUntilDone() {
  // A second of showering over the left shin starts the fades; once they have run out (3 s
  // wait, 2 s fade) the first hit of the shower picked again finds the drops shown.
  Vec2 at = nozzleFingerFor(spa->soapBubbles[LagSpaView::kLeftLeg]->getPosition());
  stroke(2, rub(at, 60));
  advance(5.1);
  stroke(2, {at});
}

void LegSpaTest::towelAllDrops() {
  std::vector<Vec2> path;
  // Drops count from 1. The finger stays 50 below each one, and a single touch visits them all.
  for (int i = 1; i <= LagSpaView::kDrops; ++i)
    path.push_back(spa->dropPositions[i] + Vec2{0, -50});
  stroke(3, path);
}

void LegSpaTest::pluckAllSpots() {
  // Spots already plucked (one move can take two) lie far off; their places stay in the layout.
  for (int i = 1; i <= LagSpaView::kPluckSpots; ++i)
    stroke(4, {legspa_layout::kPluck[i] + Vec2{70, -80}});
}

// Left comes first because the right leg's wax stays closed until the left is done.
void LegSpaTest::waxBothLegs() {
  stroke(5, {spa->waxMasks[LagSpaView::kLeftLeg]->getPosition() + Vec2{40, -40}});
  advance(2.1);
  stroke(5, {spa->waxMasks[LagSpaView::kRightLeg]->getPosition() + Vec2{40, -40}});
  advance(2.1);
}

void LegSpaTest::layStrip(int n) {
  stroke(6, {spa->waxSpots[n]->getPosition() + Vec2{0, -40}});
}

// The eleventh counted move pulls the strip, so 11 moves of 8 take the finger 88 down with no
// sideways drift. The wait outlasts the input hold.
void LegSpaTest::pullStrip(int n) {
  strokeDown(spa->waxStrips[n]->getPosition() + Vec2{20, 50}, 11);
  advance(1.1);
}

void LegSpaTest::allStrips() {
  for (int n = 1; n <= LagSpaView::kStrips; ++n) {
    layStrip(n);
    pullStrip(n);
  }
}

void LegSpaTest::creamBothLegs() {
  for (int leg : {LagSpaView::kLeftLeg, LagSpaView::kRightLeg}) {
    Vec2 dot = spa->creamDots[leg]->getPosition();
    stroke(7, {dot + Vec2{0, -40}});
    // Rubs count only once the blob has faded in; then 30 moves finish a leg, and the left one
    // opens the right.
    advance(2.1);
    down(dot);
    for (Vec2 p : rub(dot, 30)) move(p);
    up(dot);
  }
}

void LegSpaTest::maskBothLegs() {
  stroke(9, {spa->waxSpots[1]->getPosition() + Vec2{40, -60}});
  advance(3.5);
  stroke(9, {spa->waxSpots[6]->getPosition() + Vec2{40, -60}});
  advance(3.5);
}

void LegSpaTest::rinseUntilDone() {
  // The 205th hit ends the rinse, and hits over the left mask fade both.
  stroke(10, rub(nozzleFingerFor(spa->greenMasks[LagSpaView::kLeftLeg]->getPosition()), 205));
}

void LegSpaTest::redCreamBothLegs() {
  for (int leg : {LagSpaView::kLeftLeg, LagSpaView::kRightLeg}) {
    Vec2 dot = spa->redCreamDots[leg]->getPosition();
    stroke(11, {dot + Vec2{40, 0}});
    advance(2.1);
    down(dot);
    for (Vec2 p : rub(dot, 20)) move(p);
    up(dot);
  }
}

void LegSpaTest::grantReward() {
  native::rewarded::giveReward(nullptr, nullptr);
  step(2);
}

void LegSpaTest::doPhase(int n) {
  using Phase = void (LegSpaTest::*)();
  static const std::array<Phase, 10> phases = {
      &LegSpaTest::soapBothLegs,    &LegSpaTest::showerUntilDone, &LegSpaTest::towelAllDrops,
      &LegSpaTest::pluckAllSpots,   &LegSpaTest::waxBothLegs,     &LegSpaTest::allStrips,
      &LegSpaTest::creamBothLegs,   &LegSpaTest::maskBothLegs,    &LegSpaTest::rinseUntilDone,
      &LegSpaTest::redCreamBothLegs};
  // The turn is relative to the current page, so these phases must follow their predecessors.
  // Phase 9 turns once, then runs phases[8], rinseUntilDone.
  if (n == 5 || n == 9) turnPages(1);
  const Phase phase = phases.at(static_cast<std::size_t>(n - 1));
  (this->*phase)();
}

// Starts from phase 1 on each call, so it needs a freshly entered screen; 0 plays nothing.
void LegSpaTest::doPhases(int last) {
  for (int n = 1; n <= last; ++n) doPhase(n);
}
