/*
 * Runs the makeup screen: the player picks a tool, pages through its panel and chooses an item,
 * which changes one part of the portrait. init builds the portrait from kPortrait, then the tool
 * bar and panels, and starts a repeating check for completion. Touches that begin work the
 * buttons, tools and arrows, while an item is chosen when the touch ends. dressPart puts an item
 * on the portrait and records it in the shared selection. categoryDone links the rest: nextStep
 * reads it to guide the idle hand, Phase_done to start the celebration.
 */
#include "activities/makeover/MakeupView.h"

#include <optional>

#include "actions/actions.h"
#include "activities/makeover/MakeupView_layout.h"
#include "activities/makeover/MakeupView_rules.h"
#include "base/log.h"
#include "characters/character_layers.h"
#include "common/helpers.h"
#include "common/paging.h"
#include "scene/layer.h"
#include "scene/particle_system.h"
#include "scene/sprite.h"
#include "state/globals.h"
#include "state/routes.h"
#include "state/selection.h"

using eng::Vec2;

namespace {

namespace L = makeup_layout;

Vec2 vec(L::Pos p) {
  return {p.x, p.y};
}

// The portrait in the order of adding, each part a fixed frame or a category's layer (hidden at
// set-up while the selection table says its value means nothing chosen yet).
struct PortraitPart {
  // The MakeupView member that receives the sprite, so one loop in Charecter_setup can fill all
  // the named parts.
  eng::Sprite* MakeupView::*sprite;
  L::Part part;
  std::optional<selection::Item> item;
};

using enum selection::Item;

constexpr PortraitPart kPortrait[] = {
    {&MakeupView::whitePart, L::kWhitePart, std::nullopt},
    {&MakeupView::eyeballs, L::kEyeballs, Eyeball},
    {&MakeupView::body, L::kBody, std::nullopt},
    {&MakeupView::eyeShadow, L::kEyeShadow, EyeShadow},
    {&MakeupView::eyeLine, L::kEyeLine, std::nullopt},
    {&MakeupView::eyelashes, L::kEyelashes, EyeLash},
    {&MakeupView::lips, L::kLips, Lips},
    {&MakeupView::blush, L::kBlush, Blush},
    {&MakeupView::necklace, L::kNecklace, Necklace},
    {&MakeupView::hair, L::kHair, Hair},
    {&MakeupView::earrings, L::kEarrings, Earing},
};

eng::Sprite* addPart(eng::Node* parent, const L::Part& part) {
  return addSprite(parent, part.frame, vec(part.at), part.z);
}

}  // namespace

bool MakeupView::init() {
  if (!Screen::init()) return false;

  layoutOffset = 0;
  if (isIphone5) {
    topOffset = L::kTopOffset;
    layoutOffset = L::kLayoutOffset;
  }
  whichLevel = 2;

  background = addPart(this, L::kBackground);
  Charecter_setup();

  downPanel = addPart(this, L::kDownPanel);
  // The anchor moves to the middle of the bottom edge, so the y set next is where the panel's foot
  // stands, whatever its height.
  downPanel->setAnchorPoint({0.5f, 0});
  downPanel->setPositionY(L::kDownPanel.at.y - layoutOffset);
  nextButton = addPart(this, L::kNextButton);
  nextButton->setPositionY(L::kNextButton.at.y + topOffset);
  menuButton = addPart(this, L::kMenuButton);
  menuButton->setPositionY(L::kMenuButton.at.y + topOffset);

  // Kept bursts, silent until an item is chosen.
  completionParticle = keptBurst(this, 3);
  completionParticle2 = keptBurst(this, 3);

  buildToolBarAndPanels();

  // Completion is polled, so the celebration can start up to about half a second after the last
  // category is done.
  schedule([this](float) { Phase_done(); }, 0.5, "Phase_done");

  // The alternative layout's squeeze, with this screen's own background stretch.
  squeezeForAltLayout(this, background, L::kBackgroundStretch);

  idleHand = IdleHand::attach(this, [this] { return nextStep(); });
  registerTouchAfter(0);
  return true;
}

// Points at the first unfinished category in number order, or gives nothing when all are done.
// Tools sit two to a page, pages counted from 0: tool 3 is on page (3 - 1) / 2 = 1, so while page
// 0 shows, the hand taps the right arrow instead.
std::optional<idle::Step> MakeupView::nextStep() const {
  for (int n = 1; n <= kCategories; ++n) {
    if (categoryDone[n]) continue;
    const int page = (n - 1) / 2;
    const eng::Sprite* target = tools[n];
    if (page != toolPage) target = page > toolPage ? toolRightArrow : toolLeftArrow;
    const Vec2 at = idle::placeIn(this, target);
    return idle::Step{at, at, layout::Gesture::Tap};
  }
  return std::nullopt;
}

void MakeupView::Charecter_setup() {
  characterLayer = eng::Layer::create();
  addChild(characterLayer, 0);
  for (const PortraitPart& p : kPortrait) {
    const CharacterLayer layer{p.part.frame, p.item, vec(p.part.at)};
    eng::Sprite* s =
        addCharacterLayer(characterLayer, layer, selection::Look::Makeup, Showing::SetUp);
    if (p.part.z != 0) s->setLocalZOrder(p.part.z);  // hair and earrings over the rest
    this->*p.sprite = s;
  }
}

eng::Sprite* MakeupView::partOf(int category) const {
  return this->*makeup::rule(category).part;
}

int MakeupView::itemCount(int category) {
  return makeup::rule(category).items;
}

// The rule names the sprite, the selection item and the burst offsets. Its item must have a Makeup
// layer in the selection table, as the result is dereferenced directly.
void MakeupView::dressPart(int category, int item) {
  const makeup::CategoryRule& r = makeup::rule(category);
  eng::Sprite* part = this->*r.part;
  part->setSpriteFrame(
      selection::frameOf(selection::layer(r.item, selection::Look::Makeup)->pattern, item));
  // A part hidden at set-up would otherwise take its new frame unseen.
  if (r.shows) part->setVisible(true);
  selection::set(r.item, item);
  const Vec2 at = part->getPosition();
  // Burst offsets count from the part's own position, so they follow a part that is moved in the
  // layout.
  replayAt(completionParticle, at + r.burst);
  if (r.twoBursts) replayAt(completionParticle2, at + r.burst2);
}

void MakeupView::Phase_done() {
  if (allTasksDone) return;
  for (int n = 1; n <= kCategories; ++n)
    if (!categoryDone[n]) return;
  // Set before the celebration, as the check keeps running every 0.5 s and would otherwise add
  // another party each time.
  allTasksDone = true;
  eng::ParticleSystem* party = eng::ParticleSystem::create("ViewCompleted.plist");
  party->setScale(1);
  party->setPosition({384, 700});
  addChild(party, 300);
  celebrate(this);
  nextButton->runAction(eng::RepeatForever::create(pressPulse(0.9f, 0.4)));
  eng::log("done phase");
}

// --- touches ---------------------------------------------------------------------------------

bool MakeupView::onTouchBegan(eng::Touch* touch, eng::Event* event) {
  refreshTouchPoints(touch);
  const Vec2 p = touchPoint_;
  // Both buttons act as the touch begins and do not ask for allTasksDone, so the player can move
  // on with categories unfinished. The tests below still run for the same touch.
  if (menuButton->getBoundingBox().contains(p)) {
    routes::prepare(routes::Place::Levels);
    pressAndLeave(
        menuButton, [this] { Redirect(); }, "Redirect");
  } else if (nextButton->getBoundingBox().contains(p)) {
    goNext = true;
    routes::prepareNext(routes::Place::Makeup);
    pressAndLeave(
        nextButton, [this] { Redirect(); }, "Redirect");
  }

  // A tool with an action still running ignores the tap, so it cannot be picked again in
  // mid-movement.
  for (int n = 1; n <= kCategories; ++n)
    if (tools[n]->getBoundingBox().contains(p) && tools[n]->getNumberOfRunningActions() == 0)
      pickTool(n);

  if (int step = paging::pageStep(p, toolLeftArrow, toolRightArrow)) turnToolBar(step);

  // These arrows are compared with the panel's own touch point, not with p. A step of 0 turns
  // nothing.
  for (int n = 1; n <= kCategories; ++n)
    if (int step = paging::pageStep(panelTouchPoint[n], panelUpArrows[n], panelDownArrows[n]))
      turnPanel(n, step);
  // Claims the touch whatever it hit, because the item is chosen on release, in onTouchEnded.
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

// Shared by both buttons: goNext tells the next button's exit from the menu's.
void MakeupView::Redirect() {
  if (goNext)
    routes::goNext(routes::Place::Makeup);
  else
    routes::backToLevels();
}
