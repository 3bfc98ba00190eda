/*
 * Builds the face, the tool bar and a set of sprites used only for hit tests, then turns touches
 * into tool work. A touch picks a tool, each move runs that tool's row from the layout table, and
 * the lift puts the tool back; selectedTool links the three and is 0 when nothing is in hand. Tool
 * steps record finished jobs in taskDone, which both the polled celebration check and the idle
 * hand read. Positions, pages and per-tool differences come from the table, so the frame here
 * needs a switch case only for a new kind of step.
 */
#include "activities/facespa/SpaView.h"

#include <cstdio>

#include "actions/actions.h"
#include "activities/facespa/SpaView_layout.h"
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
#include "state/game_facts.h"
#include "state/globals.h"
#include "state/routes.h"

using eng::Vec2;
namespace L = spa_layout;

namespace {

using L::kFarOff;
using L::kOffScreen;
using L::kParked;
// The set-up loops run to the class's counts and index the layout tables, so a table shorter than
// its count would be read past its end. Bubbles count from 0 in both places. Drops, pimples, hairs
// and markers count from 1 in the sprite arrays but from 0 in the tables, hence the i - 1 in
// charecter_setup. The bar table has an unused entry 0, hence the + 1.
static_assert(L::kBubbles.size() == SpaView::kBubbles && L::kDrops.size() == SpaView::kDrops &&
              L::kPimples.size() == SpaView::kPimples && L::kHairsLeft.size() == SpaView::kHairs &&
              L::kMarkers.size() == SpaView::kMarkers &&
              L::kBarItems.size() == SpaView::kBarItems + 1);

}  // namespace

// Item numbers run ahead of tool ids because some shelf items select no tool: MaskBrush is tool 4
// but bar item 6.
int SpaView::barItemOf(int tool) {
  return spa_tools::barItemOf(L::kToolRows, tool);
}

bool SpaView::init() {
  if (!Screen::init()) return false;

  whichLevel = 1;
  // With the alternative layout the next button goes from y 940.26 to 1050.26 and the tool panel
  // from 112.66 to 2.66; otherwise both shifts are zero.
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
  paging::dimArrows(0, L::kPages - 1, prevArrow, nextArrow);

  for (int i = 1; i <= kBarItems; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, L::kBarItemFrame, i);
    barItems[i] = addSprite(this, name, L::kBarItems[i] + drop, L::kBarItemZ);
    // Scale decides which page shows. kPageItems[0][1] is 4, so items 1 to 4 start at full size
    // and 5 to 21 wait at scale 0 until turnPage reveals them.
    barItems[i]->setScale(i <= L::kPageItems[0][1] ? 1.0f : 0.0f);
    // The mask shower waits, greyed, for the mask.
    barItems[i]->setOpacity(i == barItemOf(L::MaskShower) ? paging::kDim : paging::kLive);
  }

  // Opacity 0 is more than a hidden look: dragEyePads takes a pad at 0 as a free slot.
  for (int side : {0, 1}) eyePads[side] = addSprite(this, L::kEyePadFrame, L::kEyePads[side], 0);
  for (eng::Sprite* pad : eyePads) pad->setOpacity(0);

  schedule([this](float) { Phase_done(); }, 0.5, "Phase_done");

  squeezeForAltLayout(this, background);

  idleHand = IdleHand::attach(this, [this] { return nextStep(); });

  // Comes after the buttons, arrows and bar items exist, as onTouchBegan uses them without null
  // checks.
  registerTouchAfter(0);
  return true;
}

// Walks the rows in tool order and stops at the first required job not done. If its page is not
// showing, the hint is a tap on the arrow that leads there: with tools 1 to 3 done on page 0,
// MaskBrush on page 1 gives the next arrow. A job several pages away gives the same arrow until
// its page is reached.
std::optional<idle::Step> SpaView::nextStep() const {
  for (const L::ToolRow& row : L::kToolRows) {
    if (!row.required || taskDone[row.tool]) continue;
    if (row.page != toolPage) {
      const eng::Sprite* arrow = row.page > toolPage ? nextArrow : prevArrow;
      return idle::Step{arrow->getPosition(), arrow->getPosition(), layout::Gesture::Tap};
    }
    return idle::Step{barItems[row.barItem]->getPosition(), row.hintAt, row.gesture};
  }
  // Reached once the required jobs are done; the cream jar and ShineB never produce a hint.
  return std::nullopt;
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
  // Must follow the creation of closedEyes, the sprite the blink runs on.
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
    // Tag 1 marks a hair still in the brow. dragPlucker changes it to 10 at the first hit, so a
    // falling hair cannot count twice towards the eight.
    hairsLeft[i]->setTag(1);
    std::snprintf(name, sizeof name, "spa_eyebrow_hairR%d.png", i);
    hairsRight[i] = addSprite(c, name, L::kHairsRight[i - 1], 0);
    hairsRight[i]->setTag(1);
  }
  for (int i = 1; i <= kDrops; ++i) {
    eng::Sprite* d = addSprite(c, L::kDropFrame, L::kDrops[i - 1], 0);
    d->setScale(0);
    d->setTag(0);
    // The draw is scaled by 2^32 - 1, so a 32-bit value gives a wait of 0 to 1 second. The wait is
    // part of the repeated sequence, so drops differ in period as well as in start: r = 0.5 gives
    // a cycle of 0.5 + 1.7 = 2.2 seconds. The two moves cancel out, so a drop does not wander from
    // its place.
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
    std::snprintf(name, sizeof name, L::kDragImageFrame, i);
    dragImages[i] = addSprite(this, name, kOffScreen, 10);
    dragImages[i]->setVisible(false);
  }
  dragImages[L::Shower]->setScaleY(1.3f);
  showerSpray = eng::ParticleSystem::create("spa_shower.plist");
  showerSpray->setPosition(kOffScreen);
  showerSpray->setVisible(false);
  showerSpray->setRotation(20);
  addChild(showerSpray, 10);
  // This and the "menu.png" sprites below borrow button frames just for their bounding boxes,
  // which the scale sizes. Their negative z keeps them behind the background at z 0.
  nozzleTarget = addSprite(this, "Spa_Next_btn.png", kFarOff, -1);
  nozzleTarget->setScale(1.5f, 0.3f);
  nozzleTarget->setRotation(-50);
  wipeTarget = addSprite(this, "menu.png", kOffScreen, -12);
  wipeTarget->setScale(0.5f);
  steam = eng::ParticleSystem::create("steam.plist");
  steam->setPosition(kOffScreen);
  steam->setVisible(false);
  addChild(steam, 100);
  // Serves twice: its box is what the steamer and the shine wands must touch, and its position is
  // where the burst for a finished job plays.
  faceTarget = addSprite(this, "menu.png", {378.01f, 531.97f}, -12);
  faceTarget->setScale(1.5f);
  pimpleTip = addSprite(this, "menu.png", kOffScreen, -12);
  pimpleTip->setScale(0.15f);
  pluckerTip = addSprite(this, "menu.png", kOffScreen, -12);
  pluckerTip->setScale(0.15f);
  shine = eng::ParticleSystem::create("shine.plist");
  shine->setPosition(kFarOff);
  addChild(shine, 12);
  for (int i = 1; i <= kMarkers; ++i) {
    maskMarkers[i] = addSprite(this, L::kMarkerFrame, L::kMarkers[i - 1], 1);
    maskMarkers[i]->setTag(0);
    maskMarkers[i]->setOpacity(0);
  }
}

// --- touches ---------------------------------------------------------------------------------

bool SpaView::onTouchBegan(eng::Touch* touch, eng::Event* event) {
  // The drag steps read touchPoint_ rather than the touch, so each handler refreshes it before
  // anything else.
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
    // Set after the callback is handed over, so it relies on that callback running later: run at
    // once, RedirectView would read false and go back to the levels.
    goNext = true;
  }

  if (int step = paging::pageStep(p, prevArrow, nextArrow)) turnPage(step);

  if (int tool = spa_tools::pickAt(p, L::kToolRows, barItems)) {
    // A second finger on the bar: the tool still in hand goes back first, so its icon and its
    // loop are not left behind.
    releaseTool(selectedTool);
    // For the cream jar, whose row has releases false, the release above does nothing and this
    // assignment is what ends its selection.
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

// dragEyePads also calls this during a move, once a pad is laid. The finger's real lift then finds
// selectedTool at 0 and releases nothing.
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
  // The sum must stay within 0 to 4, as it indexes kPageItems unchecked. From page 0 a delta of 1
  // gives page 1, which shows items 5 to 8.
  toolPage += delta;
  reset();
  TapSound();
  if (delta > 0) eng::log("counter is%d", toolPage);
  HoldTouchOFF(0.3f);
  paging::revealOnly(barItems, L::kPageItems[toolPage][0], L::kPageItems[toolPage][1]);
  paging::dimArrows(toolPage, L::kPages - 1, prevArrow, nextArrow);
}

void SpaView::reset() {
  greenMask->setOpacity(0);
  // Foam of a finished wash waits for the shower: the wash's icon is greyed and could never make
  // it again.
  bool foamAwaitsShower = taskDone[L::BubbleWash] && !taskDone[L::Shower];
  for (int i = 0; i < kBubbles && !foamAwaitsShower; ++i) {
    bubbles[i]->setOpacity(0);
    bubbleLevel[i] = 0;
  }
  // Only the opacity changes. The tags stay, so a drop hidden here still counts as one to be
  // wiped.
  for (int i = 1; i <= kDrops; ++i) drops[i]->setOpacity(0);
  maskRinseValue = 0;
}

// --- the frame every tool fits into ----------------------------------------------------------

// Each tool's row says which of its own steps run; the frame runs them in its place.
void SpaView::pickTool(int tool) {
  using L::PickStep;
  // Needs a real tool id: rowOf reads entry tool - 1, so 0 would fall before the table.
  // onTouchBegan calls this only for a non-zero pick, while dragTool and releaseTool check for 0
  // themselves.
  switch (L::rowOf(tool).pick) {
    case PickStep::None:
      break;
    case PickStep::Shower:
      pickShower();
      break;
    case PickStep::MaskBrush:
      pickMaskBrush();
      break;
    case PickStep::MaskShower:
      pickMaskShower();
      break;
    case PickStep::Steamer:
      pickSteamer();
      break;
    case PickStep::CreamJar:
      pickCreamJar();
      break;
    case PickStep::Shine:
      pickShine();
      break;
  }
}

void SpaView::dragTool(int tool, eng::Touch* touch, eng::Event* event) {
  using L::DragStep;
  // Also ends the work of a finger still moving after its job is finished, since putBack has
  // cleared the selection.
  if (tool == 0) return;  // nothing selected
  const L::ToolRow& row = L::rowOf(tool);
  if (row.step == DragStep::None) return;  // the cream jar
  // Runs before the tool's own step because several steps test the drag image's box, which must
  // already be at this move's position.
  beginDragStep(row);
  switch (row.step) {
    case DragStep::None:
      break;
    case DragStep::BubbleWash:
      dragBubbleWash();
      break;
    case DragStep::Shower:
      dragShower();
      break;
    case DragStep::Wiper:
      if (tool == L::DropWiper)
        dragWiper(tool, wipeCount, nullptr);
      else
        dragWiper(tool, wipeCount2, "drop is%d");
      break;
    case DragStep::MaskBrush:
      dragMaskBrush();
      break;
    case DragStep::MaskShower:
      dragMaskShower();
      break;
    case DragStep::EyePads:
      dragEyePads(tool, touch, event);
      break;
    case DragStep::Steamer:
      dragSteamer();
      break;
    case DragStep::PimpleRemover:
      dragPimpleRemover();
      break;
    case DragStep::Patch:
      dragPatch();
      break;
    case DragStep::Plucker:
      dragPlucker();
      break;
    case DragStep::Shine:
      // The counter goes by reference, so each wand adds to its own total, which survives lifting
      // the finger; hits with one wand do not help the other.
      dragShine(tool, tool == L::ShineA ? shineHitsA : shineHitsB);
      break;
  }
}

// The row says what goes back with the tool: the effect it parks, the loop it stops, and
// whether the eyes blink again. The cream jar stays selected until another item is picked.
void SpaView::releaseTool(int tool) {
  if (tool == 0) return;
  const L::ToolRow& row = L::rowOf(tool);
  if (!row.releases) return;
  spa_tools::Parking effect;
  if (row.parks == L::Effect::Spray) effect = {showerSpray, kParked};
  if (row.parks == L::Effect::Steam) effect = {steam, kOffScreen};
  if (row.parks == L::Effect::Shine) effect = {shine, kParked};
  // One id serves the tool loops. That works because onTouchBegan releases the tool in hand before
  // pickTool can start another loop and overwrite the id.
  const unsigned* loop = row.stops == L::Loop::Tool    ? &loopSoundId
                         : row.stops == L::Loop::Steam ? &steamSoundId
                                                       : nullptr;
  putBack(tool, effect, loop);
  if (row.blinks) Eyeblink();
}

void SpaView::putBack(int tool, const spa_tools::Parking& effect, const unsigned* loop) {
  spa_tools::putBack({barItems[barItemOf(tool)], dragImages[tool], effect, loop});
  selectedTool = 0;
}

// Runs on every move, not just the first, so whatever is added here must bear repetition.
void SpaView::beginDragStep(const spa_layout::ToolRow& row) {
  eng::Sprite* image = dragImages[row.tool];
  if (row.liftsIcon) {
    spa_tools::lift(barItems[row.barItem], image);
    StopEyeBlink();
  } else {
    image->setVisible(true);
  }
  // With the shower's offset of (-150, -250), a finger at (400, 300) puts the image at (250, 50).
  image->setPosition(touchPoint_ + row.drag);
}

// Passes putBack no effect and no loop, so a tool with steam, shine or a looping sound needs its
// own ending, as completeSteamer and completeShine have.
void SpaView::completeTask(int tool) {
  putBack(tool);
  barItems[barItemOf(tool)]->setOpacity(paging::kDim);
  restartCompletionParticle(faceTarget->getPosition());
  Eyeblink();
  taskDone[tool] = true;
}

void SpaView::restartCompletionParticle(Vec2 at) {
  replayAt(completionParticle, at);
  StepDoneSound();
}

// Calls made while the flag is set are dropped, not queued: with an interval of 0.5, calls at 0,
// 0.2 and 0.6 seconds play the first and the third. The flag is shared, so one file's sound also
// holds back another's.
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

// Stops the blink before showing the lids; in the other order a blink still running could hide
// them again.
void SpaView::StopEyeBlink() {
  closedEyes->stopAllActions();
  closedEyes->setVisible(true);
}

void SpaView::visit_method() {
  eng::Scene* scene = eng::Director::instance().getRunningScene();
  // The scene's scale is saved and put back, but the screen's own is not: it returns to kSqueeze
  // on the alternative layout and stays 1 elsewhere, so any other vertical scale set on the screen
  // would be lost here.
  float sceneScaleY = scene ? scene->getScaleY() : 1.0f;
  if (scene) scene->setScaleY(1.0f);
  setScaleY(1.0f);

  maskSnapshot->beginWithClear({0, 0, 0, 0});
  // Drawn in list order, later nodes over earlier ones. closedEyes comes twice, the second time
  // after the body, so that the lids end up on top of it.
  for (eng::Node* n : {static_cast<eng::Node*>(whiteEyes), static_cast<eng::Node*>(eyeballs),
                       static_cast<eng::Node*>(closedEyes), static_cast<eng::Node*>(dirt),
                       static_cast<eng::Node*>(body), static_cast<eng::Node*>(closedEyes),
                       static_cast<eng::Node*>(eyeLine)})
    maskSnapshot->render(n);
  for (int i = 1; i <= kPimples; ++i) {
    maskSnapshot->render(pimples[i]);
    // One loop draws six pimples and four hairs a side; the check keeps i = 5 and 6 out of the
    // hair arrays. It relies on there being at least as many pimples as hairs.
    if (i <= kHairs) {
      maskSnapshot->render(hairsLeft[i]);
      maskSnapshot->render(hairsRight[i]);
    }
  }
  maskSnapshot->end();

  if (scene) scene->setScaleY(sceneScaleY);
  if (isIphone5) setScaleY(layout::kSqueeze);
}

void SpaView::plucker_animation() {
  // Every call adds one more endless animation; none is stopped.
  eng::Animation* a =
      eng::Animation::createWithFiles({"spa_Move_Tool13.png", "Spa_Plucker2.png"}, 0.5);
  dragImages[L::Plucker]->runAction(eng::RepeatForever::create(eng::Animate::create(a)));
  eng::Audio::shared().playEffect("plucker_eyebro cut.mp3");
}

void SpaView::Phase_done() {
  // The 0.5 s poll goes on after the celebration starts, so this flag is what prevents a second
  // one.
  if (allTasksDone) return;
  for (const L::ToolRow& row : L::kToolRows)
    if (row.required && !taskDone[row.tool]) return;
  allTasksDone = true;
  partyParticle = eng::ParticleSystem::create("party_star001.plist");
  partyParticle->setAutoRemoveOnFinish(false);  // the screen keeps its pointer
  partyParticle->setScale(1);
  addChild(partyParticle, 300);
  celebrate(this);
  // The pulse is only a sign: onTouchBegan accepts the next button before the jobs are done too.
  nextButton->runAction(eng::RepeatForever::create(pressPulse(0.9f, 0.4)));
  eng::log("done phase");
}
