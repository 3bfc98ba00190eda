// The girl dress-up: its layers, the item panel's pages and timing, the lock badges and the
// rewarded-video unlock, the buttons.
#include "activities/makeover/Dressup.h"

#include <gtest/gtest.h>

#include "activities/makeover/makeover_fixture.h"
#include "app/entry_points.h"
#include "scene/particle_system.h"
#include "state/globals.h"
#include "storage/settings_store.h"

namespace {

using Ints = std::vector<int>;

class DressupTest : public MakeoverTest {
 protected:
  void SetUp() override {
    MakeoverTest::SetUp();
    girl = open<Dressup>();
    ASSERT_NE(girl, nullptr);
  }

  ItemPanel& panel() { return girl->panel; }
  std::size_t bursts() const {
    std::size_t n = 0;
    for (eng::Node* c : girl->getChildren())
      n += c->kind() == "ParticleSystem" && c->getLocalZOrder() == 3;
    return n;
  }
  float badgeScale(int category, int item) { return panel().badge(category, item)->getScaleX(); }
  void grant() {
    native::rewarded::giveReward(nullptr, nullptr);
    step();
  }

  Dressup* girl = nullptr;
};

TEST_F(DressupTest, FreshInstallBadgesTheSecondFourthSixthEighthAndTenthOfEveryCategory) {
  ASSERT_EQ(panel().categories(), 5);
  for (int c = 0; c < 5; ++c)
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(badgeScale(c, i), i % 2 ? 1.0f : 0.0f) << "category " << c << " item " << i;
      // The badge sits at the middle of its thumbnail.
      eng::Size t = panel().thumbnail(c, i)->getContentSize();
      EXPECT_EQ(panel().badge(c, i)->getPosition(), (eng::Vec2{t.width / 2, t.height / 2}));
    }
}

TEST_F(DressupTest, AFreeItemAppliesWhenTheTouchBegins) {
  openCategory(panel(), 0);
  EXPECT_EQ(panel().sidePanel()->getPosition(), (eng::Vec2{690.47f, 487.04f}));
  EXPECT_EQ(shownItems(panel(), 0), (Ints{0, 1, 2}));
  const std::size_t clicks = effects("click_btn.mp3");
  down(panel().thumbnail(0, 2)->getPosition());
  EXPECT_EQ(Hair_var, 3);
  EXPECT_EQ(girl->layers[Dressup::Hair]->resourceName(), "Dressup_Hair_3.png");
  EXPECT_EQ(effects("particle sound dress.mp3"), 1u);
  EXPECT_EQ(effects("click_btn.mp3"), clicks);
  ASSERT_EQ(bursts(), 1u);
  EXPECT_GT(panel().thumbnail(0, 2)->getNumberOfRunningActions(), 0u);  // the pulse
  up(panel().thumbnail(0, 2)->getPosition());
  advance(0.7);
  EXPECT_EQ(panel().thumbnail(0, 2)->getScaleX(), 1.0f);

  // The dress, the socks and the glasses are made visible; the burst goes to the changed layer.
  pickItem(panel(), 4, 6);
  EXPECT_EQ(Glass_var, 7);
  EXPECT_TRUE(girl->layers[Dressup::Glasses]->isVisible());
  EXPECT_EQ(girl->layers[Dressup::Glasses]->resourceName(), "Dressup_Glass7.png");
  openCategory(panel(), 3);
  turn(panel(), 2);
  tapOn(panel().thumbnail(3, 8));
  EXPECT_EQ(Shooes_var, 9);
  EXPECT_EQ(girl->layers[Dressup::Shoes]->resourceName(), "Dressup_Shoes9.png");
  eng::Node* last = girl->getChildren().back();
  EXPECT_EQ(last->kind(), "ParticleSystem");
  EXPECT_EQ(last->getLocalZOrder(), 3);
  EXPECT_EQ(last->getPosition(), girl->layers[Dressup::Shoes]->getPosition());
}

TEST_F(DressupTest, PagesAreKeptPerCategoryAndTheArrowsStopAtTheEnds) {
  openCategory(panel(), 0);
  turn(panel(), 2);
  EXPECT_EQ(shownItems(panel(), 0), (Ints{6, 7, 8}));
  openCategory(panel(), 1);
  EXPECT_EQ(shownItems(panel(), 1), (Ints{0, 1, 2}));
  EXPECT_EQ(shownItems(panel(), 0), Ints{});
  openCategory(panel(), 0);
  EXPECT_EQ(shownItems(panel(), 0), (Ints{6, 7, 8}));

  // Page 3 holds the tenth item alone, in the top slot, 0.9 s after the turn.
  tapOn(panel().downArrow());
  advance(0.85);
  EXPECT_EQ(panel().thumbnail(0, 9)->getScaleX(), 0.0f);
  advance(0.6);
  EXPECT_EQ(shownItems(panel(), 0), Ints{9});
  EXPECT_EQ(panel().thumbnail(0, 9)->getPosition(), (eng::Vec2{713.46f, 683.75f}));

  // Dead arrows: no page change, nothing shrinks, no sound.
  auto busy = [&] {
    int n = 0;
    for (int c = 0; c < 5; ++c)
      for (int i = 0; i < 10; ++i) n += panel().thumbnail(c, i)->getNumberOfRunningActions() > 0;
    return n;
  };
  const std::size_t sounds = audio->effectFiles().size();
  tapOn(panel().downArrow());
  EXPECT_EQ(panel().categoryPage[0], 3);
  EXPECT_EQ(busy(), 0);
  turn(panel(), -3);
  EXPECT_EQ(shownItems(panel(), 0), (Ints{0, 1, 2}));
  tapOn(panel().upArrow());
  EXPECT_EQ(panel().categoryPage[0], 0);
  EXPECT_EQ(busy(), 0);
  EXPECT_EQ(audio->effectFiles().size(), sounds);
}

TEST_F(DressupTest, TapsDuringGrowthPulseOrShrinkAreIgnored) {
  auto applied = [&] { return effects("particle sound dress.mp3"); };
  tapOn(panel().button(0));
  // Item 2 waits 0.2 s and grows for 0.5 s: past scale 0.9 but still growing at 0.65 s.
  advance(0.6);
  ASSERT_GT(panel().thumbnail(0, 2)->getScaleX(), 0.9f);
  tapOn(panel().thumbnail(0, 2));
  EXPECT_EQ(applied(), 0u);
  advance(0.2);
  tapOn(panel().thumbnail(0, 2));
  EXPECT_EQ(applied(), 1u);
  advance(0.3);  // mid-pulse
  tapOn(panel().thumbnail(0, 2));
  EXPECT_EQ(applied(), 1u);
  advance(0.5);
  // Another category's button shrinks every thumbnail; the hair card under the finger is still
  // nearly full size, but shrinking.
  tapOn(panel().button(1));
  tapOn(panel().thumbnail(0, 0));
  EXPECT_EQ(applied(), 1u);
  EXPECT_EQ(Hair_var, 3);
}

TEST_F(DressupTest, ALockedItemAsksForAVideoAndItsGrantFreesItForGood) {
  openCategory(panel(), 1);
  turn(panel(), 1);
  tapOn(panel().thumbnail(1, 3));
  EXPECT_EQ(hostRequests.count("rewarded"), 1u);
  EXPECT_EQ(adreq_PanelID, 1);
  EXPECT_EQ(adreq_ItemID, 3);
  EXPECT_EQ(Dress_var, 1);
  EXPECT_EQ(effects("particle sound dress.mp3"), 0u);

  // The grant arrives while another category is open: the badge goes on the next frame anyway.
  openCategory(panel(), 2);
  grant();
  EXPECT_EQ(badgeScale(1, 3), 0.0f);
  EXPECT_FALSE(eng::settings().getBool("isDress3Locked"));
  for (int i : {1, 5, 7, 9}) EXPECT_EQ(badgeScale(1, i), 1.0f) << i;

  pickItem(panel(), 1, 3);
  EXPECT_EQ(Dress_var, 4);
  EXPECT_EQ(girl->layers[Dressup::Dress]->resourceName(), "Dressup_Dress_4.png");

  // A second grant for the same request changes nothing more.
  grant();
  for (int c = 0; c < 5; ++c)
    for (int i = 0; i < 10; ++i)
      EXPECT_EQ(badgeScale(c, i), (i % 2 && !(c == 1 && i == 3)) ? 1.0f : 0.0f) << c << " " << i;

  // After a restart the dress is still free and the rest still locked.
  reopenStore();
  resetGlobals();
  isIphone5 = true;
  girl = open<Dressup>();
  EXPECT_EQ(badgeScale(1, 3), 0.0f);
  EXPECT_EQ(badgeScale(1, 1), 1.0f);
  EXPECT_EQ(badgeScale(0, 3), 1.0f);
}

TEST_F(DressupTest, ARefusedVideoKeepsTheLockAndTheNextTapAsksAgain) {
  openCategory(panel(), 0);
  tapOn(panel().thumbnail(0, 1));
  native::rewarded::rewardNotAvailable(nullptr, nullptr);
  step(2);
  EXPECT_EQ(hostRequests.count("message Could Not Load Video, Try again after sometime !|Message"),
            1u);
  EXPECT_EQ(badgeScale(0, 1), 1.0f);
  EXPECT_TRUE(eng::settings().getBool("isHair1Locked"));
  tapOn(panel().thumbnail(0, 1));
  EXPECT_EQ(hostRequests.count("rewarded"), 2u);
  EXPECT_EQ(adreq_PanelID, 0);
  EXPECT_EQ(adreq_ItemID, 1);
  EXPECT_EQ(Hair_var, 1);
}

TEST_F(DressupTest, TheGirlWearsTheMakeupAndTheGlassesWaitForATap) {
  struct Case {
    int glass, earing, lips, shadow, blush, eyeball;
  };
  for (const Case& c : {Case{4, 3, 1, 1, 2, 0}, Case{1, 1, 5, 6, 1, 7}}) {
    Glass_var = c.glass;
    Earing_var = c.earing;
    Lips_var = c.lips;
    EyeShadow_var = c.shadow;
    Blush_Var = c.blush;
    Eyeball_var = c.eyeball;
    girl = open<Dressup>();
    const auto& l = girl->layers;
    EXPECT_FALSE(l[Dressup::Glasses]->isVisible());
    EXPECT_EQ(l[Dressup::Glasses]->resourceName(),
              selection::frameOf("Dressup_Glass%d.png", c.glass));
    EXPECT_EQ(l[Dressup::Earrings]->isVisible(), c.earing != 1);
    EXPECT_EQ(l[Dressup::Earrings]->resourceName(),
              selection::frameOf("Dressup_Earing%d.png", c.earing));
    EXPECT_TRUE(l[Dressup::Lips]->isVisible());
    EXPECT_EQ(l[Dressup::Lips]->resourceName(), selection::frameOf("Dressup_Lips_%d.png", c.lips));
    EXPECT_EQ(l[Dressup::EyeShadow]->isVisible(), c.shadow != 1);
    EXPECT_EQ(l[Dressup::Blush]->isVisible(), c.blush != 1);
    EXPECT_EQ(l[Dressup::Eyeballs]->resourceName(),
              selection::frameOf("Dressup_Eyeball_%d.png", c.eyeball));
    EXPECT_EQ(whichLevel, 4);
  }
  // Layers lie below the panel, in their order; the buttons are 90 higher and the screen is
  // squeezed with its background stretched.
  const auto& kids = girl->getChildren();
  for (int i = 0; i + 1 < Dressup::kLayers; ++i)
    EXPECT_EQ(kids[static_cast<std::size_t>(i + 1)], girl->layers[static_cast<std::size_t>(i)])
        << i;
  EXPECT_EQ(girl->nextButton->getPosition(), (eng::Vec2{700.45f, 1030.26f}));
  EXPECT_EQ(girl->menuButton->getPosition(), (eng::Vec2{71.51f, 1030.28f}));
  EXPECT_EQ(girl->getScaleY(), 0.9f);
  EXPECT_EQ(girl->background->getScaleY(), 1.25f);
}

TEST_F(DressupTest, MenuAndBackGoToTheLevelScreen) {
  down(girl->menuButton->getPosition());
  EXPECT_EQ(screenKind(), "Dressup");
  up(girl->menuButton->getPosition());
  EXPECT_EQ(screenKind(), "Level_screen");
  EXPECT_EQ(effects("click_btn.mp3"), 1u);
  EXPECT_TRUE(log->contains("Vec2(71.51,1030.28);"));

  girl = open<Dressup>();
  back();
  EXPECT_EQ(screenKind(), "Level_screen");
}

}  // namespace
