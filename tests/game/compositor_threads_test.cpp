// The director composites on two threads where it may; real frames of the game come out the
// same whatever the number of threads.
#include <gtest/gtest.h>

#include "activities/facespa/spa_fixture.h"
#include "render/compositor.h"
#include "scene/director.h"
#include "scene/draw.h"

namespace {

using CompositorThreadsTest = SpaTest;

}  // namespace

// The director composites on two threads where it may: the screen's real frames (the mask half
// revealed with the brush in hand, the steamer's cloud) come out the same on one, two and three.
TEST_F(CompositorThreadsTest, FramesAreTheSameOnOneTwoAndThreeCompositorThreads) {
  auto sameOnThreads = [&](const char* moment) {
    const eng::Size design = eng::Director::instance().designResolution();
    eng::DrawList list;
    eng::buildDrawList(scene(), eng::designToFrame(design, design), list, design);
    ASSERT_GT(list.size(), 20u) << moment;
    eng::Image one(static_cast<int>(design.width), static_cast<int>(design.height));
    eng::Compositor(1).composite(one, list);
    for (int threads : {2, 3}) {
      eng::Image many(one.width, one.height);
      eng::Compositor(threads).composite(many, list);
      EXPECT_TRUE(many.pixels == one.pixels) << moment << ", " << threads << " threads";
    }
  };
  turnPages(1);
  stroke(6, {{300, 600}, {360, 610}, {420, 600}}, false);
  sameOnThreads("brush");
  up({420, 600});
  turnPages(1);
  stroke(12, zigzag({300, 450}, {470, 650}, 40), false);
  step(10);
  sameOnThreads("steamer");
}
