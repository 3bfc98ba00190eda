#include "activities/facespa/SpaView.h"

#include <cstdio>

#include "actions/actions.h"
#include "activities/facespa/SpaView_layout.h"
#include "app/game_facts.h"
#include "app/globals.h"
#include "app/routes.h"
#include "audio/audio.h"
#include "base/log.h"
#include "base/random.h"
#include "common/helpers.h"
#include "common/paging.h"
#include "common/spa_tools.h"
#include "scene/director.h"
#include "scene/layer.h"
#include "scene/particle_system.h"
#include "scene/render_texture.h"
#include "scene/sprite.h"

using eng::Vec2;
namespace L = spa_layout;

namespace {

// Bar items in the order a touch tries them, with the tool each selects.
constexpr spa_tools::BarPick kPickOrder[SpaView::kTools] = {
    {2, 1},  {3, 2},   {4, 3},   {6, 4},   {7, 5},   {8, 6},   {10, 7},  {11, 8},
    {12, 9}, {13, 10}, {14, 11}, {15, 12}, {17, 13}, {18, 14}, {21, 15},
};

// The first and last bar item of each page.
constexpr int kPageItems[5][2] = {{1, 4}, {5, 8}, {9, 12}, {13, 16}, {17, 21}};
constexpr int kLastPage = 4;

// Marker 34 stands at the bottom-left corner and is never needed.
constexpr float kMarkerPos[SpaView::kMarkers][2] = {{321.1f, 773.57f},  {362.04f, 780.56f},
                                                    {402.97f, 779.56f}, {448.89f, 782.56f},
                                                    {487.83f, 772.57f}, {523.77f, 753.6f},
                                                    {331.09f, 731.64f}, {367.03f, 738.63f},
                                                    {406.96f, 738.63f}, {447.89f, 741.62f},
                                                    {484.83f, 740.62f}, {388.99f, 694.7f},
                                                    {253.21f, 586.88f}, {294.15f, 584.88f},
                                                    {325.1f, 587.88f},  {274.18f, 557.92f},
                                                    {310.12f, 557.92f}, {290.15f, 519.99f},
                                                    {321.1f, 517.99f},  {324.1f, 474.06f},
                                                    {353.05f, 451.1f},  {389.99f, 439.12f},
                                                    {457.88f, 579.89f}, {495.82f, 579.89f},
                                                    {507.8f, 539.95f},  {488.83f, 516.99f},
                                                    {469.86f, 485.04f}, {442.9f, 460.09f},
                                                    {416.95f, 441.12f}, {521.77f, 591.87f},
                                                    {482.84f, 547.94f}, {300.14f, 483.05f},
                                                    {389.99f, 623.82f}, {0, 0}};

constexpr Vec2 kOffScreen{50000, 500000};
using spa_layout::kParked;
using spa_layout::kSteamParked;
static_assert(spa_layout::kBubbles.size() == SpaView::kBubbles &&
              spa_layout::kDrops.size() == SpaView::kDrops &&
              spa_layout::kPimples.size() == SpaView::kPimples &&
              spa_layout::kHairsLeft.size() == SpaView::kHairs &&
              spa_layout::kBarItems.size() == SpaView::kBarItems + 1);

// How each tool goes back when the touch ends: the effect it parks, the loop it stops, and
// whether the eyes blink again (they stay closed while an eye pad may be on). The cream jar (12)
// has no row: it stays selected until another item is picked.
enum class Effect { None, Spray, Steam, Shine };
enum class Loop { None, Tool, Steam };
struct ToolRelease {
  int tool;
  Effect effect;
  Loop loop;
  bool blink;
};
constexpr ToolRelease kReleases[] = {
    {1, Effect::None, Loop::None, true},   {2, Effect::Spray, Loop::Tool, true},
    {3, Effect::None, Loop::None, true},   {4, Effect::None, Loop::None, true},
    {5, Effect::Spray, Loop::Tool, true},  {6, Effect::None, Loop::None, true},
    {7, Effect::None, Loop::None, false},  {8, Effect::None, Loop::None, false},
    {9, Effect::Steam, Loop::Steam, true}, {10, Effect::None, Loop::None, true},
    {11, Effect::None, Loop::None, true},  {13, Effect::Shine, Loop::Tool, true},
    {14, Effect::Shine, Loop::Tool, true}, {15, Effect::Shine, Loop::Tool, true},
};
constexpr int kRequiredTasks[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14};

}  // namespace

int SpaView::barItemOf(int tool) {
  return spa_tools::barItemOf(kPickOrder, tool);
}

bool SpaView::init() {
  if (!Screen::init()) return false;

  whichLevel = 1;
  layoutOffset = isIphone5 ? L::kLayoutOffset : 0.0f;
  const Vec2 rise{0, layoutOffset};
  const Vec2 drop{0, -layoutOffset};

  background = addPart(this, L::kBackground);
  nextButton = addPart(this, L::kNextButton, rise);
  menuButton = addPart(this, L::kMenuButton, rise);

  completionParticle = keptBurst(this);

  charecter_setup();

  toolPanel = addPart(this, L::kToolPanel, drop);
  nextArrow = addPart(this, L::kNextArrow, drop);
  prevArrow = addPart(this, L::kPrevArrow, drop);
  prevArrow->setFlippedX(true);
  paging::dimArrows(0, kLastPage, prevArrow, nextArrow);

  for (int i = 1; i <= kBarItems; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, L::kBarItemFrame, i);
    barItems[i] = addSprite(this, name, L::kBarItems[i] + drop, L::kBarItemZ);
    barItems[i]->setScale(i <= 4 ? 1.0f : 0.0f);
    barItems[i]->setOpacity(i == 7 ? paging::kDim : paging::kLive);
  }

  for (int side : {0, 1}) eyePads[side] = addSprite(this, L::kEyePadFrame, L::kEyePads[side], 0);
  for (eng::Sprite* pad : eyePads) pad->setOpacity(0);

  schedule([this](float) { Phase_done(); }, 0.5, "Phase_done");

  squeezeForAltLayout(this, background);

  registerTouchAfter(0);
  return true;
}

void SpaView::charecter_setup() {
  characterLayer = eng::Layer::create();
  addChild(characterLayer, 0);
  eng::Layer* c = characterLayer;

  whiteEyes = addPart(c, L::kWhiteEyes);
  eyeballs = addPart(c, L::kEyeballs);
  body = addPart(c, L::kBody);
  eyebrows = addPart(c, L::kEyebrows);
  eyeLine = addPart(c, L::kEyeLine);
  closedEyes = addPart(c, L::kClosedEyes);
  closedEyes->setVisible(false);
  Eyeblink();
  towel = addPart(c, L::kTowel);
  dirt = addPart(c, L::kDirt);
  for (int i = 1; i <= kPimples; ++i)
    pimples[i] = addSprite(c, L::kPimpleFrame, L::kPimples[i - 1], 1);
  greenMask = addPart(c, L::kGreenMask);
  greenMask->setOpacity(0);
  darkCircleL = addPart(c, L::kDarkCircleL);
  darkCircleR = addPart(c, L::kDarkCircleR);
  patchLeft = addPart(c, L::kPatchLeft);
  patchLeft->setVisible(false);
  patchRight = addPart(c, L::kPatchRight);
  patchRight->setVisible(false);
  for (int i = 1; i <= kHairs; ++i) {
    char name[40];
    std::snprintf(name, sizeof name, "spa_eyebrow_hairL%d.png", i);
    hairsLeft[i] = addSprite(c, name, L::kHairsLeft[i - 1], 0);
    hairsLeft[i]->setTag(1);
    std::snprintf(name, sizeof name, "spa_eyebrow_hairR%d.png", i);
    hairsRight[i] = addSprite(c, name, L::kHairsRight[i - 1], 0);
    hairsRight[i]->setTag(1);
  }
  for (int i = 1; i <= kDrops; ++i) {
    eng::Sprite* d = addSprite(c, L::kDropFrame, L::kDrops[i - 1], 0);
    d->setScale(0);
    d->setTag(0);
    double r = eng::Random::global().next() / 4294967295.0;
    d->runAction(eng::RepeatForever::create(eng::Sequence::create({
        eng::DelayTime::create(r),
        eng::MoveBy::create(0.7, {0, -15}),
        eng::FadeOut::create(0.2),
        eng::MoveBy::create(0.7, {0, 15}),
        eng::FadeIn::create(0.1),
    })));
    drops[i] = d;
  }
  maskSnapshot = eng::RenderTexture::create(static_cast<int>(kDesignSize.width),
                                            static_cast<int>(kDesignSize.height));
  eng::Size view = eng::Director::instance().viewSize();
  maskSnapshot->setPosition(view.width > view.height ? Vec2{kDesignCentre.y, kDesignCentre.x}
                                                     : kDesignCentre);
  c->addChild(maskSnapshot, 0);

  // Children of the screen.
  for (int i = 0; i < kBubbles; ++i) {
    bubbles[i] = addSprite(this, L::kBubbleFrame, L::kBubbles[i], 0);
    bubbles[i]->setTag(1);
    bubbles[i]->setOpacity(0);
  }
  for (int i = 1; i <= kTools; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "spa_Move_Tool%d.png", i);
    dragImages[i] = addSprite(this, name, kOffScreen, 10);
    dragImages[i]->setVisible(false);
  }
  dragImages[2]->setScaleY(1.3f);
  showerSpray = eng::ParticleSystem::create("spa_shower.plist");
  showerSpray->setPosition(kOffScreen);
  showerSpray->setVisible(false);
  showerSpray->setRotation(20);
  addChild(showerSpray, 10);
  nozzleTarget = addSprite(this, "Spa_Next_btn.png", {500000, 500000}, -1);
  nozzleTarget->setScale(1.5f, 0.3f);
  nozzleTarget->setRotation(-50);
  wipeTarget = addSprite(this, "menu.png", kOffScreen, -12);
  wipeTarget->setScale(0.5f);
  steam = eng::ParticleSystem::create("steam.plist");
  steam->setPosition(kOffScreen);
  steam->setVisible(false);
  addChild(steam, 100);
  faceTarget = addSprite(this, "menu.png", {378.01f, 531.97f}, -12);
  faceTarget->setScale(1.5f);
  pimpleTip = addSprite(this, "menu.png", kOffScreen, -12);
  pimpleTip->setScale(0.15f);
  pluckerTip = addSprite(this, "menu.png", kOffScreen, -12);
  pluckerTip->setScale(0.15f);
  shine = eng::ParticleSystem::create("shine.plist");
  shine->setPosition({500000, 500000});
  addChild(shine, 12);
  for (int i = 1; i <= kMarkers; ++i) {
    maskMarkers[i] =
        addSprite(this, "Brush copy.png", {kMarkerPos[i - 1][0], kMarkerPos[i - 1][1]}, 1);
    maskMarkers[i]->setTag(0);
    maskMarkers[i]->setOpacity(0);
  }
}

// --- touches ---------------------------------------------------------------------------------

bool SpaView::onTouchBegan(eng::Touch* touch, eng::Event* event) {
  refreshTouchPoint(touch);
  Vec2 p = touchPoint_;

  // A touch on a button can also hit an arrow or a bar item: all three steps run.
  if (menuButton->getBoundingBox().contains(p)) {
    routes::prepare(routes::Place::Levels);
    pressAndLeave(
        menuButton, [this] { RedirectView(); }, "RedirectView");
  } else if (nextButton->getBoundingBox().contains(p)) {
    routes::prepareNext(routes::Place::FaceSpa);
    pressAndLeave(
        nextButton, [this] { RedirectView(); }, "RedirectView");
    goNext = true;
  }

  if (int step = paging::pageStep(p, prevArrow, nextArrow)) turnPage(step);

  if (int tool = spa_tools::pickAt(p, kPickOrder, barItems)) {
    // A second finger on the bar: the tool still in hand goes back first, so its icon and its
    // loop are not left behind.
    releaseTool(selectedTool);
    selectedTool = tool;
    TapSound();
    pickTool(tool);
  }
  return true;
}

void SpaView::onTouchMoved(eng::Touch* touch, eng::Event* event) {
  refreshTouchPoint(touch);
  touchWorld_ = touch->getLocation();
  touchWorldPrevious_ = touch->getPreviousLocation();
  dragTool(selectedTool, touch, event);
}

void SpaView::onTouchEnded(eng::Touch* touch, eng::Event* event) {
  refreshTouchPoint(touch);
  releaseTool(selectedTool);
  logTouchPosition("WaterDrop_pos[%d]=Vec2(%0.2f,%0.2f);");
}

void SpaView::onKeyReleased(eng::KeyCode code, eng::Event* event) {
  if (code != kBackKey) return;
  routes::backToLevels();
}

void SpaView::RedirectView() {
  if (goNext)
    routes::goNext(routes::Place::FaceSpa);
  else
    routes::backToLevels();
}

// --- the tool bar ----------------------------------------------------------------------------

void SpaView::turnPage(int delta) {
  // A second finger on an arrow: the tool still in hand goes back first, as the hold below would
  // swallow the first finger's lift and leave its icon off the bar.
  releaseTool(selectedTool);
  toolPage += delta;
  reset();
  TapSound();
  if (delta > 0) eng::log("counter is%d", toolPage);
  HoldTouchOFF(0.3f);
  paging::revealOnly(barItems, kPageItems[toolPage][0], kPageItems[toolPage][1]);
  paging::dimArrows(toolPage, kLastPage, prevArrow, nextArrow);
}

void SpaView::reset() {
  greenMask->setOpacity(0);
  // Foam of a finished wash waits for the shower: the wash's icon is greyed and could never make
  // it again.
  bool foamAwaitsShower = taskDone[1] && !taskDone[2];
  for (int i = 0; i < kBubbles && !foamAwaitsShower; ++i) {
    bubbles[i]->setOpacity(0);
    bubbleLevel[i] = 0;
  }
  for (int i = 1; i <= kDrops; ++i) drops[i]->setOpacity(0);
  maskRinseValue = 0;
}

// --- the frame every tool fits into ----------------------------------------------------------

void SpaView::pickTool(int tool) {
  switch (tool) {
    case 2:
      pickShower();
      break;
    case 4:
      pickMaskBrush();
      break;
    case 5:
      pickMaskShower();
      break;
    case 9:
      pickSteamer();
      break;
    case 12:
      pickCreamJar();
      break;
    case 14:
    case 15:
      pickShine();
      break;
    default:
      break;
  }
}

void SpaView::dragTool(int tool, eng::Touch* touch, eng::Event* event) {
  switch (tool) {
    case 1:
      dragBubbleWash();
      break;
    case 2:
      dragShower();
      break;
    case 3:
      dragWiper(3, wipeCount, nullptr);
      break;
    case 4:
      dragMaskBrush();
      break;
    case 5:
      dragMaskShower();
      break;
    case 6:
      dragWiper(6, wipeCount2, "drop is%d");
      break;
    case 7:
    case 8:
      dragEyePads(tool, touch, event);
      break;
    case 9:
      dragSteamer();
      break;
    case 10:
      dragPimpleRemover();
      break;
    case 11:
      dragPatch();
      break;
    case 13:
      dragPlucker();
      break;
    case 14:
      dragShine(14, shineHitsA);
      break;
    case 15:
      dragShine(15, shineHitsB);
      break;
    default:
      break;  // nothing selected, or the cream jar
  }
}

void SpaView::releaseTool(int tool) {
  for (const ToolRelease& row : kReleases) {
    if (row.tool != tool) continue;
    spa_tools::Parking effect;
    if (row.effect == Effect::Spray) effect = {showerSpray, kParked};
    if (row.effect == Effect::Steam) effect = {steam, kSteamParked};
    if (row.effect == Effect::Shine) effect = {shine, kParked};
    const unsigned* loop = row.loop == Loop::Tool    ? &loopSoundId
                           : row.loop == Loop::Steam ? &steamSoundId
                                                     : nullptr;
    putBack(tool, effect, loop);
    if (row.blink) Eyeblink();
    return;
  }
}

void SpaView::putBack(int tool, const spa_tools::Parking& effect, const unsigned* loop) {
  spa_tools::putBack({barItems[barItemOf(tool)], dragImages[tool], effect, loop});
  selectedTool = 0;
}

void SpaView::beginDragStep(int tool) {
  spa_tools::lift(barItems[barItemOf(tool)], dragImages[tool]);
  StopEyeBlink();
}

void SpaView::completeTask(int tool) {
  putBack(tool);
  barItems[barItemOf(tool)]->setOpacity(paging::kDim);
  restartCompletionParticle(faceTarget->getPosition());
  Eyeblink();
  taskDone[tool] = true;
}

void SpaView::restartCompletionParticle(Vec2 at) {
  replayAt(completionParticle, at);
}

void SpaView::rubSound(const char* file, double interval) {
  if (rubSoundBusy) return;
  eng::Audio::shared().playEffect(file);
  rubSoundBusy = true;
  scheduleOnce([this](float) { sound_play(); }, interval, "sound_play");
}

// --- eyes, snapshot, plucker, celebration ----------------------------------------------------

void SpaView::Eyeblink() {
  closedEyes->runAction(eng::RepeatForever::create(
      eng::Sequence::create({eng::DelayTime::create(2.0), eng::Blink::create(1.0, 1)})));
}

void SpaView::StopEyeBlink() {
  closedEyes->stopAllActions();
  closedEyes->setVisible(true);
}

void SpaView::visit_method() {
  eng::Scene* scene = eng::Director::instance().getRunningScene();
  float sceneScaleY = scene ? scene->getScaleY() : 1.0f;
  if (scene) scene->setScaleY(1.0f);
  setScaleY(1.0f);

  maskSnapshot->beginWithClear({0, 0, 0, 0});
  for (eng::Node* n : {static_cast<eng::Node*>(whiteEyes), static_cast<eng::Node*>(eyeballs),
                       static_cast<eng::Node*>(closedEyes), static_cast<eng::Node*>(dirt),
                       static_cast<eng::Node*>(body), static_cast<eng::Node*>(closedEyes),
                       static_cast<eng::Node*>(eyeLine)})
    maskSnapshot->render(n);
  for (int i = 1; i <= kPimples; ++i) {
    maskSnapshot->render(pimples[i]);
    if (i <= kHairs) {
      maskSnapshot->render(hairsLeft[i]);
      maskSnapshot->render(hairsRight[i]);
    }
  }
  maskSnapshot->end();

  if (scene) scene->setScaleY(sceneScaleY);
  if (isIphone5) setScaleY(kAltLayoutSqueeze);
}

void SpaView::plucker_animation() {
  // Every call adds one more endless animation; none is stopped.
  eng::Animation* a =
      eng::Animation::createWithFiles({"spa_Move_Tool13.png", "Spa_Plucker2.png"}, 0.5);
  dragImages[13]->runAction(eng::RepeatForever::create(eng::Animate::create(a)));
  eng::Audio::shared().playEffect("plucker_eyebro cut.mp3");
}

void SpaView::Phase_done() {
  if (allTasksDone) return;
  for (int t : kRequiredTasks)
    if (!taskDone[t]) return;
  allTasksDone = true;
  partyParticle = eng::ParticleSystem::create("party_star001.plist");
  partyParticle->setAutoRemoveOnFinish(false);  // the screen keeps its pointer
  partyParticle->setScale(1);
  addChild(partyParticle, 300);
  nextButton->runAction(eng::RepeatForever::create(pressPulse(0.9f, 0.4)));
  eng::log("done phase");
}
