#include "activities/makeover/MakeupView.h"

#include "actions/actions.h"
#include "activities/makeover/MakeupView_rules.h"
#include "activities/makeover/selection.h"
#include "app/globals.h"
#include "app/routes.h"
#include "base/log.h"
#include "common/helpers.h"
#include "common/paging.h"
#include "scene/layer.h"
#include "scene/particle_system.h"
#include "scene/sprite.h"

using eng::Vec2;

namespace {

// The portrait in the order of adding. A part without a fixed frame shows its category's
// current value; the layers whose first item doubles as "nothing yet" start hidden while their
// value is 1. Hair and earrings lie over everything else.
struct PortraitPart {
  eng::Sprite* MakeupView::*sprite;
  const char* frame;     // a fixed frame, or null for a category's layer
  selection::Item item;  // that category (not read when the frame is fixed)
  Vec2 at;
  int z;
};

using enum selection::Item;

constexpr PortraitPart kPortrait[] = {
    {&MakeupView::whitePart, "Makeup_white-part.png", Hair, {327.09f, 649.77f}, 0},
    {&MakeupView::eyeballs, nullptr, Eyeball, {327.09f, 646.78f}, 0},
    {&MakeupView::body, "Makeup_character.png", Hair, {331.09f, 436.12f}, 0},
    {&MakeupView::eyeShadow, nullptr, EyeShadow, {328.09f, 651.77f}, 0},
    {&MakeupView::eyeLine, "Spa_eyeline.png", Hair, {327.09f, 648.78f}, 0},
    {&MakeupView::eyelashes, nullptr, EyeLash, {328.09f, 664.75f}, 0},
    {&MakeupView::lips, nullptr, Lips, {326.09f, 496.03f}, 0},
    {&MakeupView::blush, nullptr, Blush, {328.09f, 517.99f}, 0},
    {&MakeupView::necklace, nullptr, Necklace, {313.12f, 173.56f}, 0},
    {&MakeupView::hair, nullptr, Hair, {279.17f, 465.08f}, 3},
    {&MakeupView::earrings, nullptr, Earing, {326.09f, 495.03f}, 3},
};

}  // namespace

bool MakeupView::init() {
  if (!Screen::init()) return false;

  layoutOffset = 0;
  if (isIphone5) {
    topOffset = 80;
    layoutOffset = 110;
  }
  whichLevel = 2;

  background = addSprite(this, "BG.png", {384, 512}, 0);
  Charecter_setup();

  downPanel = eng::Sprite::createWithFrameName("Makeup_down-panel.png");
  downPanel->setAnchorPoint({0.5f, 0});
  downPanel->setPosition({384, -layoutOffset});
  addChild(downPanel, 3);
  nextButton = addSprite(this, "next.png", {700.45f, 940.26f + topOffset}, 11);
  menuButton = addSprite(this, "menu.png", {71.51f, 940.28f + topOffset}, 11);

  // Kept bursts, silent until an item is chosen.
  completionParticle = burstAt(this, {0, 0}, 3);
  completionParticle->stopSystem();
  completionParticle2 = burstAt(this, {0, 0}, 3);
  completionParticle2->stopSystem();

  buildToolBarAndPanels();

  schedule([this](float) { Phase_done(); }, 0.5, "Phase_done");

  // The alternative layout's squeeze, with this screen's own background stretch.
  if (isIphone5) {
    background->setScaleY(1.25f);
    setScaleY(kAltLayoutSqueeze);
  }

  registerTouchAfter(0);
  return true;
}

void MakeupView::Charecter_setup() {
  characterLayer = eng::Layer::create();
  addChild(characterLayer, 0);
  for (const PortraitPart& p : kPortrait) {
    if (p.frame) {
      this->*p.sprite = addSprite(characterLayer, p.frame, p.at, p.z);
      continue;
    }
    eng::Sprite* s = addSprite(characterLayer,
                               selection::currentFrame(p.item, selection::Look::Makeup), p.at, p.z);
    s->setVisible(!selection::hiddenAtSetUp(p.item, selection::Look::Makeup));
    this->*p.sprite = s;
  }
}

eng::Sprite* MakeupView::partOf(int category) const {
  return this->*makeup::rule(category).part;
}

int MakeupView::itemCount(int category) {
  return makeup::rule(category).items;
}

void MakeupView::dressPart(int category, int item) {
  const makeup::CategoryRule& r = makeup::rule(category);
  eng::Sprite* part = this->*r.part;
  part->setSpriteFrame(
      selection::frameOf(selection::layer(r.item, selection::Look::Makeup)->pattern, item));
  if (r.shows) part->setVisible(true);
  selection::set(r.item, item);
  const Vec2 at = part->getPosition();
  replayAt(completionParticle, at + r.burst);
  if (r.twoBursts) replayAt(completionParticle2, at + r.burst2);
}

void MakeupView::Phase_done() {
  if (allTasksDone) return;
  for (int n = 1; n <= kCategories; ++n)
    if (!categoryDone[n]) return;
  allTasksDone = true;
  eng::ParticleSystem* party = eng::ParticleSystem::create("ViewCompleted.plist");
  party->setScale(1);
  party->setPosition({384, 700});
  addChild(party, 300);
  nextButton->runAction(eng::RepeatForever::create(
      eng::Sequence::create({eng::ScaleTo::create(0.4, 0.9f), eng::ScaleTo::create(0.4, 1.0f)})));
  eng::log("done phase");
}

// --- touches ---------------------------------------------------------------------------------

bool MakeupView::onTouchBegan(eng::Touch* touch, eng::Event* event) {
  refreshTouchPoints(touch);
  const Vec2 p = touchPoint_;
  if (menuButton->getBoundingBox().contains(p)) {
    startRedirect(menuButton);
  } else if (nextButton->getBoundingBox().contains(p)) {
    goNext = true;
    startRedirect(nextButton);
  }

  for (int n = 1; n <= kCategories; ++n)
    if (tools[n]->getBoundingBox().contains(p) && tools[n]->getNumberOfRunningActions() == 0)
      pickTool(n);

  if (int step = paging::pageStep(p, toolLeftArrow, toolRightArrow)) turnToolBar(step);

  for (int n = 1; n <= kCategories; ++n)
    if (int step = paging::pageStep(panelTouchPoint[n], panelUpArrows[n], panelDownArrows[n]))
      turnPanel(n, step);
  return true;
}

void MakeupView::onTouchEnded(eng::Touch* touch, eng::Event* event) {
  refreshTouchPoints(touch);
  chooseItemAtTouch();
  logTouchPosition();
}

void MakeupView::onKeyReleased(eng::KeyCode code, eng::Event* event) {
  if (code != kBackKey) return;
  routes::backToLevels();
}

void MakeupView::startRedirect(eng::Sprite* button) {
  button->runAction(pressPulse(0.7f));
  scheduleOnce([this](float) { Redirect(); }, 1.0, "Redirect");
  TapSound();
}

void MakeupView::Redirect() {
  if (goNext)
    routes::goNext(routes::Place::Makeup);
  else
    routes::backToLevels();
}
