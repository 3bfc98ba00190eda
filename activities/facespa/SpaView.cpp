#include "activities/facespa/SpaView.h"

#include <cstdio>

#include "actions/actions.h"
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

namespace {

// Bar items in the order a touch tries them, with the tool each selects.
constexpr spa_tools::BarPick kPickOrder[SpaView::kTools] = {
    {2, 1},  {3, 2},   {4, 3},   {6, 4},   {7, 5},   {8, 6},   {10, 7},  {11, 8},
    {12, 9}, {13, 10}, {14, 11}, {15, 12}, {17, 13}, {18, 14}, {21, 15},
};

// Bar item positions before the tool bar's drop by the layout offset.
constexpr float kBar[SpaView::kBarItems + 1][2] = {
    {0, 0},         {173.35f, 170}, {161.37f, 200}, {355.05f, 180}, {592.66f, 170}, {176.34f, 170},
    {230.26f, 190}, {375.05f, 180}, {592.66f, 170}, {194.33f, 180}, {164.38f, 190}, {226.28f, 190},
    {576.75f, 200}, {239.24f, 180}, {556.72f, 180}, {520, 175},     {580, 175},     {178.37f, 180},
    {375.06f, 190}, {433.92f, 190}, {557.71f, 190}, {634.59f, 190}};

// The first and last bar item of each page.
constexpr int kPageItems[5][2] = {{1, 4}, {5, 8}, {9, 12}, {13, 16}, {17, 21}};
constexpr int kLastPage = 4;

constexpr float kPimplePos[SpaView::kPimples][2] = {{343.07f, 766.58f}, {469.86f, 767.58f},
                                                    {391.99f, 707.68f}, {287.16f, 532.97f},
                                                    {491.82f, 593.87f}, {474.85f, 494.03f}};
constexpr float kHairLeft[SpaView::kHairs][2] = {
    {340.07f, 705.68f}, {319.11f, 710.67f}, {288.16f, 717.66f}, {250.22f, 711.67f}};
constexpr float kHairRight[SpaView::kHairs][2] = {
    {437.91f, 704.68f}, {458.88f, 711.67f}, {492.82f, 717.66f}, {528.76f, 705.68f}};

constexpr float kBubblePos[SpaView::kBubbles][2] = {
    {296.14f, 755.6f},  {340.07f, 769.58f}, {380.01f, 764.59f}, {440.91f, 770.58f},
    {498.81f, 757.6f},  {359.04f, 722.65f}, {424.93f, 737.63f}, {430.92f, 778.56f},
    {259.2f, 568.91f},  {312.12f, 572.9f},  {293.15f, 512},     {324.1f, 463.08f},
    {386, 443.11f},     {438.91f, 459.09f}, {469.86f, 569.9f},  {517.78f, 591.87f},
    {475.85f, 498.02f}, {502.8f, 541.95f},  {450.89f, 573.9f}};

constexpr float kDropPos[SpaView::kDrops][2] = {
    {307.13f, 767.58f}, {375.01f, 770.58f}, {454.88f, 778.56f}, {401.97f, 730.64f},
    {259.2f, 573.9f},   {314.11f, 573.9f},  {283.17f, 516.99f}, {313.12f, 492.03f},
    {469.86f, 572.9f},  {517.78f, 582.88f}, {481.84f, 519.99f}, {358.04f, 444.11f},
    {411.95f, 450.1f},  {447.89f, 480.05f}, {389.99f, 609.84f}};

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
// Where idle effects wait: the spray and the shine, and the steam.
constexpr Vec2 kParked{50000, 50000};
constexpr Vec2 kSteamParked{50000, 500000};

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
  layoutOffset = isIphone5 ? 110.0f : 0.0f;

  background = addSprite(this, "Spa_BG.png", {384, 512}, 0);
  nextButton = addSprite(this, "next.png", {700.45f, 940.26f + layoutOffset}, 11);
  menuButton = addSprite(this, "menu.png", {71.51f, 940.28f + layoutOffset}, 11);

  completionParticle = eng::ParticleSystem::create("Tool_Completion_Particle.plist");
  completionParticle->setScale(1);
  addChild(completionParticle, 20);
  completionParticle->stopSystem();

  charecter_setup();

  toolPanel = addSprite(this, "Spa_panel.png", {384.03f, 112.66f - layoutOffset}, 1);
  nextArrow = addSprite(this, "Spa_Next_btn.png", {734.42f, 180 - layoutOffset}, 1);
  prevArrow = addSprite(this, "Spa_Next_btn.png", {38.57f, 180 - layoutOffset}, 1);
  prevArrow->setFlippedX(true);
  paging::dimArrows(0, kLastPage, prevArrow, nextArrow);

  for (int i = 1; i <= kBarItems; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "Spa_BottomTool%d.png", i);
    barItems[i] = addSprite(this, name, {kBar[i][0], kBar[i][1] - layoutOffset}, 1);
    barItems[i]->setScale(i <= 4 ? 1.0f : 0.0f);
    barItems[i]->setOpacity(i == 7 ? paging::kDim : paging::kLive);
  }

  eyePads[0] = addSprite(this, "spa_Move_Tool7.png", {297.14f, 659.76f}, 0);
  eyePads[1] = addSprite(this, "spa_Move_Tool7.png", {470.86f, 654.77f}, 0);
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

  whiteEyes = addSprite(c, "spa_White-Part.png", {387.99f, 654.76f}, 0);
  eyeballs = addSprite(c, "spa_Eyeball.png", {387.99f, 656.76f}, 0);
  body = addSprite(c, "spa_Body.png", {393.98f, 461.08f}, 0);
  eyebrows = addSprite(c, "spa_Eyebrow.png", {385, 700.69f}, 1);
  eyeLine = addSprite(c, "Spa_eyeline.png", {387.99f, 653.77f}, 0);
  closedEyes = addSprite(c, "Spa_eyeclose.png", {387.99f, 656.76f}, 10);
  closedEyes->setVisible(false);
  Eyeblink();
  towel = addSprite(c, "Spa_Towel.png", {390.99f, 729.64f}, 14);
  dirt = addSprite(c, "Spa_durt.png", {396.98f, 619.82f}, 1);
  for (int i = 1; i <= kPimples; ++i)
    pimples[i] = addSprite(c, "Spa_pimple.png", {kPimplePos[i - 1][0], kPimplePos[i - 1][1]}, 1);
  greenMask = addSprite(c, "spa_greenmask.png", {389.99f, 616.83f}, 0);
  greenMask->setOpacity(0);
  darkCircleL = addSprite(c, "Spa_dark_circleL.png", {297.14f, 626.81f}, 0);
  darkCircleR = addSprite(c, "Spa_dark_circleR.png", {478.84f, 624.81f}, 0);
  patchLeft = addSprite(c, "spa_Move_Tool11.png", {298.14f, 613.83f}, 0);
  patchLeft->setVisible(false);
  patchRight = addSprite(c, "spa_Move_Tool12.png", {480.84f, 614.83f}, 0);
  patchRight->setVisible(false);
  for (int i = 1; i <= kHairs; ++i) {
    char name[40];
    std::snprintf(name, sizeof name, "spa_eyebrow_hairL%d.png", i);
    hairsLeft[i] = addSprite(c, name, {kHairLeft[i - 1][0], kHairLeft[i - 1][1]}, 0);
    hairsLeft[i]->setTag(1);
    std::snprintf(name, sizeof name, "spa_eyebrow_hairR%d.png", i);
    hairsRight[i] = addSprite(c, name, {kHairRight[i - 1][0], kHairRight[i - 1][1]}, 0);
    hairsRight[i]->setTag(1);
  }
  for (int i = 1; i <= kDrops; ++i) {
    eng::Sprite* d = addSprite(c, "spa_drop.png", {kDropPos[i - 1][0], kDropPos[i - 1][1]}, 0);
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
  maskSnapshot = eng::RenderTexture::create(768, 1024);
  eng::Size view = eng::Director::instance().viewSize();
  maskSnapshot->setPosition(view.width > view.height ? Vec2{512, 384} : Vec2{384, 512});
  c->addChild(maskSnapshot, 0);

  // Children of the screen.
  for (int i = 0; i < kBubbles; ++i) {
    bubbles[i] = addSprite(this, "spa_face_bubble.png", {kBubblePos[i][0], kBubblePos[i][1]}, 0);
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
    startRedirect(menuButton);
  } else if (nextButton->getBoundingBox().contains(p)) {
    startRedirect(nextButton);
    goNext = true;
  }

  if (int step = paging::pageStep(p, prevArrow, nextArrow)) turnPage(step);

  if (int tool = spa_tools::pickAt(p, kPickOrder, barItems)) {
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

void SpaView::startRedirect(eng::Sprite* button) {
  button->runAction(pressPulse(0.7f));
  scheduleOnce([this](float) { RedirectView(); }, 1.0, "RedirectView");
  TapSound();
}

void SpaView::RedirectView() {
  if (goNext)
    routes::goNext(routes::Place::FaceSpa);
  else
    routes::backToLevels();
}

// --- the tool bar ----------------------------------------------------------------------------

void SpaView::turnPage(int delta) {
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
  for (int i = 0; i < kBubbles; ++i) {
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
  if (isIphone5) setScaleY(0.85f);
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
  nextButton->runAction(eng::RepeatForever::create(
      eng::Sequence::create({eng::ScaleTo::create(0.4, 0.9f), eng::ScaleTo::create(0.4, 1.0f)})));
  eng::log("done phase");
}
