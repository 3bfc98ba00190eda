// The leg spa's ten phases: each hands the bar on and bursts over the legs, and each tool's
// counters, thresholds, gates and timings at the edges that matter.
#include <algorithm>

#include "activities/legspa/LagSpaView_layout.h"
#include "activities/legspa/legspa_fixture.h"
#include "hints/HintHelper.h"
#include "scene/particle_system.h"
#include "scene/sprite.h"
#include "state/globals.h"

using eng::Vec2;
using L = LagSpaView;

namespace {

std::size_t countOf(const std::vector<std::string>& files, const std::string& name) {
  return static_cast<std::size_t>(std::count(files.begin(), files.end(), name));
}

}  // namespace

TEST_F(LegSpaTest, EachPhaseHandsTheBarOnAndBurstsOverTheLegs) {
  // Phase n's icon, and the icon of the phase after it.
  const int item[11] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11};
  for (int n = 1; n <= 9; ++n) {
    SCOPED_TRACE("phase " + std::to_string(n));
    doPhase(n);
    eng::Sprite* done = spa->barItems[item[n]];
    eng::Sprite* next = spa->barItems[item[n + 1]];
    EXPECT_EQ(done->getOpacity(), 150);
    EXPECT_TRUE(done->isVisible());
    EXPECT_EQ(done->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(next->getOpacity(), 255);
    EXPECT_EQ(next->getNumberOfRunningActions(), 1u);  // the wiggle
    EXPECT_EQ(spa->selectedTool, 0);
    // The burst over the legs, played or still waiting for its restart.
    EXPECT_EQ(spa->completionParticle->getPosition(), (Vec2{424.1f, 428.14f}));
    EXPECT_TRUE(spa->completionParticle->getParticleCount() > 0 ||
                spa->isScheduled("ResetParticle"));
    advance(3.5);
  }
}

TEST_F(LegSpaTest, SoapTakesEachLegOnceInEitherOrderAndHoldsInput) {
  stroke(1, {soapFingerFor(spa->pluckSpots[4]->getPosition())}, false);  // the right leg first
  EXPECT_EQ(spa->soapCount, 1);
  EXPECT_EQ(spa->selectedTool, 0);
  EXPECT_FALSE(inputOn());
  advance(2.15);
  EXPECT_FALSE(inputOn());
  advance(0.1);
  EXPECT_TRUE(inputOn());
  EXPECT_NEAR(spa->soapBubbles[L::kRightLeg]->getScale(), 1.1f, 0.001f);
  up({0, 0});
  // The foamed leg does not count again; the other one does.
  stroke(1, {soapFingerFor(spa->pluckSpots[4]->getPosition())});
  EXPECT_EQ(spa->soapCount, 1);
  stroke(1, {soapFingerFor(spa->pluckSpots[1]->getPosition())});
  EXPECT_EQ(spa->soapCount, 2);
  EXPECT_EQ(opacityOf(1), 150);
}

TEST_F(LegSpaTest, ShowerEndsAtTheFirstHitThatFindsADropShown) {
  doPhases(1);
  const Vec2 over = nozzleFingerFor(spa->soapBubbles[L::kLeftLeg]->getPosition());
  audio->clear();
  // A brief shower starts the fades; they run on after the release.
  stroke(2, rub(over, 5));
  EXPECT_TRUE(audio->loopingEffects().empty());
  advance(6.1);
  for (int i = 1; i <= L::kDrops; ++i) EXPECT_EQ(spa->drops[i]->getOpacity(), 255);
  EXPECT_EQ(spa->soapBubbles[L::kLeftLeg]->getOpacity(), 0);  // faded, but its box still takes hits
  EXPECT_EQ(opacityOf(2), 255);                               // not done without another hit
  // Picked again, the first move ends the phase: even left of 320, where the head does not
  // follow, its target still lies over the foam where the last touch left it.
  stroke(2, {}, false);
  EXPECT_EQ(audio->loopingEffects().size(), 1u);
  move({300, 200});
  EXPECT_EQ(opacityOf(2), 150);
  EXPECT_EQ(opacityOf(3), 255);
  EXPECT_TRUE(audio->loopingEffects().empty());
  EXPECT_EQ(spa->showerSpray->getPosition(), (Vec2{100000, 100000}));
  for (int i = 1; i <= L::kDrops; ++i) EXPECT_EQ(spa->drops[i]->getScale(), 0.6f);
  up(over);
}

TEST_F(LegSpaTest, ShowerHeldOverTheFoamOneMoveAFrameEndsThePhase) {
  // Every frame's hit starts new fades from where the last ones left the foam and the drops;
  // they keep creeping on, so a child who never lets go still brings the drops above 225.
  doPhases(1);
  const Vec2 over = nozzleFingerFor(spa->soapBubbles[L::kLeftLeg]->getPosition());
  stroke(2, {}, false);
  int moves = 0;
  while (opacityOf(2) == 255 && moves < 30 * 60) {
    move(over + Vec2{0, static_cast<float>(moves % 2) * 2});
    ++moves;
  }
  EXPECT_EQ(opacityOf(2), 150) << "drops at " << spa->drops[1]->getOpacity() << ", foam at "
                               << spa->soapBubbles[L::kLeftLeg]->getOpacity() << " after 30 s";
  EXPECT_EQ(opacityOf(3), 255);
  EXPECT_EQ(spa->selectedTool, 0);
  // The drops show 3 s after the first hit; held on, they pass 225 some 4.3 s later.
  EXPECT_GT(moves, 5 * 60);
  EXPECT_LT(moves, 8 * 60);
  up(over);
  // The fades of the last hit end on their values: the foam gone, the drops full.
  advance(6.1);
  for (int i = 1; i <= L::kDrops; ++i) EXPECT_EQ(spa->drops[i]->getOpacity(), 255);
  for (eng::Sprite* foam : spa->soapBubbles) EXPECT_EQ(foam->getOpacity(), 0);
  doPhase(3);
  EXPECT_EQ(opacityOf(4), 255);
}

TEST_F(LegSpaTest, TowelWipesEachDropOnceAndRubsAtMostEvery073Seconds) {
  doPhases(2);
  audio->clear();
  std::vector<Vec2> path;
  for (int i = 1; i <= 4; ++i) path.push_back(spa->dropPositions[i] + Vec2{0, -50});
  stroke(3, path);  // four drops (and any the towel brushes) in four frames: one rub sound
  const int wiped = spa->wipeCount;
  EXPECT_GE(wiped, 4);
  EXPECT_EQ(countOf(audio->effectFiles(), "rubb.mp3"), 1u);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(spa->drops[i]->getTag(), 10);
  EXPECT_EQ(spa->drops[1]->getScale(), 0.0f);
  stroke(3, {path[0]});  // already wiped
  EXPECT_EQ(spa->wipeCount, wiped);
  advance(0.8);
  towelAllDrops();
  EXPECT_EQ(spa->wipeCount, 10);
  EXPECT_EQ(countOf(audio->effectFiles(), "rubb.mp3"), 2u);
  EXPECT_EQ(opacityOf(4), 255);
}

TEST_F(LegSpaTest, PluckerTakesASpotPerPickAndFliesOff) {
  doPhases(3);
  audio->clear();
  const Vec2 spot3 = spa->pluckSpots[3]->getPosition();
  stroke(4, {spot3 + Vec2{70, -80}}, false);
  EXPECT_EQ(spa->pluckCount, 1);
  EXPECT_EQ(spa->dragImages[4]->getSpriteFrame().name, "Lag_Spa_plucke_close.png");
  up(spot3);
  // Picked again within the second: the icon is still hidden but its box picks, and the
  // plucker opens again.
  EXPECT_FALSE(spa->barItems[4]->isVisible());
  down(spa->barItems[4]->getPosition());
  EXPECT_EQ(spa->selectedTool, 4);
  EXPECT_EQ(spa->dragImages[4]->getSpriteFrame().name, "Lag_spa_Move_Tool4.png");
  up(spa->barItems[4]->getPosition());
  pluckAllSpots();
  EXPECT_EQ(spa->pluckCount, 6);
  EXPECT_EQ(countOf(audio->effectFiles(), "plucker_eyebro cut.mp3"), 6u);
  for (int i = 1; i <= L::kPluckSpots; ++i)
    EXPECT_EQ(spa->pluckSpots[i]->getPosition(), (Vec2{100000, 100000}));
}

TEST_F(LegSpaTest, SpatulaWaxesTheLeftLegBeforeTheRight) {
  doPhases(4);
  turnPages(1);
  // Far enough right that the spatula misses the left leg's wax.
  const Vec2 rightOnly = spa->waxMasks[L::kRightLeg]->getPosition() + Vec2{95, -40};
  stroke(5, {rightOnly});
  EXPECT_EQ(spa->waxMasks[L::kRightLeg]->getOpacity(), 1);  // still closed
  EXPECT_TRUE(spa->barItems[5]->isVisible());
  stroke(5, {spa->waxMasks[L::kLeftLeg]->getPosition() + Vec2{40, -40}});
  EXPECT_EQ(spa->waxMasks[L::kRightLeg]->getOpacity(), 0);
  EXPECT_FALSE(inputOn());
  advance(2.7);
  EXPECT_EQ(spa->waxMasks[L::kLeftLeg]->getOpacity(), 255);
  stroke(5, {rightOnly});
  EXPECT_EQ(opacityOf(5), 150);
  EXPECT_EQ(opacityOf(6), 255);
}

TEST_F(LegSpaTest, EachStripIsPulledByItsEleventhStraightMoveBeforeTheNextIsLaid) {
  doPhases(4);
  turnPages(1);
  waxBothLegs();
  layStrip(1);
  EXPECT_EQ(spa->waxStrips[1]->getScale(), 1.0f);
  EXPECT_EQ(spa->waxSpots[1]->getOpacity(), 254);
  EXPECT_EQ(opacityOf(6), 254);
  // The strip tool cannot be picked while the laid strip waits, and spot 2 is not open yet.
  down(spa->barItems[6]->getPosition());
  EXPECT_EQ(spa->selectedTool, 0);
  up(spa->barItems[6]->getPosition());
  EXPECT_EQ(spa->waxSpots[2]->getOpacity(), 150);

  const Vec2 top = spa->waxStrips[1]->getPosition() + Vec2{20, 50};
  // Ten moves do not pull; a drift of more than 5 sideways stops counting without a reset.
  down(top);
  for (int k = 1; k <= 6; ++k) move(top + Vec2{0, -8.0f * static_cast<float>(k)});
  move(top + Vec2{6, -56});
  EXPECT_EQ(spa->pullMoves, 6);
  up(top);
  down(top);
  for (int k = 1; k <= 4; ++k) move(top + Vec2{0, -8.0f * static_cast<float>(k)});
  EXPECT_EQ(spa->pullMoves, 10);
  EXPECT_EQ(spa->stripsPulled, 0);
  move(top + Vec2{5, -40});  // exactly 5 aside still counts: the eleventh pulls
  EXPECT_EQ(spa->stripsPulled, 1);
  EXPECT_EQ(spa->pullMoves, 0);
  EXPECT_TRUE(log->contains("Vax done 11"));
  EXPECT_FALSE(inputOn());
  EXPECT_TRUE(spa->redParts[1]->isVisible());
  EXPECT_EQ(opacityOf(6), 255);
  EXPECT_EQ(spa->waxSpots[2]->getOpacity(), 255);
  up(top);
  advance(1.05);
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(spa->waxMasks[L::kLeftLeg]->getSpriteFrame().name, "Wax_mask2.png");
  EXPECT_EQ(spa->waxStrips[1]->getSpriteFrame().name, "vax_anim3.png");
  advance(1.1);
  EXPECT_EQ(spa->waxStrips[1]->getPositionX(), -500);
}

TEST_F(LegSpaTest, PulledStripsPeelTheWaxLayersAndTheEighthEndsThePhaseAtOnce) {
  doPhases(4);
  turnPages(1);
  waxBothLegs();
  audio->clear();
  // The wax layers after each pull: (left frame or hidden, right frame or hidden).
  const char* left[9] = {"",      "Wax_mask2.png", "Wax_mask3.png", "Wax_mask4.png", nullptr,
                         nullptr, nullptr,         nullptr,         nullptr};
  const char* right[9] = {"",
                          "Wax_mask5.png",
                          "Wax_mask5.png",
                          "Wax_mask5.png",
                          "Wax_mask5.png",
                          "Wax_mask6.png",
                          "Wax_mask7.png",
                          "Wax_mask8.png",
                          nullptr};
  for (int n = 1; n <= L::kStrips; ++n) {
    SCOPED_TRACE("strip " + std::to_string(n));
    layStrip(n);
    strokeDown(spa->waxStrips[n]->getPosition() + Vec2{20, 50}, 11);
    if (n == L::kStrips) {
      EXPECT_EQ(opacityOf(6), 150);  // in the same move, before the wax goes
      EXPECT_EQ(opacityOf(7), 255);
      EXPECT_TRUE(spa->waxMasks[L::kRightLeg]->isVisible());
    }
    advance(1.1);
    EXPECT_EQ(spa->waxMasks[L::kLeftLeg]->isVisible(), left[n] != nullptr);
    if (left[n]) {
      EXPECT_EQ(spa->waxMasks[L::kLeftLeg]->getSpriteFrame().name, left[n]);
    }
    EXPECT_EQ(spa->waxMasks[L::kRightLeg]->isVisible(), right[n] != nullptr);
    if (right[n]) {
      EXPECT_EQ(spa->waxMasks[L::kRightLeg]->getSpriteFrame().name, right[n]);
    }
  }
  EXPECT_EQ(countOf(audio->effectFiles(), "ouch.mp3"), 8u);
  EXPECT_EQ(spa->stripsPulled, 0);
  for (int i = 1; i <= L::kStrips; ++i) EXPECT_TRUE(spa->redParts[i]->isVisible());
}

TEST_F(LegSpaTest, AStripStrokedAgainBeforeItSlidesAwayCountsOnce) {
  doPhases(4);
  turnPages(1);
  waxBothLegs();
  audio->clear();
  for (int n = 1; n <= L::kStrips; ++n) {
    SCOPED_TRACE("strip " + std::to_string(n));
    layStrip(n);
    pullStrip(n);  // ends 1.1 s after the pull: the hold is over, the strip still lies there
    ASSERT_EQ(spa->waxStrips[n]->getPositionX(), legspa_layout::kWaxStrip[n].x);
    strokeDown(spa->waxStrips[n]->getPosition() + Vec2{20, 50}, 11);
    EXPECT_TRUE(inputOn());  // the second stroke pulled nothing
    if (n < L::kStrips) {
      EXPECT_EQ(spa->stripsPulled, n);
      EXPECT_EQ(opacityOf(6), 255);
      EXPECT_EQ(spa->waxSpots[n + 1]->getOpacity(), 255);
    }
    advance(1.1);
    EXPECT_EQ(spa->waxStrips[n]->getPositionX(), -500);
  }
  EXPECT_EQ(spa->vaxIndex, L::kStrips);
  EXPECT_EQ(opacityOf(6), 150);
  EXPECT_EQ(opacityOf(7), 255);
  EXPECT_EQ(spa->stripsPulled, 0);
  for (int i = 1; i <= L::kStrips; ++i) EXPECT_EQ(spa->waxSpots[i]->getOpacity(), 254);
  EXPECT_FALSE(spa->waxMasks[L::kLeftLeg]->isVisible());
  EXPECT_FALSE(spa->waxMasks[L::kRightLeg]->isVisible());
  EXPECT_EQ(countOf(audio->effectFiles(), "ouch.mp3"), 8u);
}

TEST_F(LegSpaTest, CreamCountsThirtyRubsOverAFullBlobLeftLegFirst) {
  doPhases(6);
  const Vec2 leftDot = spa->creamDots[L::kLeftLeg]->getPosition();
  const Vec2 rightDot = spa->creamDots[L::kRightLeg]->getPosition();
  stroke(7, {rightDot + Vec2{0, -40}});  // the right leg is closed
  EXPECT_EQ(spa->creamDots[L::kRightLeg]->getOpacity(), 1);
  stroke(7, {leftDot + Vec2{0, -40}});
  EXPECT_EQ(opacityOf(7), 150);
  // Rubbing before the blob has faded in does nothing.
  down(leftDot);
  for (Vec2 p : rub(leftDot, 5)) move(p);
  up(leftDot);
  EXPECT_EQ(spa->creamRub[L::kLeftLeg], 0);
  advance(2.1);
  down(leftDot);
  for (Vec2 p : rub(leftDot, 29)) move(p);
  EXPECT_EQ(spa->creams[L::kLeftLeg]->getOpacity(), 140);
  move(leftDot);
  EXPECT_EQ(spa->creams[L::kLeftLeg]->getOpacity(), 255);
  EXPECT_TRUE(spa->creamDone[L::kLeftLeg]);
  EXPECT_EQ(spa->creamDots[L::kRightLeg]->getOpacity(), 0);
  EXPECT_EQ(opacityOf(7), 255);
  up(leftDot);

  stroke(7, {rightDot + Vec2{0, -40}});
  advance(2.1);
  down(rightDot);
  for (Vec2 p : rub(rightDot, 30)) move(p);
  up(rightDot);
  EXPECT_TRUE(spa->creamPhaseDone);
  EXPECT_EQ(opacityOf(9), 255);
  for (int i = 1; i <= L::kStrips; ++i) EXPECT_EQ(spa->redParts[i]->getScale(), 0.0f);

  // Later moves over the hidden blobs (the red cream goes on in the same places) leave the
  // tube greyed: only the mask can be picked.
  advance(3.5);
  EXPECT_EQ(spa->creams[L::kLeftLeg]->getScale(), 0.0f);
  tapAt(leftDot);
  for (Vec2 dot : {leftDot, rightDot}) {
    down(dot);
    for (Vec2 p : rub(dot, 40)) move(p);
    up(dot);
  }
  EXPECT_EQ(opacityOf(7), 150);
  EXPECT_EQ(spa->barItems[7]->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(spa->creamDots[L::kRightLeg]->getOpacity(), 255);
  EXPECT_EQ(spa->creams[L::kLeftLeg]->getOpacity(), 0);
  EXPECT_EQ(opacityOf(9), 255);
  stroke(7, {rightDot + Vec2{0, -40}});
  EXPECT_EQ(spa->selectedTool, 0);
  EXPECT_EQ(spa->barItems[7]->getNumberOfRunningActions(), 0u);
}

TEST_F(LegSpaTest, TheCreamTubeStaysGreyedThroughTheLaterPhases) {
  // A child rubs over the old cream places all through the mask, the rinse and the red cream
  // (whose blobs sit there too): the tube never lights again and the visit still ends.
  doPhases(7);
  for (int n = 8; n <= 10; ++n) {
    SCOPED_TRACE("phase " + std::to_string(n));
    for (int leg : {L::kLeftLeg, L::kRightLeg}) {
      const Vec2 dot = spa->creamDots[leg]->getPosition();
      down(dot);
      for (Vec2 p : rub(dot, 10)) move(p);
      up(dot);
    }
    EXPECT_EQ(opacityOf(7), 150);
    if (n == 10) grantReward();
    doPhase(n);
    EXPECT_EQ(opacityOf(7), 150);
  }
  EXPECT_TRUE(spa->allPhasesDone);
}

TEST_F(LegSpaTest, GreenMaskPaintsTheLeftLegBeforeTheRight) {
  doPhases(7);
  stroke(9, {spa->waxSpots[6]->getPosition() + Vec2{40, -60}});
  EXPECT_EQ(spa->greenMasks[L::kRightLeg]->getOpacity(), 1);
  stroke(9, {spa->waxSpots[1]->getPosition() + Vec2{40, -60}});
  EXPECT_EQ(spa->dragImages[8]->getRotation(), -40);
  EXPECT_EQ(spa->greenMasks[L::kRightLeg]->getOpacity(), 0);
  advance(3.35);
  EXPECT_FALSE(inputOn());
  advance(0.1);
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(spa->greenMasks[L::kLeftLeg]->getOpacity(), 255);
  stroke(9, {spa->waxSpots[6]->getPosition() + Vec2{40, -60}});
  EXPECT_EQ(opacityOf(9), 150);
  EXPECT_EQ(opacityOf(10), 255);
}

TEST_F(LegSpaTest, RinseSpreadOverThreeTouchesEndsOnTheTwoHundredFifthHit) {
  doPhases(8);
  turnPages(1);
  const Vec2 over = nozzleFingerFor(spa->greenMasks[L::kLeftLeg]->getPosition());
  stroke(10, rub(over, 100));
  stroke(10, rub(over, 100));
  EXPECT_EQ(spa->greenMasks[L::kLeftLeg]->getOpacity(), 56);
  EXPECT_EQ(spa->greenMasks[L::kRightLeg]->getOpacity(), 56);
  EXPECT_TRUE(spa->legMarks[0]->isVisible());
  stroke(10, rub(over, 4), false);
  EXPECT_EQ(opacityOf(10), 255);
  move(over);
  EXPECT_EQ(spa->rinseValue, 50);
  EXPECT_EQ(spa->greenMasks[L::kLeftLeg]->getOpacity(), 0);
  EXPECT_FALSE(spa->legMarks[0]->isVisible());
  EXPECT_FALSE(spa->legMarks[1]->isVisible());
  EXPECT_TRUE(audio->loopingEffects().empty());
  EXPECT_EQ(opacityOf(11), 255);
  up(over);
}

TEST_F(LegSpaTest, RedCreamEndsInOneCelebrationASecondAfterTheLastRub) {
  doPhases(9);
  grantReward();
  const Vec2 leftDot = spa->redCreamDots[L::kLeftLeg]->getPosition();
  const Vec2 rightDot = spa->redCreamDots[L::kRightLeg]->getPosition();
  stroke(11, {leftDot + Vec2{40, 0}});
  EXPECT_EQ(spa->redCreams[L::kRightLeg]->getOpacity(), 1);
  advance(1.05);
  EXPECT_EQ(spa->redCreamDots[L::kLeftLeg]->getOpacity(), 255);
  EXPECT_EQ(spa->redCreams[L::kRightLeg]->getOpacity(), 0);  // the right leg opened
  down(leftDot);
  for (Vec2 p : rub(leftDot, 19)) move(p);
  EXPECT_EQ(spa->redCreams[L::kLeftLeg]->getOpacity(), 90);
  move(leftDot);
  EXPECT_EQ(spa->redCreams[L::kLeftLeg]->getOpacity(), 1);  // all but gone at once
  EXPECT_EQ(opacityOf(11), 255);
  up(leftDot);

  stroke(11, {rightDot + Vec2{40, 0}});
  advance(2.1);
  down(rightDot);
  for (Vec2 p : rub(rightDot, 20)) move(p);
  EXPECT_TRUE(spa->allPhasesDone);
  EXPECT_EQ(spa->redCreams[L::kRightLeg]->getOpacity(), 0);
  EXPECT_EQ(opacityOf(11), 150);
  for (Vec2 p : rub(rightDot, 5)) move(p);
  up(rightDot);
  advance(0.8);  // 0.9 s after the last rub
  EXPECT_EQ(spa->finalParticle, nullptr);
  advance(0.2);
  ASSERT_NE(spa->finalParticle, nullptr);
  EXPECT_EQ(spa->finalParticle->getPosition(), (Vec2{384, 512}));
  EXPECT_EQ(spa->menuButton->getNumberOfRunningActions(), 1u);
  advance(3);
  std::size_t celebrations = 0;
  for (eng::Node* n : spa->getChildren())
    if (n->resourceName() == "PhaseComplete.plist") ++celebrations;
  EXPECT_EQ(celebrations, 1u);
}
