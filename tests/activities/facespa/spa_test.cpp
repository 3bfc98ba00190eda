// The face spa played through its touches: paging, every tool's job and threshold, the edge
// cases between tools, the celebration and the way out.
#include <algorithm>
#include <filesystem>

#include "activities/facespa/spa_fixture.h"
#include "app/script.h"
#include "render/compositor.h"
#include "render/simd.h"
#include "scene/draw.h"
#include "scene/particle_system.h"
#include "scene/render_texture.h"
#include "scene/sprite.h"
#include "screens/Level_screen.h"
#include "state/globals.h"
#include "state/routes.h"

using eng::Vec2;
namespace fs = std::filesystem;

namespace {

std::size_t countOf(const std::vector<std::string>& files, const std::string& name) {
  return static_cast<std::size_t>(std::count(files.begin(), files.end(), name));
}

// Rows across the face, alternating direction, for sweeping tools.
std::vector<Vec2> rows(std::initializer_list<float> ys, float x0, float x1, float dx) {
  std::vector<Vec2> out;
  int j = 0;
  for (float y : ys) {
    std::vector<Vec2> row;
    for (float x = x0; x <= x1; x += dx) row.push_back({x, y});
    if (j++ % 2) std::reverse(row.begin(), row.end());
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

const std::vector<Vec2>& faceWipe() {
  static const std::vector<Vec2> w = rows({775, 730, 610, 575, 515, 480, 445}, 250, 530, 20);
  return w;
}

// Moves that keep the sponge over bubble 0 only a couple of points apart.
std::vector<Vec2> onBubbleZero(int moves) {
  std::vector<Vec2> out;
  for (int i = 0; i < moves; ++i) out.push_back({346.0f + static_cast<float>(i % 2) * 2, 715});
  return out;
}

}  // namespace

class SpaToolsTest : public SpaTest {
 protected:
  void washFully() { stroke(2, onBubbleZero(85)); }
  void showerFully() {
    std::vector<Vec2> sweep;
    for (int pass = 0; pass < 3; ++pass) {
      auto r = rows({230, 260, 290, 320, 350, 380, 410, 440, 470, 500, 530, 560}, 450, 730, 28);
      sweep.insert(sweep.end(), r.begin(), r.end());
    }
    stroke(3, sweep);
  }
  // The whole face painted, row by row.
  std::vector<Vec2> brushRows() {
    return rows({720, 680, 640, 600, 560, 520, 480, 440, 400, 360, 320}, 270, 580, 12);
  }
  void finishMask() {
    turnPages(1);
    stroke(6, brushRows());
  }
};

TEST_F(SpaToolsTest, SnapshotLiesOverTheGreenMaskAndUnderTheRaisedParts) {
  EXPECT_EQ(whichLevel, 1);
  auto order = spa->characterLayer->sortedChildren();
  auto index = [&](const eng::Node* n) {
    return std::find(order.begin(), order.end(), n) - order.begin();
  };
  EXPECT_GT(index(spa->maskSnapshot), index(spa->greenMask));
  EXPECT_GT(index(spa->maskSnapshot), index(spa->drops[15]));
  EXPECT_LT(index(spa->maskSnapshot), index(spa->eyebrows));
  EXPECT_LT(index(spa->maskSnapshot), index(spa->pimples[1]));
  EXPECT_LT(index(spa->maskSnapshot), index(spa->closedEyes));
  for (int i = 1; i <= SpaView::kBarItems; ++i) {
    EXPECT_EQ(spa->barItems[i]->getScale(), i <= 4 ? 1.0f : 0.0f) << i;
    EXPECT_EQ(opacityOf(i), i == 7 ? 150 : 255) << i;
  }
}

TEST_F(SpaToolsTest, PagesStayWithinTheBarAndEachTurnHoldsInput) {
  turnPages(-1);  // the previous arrow is greyed on page 0
  EXPECT_EQ(spa->toolPage, 0);
  tapAt(spa->nextArrow->getPosition());
  EXPECT_EQ(spa->toolPage, 1);
  EXPECT_FALSE(eng::Director::instance().eventDispatcher().isEnabled());
  advance(0.3);
  EXPECT_TRUE(eng::Director::instance().eventDispatcher().isEnabled());
  EXPECT_EQ(spa->barItems[6]->getScale(), 1.0f);
  EXPECT_EQ(spa->barItems[2]->getScale(), 0.0f);
  turnPages(5);
  EXPECT_EQ(spa->toolPage, 4);
  EXPECT_EQ(opacityOf(21), 255);
  EXPECT_EQ(spa->nextArrow->getOpacity(), 150);
  turnPages(-4);
  EXPECT_EQ(spa->toolPage, 0);
  EXPECT_EQ(spa->prevArrow->getOpacity(), 150);
  EXPECT_TRUE(log->contains("counter is4"));
}

TEST_F(SpaToolsTest, PageTurnClearsHalfDoneWashingButKeepsFlagsAndCounters) {
  stroke(4, faceWipe());  // drop wiper done first (its drops are still too small to see)
  ASSERT_TRUE(spa->taskDone[3]);
  stroke(2, onBubbleZero(40));
  ASSERT_EQ(spa->bubbleLevel[0], 120);
  int rubs = spa->rubTotal;
  turnPages(1);
  for (int i = 0; i < SpaView::kBubbles; ++i) {
    EXPECT_EQ(spa->bubbles[i]->getOpacity(), 0);
    EXPECT_EQ(spa->bubbleLevel[i], 0);
  }
  EXPECT_EQ(spa->greenMask->getOpacity(), 0);
  EXPECT_TRUE(spa->taskDone[3]);
  EXPECT_EQ(spa->wipeCount, 14);
  EXPECT_EQ(spa->rubTotal, rubs);
}

TEST_F(SpaToolsTest, EightyFifthRubOfOneBubbleFillsTheFace) {
  stroke(2, onBubbleZero(84), false);
  EXPECT_FALSE(spa->taskDone[1]);
  EXPECT_EQ(spa->bubbles[0]->getOpacity(), 249);
  move({346, 715});
  EXPECT_TRUE(spa->taskDone[1]);
  for (auto* b : spa->bubbles) EXPECT_EQ(b->getOpacity(), 255);
  EXPECT_EQ(opacityOf(2), 150);
  EXPECT_EQ(spa->selectedTool, 0);
  up({346, 715});
  // The rub sound plays at most once per 0.65 s: 86 frames of rubbing, three plays.
  EXPECT_EQ(countOf(audio->effectFiles(), "rub1.mp3"), 3u);
}

TEST_F(SpaToolsTest, ShowerRinsesOnlyVisibleFoamAndLeavesDrops) {
  showerFully();  // before the wash there is nothing to rinse
  EXPECT_EQ(spa->rinseHits, 0);
  EXPECT_TRUE(audio->loopingEffects().empty());
  washFully();
  showerFully();
  EXPECT_TRUE(spa->taskDone[2]);
  EXPECT_EQ(spa->rinseHits, 230);
  for (auto* b : spa->bubbles) EXPECT_EQ(b->getOpacity(), 0);
  for (int i = 1; i <= SpaView::kDrops; ++i) {
    EXPECT_EQ(spa->drops[i]->getScale(), 0.7f);
    EXPECT_EQ(spa->drops[i]->getTag(), 0);
  }
  EXPECT_EQ(opacityOf(3), 255);  // the shower stays selectable
  EXPECT_FALSE(spa->dirt->isVisible());
  EXPECT_TRUE(audio->loopingEffects().empty());
}

// The wash's icon is greyed once the foam is full, so a page turn must leave that foam for the
// shower, half-rinsed bubbles included (the foam of an unfinished wash is still cleared).
TEST_F(SpaToolsTest, FinishedFoamOutlastsAPageTurnUntilTheShowerRinsesIt) {
  washFully();
  ASSERT_EQ(opacityOf(2), 150);
  stroke(3, {{450, 230}, {478, 230}, {506, 230}});  // a few bubbles half rinsed
  ASSERT_GT(spa->rinseHits, 0);
  auto foam = [&] {
    std::vector<int> out;
    for (auto* b : spa->bubbles) out.push_back(b->getOpacity());
    return out;
  };
  const std::vector<int> before = foam();
  turnPages(1);
  turnPages(-1);
  EXPECT_EQ(foam(), before);
  showerFully();
  EXPECT_TRUE(spa->taskDone[2]);
  EXPECT_EQ(spa->rinseHits, 230);
  // Rinsed away, the face stays clean through a page turn.
  turnPages(1);
  for (auto* b : spa->bubbles) EXPECT_EQ(b->getOpacity(), 0);
}

TEST_F(SpaToolsTest, WipersShareTheDropsByTag) {
  // Half the face with the first wiper, before any shower: the drops are invisible but wipeable.
  std::vector<Vec2> top(faceWipe().begin(), faceWipe().begin() + 30);
  stroke(4, top);
  int first = spa->wipeCount;
  ASSERT_GT(first, 0);
  ASSERT_LT(first, 14);
  turnPages(1);
  stroke(8, faceWipe());
  EXPECT_EQ(spa->wipeCount2, 15 - first);  // only the drops the first wiper left
  EXPECT_FALSE(spa->taskDone[6]);
  for (int i = 1; i <= SpaView::kDrops; ++i) EXPECT_EQ(spa->drops[i]->getTag(), 10);
}

TEST_F(SpaToolsTest, BrushRevealsTheMaskWhereItIsRubbed) {
  turnPages(1);
  Vec2 from{300, 600}, to{420, 600};
  stroke(6, {from, to}, false);
  EXPECT_EQ(spa->greenMask->getOpacity(), 255);
  // The stroke runs in world space with the stamp offset; the snapshot is clear there and the
  // green mask shows, while the face beside the stroke is still the snapshot's bare skin.
  Vec2 w = world({360, 600}) + Vec2{-40, 90};
  const eng::Image& pic = spa->maskSnapshot->image();
  auto alphaAt = [&](Vec2 p) {
    return pic.pixels[static_cast<std::size_t>((1024 - 1 - static_cast<int>(p.y)) * pic.width +
                                               static_cast<int>(p.x))] >>
           24;
  };
  EXPECT_EQ(alphaAt(w), 0u);
  EXPECT_EQ(alphaAt(w + Vec2{0, 120}), 255u);
  const eng::Image& frame = platform->drawFrame();
  Vec2 v = platform->designToView(world(w));
  uint32_t px = frame.pixels[static_cast<std::size_t>(static_cast<int>(v.y) * frame.width +
                                                      static_cast<int>(v.x))];
  uint32_t r = (px >> 16) & 0xff, g = (px >> 8) & 0xff;
  EXPECT_GT(g, r) << std::hex << px;  // green clay, not skin
  up(to);
  shot("facespa_test_brush");
}

// The brush's real stamps on the real snapshot of the bare face: the compositor's own multiply
// gives the bytes pixman gives, for a stroke of turned stamps and a few unusual ones.
TEST_F(SpaToolsTest, BrushStampsGiveTheSnapshotPixmansBytes) {
  if (!eng::kSimdKernels)
    GTEST_SKIP() << "this build has no SIMD kernels (QM_SIMD off): stamps go to pixman on both "
                    "sides, so there is nothing of our own to compare";
  turnPages(1);
  stroke(6, {{300, 600}}, false);  // the brush in hand: the snapshot is taken
  eng::RenderTexture* snapshot = spa->maskSnapshot;
  const eng::Image before = snapshot->image();
  auto stamped = [&](bool pixman) {
    const_cast<eng::Image&>(snapshot->image()) = before;  // the same picture for each replay
    eng::Compositor::setPixmanMultiply(pixman);
    snapshot->begin();
    for (int k = 0; k < 60; ++k) {
      eng::RefPtr<eng::Sprite> s(eng::Sprite::createWithFile("Brush copy.png"));
      s->setBlend(eng::Blend::Multiply);
      s->setPosition(260 + static_cast<float>(k) * 3.37f, 520 + static_cast<float>(k) * 1.9f);
      s->setRotation(static_cast<float>((k * 97) % 360));
      if (k == 10) s->setRotation(0);                // upright at a whole point
      if (k == 11) s->setPosition(20.5f, 1010.25f);  // over the picture's corner
      if (k == 12) s->setOpacity(128);
      if (k == 13) s->setScale(1.7f, 0.6f);
      snapshot->render(s.get());
    }
    snapshot->end();
    eng::Compositor::setPixmanMultiply(false);
    return snapshot->image();
  };
  const eng::Image pixman = stamped(true);
  const eng::Image own = stamped(false);
  EXPECT_NE(pixman.pixels, before.pixels);
  EXPECT_TRUE(own.pixels == pixman.pixels);
  up({300, 600});
}

TEST_F(SpaToolsTest, FinishedMaskEnablesTheMaskShowerAndLeavesAnOpenDropWiperLive) {
  turnPages(1);
  stroke(7, {{300, 500}, {400, 500}});  // greyed until the mask is done
  EXPECT_EQ(spa->selectedTool, 0);
  EXPECT_TRUE(audio->loopingEffects().empty());
  turnPages(-1);
  finishMask();
  EXPECT_TRUE(spa->taskDone[4]);
  EXPECT_GT(spa->markerCount, 32);
  EXPECT_EQ(spa->maskMarkers[34]->getTag(), 0);  // the corner marker is never needed
  EXPECT_EQ(opacityOf(6), 150);
  EXPECT_EQ(opacityOf(7), 255);
  EXPECT_EQ(spa->maskSnapshot->image().pixels[512 * 768 + 384], 0u);
  // The drop wiper's job was still open: it stays on the bar and can still be done.
  EXPECT_EQ(opacityOf(4), 255);
  turnPages(-1);
  stroke(4, faceWipe());
  EXPECT_TRUE(spa->taskDone[3]);
  EXPECT_EQ(opacityOf(4), 150);
}

TEST_F(SpaToolsTest, MaskShowerRinsesOnTheTwoHundredSeventeenthHit) {
  finishMask();
  // A page turn hides the finished mask; the shower brings it back at 255, 254, ...
  turnPages(1);
  turnPages(-1);
  EXPECT_EQ(spa->greenMask->getOpacity(), 0);
  std::vector<Vec2> rinse;
  for (int i = 0; i < 216; ++i) rinse.push_back({590.0f + static_cast<float>(i % 2), 440});
  stroke(7, rinse, false);
  EXPECT_EQ(spa->greenMask->getOpacity(), 41);
  EXPECT_FALSE(spa->taskDone[5]);
  move({590, 440});
  EXPECT_TRUE(spa->taskDone[5]);
  EXPECT_EQ(spa->greenMask->getOpacity(), 0);
  EXPECT_EQ(opacityOf(7), 255);
  EXPECT_EQ(opacityOf(8), 255);
  for (int i = 1; i <= SpaView::kDrops; ++i) EXPECT_EQ(spa->drops[i]->getScale(), 0.7f);
  up({590, 440});
  stroke(8, faceWipe());
  EXPECT_TRUE(spa->taskDone[6]);
  EXPECT_TRUE(log->contains("drop is14"));
}

// Both showers done and both wipers' jobs open: the last drops cannot serve both, so a face
// wiped dry while a wiper still has work is wet again. Before the last shower nothing comes back.
TEST_F(SpaToolsTest, BothWipersCanFinishAfterBothShowers) {
  washFully();
  showerFully();
  finishMask();
  std::vector<Vec2> rinse;
  for (int i = 0; i < 217; ++i) rinse.push_back({590.0f + static_cast<float>(i % 2), 440});
  stroke(7, rinse);
  ASSERT_TRUE(spa->taskDone[2]);
  ASSERT_TRUE(spa->taskDone[5]);
  ASSERT_EQ(spa->wipeCount + spa->wipeCount2, 0);
  stroke(8, faceWipe());
  EXPECT_TRUE(spa->taskDone[6]);
  turnPages(-1);
  stroke(4, faceWipe());
  stroke(4, faceWipe());
  EXPECT_TRUE(spa->taskDone[3]);
  EXPECT_EQ(spa->wipeCount, 14);
  // Both done: the drops the last stroke left stay as they are.
  int left = 0;
  for (int i = 1; i <= SpaView::kDrops; ++i) left += spa->drops[i]->getTag() == 0;
  EXPECT_LT(left, SpaView::kDrops);
}

// A second finger on the bar while a tool is in hand: the tool in hand goes back first, its icon
// shown and its loop stopped, so no icon is left hidden and no sound loops on.
TEST_F(SpaToolsTest, ASecondFingerPickingAToolPutsTheFirstBack) {
  auto on = [&](int item) { return world(spa->barItems[item]->getPosition() + Vec2{3, 2}); };
  // The sponge in hand and moved, then the towel picked with another finger.
  platform->touchBeganAt(0, on(2));
  step();
  platform->touchMovedAt(0, world({346, 715}));
  step();
  ASSERT_FALSE(spa->barItems[2]->isVisible());
  platform->touchBeganAt(1, on(4));
  step();
  EXPECT_TRUE(spa->barItems[2]->isVisible());
  EXPECT_FALSE(spa->dragImages[1]->isVisible());
  EXPECT_EQ(spa->selectedTool, 3);
  platform->touchEndedAt(1, world({300, 600}));
  platform->touchEndedAt(0, world({346, 715}));
  step();
  for (int item : {2, 3, 4}) EXPECT_TRUE(spa->barItems[item]->isVisible()) << item;
  // Two fingers on the shower in one frame: one loop, stopped when the shower goes back.
  platform->touchBeganAt(0, on(3));
  platform->touchBeganAt(1, on(3));
  step();
  EXPECT_EQ(audio->loopingEffects().size(), 1u);
  platform->touchEndedAt(0, on(3));
  platform->touchEndedAt(1, on(3));
  step();
  EXPECT_TRUE(audio->loopingEffects().empty());
  EXPECT_EQ(spa->selectedTool, 0);
}

// A second finger turns the page while a tool is in hand, and the first finger lifts during the
// page's input hold: the tool has gone back with the turn, its icon on the bar and its loop
// stopped, instead of staying in hand with no finger on it.
TEST_F(SpaToolsTest, APageTurnWithAToolInHandPutsItBack) {
  auto on = [&](const eng::Node* n) { return world(n->getPosition() + Vec2{3, 2}); };
  platform->touchBeganAt(0, on(spa->barItems[3]));  // the shower, looping
  step();
  platform->touchMovedAt(0, world({420, 620}));
  step();
  ASSERT_FALSE(spa->barItems[3]->isVisible());
  platform->touchBeganAt(1, on(spa->nextArrow));
  step();
  platform->touchEndedAt(0, world({420, 620}));  // inside the hold: never heard
  platform->touchEndedAt(1, on(spa->nextArrow));
  step(30);
  EXPECT_EQ(spa->toolPage, 1);
  EXPECT_EQ(spa->selectedTool, 0);
  EXPECT_TRUE(spa->barItems[3]->isVisible());
  EXPECT_FALSE(spa->dragImages[2]->isVisible());
  EXPECT_TRUE(audio->loopingEffects().empty());
  turnPages(-1);
  stroke(4, {{300, 600}, {320, 610}});  // the bar works as before
  EXPECT_EQ(spa->selectedTool, 0);
  EXPECT_TRUE(spa->barItems[4]->isVisible());
}

TEST_F(SpaToolsTest, EyePadsCompleteFourSecondsAfterLaying) {
  turnPages(2);
  stroke(10, {{250, 500}}, true);  // released short of an eye: back on the bar, still pickable
  EXPECT_EQ(opacityOf(10), 255);
  EXPECT_TRUE(spa->barItems[10]->isVisible());
  stroke(10, {{250, 500}, {297, 660}}, false);
  EXPECT_EQ(spa->selectedTool, 0);  // laying the pad released the tool
  EXPECT_EQ(opacityOf(10), 155);
  EXPECT_EQ(spa->eyePads[0]->getOpacity(), 255);
  up({297, 660});
  // The other tool cannot use the covered slot, but takes the free one.
  stroke(11, {{400, 500}, {297, 660}}, false);
  EXPECT_EQ(opacityOf(11), 255);
  move({471, 655});
  up({471, 655});
  EXPECT_EQ(opacityOf(11), 155);
  stroke(10, {{300, 600}});  // 155 cannot be picked again
  EXPECT_EQ(spa->selectedTool, 0);
  advance(3.7);  // about 3.9 s after the first pad
  EXPECT_FALSE(spa->taskDone[7]);
  advance(0.3);
  EXPECT_TRUE(spa->taskDone[7]);
  EXPECT_EQ(spa->eyePads[0]->getOpacity(), 0);
  advance(0.2);
  EXPECT_TRUE(spa->taskDone[8]);
}

TEST_F(SpaToolsTest, SteamerCountsMovesOverTheFaceAndStaysSelectable) {
  turnPages(2);
  stroke(12, zigzag({300, 450}, {470, 650}, 160));
  EXPECT_TRUE(spa->taskDone[9]);
  EXPECT_EQ(opacityOf(12), 255);
  EXPECT_TRUE(log->contains("steam Cout150"));
  EXPECT_TRUE(audio->loopingEffects().empty());
  EXPECT_FALSE(spa->steam->isVisible());
}

TEST_F(SpaToolsTest, PimplesAndHairsGoOnceEach) {
  turnPages(3);
  std::vector<Vec2> pimpleVisits;
  for (int i = 1; i <= SpaView::kPimples; ++i) {
    Vec2 p = spa->pimples[i]->getPosition() + Vec2{40, -90};
    for (int k = 0; k < 3; ++k) pimpleVisits.push_back(p + Vec2{static_cast<float>(k * 8 - 8), 0});
  }
  stroke(13, pimpleVisits);
  EXPECT_TRUE(spa->taskDone[10]);
  EXPECT_EQ(countOf(audio->effectFiles(), "plucker_eyebro cut.mp3"), 6u);
  EXPECT_EQ(opacityOf(13), 150);

  turnPages(1);
  std::vector<Vec2> hairVisits;
  for (int i = 1; i <= SpaView::kHairs; ++i)
    for (eng::Sprite* h : {spa->hairsLeft[i], spa->hairsRight[i]})
      for (int k = 0; k < 3; ++k)
        hairVisits.push_back(h->getPosition() + Vec2{125.0f + static_cast<float>(k * 5 - 5), -50});
  stroke(17, hairVisits, false);
  EXPECT_EQ(spa->hairsPlucked, 8);
  EXPECT_TRUE(spa->taskDone[13]);
  EXPECT_EQ(opacityOf(17), 150);
  // Every plucked hair added one endless animation to the tweezers.
  EXPECT_EQ(spa->dragImages[13]->getNumberOfRunningActions(), 8u);
  up(hairVisits.back());
}

TEST_F(SpaToolsTest, PatchLaidTwiceOnOneSideCompletesAndAllFade) {
  turnPages(3);
  stroke(14, {{300, 400}, {297, 577}, {297, 570}});  // the hit ends the drag
  EXPECT_EQ(spa->patchCount, 1);
  EXPECT_TRUE(spa->patchLeft->isVisible());
  stroke(14, {{300, 400}, {297, 577}});
  EXPECT_EQ(spa->patchCount, 2);
  EXPECT_TRUE(spa->taskDone[11]);
  EXPECT_FALSE(spa->patchRight->isVisible());
  for (int item : {14, 15, 16}) EXPECT_EQ(opacityOf(item), 150) << item;
  advance(3.1);
  for (eng::Sprite* s : {spa->patchLeft, spa->patchRight, spa->darkCircleL, spa->darkCircleR})
    EXPECT_EQ(s->getOpacity(), 0);
}

TEST_F(SpaToolsTest, CreamJarOnlyWobbles) {
  turnPages(3);
  // Most of the jar lies inside the patches' box, which is tried first; its left edge is free.
  down({480, 65});
  move({300, 600});
  up({400, 600});
  EXPECT_EQ(spa->selectedTool, 12);  // stays until another item is picked
  EXPECT_EQ(spa->barItems[15]->getNumberOfRunningActions(), 1u);
  advance(0.5);
  EXPECT_EQ(spa->barItems[15]->getRotation(), 0.0f);
  stroke(13, {{300, 600}});
  EXPECT_EQ(spa->selectedTool, 0);
}

TEST_F(SpaToolsTest, ShineWandsCountEightyMovesEach) {
  turnPages(4);
  stroke(18, zigzag({300, 450}, {470, 650}, 90));
  EXPECT_TRUE(spa->taskDone[14]);
  EXPECT_EQ(opacityOf(18), 150);
  stroke(21, zigzag({300, 450}, {470, 650}, 90));
  EXPECT_TRUE(spa->taskDone[15]);
  EXPECT_TRUE(log->contains("countis 80"));
  EXPECT_TRUE(audio->loopingEffects().empty());
}

TEST_F(SpaToolsTest, CelebrationFiresOnceWithoutShineToolB) {
  for (int t : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13}) spa->taskDone[t] = true;
  advance(1.0);
  EXPECT_FALSE(spa->allTasksDone);
  spa->taskDone[14] = true;
  advance(0.5);
  EXPECT_TRUE(spa->allTasksDone);
  ASSERT_NE(spa->partyParticle, nullptr);
  EXPECT_GT(spa->nextButton->getNumberOfRunningActions(), 0u);
  advance(10.0);  // long after the burst, the screen's pointer still holds
  EXPECT_EQ(spa->partyParticle->getParent(), spa);
  EXPECT_EQ(log->count("done phase"), 1u);
}

TEST_F(SpaToolsTest, MenuButtonAndBackKeyLeadToTheLevelScreen) {
  tapAt(spa->menuButton->getPosition());
  advance(0.9);
  EXPECT_EQ(screenKind(), "SpaView");
  advance(0.2);
  EXPECT_EQ(screenKind(), "Level_screen");
  eng::Director::instance().replaceScene(SpaView::createScene());
  step(2);
  back();
  step();
  EXPECT_EQ(screenKind(), "Level_screen");
  EXPECT_EQ(routes::route(routes::levelPlace(1)), &SpaView::createScene);
}

// The proof that the art's hit areas make the face spa playable: touches alone, in a natural
// order, reach the celebration.
TEST_F(SpaTest, ScriptedPlaythroughDoesEveryTask) {
  std::string text = readText(fs::path(QM_SOURCE_DIR) / "tests/scripts/facespa_playthrough.play");
  EXPECT_EQ(playScript(text), 0);
  for (int t : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14}) EXPECT_TRUE(spa->taskDone[t]) << t;
  EXPECT_EQ(log->count("done phase"), 1u);
  EXPECT_TRUE(fs::exists(shotsDir() / "facespa_finished.png"));
}
