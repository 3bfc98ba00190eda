#include "activities/legspa/LagSpaView.h"

#include <cstdio>
#include <optional>
#include <string>

#include "actions/actions.h"
#include "activities/legspa/LagSpaView_layout.h"
#include "activities/legspa/legspa_common.h"
#include "app/globals.h"
#include "app/routes.h"
#include "base/log.h"
#include "common/helpers.h"
#include "common/paging.h"
#include "common/spa_tools.h"
#include "hints/HintHelper.h"
#include "scene/director.h"
#include "scene/layer.h"
#include "scene/particle_system.h"
#include "scene/sprite.h"
#include "storage/settings_store.h"

using eng::Vec2;
namespace lay = legspa_layout;

namespace {

// Bar items in the order a touch tries them, with the tool each selects. Item 8 (the mask bowl)
// is shown with its page but selects nothing.
constexpr spa_tools::BarPick kPickOrder[LagSpaView::kTools] = {
    {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {9, 8}, {10, 9}, {11, 10}};

// How each tool is put back when the touch ends without its job done.
struct Release {
  int tool;
  bool parkSpray;   // the shower spray hidden and moved far away
  bool stopLoop;    // the looping shower sound stopped
  unsigned arrows;  // arrow hints hidden, bit i = index i
  unsigned hands;   // hand hints hidden, bit i = index i
};
constexpr unsigned bits(int from, int to) {
  unsigned b = 0;
  for (int i = from; i <= to; ++i) b |= 1u << i;
  return b;
}
constexpr Release kReleases[LagSpaView::kTools + 1] = {
    {0, false, false, 0, 0},           {1, false, false, bits(1, 2), 0},
    {2, true, true, bits(1, 2), 0},    {3, false, false, bits(1, 2), 0},
    {4, false, false, bits(1, 6), 0},  {5, false, false, 0, bits(1, 2)},
    {6, false, false, bits(1, 8), 0},  {7, false, false, bits(0, 0), 0},
    {8, false, false, bits(0, 0), 0},  {9, true, true, 0, 0},
    {10, false, false, bits(0, 0), 0},
};

// Where a tool's drag image goes on each move: the finger plus (dx, dy), only while the finger
// is right of beyondX (the showers), turned to `turn` where given.
struct DragPlace {
  float dx, dy;
  float beyondX = -1e9f;
  std::optional<float> turn{};
  bool iconStays = false;  // the strip's icon stays on the bar while a strip is carried
};
const DragPlace kDragPlaces[LagSpaView::kTools + 1] = {
    {0, 0},
    {0, 60},
    {200, 0, 320},
    {0, 50},
    {-30, 50},
    {-40, 40, -1e9f, -30},
    {0, 40, -1e9f, {}, true},
    {0, 40},
    {-40, 60},
    {200, 0, 310},
    {-40, 0},
};

constexpr float kLegSpaBackgroundStretch = 1.25f;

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
  return spa_tools::barItemOf(kPickOrder, tool);
}

bool LagSpaView::init() {
  if (!Screen::init()) return false;

  layoutOffset = isIphone5 ? lay::kLayoutOffset : 0.0f;
  whichLevel = 1;  // the leg spa's tool lock is "level1_tool_Locked"
  rinseValue = 255;

  background = addPart(this, lay::kBackground);
  if (landscape()) background->setPosition(lay::kBackgroundLandscape);
  bed = addPart(this, lay::kBed);
  const Vec2 down{0, -layoutOffset}, up{0, layoutOffset};
  toolPanel = addPart(this, lay::kToolPanel, down);
  nextArrow = addPart(this, lay::kNextArrow, down);
  nextArrow->setOpacity(255);
  prevArrow = addPart(this, lay::kPrevArrow, down);
  prevArrow->setFlippedX(true);
  prevArrow->setOpacity(150);

  for (int i = 1; i <= kBarItems; ++i) {
    eng::Sprite* item = addSprite(this, legspa::numbered(lay::kBarItemFrame, i),
                                  {lay::kBar[i].x, lay::kBar[i].y - layoutOffset}, lay::kBarZ);
    item->setOpacity(150);
    item->setScale(i <= 4 ? 1.0f : 0.0f);
    barItems[i] = item;
  }
  barItems[1]->setOpacity(255);
  barItems[1]->runAction(legspa::wiggle());

  Charecter_setup();

  lockBadge = addSprite(barItems[11], lay::kLockBadge.frame, lay::kLockBadge.at, lay::kLockBadge.z);
  lockBadge->setScale(lay::kLockBadgeScale);
  lockBadge->setVisible(true);

  nextButton = addPart(this, lay::kNextButton, up);
  menuButton = addPart(this, lay::kMenuButton, up);

  hint = HintHelper::create();
  addChild(hint, 10);

  completionParticle = keptBurst(this);

  // The leg spa's room is stretched less than the other screens' backgrounds, and a wide
  // window is squeezed sideways instead.
  squeezeForAltLayout(this, background, kLegSpaBackgroundStretch, landscape());

  registerTouchAfter(0);
  scheduleUpdate();
  return true;
}

void LagSpaView::Charecter_setup() {
  characterLayer = eng::Layer::create();
  addChild(characterLayer, 0);
  eng::Layer* c = characterLayer;

  addPart(c, lay::kWhites);
  addPart(c, lay::kEyeballs);
  addPart(c, lay::kCharacter);
  addPart(c, lay::kEyelashes);
  eyeBlink = addPart(c, lay::kEyeBlink);
  eyeBlink->setVisible(false);
  eyeBlink->runAction(eng::RepeatForever::create(
      eng::Sequence::create({eng::DelayTime::create(2), eng::Blink::create(0.5, 1)})));
  addPart(c, lay::kLips);
  addPart(c, lay::kHair);

  for (int i = 1; i <= kTools; ++i) {
    dragImages[i] =
        addSprite(this, legspa::numbered(lay::kDragImageFrame, i), legspa::kOffScreen, lay::kDragZ);
    dragImages[i]->setVisible(false);
  }
  for (int i = 0; i < 2; ++i) legMarks[i] = addPart(c, lay::kLegMarks[i]);
  for (int i = 1; i <= kPluckSpots; ++i)
    pluckSpots[i] = addSprite(c, lay::kPluckSpotFrame, lay::kPluck[i], 0);
  for (int leg : {L, R}) {
    soapBubbles[leg] = addSprite(c, lay::kSoapBubbleFrame, lay::kSoapBubble[leg], 0);
    soapBubbles[leg]->setScale(0);
  }
  soapTarget = addSprite(c, lay::kTargetFrame, {100000, 100000}, 0);
  soapTarget->setScale(0.7f);
  soapTarget->setVisible(false);

  showerSpray = eng::ParticleSystem::create("spa_shower.plist");
  showerSpray->setPosition(legspa::kOffScreen);
  showerSpray->setVisible(false);
  showerSpray->setRotation(20);
  addChild(showerSpray, 10);
  nozzleTarget = addSprite(this, lay::kNozzleFrame, {500000, 500000}, -1);
  nozzleTarget->setScale(1.5f, 0.3f);
  wipeTarget = addSprite(this, lay::kTargetFrame, legspa::kOffScreen, -12);
  wipeTarget->setScale(0.5f);

  for (int i = 1; i <= kDrops; ++i) {
    dropPositions[i] = lay::kDrop[i];
    eng::Sprite* d = addSprite(c, lay::kDropFrame, dropPositions[i], 0);
    d->setScale(0.7f);
    d->setTag(0);
    d->setOpacity(0);
    d->runAction(eng::RepeatForever::create(eng::Sequence::create(
        {eng::DelayTime::create(0.2), eng::MoveBy::create(0.7, {0, -5}), eng::Hide::create(),
         eng::DelayTime::create(0.2), eng::Show::create(), eng::MoveBy::create(0, {0, 5})})));
    drops[i] = d;
  }
  for (int i = 1; i <= kStrips; ++i) {
    redParts[i] = addSprite(c, legspa::numbered(lay::kRedPartFrame, i), lay::kRedPart[i], 0);
    redParts[i]->setVisible(false);
  }
  pluckerTip = addSprite(this, lay::kTargetFrame, legspa::kOffScreen, -12);
  pluckerTip->setScale(0.25f);

  waxMasks[L] = addPart(c, lay::kWaxMasks[L]);
  waxMasks[L]->setOpacity(0);
  waxMasks[R] = addPart(c, lay::kWaxMasks[R]);
  waxMasks[R]->setOpacity(1);  // closed until the left leg is waxed

  // Spots and strips in pairs.
  for (int i = 1; i <= kStrips; ++i) {
    eng::Sprite* spot = addSprite(c, lay::kTargetFrame, lay::kWaxSpot[i], lay::kWaxSpotZ);
    spot->setScale(i == 1 ? 0.25f : 0.0f);
    spot->setOpacity(i == 1 ? 255 : 150);
    waxSpots[i] = spot;
    waxStrips[i] = addSprite(c, lay::kWaxStripFrame, lay::kWaxStrip[i], lay::kWaxStripZ);
    waxStrips[i]->setScale(0);
  }

  const Vec2 dot[2] = {lay::kDotLeft, lay::kDotRight};
  for (int leg : {L, R}) {
    creamDots[leg] = addSprite(c, lay::kCreamDotFrame, dot[leg], lay::kOnLegZ);
    creamDots[leg]->setOpacity(leg == L ? 0 : 1);
  }
  for (int leg : {L, R}) {
    creams[leg] = addPart(c, lay::kCreams[leg]);
    creams[leg]->setOpacity(0);
  }
  for (int leg : {L, R}) {
    greenMasks[leg] = addPart(c, lay::kGreenMasks[leg]);
    greenMasks[leg]->setOpacity(leg == L ? 0 : 1);
  }
  for (int leg : {L, R}) {
    redCreamDots[leg] = addSprite(c, lay::kRedCreamDotFrame, dot[leg], lay::kOnLegZ);
    redCreamDots[leg]->setOpacity(0);
  }
  for (int leg : {L, R}) {
    redCreams[leg] = addPart(c, lay::kRedCreams[leg]);
    redCreams[leg]->setOpacity(leg == L ? 0 : 1);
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
  if (int tool = spa_tools::pickAt(p, kPickOrder, barItems)) pickTool(tool);
  return true;
}

void LagSpaView::onTouchMoved(eng::Touch* touch, eng::Event*) {
  refreshTouchPoint(touch);
  // Each step sees selectedTool as the steps before left it: a drag step that finishes its job
  // clears it, so at most one drag step runs per move. The three checks run on every move, with
  // or without a tool.
  switch (selectedTool) {
    case 1:
      dragSoap();
      break;
    case 2:
      dragShower();
      break;
    case 3:
      dragTowel();
      break;
    case 4:
      dragPlucker();
      break;
    case 5:
      dragSpatula();
      break;
    default:
      break;
  }
  if (selectedTool == 6) dragStrip();
  stripPullCheck();
  if (selectedTool == 7) dragCream();
  creamRubCheck();
  switch (selectedTool) {
    case 8:
      dragGreenMask();
      break;
    case 9:
      dragRinse();
      break;
    case 10:
      dragRedCream();
      break;
    default:
      break;
  }
  redCreamRubCheck();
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
    barItems[1]->stopAllActions();  // the soap's wiggle, for good
  } else {
    barItems[10]->stopAllActions();  // the rinse shower's wiggle, for good
    TapSound();
    eng::log("counter is%d", toolPage);
  }
  HoldTouchOFF(0.3f);
  showPage(toolPage);
}

void LagSpaView::showPage(int page) {
  paging::revealOnly(barItems, lay::kPageItems[page][0], lay::kPageItems[page][1]);
  paging::dimArrows(page, lay::kPages - 1, prevArrow, nextArrow);
}

void LagSpaView::pickTool(int tool) {
  using Pick = void (LagSpaView::*)();
  static constexpr Pick kPicks[kTools + 1] = {
      nullptr,
      &LagSpaView::pickSoap,
      &LagSpaView::pickShower,
      &LagSpaView::pickTowel,
      &LagSpaView::pickPlucker,
      &LagSpaView::pickSpatula,
      &LagSpaView::pickStrip,
      &LagSpaView::pickCream,
      &LagSpaView::pickGreenMask,
      &LagSpaView::pickRinse,
      nullptr,
  };
  // A second finger on the live icon: the tool in hand goes back first, so its loop is not
  // started twice and left playing.
  putBackToolInHand();
  if (tool == 10) {
    pickRedCream();  // selects nothing while the tool is locked
    return;
  }
  selectedTool = tool;
  TapSound();
  const Pick pick = kPicks[tool];
  (this->*pick)();
}

void LagSpaView::releaseTool(int tool) {
  const Release& r = kReleases[tool];
  spa_tools::putBack(
      {barItems[barItemOf(tool)], dragImages[tool],
       r.parkSpray ? spa_tools::Parking{showerSpray, legspa::kSprayParked} : spa_tools::Parking{},
       r.stopLoop ? &loopSoundId : nullptr});
  for (int i = 0; i < HintHelper::kPool; ++i) {
    if (r.arrows & (1u << i)) hint->HideArrow(0, i);
    if (r.hands & (1u << i)) hint->HideHand(0, i);
  }
}

void LagSpaView::beginDragStep(int tool) {
  const DragPlace& place = kDragPlaces[tool];
  eng::Sprite* image = dragImages[tool];
  if (place.iconStays)
    image->setVisible(true);
  else
    spa_tools::lift(barItems[barItemOf(tool)], image);
  const Vec2 p = point();
  if (p.x > place.beyondX) image->setPosition(p + Vec2{place.dx, place.dy});
  if (place.turn) image->setRotation(*place.turn);
}

// --- phase completions -----------------------------------------------------------------------

void LagSpaView::retireItem(int item) {
  barItems[item]->setOpacity(150);
  barItems[item]->setVisible(true);
  barItems[item]->stopAllActions();
}

void LagSpaView::wakeItem(int item) {
  barItems[item]->setOpacity(255);
  barItems[item]->runAction(legspa::wiggle());
}

void LagSpaView::burstAfter(double resetAfter) {
  completionParticle->setPosition(lay::kBurst);
  scheduleOnce([this](float) { ResetParticle(); }, resetAfter, "ResetParticle");
}

void LagSpaView::ResetParticle() {
  completionParticle->resetSystem();
}

void LagSpaView::PhaseComplete() {
  finalParticle = eng::ParticleSystem::create("PhaseComplete.plist");
  finalParticle->setScale(1);
  finalParticle->setAutoRemoveOnFinish(false);  // the screen keeps its pointer
  addChild(finalParticle, 100);
  finalParticle->setPosition(landscape() ? Vec2{512, 384} : Vec2{384, 512});
  menuButton->runAction(eng::RepeatForever::create(pressPulse(0.9f)));
  // The next button leaves at once, without the wait the other screens decode their next screen
  // in: the makeup's sheets are decoded from here on, so its first frame is not late. Both
  // screens' sheets are decoded for that change anyway, so the footprint's highest point stays.
  routes::prepareNext(routes::Place::LegSpa);
}
