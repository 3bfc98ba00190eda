// The leg spa's set-up, its tool bar and the way in and out: the nodes and their order, the
// phone layout, paging and what a page turn stops, dimmed and dead icons, the locked tenth
// tool and its reward, leaving and coming back.
#include "activities/legspa/legspa_fixture.h"

#include <algorithm>

#include "activities/facespa/SpaView.h"
#include "app/entry_points.h"
#include "hints/HintHelper.h"
#include "scene/particle_system.h"
#include "scene/sprite.h"
#include "screens/Level_screen.h"
#include "state/globals.h"
#include "state/routes.h"
#include "storage/settings_store.h"

using eng::Vec2;
using L = LagSpaView;

namespace {

std::size_t indexIn(const std::vector<eng::Node*>& v, const eng::Node* n) {
  return static_cast<std::size_t>(std::find(v.begin(), v.end(), n) - v.begin());
}

}  // namespace

TEST_F(LegSpaTest, SetUpOpensPhaseOneWithTheRightLegClosed) {
  EXPECT_EQ(whichLevel, 1);
  EXPECT_EQ(spa->vaxIndex, 1);
  EXPECT_EQ(spa->rinseValue, 255);
  for (int i = 1; i <= L::kBarItems; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(opacityOf(i), i == 1 ? 255 : 150);
    EXPECT_EQ(spa->barItems[i]->getScale(), i <= 4 ? 1.0f : 0.0f);
    EXPECT_EQ(spa->barItems[i]->getNumberOfRunningActions(), i == 1 ? 1u : 0u);  // the wiggle
  }
  // Right-leg layers at exactly 1 keep that leg closed; their left twins are open at 0.
  for (auto* pair : {&spa->waxMasks, &spa->creamDots, &spa->greenMasks, &spa->redCreams}) {
    EXPECT_EQ((*pair)[L::kLeftLeg]->getOpacity(), 0);
    EXPECT_EQ((*pair)[L::kRightLeg]->getOpacity(), 1);
  }
  for (int i = 1; i <= L::kStrips; ++i) {
    EXPECT_EQ(spa->waxSpots[i]->getOpacity(), i == 1 ? 255 : 150);
    EXPECT_EQ(spa->waxSpots[i]->getScale(), i == 1 ? 0.25f : 0.0f);
    EXPECT_EQ(spa->waxStrips[i]->getScale(), 0.0f);
    EXPECT_FALSE(spa->redParts[i]->isVisible());
  }
  for (int i = 1; i <= L::kDrops; ++i) {
    EXPECT_EQ(spa->drops[i]->getOpacity(), 0);
    EXPECT_EQ(spa->drops[i]->getScale(), 0.7f);
  }
  EXPECT_TRUE(spa->lockBadge->isVisible());
  EXPECT_EQ(spa->lockBadge->getParent(), spa->barItems[11]);
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->getParent(), spa);
  EXPECT_EQ(hint->getLocalZOrder(), 10);

  // Spots and strips are added in pairs; the character layer lies over the panel and arrows
  // and under the bar items.
  const auto& legs = spa->characterLayer->getChildren();
  for (int i = 1; i <= L::kStrips; ++i)
    EXPECT_EQ(indexIn(legs, spa->waxStrips[i]), indexIn(legs, spa->waxSpots[i]) + 1);
  auto order = spa->sortedChildren();
  EXPECT_GT(indexIn(order, spa->characterLayer), indexIn(order, spa->prevArrow));
  EXPECT_LT(indexIn(order, spa->characterLayer), indexIn(order, spa->barItems[1]));
}

TEST_F(LegSpaTest, PhoneLayoutMovesTheRowsAndSqueezesTheScreen) {
  ASSERT_TRUE(isIphone5);  // start-up always sets it
  EXPECT_FLOAT_EQ(spa->barItems[9]->getPositionY(), 96.68f - 90);
  EXPECT_FLOAT_EQ(spa->toolPanel->getPositionY(), 62.0f - 90);
  EXPECT_FLOAT_EQ(spa->menuButton->getPositionY(), 940.28f + 90);
  EXPECT_FLOAT_EQ(spa->getScaleY(), 0.85f);
  EXPECT_FLOAT_EQ(spa->getScaleX(), 1.0f);
  EXPECT_FLOAT_EQ(spa->background->getScaleY(), 1.25f);
  // The squeezed layer still puts the menu button inside the window.
  EXPECT_LT(world(spa->menuButton->getPosition()).y, 1024);
}

TEST_F(LegSpaTest, PagingStopsAtBothEndsAndAPageTurnStopsTheWiggleForGood) {
  turnPages(-1);  // dim on page 0
  EXPECT_EQ(spa->toolPage, 0);
  tapAt(spa->nextArrow->getPosition());
  EXPECT_EQ(spa->toolPage, 1);
  EXPECT_FALSE(inputOn());
  EXPECT_TRUE(log->contains("counter is1"));
  advance(0.3);
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(spa->barItems[5]->getScale(), 1.0f);
  EXPECT_EQ(spa->barItems[8]->getScale(), 1.0f);
  EXPECT_EQ(spa->barItems[1]->getScale(), 0.0f);
  EXPECT_EQ(spa->prevArrow->getOpacity(), 255);
  turnPages(2);  // the second is a tap on the dim arrow
  EXPECT_EQ(spa->toolPage, 2);
  EXPECT_EQ(spa->nextArrow->getOpacity(), 150);
  EXPECT_EQ(spa->barItems[11]->getScale(), 1.0f);
  turnPages(-2);
  EXPECT_EQ(spa->toolPage, 0);
  EXPECT_EQ(spa->prevArrow->getOpacity(), 150);

  // The soap lost its wiggle on the first turn and does not get it back, but can be picked.
  EXPECT_EQ(spa->barItems[1]->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(opacityOf(1), 255);
  soapBothLegs();
  EXPECT_EQ(spa->soapCount, 2);
}

TEST_F(LegSpaTest, DimmedAndDeadIconsDoNothing) {
  audio->clear();
  // A dimmed icon, the mask bowl even when lit, the locked bottle before its phase.
  tapAt(spa->barItems[2]->getPosition());
  turnPages(1);
  audio->clear();
  spa->barItems[8]->setOpacity(255);
  tapAt(spa->barItems[8]->getPosition() + Vec2{-50, 0});  // clear of item 9's box
  turnPages(1);
  audio->clear();
  hostRequests.requests.clear();
  tapAt(spa->barItems[11]->getPosition());
  EXPECT_EQ(spa->selectedTool, 0);
  EXPECT_TRUE(audio->effectFiles().empty());
  EXPECT_TRUE(hostRequests.requests.empty());
}

TEST_F(LegSpaTest, PickedAndReleasedShortOfTheLegLeavesEverythingAsItWas) {
  // The shower released left of x = 320: no head, no spray, nothing rinsed, the loop stopped.
  soapBothLegs();
  advance(2);
  stroke(2, {{300, 200}, {250, 300}}, false);
  EXPECT_EQ(spa->dragImages[2]->getPosition(), (Vec2{50000, 500000}));  // never placed
  EXPECT_FALSE(spa->showerSpray->isVisible());
  EXPECT_EQ(audio->loopingEffects().size(), 1u);
  EXPECT_TRUE(hint->arrow(1)->isVisible() || hint->arrow(1)->getNumberOfRunningActions() > 0);
  up({250, 300});
  EXPECT_TRUE(audio->loopingEffects().empty());
  EXPECT_FALSE(spa->showerSpray->isVisible());
  EXPECT_TRUE(spa->barItems[2]->isVisible());
  EXPECT_FALSE(hint->arrow(1)->isVisible());
  EXPECT_EQ(hint->arrow(1)->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(spa->soapBubbles[L::kLeftLeg]->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(opacityOf(2), 255);
}

// The shower in hand and a second finger on the bar: on the shower's own place (a second
// pick), or on the page arrow, whose input hold swallows the first finger's lift. Either way the
// shower goes back first: one loop at most, stopped once the fingers are off, the icon on the
// bar and nothing left in hand.
TEST_F(LegSpaTest, ASecondFingerOnTheBarPutsTheToolInHandBack) {
  soapBothLegs();
  advance(2);
  auto on = [&](const eng::Node* n) { return world(n->getPosition() + Vec2{3, 2}); };
  for (bool arrow : {false, true}) {
    SCOPED_TRACE(arrow ? "the page arrow" : "the shower's place");
    platform->touchBeganAt(0, on(spa->barItems[2]));
    step();
    platform->touchMovedAt(0, world({400, 300}));
    step();
    ASSERT_EQ(spa->selectedTool, 2);
    platform->touchBeganAt(1, on(arrow ? spa->nextArrow : spa->barItems[2]));
    step();
    EXPECT_LE(audio->loopingEffects().size(), 1u);
    platform->touchEndedAt(1, on(arrow ? spa->nextArrow : spa->barItems[2]));
    platform->touchEndedAt(0, world({400, 300}));
    step(30);
    EXPECT_TRUE(audio->loopingEffects().empty());
    EXPECT_EQ(spa->selectedTool, 0);
    EXPECT_TRUE(spa->barItems[2]->isVisible());
    EXPECT_FALSE(spa->dragImages[2]->isVisible());
  }
  EXPECT_EQ(spa->toolPage, 1);
  turnPages(-1);
  showerUntilDone();  // the phase goes on as before
  EXPECT_EQ(opacityOf(3), 255);
}

TEST_F(LegSpaTest, LockedBottleAsksForAVideoUntilARewardHidesItsBadgeForGood) {
  doPhases(9);
  ASSERT_EQ(opacityOf(11), 255);
  audio->clear();
  hostRequests.requests.clear();
  tapAt(spa->barItems[11]->getPosition());
  tapAt(spa->barItems[11]->getPosition());
  EXPECT_EQ(hostRequests.count("rewarded"), 2u);  // every tap asks again
  EXPECT_EQ(spa->selectedTool, 0);
  EXPECT_TRUE(audio->effectFiles().empty());

  // No video to be had: the player is told, the tool stays locked.
  native::rewarded::rewardNotAvailable(nullptr, nullptr);
  step(2);
  EXPECT_TRUE(spa->lockBadge->isVisible());
  EXPECT_EQ(hostRequests.count("message Could Not Load Video"), 1u);

  adreq_PanelID = 3;  // whatever a dress-up left pending, the leg spa's lock is cleared
  grantReward();
  EXPECT_FALSE(spa->lockBadge->isVisible());
  EXPECT_FALSE(eng::settings().getBool(keys::kLevel1ToolLocked));
  down(spa->barItems[11]->getPosition());
  EXPECT_EQ(spa->selectedTool, 10);
  up(spa->barItems[11]->getPosition());

  // After a restart the badge is gone on the first frame.
  reopenStore();
  enter();
  EXPECT_FALSE(spa->lockBadge->isVisible());
}

TEST_F(LegSpaTest, LeavingStartsAgainAtPhaseOneAndNeverLeavesTheHintBehind) {
  doPhases(3);
  back();
  EXPECT_EQ(screenKind(), "Level_screen");
  EXPECT_EQ(hint, nullptr);
  enter();
  EXPECT_EQ(opacityOf(1), 255);
  EXPECT_EQ(spa->barItems[1]->getNumberOfRunningActions(), 1u);
  EXPECT_EQ(opacityOf(4), 150);
  EXPECT_EQ(spa->soapCount, 0);

  // The next button leads to the makeup, the menu button to the level screen. (Taps in design
  // points: the screen they hit is gone by the end of the tap.)
  const Vec2 next = world(spa->nextButton->getPosition());
  const Vec2 menu = world(spa->menuButton->getPosition());
  tap(next);
  step();
  EXPECT_EQ(screenKind(), "MakeupView");
  enter();
  tap(menu);
  EXPECT_EQ(screenKind(), "Level_screen");
}

TEST_F(LegSpaTest, LevelTwoAndTheFaceSpasNextButtonLeadHere) {
  eng::Director::instance().replaceScene(Level_screen::createScene());
  step(2);
  tap(screen<Level_screen>()->convertToWorldSpace(
      screen<Level_screen>()->levelButton(2)->getPosition()));
  EXPECT_EQ(whichLevel, 2);
  advance(1.1);
  EXPECT_EQ(screenKind(), "LagSpaView");
  EXPECT_EQ(whichLevel, 1);

  eng::Director::instance().replaceScene(SpaView::createScene());
  step(2);
  auto* face = screen<SpaView>();
  tap(face->convertToWorldSpace(face->nextButton->getPosition()));
  advance(1.1);
  EXPECT_EQ(screenKind(), "LagSpaView");
}
