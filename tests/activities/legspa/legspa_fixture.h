// Boots the game headless and puts the leg spa on screen. Touches are given in the screen's own
// (squeezed) space, the space of its nodes, and turned into design points here. Each phase has
// a helper that does it the way a child would: pick the tool, move it onto the leg, lift.
#pragma once

#include <vector>

#include "activities/legspa/LagSpaView.h"
#include "game/game_fixture.h"

class LegSpaTest : public GameTest {
 protected:
  void SetUp() override;
  // Replaces the running scene with a fresh leg spa (and its first tick).
  void enter();

  LagSpaView* spa = nullptr;

  // Finger down on bar item `item`, one move per point, up at the last (unless `lift` is false).
  void stroke(int item, const std::vector<eng::Vec2>& points, bool lift = true);
  // `moves` moves that alternate between two points 2 apart around `p` (same x).
  static std::vector<eng::Vec2> rub(eng::Vec2 p, int moves);
  // A new touch at `start` with `moves` moves straight down from it, 8 points a move.
  void strokeDown(eng::Vec2 start, int moves);
  void turnPages(int pages);
  int opacityOf(int item) const;
  bool inputOn() const;

  // Where the finger goes so that a tool's target meets a place on the leg.
  static eng::Vec2 soapFingerFor(eng::Vec2 spot) { return spot + eng::Vec2{0, -60}; }
  static eng::Vec2 nozzleFingerFor(eng::Vec2 target) { return target + eng::Vec2{90, -240}; }

  // The phases, each from the state the previous one leaves.
  void soapBothLegs();
  void showerUntilDone();
  void towelAllDrops();
  void pluckAllSpots();
  void waxBothLegs();
  void layStrip(int n);
  void pullStrip(int n);
  void allStrips();
  void creamBothLegs();
  void maskBothLegs();
  void rinseUntilDone();
  void redCreamBothLegs();
  // Phase n, turning the bar's page first where its tool lies on the next page; phases 1 to
  // `last`.
  void doPhase(int n);
  void doPhases(int last);
  void grantReward();
};
