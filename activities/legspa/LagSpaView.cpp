#include "activities/legspa/LagSpaView.h"

#include <cstdio>
#include <optional>
#include <string>

#include "actions/actions.h"
#include "activities/legspa/LagSpaView_layout.h"
#include "activities/legspa/legspa_common.h"
#include "base/log.h"
#include "common/helpers.h"
#include "common/paging.h"
#include "common/spa_tools.h"
#include "hints/HintHelper.h"
#include "host/host.h"
#include "scene/director.h"
#include "scene/layer.h"
#include "scene/particle_system.h"
#include "scene/sprite.h"
#include "state/globals.h"
#include "state/routes.h"
#include "storage/settings_store.h"

using eng::Vec2;
namespace L = legspa_layout;

namespace {

bool landscape() {
  eng::Size view = eng::Director::instance().viewSize();
  return view.width > view.height;
}

}  // namespace

namespace legspa {

std::string numbered(const char* pattern, int n) {
  char name[64];
  std::snprintf(name, sizeof name, pattern, n);
  return name;
}

eng::Action* wiggle() {
  return eng::RepeatForever::create(
      eng::Sequence::create({eng::RotateTo::create(0.5, 5), eng::RotateTo::create(0.5, 0),
                             eng::RotateTo::create(0, -5), eng::RotateTo::create(0, 0)}));
}

eng::FiniteTimeAction* after(double seconds, eng::FiniteTimeAction* action) {
  return eng::Sequence::create({eng::DelayTime::create(seconds), action});
}

}  // namespace legspa

using legspa::after;

int LagSpaView::barItemOf(int tool) {
  return spa_tools::barItemOf(L::kToolRows, tool);
}

eng::Sprite* LagSpaView::icon(int tool) const {
  return barItems[barItemOf(tool)];
}

bool LagSpaView::init() {
  if (!Screen::init()) return false;

  layoutOffset = isIphone5 ? L::kLayoutOffset : 0.0f;
  whichLevel = 1;  // the leg spa's tool lock is "level1_tool_Locked"
  rinseValue = 255;

  background = addPart(this, L::kBackground);
  if (landscape()) background->setPosition(L::kBackgroundLandscape);
  bed = addPart(this, L::kBed);
  const Vec2 down{0, -layoutOffset}, up{0, layoutOffset};
  toolPanel = addPart(this, L::kToolPanel, down);
  nextArrow = addPart(this, L::kNextArrow, down);
  nextArrow->setOpacity(255);
  prevArrow = addPart(this, L::kPrevArrow, down);
  prevArrow->setFlippedX(true);
  prevArrow->setOpacity(150);

  for (int i = 1; i <= kBarItems; ++i) {
    eng::Sprite* item = addSprite(this, legspa::numbered(L::kBarItemFrame, i),
                                  {L::kBar[i].x, L::kBar[i].y - layoutOffset}, L::kBarZ);
    item->setOpacity(150);
    item->setScale(i <= L::kPageItems[0][1] ? 1.0f : 0.0f);
    barItems[i] = item;
  }
  wakeTool(L::Soap);

  Charecter_setup();

  lockBadge = addSprite(icon(L::RedCream), L::kLockBadge.frame, L::kLockBadge.at, L::kLockBadge.z);
  lockBadge->setScale(L::kLockBadgeScale);
  lockBadge->setVisible(true);

  nextButton = addPart(this, L::kNextButton, up);
  menuButton = addPart(this, L::kMenuButton, up);

  hint = HintHelper::create();
  addChild(hint, 10);
  idleHand = IdleHand::attach(
      this, [this] { return nextStep(); }, hint);

  completionParticle = keptBurst(this);

  // The leg spa's room is stretched less than the other screens' backgrounds, and a wide
  // window is squeezed sideways instead.
  squeezeForAltLayout(this, background, L::kBackgroundStretch, landscape());

  registerTouchAfter(0);
  scheduleUpdate();
  return true;
}

void LagSpaView::Charecter_setup() {
  characterLayer = eng::Layer::create();
  addChild(characterLayer, 0);
  eng::Layer* c = characterLayer;

  addPart(c, L::kWhites);
  addPart(c, L::kEyeballs);
  addPart(c, L::kCharacter);
  addPart(c, L::kEyelashes);
  eyeBlink = addPart(c, L::kEyeBlink);
  eyeBlink->setVisible(false);
  eyeBlink->runAction(eng::RepeatForever::create(
      eng::Sequence::create({eng::DelayTime::create(2), eng::Blink::create(0.5, 1)})));
  addPart(c, L::kLips);
  addPart(c, L::kHair);

  for (int i = 1; i <= kTools; ++i) {
    dragImages[i] =
        addSprite(this, legspa::numbered(L::kDragImageFrame, i), legspa::kOffScreen, L::kDragZ);
    dragImages[i]->setVisible(false);
  }
  for (int i = 0; i < 2; ++i) legMarks[i] = addPart(c, L::kLegMarks[i]);
  for (int i = 1; i <= kPluckSpots; ++i)
    pluckSpots[i] = addSprite(c, L::kPluckSpotFrame, L::kPluck[i], 0);
  for (int leg : {kLeftLeg, kRightLeg}) {
    soapBubbles[leg] = addSprite(c, L::kSoapBubbleFrame, L::kSoapBubble[leg], 0);
    soapBubbles[leg]->setScale(0);
  }
  soapTarget = addSprite(c, L::kTargetFrame, layout::kGone, 0);
  soapTarget->setScale(0.7f);
  soapTarget->setVisible(false);

  showerSpray = eng::ParticleSystem::create("spa_shower.plist");
  showerSpray->setPosition(legspa::kOffScreen);
  showerSpray->setVisible(false);
  showerSpray->setRotation(20);
  addChild(showerSpray, 10);
  nozzleTarget = addSprite(this, L::kNozzleFrame, legspa::kFarOff, -1);
  nozzleTarget->setScale(1.5f, 0.3f);
  wipeTarget = addSprite(this, L::kTargetFrame, legspa::kOffScreen, -12);
  wipeTarget->setScale(0.5f);

  for (int i = 1; i <= kDrops; ++i) {
    dropPositions[i] = L::kDrop[i];
    eng::Sprite* d = addSprite(c, L::kDropFrame, dropPositions[i], 0);
    d->setScale(0.7f);
    d->setTag(0);
    d->setOpacity(0);
    d->runAction(eng::RepeatForever::create(eng::Sequence::create(
        {eng::DelayTime::create(0.2), eng::MoveBy::create(0.7, {0, -5}), eng::Hide::create(),
         eng::DelayTime::create(0.2), eng::Show::create(), eng::MoveBy::create(0, {0, 5})})));
    drops[i] = d;
  }
  for (int i = 1; i <= kStrips; ++i) {
    redParts[i] = addSprite(c, legspa::numbered(L::kRedPartFrame, i), L::kRedPart[i], 0);
    redParts[i]->setVisible(false);
  }
  pluckerTip = addSprite(this, L::kTargetFrame, legspa::kOffScreen, -12);
  pluckerTip->setScale(0.25f);

  waxMasks[kLeftLeg] = addPart(c, L::kWaxMasks[kLeftLeg]);
  waxMasks[kLeftLeg]->setOpacity(0);
  waxMasks[kRightLeg] = addPart(c, L::kWaxMasks[kRightLeg]);
  waxMasks[kRightLeg]->setOpacity(1);  // closed until the left leg is waxed

  // Spots and strips in pairs.
  for (int i = 1; i <= kStrips; ++i) {
    eng::Sprite* spot = addSprite(c, L::kTargetFrame, L::kWaxSpot[i], L::kWaxSpotZ);
    spot->setScale(i == 1 ? 0.25f : 0.0f);
    spot->setOpacity(i == 1 ? 255 : 150);
    waxSpots[i] = spot;
    waxStrips[i] = addSprite(c, L::kWaxStripFrame, L::kWaxStrip[i], L::kWaxStripZ);
    waxStrips[i]->setScale(0);
  }

  const Vec2 dot[2] = {L::kDotLeft, L::kDotRight};
  for (int leg : {kLeftLeg, kRightLeg}) {
    creamDots[leg] = addSprite(c, L::kCreamDotFrame, dot[leg], L::kOnLegZ);
    creamDots[leg]->setOpacity(leg == kLeftLeg ? 0 : 1);
  }
  for (int leg : {kLeftLeg, kRightLeg}) {
    creams[leg] = addPart(c, L::kCreams[leg]);
    creams[leg]->setOpacity(0);
  }
  for (int leg : {kLeftLeg, kRightLeg}) {
    greenMasks[leg] = addPart(c, L::kGreenMasks[leg]);
    greenMasks[leg]->setOpacity(leg == kLeftLeg ? 0 : 1);
  }
  for (int leg : {kLeftLeg, kRightLeg}) {
    redCreamDots[leg] = addSprite(c, L::kRedCreamDotFrame, dot[leg], L::kOnLegZ);
    redCreamDots[leg]->setOpacity(0);
  }
  for (int leg : {kLeftLeg, kRightLeg}) {
    redCreams[leg] = addPart(c, L::kRedCreams[leg]);
    redCreams[leg]->setOpacity(leg == kLeftLeg ? 0 : 1);
  }
}

// --- frame and leaving -----------------------------------------------------------------------

void LagSpaView::update(float) {
  // An unlock granted on an earlier visit or run hides the badge on the first frame.
  if (lockBadge->isVisible() && !eng::settings().getBool(keyFor(keys::kToolLocked, whichLevel)))
    lockBadge->setVisible(false);
}

void LagSpaView::onExit() {
  if (hint && hint->getParent() == this) hint = nullptr;
  Screen::onExit();
}

void LagSpaView::onKeyReleased(eng::KeyCode code, eng::Event*) {
  if (code != kBackKey) return;
  routes::backToLevels();
}

// --- touches ---------------------------------------------------------------------------------

bool LagSpaView::onTouchBegan(eng::Touch* touch, eng::Event*) {
  refreshTouchPoint(touch);
  touchStart = touchPoint_;
  const Vec2 p = touchPoint_;

  // The scene change waits for the next frame; the steps below still run in this touch.
  if (menuButton->getBoundingBox().contains(p)) {
    pressMenuButton(menuButton);
  } else if (nextButton->getBoundingBox().contains(p)) {
    TapSound();
    nextButton->runAction(pressPulse(0.7f));
    routes::goNext(routes::Place::LegSpa);
  }

  if (int step = paging::pageStep(p, prevArrow, nextArrow)) turnPage(step);

  // A dimmed icon (150, or 254 while a laid strip waits) does nothing and plays nothing.
  if (int tool = spa_tools::pickAt(p, L::kToolRows, barItems)) pickTool(tool);
  return true;
}

void LagSpaView::onTouchMoved(eng::Touch* touch, eng::Event*) {
  refreshTouchPoint(touch);
  // Each step sees selectedTool as the steps before left it: a drag step that finishes its job
  // clears it, so at most one drag step runs per move. The three checks run on every move, with
  // or without a tool; the tool's row says which of them its drag step comes before.
  dragStepBefore(L::Check::StripPull);
  stripPullCheck();
  dragStepBefore(L::Check::CreamRub);
  creamRubCheck();
  dragStepBefore(L::Check::RedCreamRub);
  redCreamRubCheck();
}

void LagSpaView::dragStepBefore(L::Check check) {
  if (selectedTool == 0 || L::rowOf(selectedTool).before != check) return;
  beginDragStep(selectedTool);
  switch (selectedTool) {
    case L::Soap:
      dragSoap();
      break;
    case L::Shower:
      dragShower();
      break;
    case L::Towel:
      dragTowel();
      break;
    case L::Plucker:
      dragPlucker();
      break;
    case L::WaxSpatula:
      dragSpatula();
      break;
    case L::WaxStrip:
      dragStrip();
      break;
    case L::Cream:
      dragCream();
      break;
    case L::GreenMask:
      dragGreenMask();
      break;
    case L::RinseShower:
      dragRinse();
      break;
    case L::RedCream:
      dragRedCream();
      break;
    default:
      break;
  }
}

void LagSpaView::onTouchEnded(eng::Touch* touch, eng::Event*) {
  refreshTouchPoint(touch);
  putBackToolInHand();
  logTouchPosition();
}

void LagSpaView::putBackToolInHand() {
  if (selectedTool == 0) return;
  const int tool = selectedTool;
  selectedTool = 0;
  releaseTool(tool);
}

// --- the tool bar ----------------------------------------------------------------------------

void LagSpaView::turnPage(int step) {
  // A second finger on an arrow: the tool in hand goes back first, as the hold below would
  // swallow the first finger's lift.
  putBackToolInHand();
  toolPage += step;
  if (step > 0) {
    TapSound();
    eng::log("counter is%d", toolPage);
    icon(L::Soap)->stopAllActions();  // the soap's wiggle, for good
  } else {
    icon(L::RinseShower)->stopAllActions();  // the rinse shower's wiggle, for good
    TapSound();
    eng::log("counter is%d", toolPage);
  }
  HoldTouchOFF(0.3f);
  showPage(toolPage);
}

void LagSpaView::showPage(int page) {
  paging::revealOnly(barItems, L::kPageItems[page][0], L::kPageItems[page][1]);
  paging::dimArrows(page, L::kPages - 1, prevArrow, nextArrow);
}

// The locked tool asks for a rewarded video while its badge shows, and selects nothing.
void LagSpaView::pickTool(int tool) {
  // A second finger on the live icon: the tool in hand goes back first, so its loop is not
  // started twice and left playing.
  putBackToolInHand();
  if (L::rowOf(tool).locked && lockBadge->isVisible()) {
    host().showRewardedVideo();
    return;
  }
  selectedTool = tool;
  TapSound();
  switch (tool) {
    case L::Soap:
      pickSoap();
      break;
    case L::Shower:
      pickShower();
      break;
    case L::Towel:
      pickTowel();
      break;
    case L::Plucker:
      pickPlucker();
      break;
    case L::WaxSpatula:
      pickSpatula();
      break;
    case L::WaxStrip:
      pickStrip();
      break;
    case L::Cream:
      pickCream();
      break;
    case L::GreenMask:
      pickGreenMask();
      break;
    case L::RinseShower:
      pickRinse();
      break;
    case L::RedCream:
      pickRedCream();
      break;
    default:
      break;
  }
}

void LagSpaView::releaseTool(int tool) {
  const L::ToolRow& r = L::rowOf(tool);
  spa_tools::putBack(
      {icon(tool), dragImages[tool],
       r.parksSpray ? spa_tools::Parking{showerSpray, legspa::kSprayParked} : spa_tools::Parking{},
       r.stopsLoop ? &loopSoundId : nullptr});
  for (int i = 0; i < HintHelper::kPool; ++i) {
    if (r.arrows & (1u << i)) hint->HideArrow(0, i);
    if (r.hands & (1u << i)) hint->HideHand(0, i);
  }
}

void LagSpaView::beginDragStep(int tool) {
  const L::ToolRow& row = L::rowOf(tool);
  eng::Sprite* image = dragImages[tool];
  if (row.iconStays)
    image->setVisible(true);
  else
    spa_tools::lift(icon(tool), image);
  const Vec2 p = point();
  if (p.x > row.beyondX) image->setPosition(p + row.drag);
  if (row.turns) image->setRotation(row.turn);
}

// --- phase completions -----------------------------------------------------------------------

std::optional<idle::Step> LagSpaView::nextStep() const {
  if (allPhasesDone) return std::nullopt;
  for (const L::ToolRow& row : L::kToolRows) {
    const eng::Sprite* item = icon(row.tool);
    if (item->getOpacity() != 255) continue;
    if (row.page != toolPage) {
      const eng::Sprite* arrow = row.page > toolPage ? nextArrow : prevArrow;
      return idle::Step{arrow->getPosition(), arrow->getPosition(), layout::Gesture::Tap};
    }
    const Vec2 at = idle::placeIn(this, item);
    if (row.locked && lockBadge->isVisible()) return idle::Step{at, at, layout::Gesture::Tap};
    return idle::Step{at, row.hintAt, row.gesture};
  }
  return std::nullopt;
}

void LagSpaView::retireTool(int tool) {
  icon(tool)->setOpacity(150);
  icon(tool)->setVisible(true);
  icon(tool)->stopAllActions();
}

void LagSpaView::wakeTool(int tool) {
  icon(tool)->setOpacity(255);
  icon(tool)->runAction(legspa::wiggle());
}

void LagSpaView::burstAfter(double resetAfter) {
  completionParticle->setPosition(L::kBurst);
  scheduleOnce([this](float) { ResetParticle(); }, resetAfter, "ResetParticle");
}

void LagSpaView::ResetParticle() {
  completionParticle->resetSystem();
  StepDoneSound();
}

void LagSpaView::PhaseComplete() {
  finalParticle = eng::ParticleSystem::create("PhaseComplete.plist");
  finalParticle->setScale(1);
  finalParticle->setAutoRemoveOnFinish(false);  // the screen keeps its pointer
  addChild(finalParticle, 100);
  finalParticle->setPosition(landscape() ? Vec2{512, 384} : Vec2{384, 512});
  celebrate(this);
  menuButton->runAction(eng::RepeatForever::create(pressPulse(0.9f)));
  // The next button leaves at once, without the wait the other screens decode their next screen
  // in: the makeup's sheets are decoded from here on, so its first frame is not late. Both
  // screens' sheets are decoded for that change anyway, so the footprint's highest point stays.
  routes::prepareNext(routes::Place::LegSpa);
}
