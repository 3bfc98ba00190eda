// The makeup played through its touches: the portrait built from the selections, the paged tool
// bar, the panels and their pages, the choice of an item where a touch ends and what each
// category does to the girl, the celebration, and the ways out.
#include <algorithm>
#include <filesystem>

#include <unistd.h>

#include "activities/makeover/MakeupView_layout.h"
#include "activities/makeover/makeup_fixture.h"
#include "app/script.h"
#include "scene/particle_system.h"
#include "scene/sprite.h"
#include "state/globals.h"
#include "state/routes.h"
#include "state/selection.h"

using eng::Vec2;
namespace fs = std::filesystem;

namespace {

std::size_t clicks(const eng::RecordingAudio& audio) {
  auto files = audio.effectFiles();
  return static_cast<std::size_t>(std::count(files.begin(), files.end(), "click_btn.mp3"));
}

bool inputOn() {
  return eng::Director::instance().eventDispatcher().isEnabled();
}

}  // namespace

TEST_F(MakeupTest, PortraitShowsTheSelectionsAndHidesTheLayersStillAtTheirFirstItem) {
  EXPECT_EQ(whichLevel, 2);
  // A fresh launch: only the layers that are never "nothing yet" show.
  struct Row {
    eng::Sprite* part;
    const char* frame;
    bool visible;
  };
  const Row fresh[] = {
      {view->whitePart, "Makeup_white-part.png", true},
      {view->eyeballs, "Makeup_Eyeball_0.png", true},
      {view->body, "Makeup_character.png", true},
      {view->eyeShadow, "Makeup_Eyeshadow_1.png", false},
      {view->eyeLine, "Spa_eyeline.png", true},
      {view->eyelashes, "Makeup_Eyelash_1.png", true},
      {view->lips, "Makeup_Lips_1.png", false},
      {view->blush, "Makeup_Blush_1.png", false},
      {view->necklace, "Makeup_Neckless_1.png", false},
      {view->hair, "Makeup_Hair_1.png", true},
      {view->earrings, "Makeup_Earing_1.png", false},
  };
  // The art is cut for the layout's patterns; the screen names its frames by the selections'.
  for (auto [item, part] : {std::pair{selection::Item::Eyeball, makeup_layout::kEyeballs},
                            {selection::Item::EyeShadow, makeup_layout::kEyeShadow},
                            {selection::Item::EyeLash, makeup_layout::kEyelashes},
                            {selection::Item::Lips, makeup_layout::kLips},
                            {selection::Item::Blush, makeup_layout::kBlush},
                            {selection::Item::Necklace, makeup_layout::kNecklace},
                            {selection::Item::Hair, makeup_layout::kHair},
                            {selection::Item::Earing, makeup_layout::kEarrings}})
    EXPECT_STREQ(selection::layer(item, selection::Look::Makeup)->pattern, part.frame);
  // The parts in the order of adding, hair and earrings drawn over the rest.
  auto order = view->characterLayer->sortedChildren();
  ASSERT_EQ(order.size(), std::size(fresh));
  for (std::size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(order[i], fresh[i].part) << fresh[i].frame;
    EXPECT_EQ(fresh[i].part->resourceName(), fresh[i].frame);
    EXPECT_EQ(fresh[i].part->isVisible(), fresh[i].visible) << fresh[i].frame;
  }

  // Earlier choices (the dress-up's tenth hair style among them) show on the next visit.
  Hair_var = 10;
  Eyeball_var = 3;
  EyeShadow_var = 2;
  Lips_var = 8;
  Earing_var = 9;
  necklash_var = 4;
  revisit();
  EXPECT_EQ(view->hair->resourceName(), "Makeup_Hair_10.png");
  EXPECT_EQ(view->eyeballs->resourceName(), "Makeup_Eyeball_3.png");
  for (eng::Sprite* s : {view->eyeShadow, view->lips, view->earrings, view->necklace})
    EXPECT_TRUE(s->isVisible()) << s->resourceName();
  EXPECT_FALSE(view->blush->isVisible());
  EXPECT_EQ(view->lips->resourceName(), "Makeup_Lips_8.png");
}

// Start-up always sets the alternative layout: the bottom row 110 lower, the top buttons 80
// higher, the screen squeezed to 0.85 with its background stretched to 1.25.
TEST_F(MakeupTest, PhoneLayoutDropsTheBarAndRaisesTheButtons) {
  ASSERT_TRUE(isIphone5);
  EXPECT_EQ(view->getScaleY(), 0.85f);
  EXPECT_EQ(view->background->getScaleY(), 1.25f);
  EXPECT_EQ(view->downPanel->getPosition(), (Vec2{384, -110}));
  EXPECT_EQ(view->downPanel->getAnchorPoint(), (Vec2{0.5f, 0}));
  EXPECT_EQ(view->nextButton->getPosition(), (Vec2{700.45f, 1020.26f}));
  EXPECT_EQ(view->menuButton->getPosition(), (Vec2{71.51f, 1020.28f}));
  EXPECT_EQ(view->tools[2]->getPosition(), (Vec2{531.76f, 0}));
  EXPECT_EQ(view->toolRightArrow->getPosition(), (Vec2{725.44f, 10}));
  // Panels and the portrait do not move.
  EXPECT_EQ(view->panels[1]->getPosition(), (Vec2{1500, 579.89f}));
  EXPECT_EQ(view->necklace->getPosition(), (Vec2{313.12f, 173.56f}));
}

TEST_F(MakeupTest, ToolBarPagesTwoToolsAtATimeAndDimArrowsIgnoreTaps) {
  for (int n = 1; n <= MakeupView::kCategories; ++n)
    EXPECT_EQ(view->tools[n]->getScale(), n <= 2 ? 1.0f : 0.0f) << n;
  EXPECT_EQ(view->toolLeftArrow->getOpacity(), 150);
  EXPECT_EQ(view->toolRightArrow->getOpacity(), 255);

  tapOn(view->toolLeftArrow);  // dim: no page, no sound, no hold
  EXPECT_EQ(view->toolPage, 0);
  EXPECT_EQ(clicks(*audio), 0u);
  EXPECT_TRUE(inputOn());

  tapOn(view->toolRightArrow);
  EXPECT_EQ(view->toolPage, 1);
  EXPECT_EQ(clicks(*audio), 1u);
  EXPECT_FALSE(inputOn());
  EXPECT_EQ(view->toolLeftArrow->getOpacity(), 255);
  advance(0.3);
  EXPECT_TRUE(inputOn());
  for (int n = 1; n <= MakeupView::kCategories; ++n)
    EXPECT_EQ(view->tools[n]->getScale(), n == 3 || n == 4 ? 1.0f : 0.0f) << n;

  tapAndWait(view->toolRightArrow, 0.4);
  tapAndWait(view->toolRightArrow, 0.4);
  EXPECT_EQ(view->toolPage, 3);
  EXPECT_EQ(view->toolRightArrow->getOpacity(), 150);
  tapAndWait(view->toolRightArrow, 0.4);
  EXPECT_EQ(view->toolPage, 3);
  EXPECT_EQ(clicks(*audio), 3u);

  for (int i = 0; i < 3; ++i) tapAndWait(view->toolLeftArrow, 0.4);
  EXPECT_EQ(view->toolPage, 0);
  EXPECT_EQ(view->toolLeftArrow->getOpacity(), 150);
  EXPECT_EQ(view->toolRightArrow->getOpacity(), 255);
  for (int n = 1; n <= MakeupView::kCategories; ++n)
    EXPECT_EQ(view->tools[n]->getScale(), n <= 2 ? 1.0f : 0.0f) << n;
}

TEST_F(MakeupTest, ToolOpensItsPanelClosesTheOtherAndHoldsInput) {
  const Vec2 parked{1500, 579.89f}, shown{680.51f, 574.9f};
  for (int n = 1; n <= MakeupView::kCategories; ++n)
    EXPECT_EQ(view->panels[n]->getPosition(), parked) << n;

  tapOn(view->tools[1]);
  EXPECT_EQ(view->currentCategory, 1);
  EXPECT_EQ(clicks(*audio), 1u);
  EXPECT_FALSE(inputOn());
  back();  // the hold swallows the back key
  step();
  EXPECT_EQ(screenKind(), "MakeupView");
  advance(0.5);
  EXPECT_FALSE(inputOn());
  advance(0.1);
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(view->panels[1]->getPosition(), shown);

  EXPECT_EQ(swing(view->tools[1]), (std::pair{-8.0f, 8.0f}));
  tapAndWait(view->tools[1]);  // still wobbling: ignored
  EXPECT_EQ(clicks(*audio), 1u);
  EXPECT_TRUE(inputOn());

  tapAndWait(view->tools[2]);
  EXPECT_EQ(view->currentCategory, 2);
  EXPECT_EQ(view->panels[1]->getPosition(), parked);
  EXPECT_EQ(view->panels[2]->getPosition(), shown);
  EXPECT_EQ(view->tools[1]->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(view->tools[1]->getRotation(), 0.0f);

  // Turning the bar away leaves the open panel and its tool's wobble alone.
  tapAndWait(view->toolRightArrow, 0.4);
  EXPECT_EQ(view->panels[2]->getPosition(), shown);
  EXPECT_EQ(view->tools[2]->getNumberOfRunningActions(), 1u);
}

TEST_F(MakeupTest, PanelPagesShowThreeItemsAndBlushAndLipstickEndWithTwo) {
  for (int n : {MakeupView::kHair, MakeupView::kBlush, MakeupView::kLipstick}) {
    openCategory(n);
    MakeupView& v = *view;
    EXPECT_EQ(v.panelUpArrows[n]->getOpacity(), 150);
    tapAndWait(v.panelUpArrows[n], 0.4);  // dim
    EXPECT_EQ(v.panelPage[n], 0);
    tapAndWait(v.panelDownArrows[n], 0.4);
    tapAndWait(v.panelDownArrows[n], 0.4);
    EXPECT_EQ(v.panelPage[n], 2);
    EXPECT_EQ(v.panelDownArrows[n]->getOpacity(), 150);
    EXPECT_EQ(v.panelUpArrows[n]->getOpacity(), 255);
    tapAndWait(v.panelDownArrows[n], 0.4);  // dim
    EXPECT_EQ(v.panelPage[n], 2);
    const int items = MakeupView::itemCount(n);
    EXPECT_EQ(items, n == MakeupView::kHair ? 9 : 8);
    for (int m = 1; m <= items; ++m)
      EXPECT_EQ(v.thumbnails[n][m]->getScale(), m >= 7 ? 1.0f : 0.0f) << n << " item " << m;
  }
  // Two page turns in each of three panels; the dim taps made no sound.
  EXPECT_EQ(clicks(*audio), 3u + 6u + 2u);  // three tools, six turns, two bar turns

  // A panel keeps its page while closed.
  openCategory(MakeupView::kHair, -1);
  EXPECT_EQ(view->panelPage[MakeupView::kHair], 2);
  EXPECT_EQ(view->thumbnails[MakeupView::kHair][9]->getScale(), 1.0f);
  tapAndWait(view->panelUpArrows[MakeupView::kHair], 0.4);
  EXPECT_EQ(view->thumbnails[MakeupView::kHair][4]->getScale(), 1.0f);
  EXPECT_EQ(view->thumbnails[MakeupView::kHair][7]->getScale(), 0.0f);
}

TEST_F(MakeupTest, ItemIsChosenWhereTheTouchEnds) {
  openCategory(MakeupView::kEyeballs);
  eng::Sprite* first = view->thumbnails[MakeupView::kEyeballs][1];
  down(at(first));
  up(at(view->background));
  EXPECT_EQ(Eyeball_var, 0);
  EXPECT_FALSE(view->categoryDone[MakeupView::kEyeballs]);

  down(at(view->background));
  up(at(first));
  EXPECT_EQ(Eyeball_var, 1);
  EXPECT_TRUE(view->categoryDone[MakeupView::kEyeballs]);
  EXPECT_EQ(audio->effectFiles().back(), "particle sound dress.mp3");
  EXPECT_TRUE(log->contains("pos[1]=Vec2("));  // every touch's end is logged

  // A closed panel's thumbnails cannot be chosen where they stood.
  openCategory(MakeupView::kEyelashes);
  tapOn(view->thumbnails[MakeupView::kEyelashes][2]);
  EXPECT_EQ(EyeLash_var, 2);
  const Vec2 whereLashTwoIs = at(view->thumbnails[MakeupView::kEyelashes][2]);
  openCategory(MakeupView::kEyeShadow);
  EyeLash_var = 1;
  down(whereLashTwoIs);
  up(whereLashTwoIs);
  EXPECT_EQ(EyeLash_var, 1);
  EXPECT_EQ(EyeShadow_var, 2);  // the eye shadow's second item stands there now
}

// What each category does to the portrait, with an item from its second page.
TEST_F(MakeupTest, EachCategoryChangesItsPartBurstsAndWobbles) {
  struct Case {
    int n;
    eng::Sprite* MakeupView::*part;
    const char* frame;
    int* global;
    Vec2 burst, burst2;  // from the part's position; burst2 unused when there is one
    bool two;
    float angle;
  };
  const Case cases[] = {
      {MakeupView::kHair,
       &MakeupView::hair,
       "Makeup_Hair_5.png",
       &Hair_var,
       {0, 400},
       {},
       false,
       5},
      {MakeupView::kEyeballs,
       &MakeupView::eyeballs,
       "Makeup_Eyeball_5.png",
       &Eyeball_var,
       {-100, 0},
       {100, 0},
       true,
       10},
      {MakeupView::kEyelashes,
       &MakeupView::eyelashes,
       "Makeup_Eyelash_5.png",
       &EyeLash_var,
       {-100, 0},
       {100, 0},
       true,
       10},
      {MakeupView::kEyeShadow,
       &MakeupView::eyeShadow,
       "Makeup_Eyeshadow_5.png",
       &EyeShadow_var,
       {-100, 0},
       {100, 0},
       true,
       20},
      {MakeupView::kBlush,
       &MakeupView::blush,
       "Makeup_Blush_5.png",
       &Blush_Var,
       {-100, 0},
       {100, 0},
       true,
       10},
      {MakeupView::kLipstick,
       &MakeupView::lips,
       "Makeup_Lips_5.png",
       &Lips_var,
       {0, 0},
       {},
       false,
       10},
      {MakeupView::kEarrings,
       &MakeupView::earrings,
       "Makeup_Earing_5.png",
       &Earing_var,
       {-170, 50},
       {170, 50},
       true,
       10},
      {MakeupView::kNecklace,
       &MakeupView::necklace,
       "Makeup_Neckless_5.png",
       &necklash_var,
       {0, 0},
       {},
       false,
       10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    const Vec2 idle2 = view->completionParticle2->getPosition();
    choose(c.n, 5);
    eng::Sprite* part = view->*c.part;
    EXPECT_EQ(part->resourceName(), c.frame);
    EXPECT_TRUE(part->isVisible());
    EXPECT_EQ(*c.global, 5);
    EXPECT_EQ(view->completionParticle->getPosition(), part->getPosition() + c.burst);
    EXPECT_TRUE(view->completionParticle->isActive());
    if (c.two) {
      EXPECT_EQ(view->completionParticle2->getPosition(), part->getPosition() + c.burst2);
      EXPECT_TRUE(view->completionParticle2->isActive());
    } else {
      EXPECT_EQ(view->completionParticle2->getPosition(), idle2);
    }
    EXPECT_EQ(swing(view->thumbnails[c.n][5]), (std::pair{-c.angle, c.angle}));
  }
}

TEST_F(MakeupTest, ChosenItemCannotBeChosenAgainUntilAnotherIsChosen) {
  choose(MakeupView::kEarrings, 9);
  eng::Sprite* ninth = view->thumbnails[MakeupView::kEarrings][9];
  EXPECT_EQ(Earing_var, 9);
  Earing_var = 0;
  advance(0.2);
  tapOn(ninth);  // wobbling: ignored
  EXPECT_EQ(Earing_var, 0);

  choose(MakeupView::kEarrings, 7);
  EXPECT_EQ(Earing_var, 7);
  EXPECT_EQ(ninth->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(ninth->getRotation(), 0.0f);
  tapOn(ninth);
  EXPECT_EQ(Earing_var, 9);
  EXPECT_EQ(view->earrings->resourceName(), "Makeup_Earing_9.png");
  EXPECT_EQ(view->thumbnails[MakeupView::kEarrings][7]->getNumberOfRunningActions(), 0u);
}

TEST_F(MakeupTest, CelebrationFiresOnceAndEveryVisitNeedsAllEightAgain) {
  for (int n = 1; n <= MakeupView::kCategories - 1; ++n) choose(n, 1);
  advance(1.0);
  EXPECT_FALSE(view->allTasksDone);
  choose(MakeupView::kNecklace, 1);
  advance(0.5);
  EXPECT_TRUE(view->allTasksDone);
  EXPECT_EQ(log->count("done phase"), 1u);
  auto celebrations = [&] {
    std::size_t found = 0;
    for (eng::Node* n : view->getChildren())
      if (n->resourceName() == "ViewCompleted.plist") {
        ++found;
        EXPECT_EQ(n->getPosition(), (Vec2{384, 700}));
        EXPECT_EQ(n->getLocalZOrder(), 300);
      }
    return found;
  };
  EXPECT_EQ(celebrations(), 1u);
  EXPECT_EQ(view->nextButton->getNumberOfRunningActions(), 1u);
  choose(MakeupView::kNecklace, 2);
  advance(2.0);
  EXPECT_EQ(log->count("done phase"), 1u);
  EXPECT_EQ(view->nextButton->getNumberOfRunningActions(), 1u);

  // The lipstick's first item showed the lips; the next visit hides them again and waits for
  // all eight categories once more.
  EXPECT_EQ(Lips_var, 1);
  revisit();
  EXPECT_FALSE(view->lips->isVisible());
  EXPECT_TRUE(view->necklace->isVisible());  // necklace 2
  for (int n = 1; n <= MakeupView::kCategories - 1; ++n) choose(n, 2);
  advance(1.0);
  EXPECT_FALSE(view->allTasksDone);
  choose(MakeupView::kNecklace, 3);
  advance(0.5);
  EXPECT_EQ(log->count("done phase"), 2u);
}

TEST_F(MakeupTest, MenuAndBackLeadToTheLevelScreenNextToTheGirlDressUp) {
  tapOn(view->menuButton);
  EXPECT_EQ(clicks(*audio), 1u);
  EXPECT_FALSE(view->goNext);
  advance(0.9);
  EXPECT_EQ(screenKind(), "MakeupView");
  advance(0.2);
  EXPECT_EQ(screenKind(), "Level_screen");

  revisit();
  back();
  step();
  EXPECT_EQ(screenKind(), "Level_screen");

  // Next works before any item is chosen, and leads to the girl dress-up.
  EXPECT_EQ(routes::route(routes::levelPlace(3)), &MakeupView::createScene);
  revisit();
  tapOn(view->nextButton);
  EXPECT_TRUE(view->goNext);
  EXPECT_EQ(clicks(*audio), 2u);
  advance(0.9);
  EXPECT_EQ(screenKind(), "MakeupView");
  advance(0.2);
  EXPECT_EQ(screenKind(), "Dressup");
}

// The proof that the art's hit areas make the makeup playable: touches alone choose one item in
// every category and reach the celebration.
TEST_F(MakeupTest, ScriptedPlaythroughChoosesAnItemInEveryCategory) {
  std::string text = readText(fs::path(QM_SOURCE_DIR) / "tests/scripts/makeup_playthrough.play");
  EXPECT_EQ(playScript(text), 0);
  const int chosen[] = {Hair_var,  Eyeball_var, EyeLash_var, EyeShadow_var,
                        Blush_Var, Lips_var,    Earing_var,  necklash_var};
  const int expected[] = {4, 2, 7, 3, 8, 5, 6, 9};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(chosen[i], expected[i]) << "category " << i + 1;
  EXPECT_EQ(log->count("done phase"), 1u);
  EXPECT_TRUE(fs::exists(shotsDir() / "makeup_finished.png"));
}
