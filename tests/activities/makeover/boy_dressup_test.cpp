// The boy dress-up: its six free categories on the shared panel, the layers that wait for a tap
// on each visit, the goggles that share their number with the girl's glasses, and where its
// buttons lead.
#include "activities/makeover/Boy_Dressup.h"

#include <gtest/gtest.h>

#include "activities/makeover/Dressup.h"
#include "activities/makeover/makeover_fixture.h"
#include "state/globals.h"

namespace {

class BoyDressupTest : public MakeoverTest {
 protected:
  void SetUp() override {
    MakeoverTest::SetUp();
    boy = open<Boy_Dressup>();
    ASSERT_NE(boy, nullptr);
  }
  Boy_Dressup* boy = nullptr;
};

TEST_F(BoyDressupTest, SixFreeCategoriesDressTheBoy) {
  ASSERT_EQ(boy->panel.categories(), 6);
  EXPECT_EQ(whichLevel, 4);
  struct Case {
    int category, item;
    int* global;
    Boy_Dressup::Layer layer;
    const char* frame;
  };
  // Odd items too: nothing is locked here.
  const Case cases[] = {
      {0, 3, &Sirt_var, Boy_Dressup::Shirt, "Dressup_Sirt_4.png"},
      {1, 9, &Pent_var, Boy_Dressup::Trousers, "Dressup_1_Pent10.png"},
      {2, 1, &Coat_var, Boy_Dressup::Coat, "Dressup_1_Coat2.png"},
      {3, 5, &Tie_var, Boy_Dressup::Tie, "BoyDressup_Tie_6.png"},
      {4, 7, &Glass_var, Boy_Dressup::Goggles, "Dressup_Googal_8.png"},
      {5, 0, &BoyShooe_var, Boy_Dressup::Shoes, "BoyDressup_Shoes_1.png"},
  };
  for (const Case& c : cases) {
    pickItem(boy->panel, c.category, c.item);
    EXPECT_EQ(*c.global, c.item + 1) << c.frame;
    EXPECT_EQ(boy->layers[c.layer]->resourceName(), c.frame);
    EXPECT_TRUE(boy->layers[c.layer]->isVisible()) << c.frame;
    EXPECT_EQ(boy->panel.badge(c.category, c.item), nullptr);
  }
  EXPECT_EQ(hostRequests.count("rewarded"), 0u);
  EXPECT_EQ(effects("particle sound dress.mp3"), 6u);
}

// Parked beyond the right edge the panel shows nothing of itself; the first category slides it in.
TEST_F(BoyDressupTest, TheClosedPanelShowsNoSliverAtTheRightEdge) {
  eng::Sprite* side = boy->panel.sidePanel();
  EXPECT_TRUE(!side->isVisible() || side->getBoundingBox().minX() >= 768)
      << "left edge at " << side->getBoundingBox().minX();
  pickItem(boy->panel, 0, 0);
  EXPECT_TRUE(side->isVisible());
  advance(0.6);
  EXPECT_LT(side->getBoundingBox().minX(), 768);
}

TEST_F(BoyDressupTest, CoatTieAndGogglesWaitForATapOnEveryVisit) {
  const Boy_Dressup::Layer waiting[] = {Boy_Dressup::Tie, Boy_Dressup::Coat, Boy_Dressup::Goggles};
  for (auto l : waiting) EXPECT_FALSE(boy->layers[l]->isVisible());
  pickItem(boy->panel, 2, 2);
  pickItem(boy->panel, 3, 4);
  pickItem(boy->panel, 4, 3);
  for (auto l : waiting) EXPECT_TRUE(boy->layers[l]->isVisible());

  boy = open<Boy_Dressup>();
  for (auto l : waiting) EXPECT_FALSE(boy->layers[l]->isVisible());
  EXPECT_EQ(boy->layers[Boy_Dressup::Coat]->resourceName(), "Dressup_1_Coat3.png");
  EXPECT_EQ(boy->layers[Boy_Dressup::Tie]->resourceName(), "BoyDressup_Tie_5.png");
  EXPECT_EQ((std::vector<int>{Coat_var, Tie_var, Glass_var}), (std::vector<int>{3, 5, 4}));

  // The goggles' number is the girl's glasses' number: built with it, hidden until she picks.
  Dressup* girl = open<Dressup>();
  EXPECT_EQ(girl->layers[Dressup::Glasses]->resourceName(), "Dressup_Glass4.png");
  EXPECT_FALSE(girl->layers[Dressup::Glasses]->isVisible());
  pickItem(girl->panel, 4, 0);
  EXPECT_EQ(Glass_var, 1);
  EXPECT_TRUE(girl->layers[Dressup::Glasses]->isVisible());
}

TEST_F(BoyDressupTest, MenuLeavesAtOnceAndNextGoesToThePhotoASecondLater) {
  EXPECT_EQ(boy->menuButton->getPosition(), (eng::Vec2{71.51f, 1040.28f}));
  EXPECT_EQ(boy->getScaleY(), 0.85f);
  EXPECT_EQ(boy->background->getScaleY(), 1.25f);
  down(boy->menuButton->getPosition());
  up(boy->menuButton->getPosition());
  EXPECT_EQ(screenKind(), "Level_screen");
  EXPECT_EQ(effects("click_btn.mp3"), 1u);
  EXPECT_TRUE(log->contains("pos[0]=Vec2(71.51,1040.28);"));

  // Next before anything was chosen: the photo 1.0 s later, with the boy as he was.
  boy = open<Boy_Dressup>();
  tapOn(boy->nextButton);
  advance(0.9);
  EXPECT_EQ(screenKind(), "Boy_Dressup");
  advance(0.2);
  EXPECT_EQ(screenKind(), "CameraView");

  boy = open<Boy_Dressup>();
  back();
  EXPECT_EQ(screenKind(), "Level_screen");
  EXPECT_TRUE(log->contains("You pressed back button"));
}

TEST_F(BoyDressupTest, TheGirlsNextButtonLeadsHere) {
  Dressup* girl = open<Dressup>();
  tapOn(girl->nextButton);
  advance(0.9);
  EXPECT_EQ(screenKind(), "Dressup");
  advance(0.2);
  EXPECT_EQ(screenKind(), "Boy_Dressup");
}

}  // namespace
