// The pieces several screens build on: the paged strip, and the spa tools' pick and put-back.
#include <gtest/gtest.h>

#include <array>

#include "actions/actions.h"
#include "activities/facespa/SpaView_layout.h"
#include "audio/audio.h"
#include "common/paging.h"
#include "common/screen.h"
#include "common/spa_tools.h"
#include "game/game_fixture.h"
#include "scene/sprite.h"

namespace {

// Sprites of the placeholder size (40 x 40) standing 100 points apart on one row.
class SharedPiecesTest : public GameTest {
 protected:
  // Every sprite stands at y = 100, so touches in these tests use that height. A 40-wide box
  // reaches 20 to each side: 100 and 200 leave a gap, while 100 and 110 share 90 to 120. The
  // sprite joins the layer, so SetUp must have run.
  eng::Sprite* spriteAt(float x) {
    eng::Sprite* s = eng::Sprite::createWithFrameName("none.png");
    s->setPosition(x, 100);
    layer->addChild(s);
    return s;
  }
  // The game is launched and stepped first, because the layer is added to the scene then showing.
  void SetUp() override {
    GameTest::SetUp();
    launch();
    step();
    layer = eng::Layer::create();
    scene()->addChild(layer);
  }
  eng::Layer* layer = nullptr;
};

TEST_F(SharedPiecesTest, ArrowsAreLiveBetweenTheEndsAndOnlyALiveArrowTurns) {
  eng::Sprite* prev = spriteAt(100);
  eng::Sprite* next = spriteAt(200);
  struct Case {
    int page, last, prev, next;
  };
  // Dimmed arrows stand at 150. Page 0 of 0 to 4 dims only the previous arrow, page 4 only the
  // next, and a single page (0 of 0) dims both.
  for (const Case& c :
       {Case{0, 4, 150, 255}, Case{2, 4, 255, 255}, Case{4, 4, 255, 150}, Case{0, 0, 150, 150}}) {
    SCOPED_TRACE(c.page);
    paging::dimArrows(c.page, c.last, prev, next);
    EXPECT_EQ(prev->getOpacity(), c.prev);
    EXPECT_EQ(next->getOpacity(), c.next);
    EXPECT_EQ(paging::pageStep({100, 100}, prev, next), c.prev == 255 ? -1 : 0);
    EXPECT_EQ(paging::pageStep({200, 100}, prev, next), c.next == 255 ? +1 : 0);
  }
  // Overlapping arrows: the next arrow is tried first.
  prev->setPosition(200, 100);
  // Page 1 of 0 to 2 has neighbours on both sides, so both arrows are live and only the order of
  // testing decides.
  paging::dimArrows(1, 2, prev, next);
  EXPECT_EQ(paging::pageStep({200, 100}, prev, next), +1);
  next->setOpacity(254);  // only exactly 255 is live
  EXPECT_EQ(paging::pageStep({200, 100}, prev, next), -1);
}

TEST_F(SharedPiecesTest, RevealGrowsThePageAndHidesTheRestAtOnce) {
  std::array<eng::Sprite*, 5> items{nullptr, spriteAt(100), spriteAt(200), spriteAt(300),
                                    spriteAt(400)};
  // Slot 0 is null because items are numbered from 1, so the reveal has to cope with an empty
  // slot. Both ends of the range 2 to 3 are shown.
  paging::revealOnly(items, 2, 3);
  EXPECT_EQ(items[1]->getScale(), 0.0f);
  EXPECT_EQ(items[4]->getScale(), 0.0f);
  EXPECT_EQ(items[2]->getNumberOfRunningActions(), 1u);
  advance(0.3);
  EXPECT_EQ(items[2]->getScale(), 1.0f);
  EXPECT_EQ(items[3]->getScale(), 1.0f);
}

TEST_F(SharedPiecesTest, APickTakesTheFirstLiveItemAndAPutBackUndoesTheDrag) {
  // The face spa's bar, one item every 50 points, with its tool rows; the bubble wash's item (2)
  // is moved onto the shower's (3), which its row comes after.
  namespace L = spa_layout;
  std::array<eng::Sprite*, L::kBarItems.size()> bar{};
  for (std::size_t i = 1; i < bar.size(); ++i) bar[i] = spriteAt(50.0f * static_cast<float>(i));
  bar[2]->setPosition(150, 100);
  EXPECT_EQ(spa_tools::pickAt({150, 100}, L::kToolRows, bar), L::BubbleWash);
  bar[2]->setOpacity(254);  // only exactly 255 is live
  EXPECT_EQ(spa_tools::pickAt({150, 100}, L::kToolRows, bar), L::Shower);
  bar[3]->setOpacity(150);
  EXPECT_EQ(spa_tools::pickAt({150, 100}, L::kToolRows, bar), 0);
  EXPECT_EQ(spa_tools::pickAt({50, 100}, L::kToolRows, bar), 0);  // item 1 selects no tool
  EXPECT_EQ(spa_tools::pickAt({50.0f * 21, 100}, L::kToolRows, bar), L::ShineB);
  static_assert(spa_tools::barItemOf(L::kToolRows, L::Shower) == 3 &&
                spa_tools::barItemOf(L::kToolRows, 0) == 0);

  eng::Sprite* drag = spriteAt(1200);
  eng::Sprite* spray = spriteAt(1300);
  spa_tools::lift(bar[3], drag);
  EXPECT_FALSE(bar[3]->isVisible());
  EXPECT_TRUE(drag->isVisible());
  unsigned loop = eng::Audio::shared().playEffect("spa_shower.mp3", true);
  ASSERT_EQ(audio->loopingEffects().size(), 1u);
  spa_tools::putBack({bar[3], drag, {spray, {50000, 50000}}, &loop});
  EXPECT_TRUE(bar[3]->isVisible());
  EXPECT_FALSE(drag->isVisible());
  EXPECT_FALSE(spray->isVisible());
  EXPECT_EQ(spray->getPosition(), (eng::Vec2{50000, 50000}));
  EXPECT_TRUE(audio->loopingEffects().empty());
}

}  // namespace
