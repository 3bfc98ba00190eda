/*
 * Connects a screen to touch and key input, switches input off and on, and gives buttons their
 * press and departure. The listeners forward to the virtual handlers, and the button checks work
 * on the touch point those handlers store. One static pointer, shared by all screens, names the
 * one whose timed hold is in force.
 */
#include "common/screen.h"

#include "audio/audio.h"
#include "base/log.h"
#include "common/helpers.h"
#include "scene/director.h"
#include "scene/sprite.h"
#include "state/routes.h"

Screen* Screen::inputHolder_ = nullptr;

Screen::~Screen() {
  // Keeps the static pointer from outliving the screen; input itself is given back in onExit.
  if (inputHolder_ == this) inputHolder_ = nullptr;
}

bool Screen::init() {
  return eng::Layer::init();
}

// Each call adds a new pair of listeners, so a second call would have touches handled twice.
void Screen::setTouchRegister() {
  auto& dispatcher = eng::Director::instance().eventDispatcher();
  auto* touches = eng::TouchListener::create();
  touches->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
  touches->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
  touches->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
  touches->onTouchCancelled = [this](eng::Touch* t, eng::Event* e) { onTouchCancelled(t, e); };
  dispatcher.addListenerWithSceneGraphPriority(touches, this);

  auto* keys = eng::KeyListener::create();
  // The back key leaves on its release, at once; from the press on, the level screen's sheet is
  // decoded in the background (a menu holds it already), so the change finds it ready.
  keys->onKeyPressed = [](eng::KeyCode code, eng::Event*) {
    if (code == kBackKey) routes::prepare(routes::Place::Levels);
  };
  keys->onKeyReleased = [this](eng::KeyCode code, eng::Event* e) { onKeyReleased(code, e); };
  dispatcher.addListenerWithSceneGraphPriority(keys, this);
}

void Screen::registerTouchAfter(double delay) {
  scheduleOnce([this](float) { setTouchRegister(); }, delay, "setTouchRegister");
}

void Screen::EnableTouch() {
  eng::trace("input on");
  eng::Director::instance().eventDispatcher().setEnabled(true);
}

// Called on its own it records no holder, so onExit does not undo it: pair it with EnableTouch.
void Screen::DisableTouch() {
  eng::trace("input off");
  eng::Director::instance().eventDispatcher().setEnabled(false);
}

void Screen::HoldTouchOFF(float seconds) {
  DisableTouch();
  // Drops the timer of an earlier hold, which would otherwise end this one too soon.
  unschedule("EnableTouch");
  inputHolder_ = this;
  scheduleOnce(
      [this](float) {
        if (inputHolder_ == this) inputHolder_ = nullptr;
        EnableTouch();
      },
      seconds, "EnableTouch");
}

void Screen::onExit() {
  if (inputHolder_ == this) {
    inputHolder_ = nullptr;
    unschedule("EnableTouch");
    EnableTouch();
  }
  // Asked before the base onExit, and true only directly under a scene: a screen nested in another
  // leaves the loops playing.
  if (dynamic_cast<eng::Scene*>(getParent())) eng::Audio::shared().stopLoopingEffects();
  eng::Layer::onExit();
}

void Screen::refreshTouchPoint(eng::Touch* touch) {
  eng::Vec2 world = eng::Director::instance().viewToWorld(touch->getLocationInView());
  touchPoint_ = convertToNodeSpace(world);
}

void Screen::logTouchPosition(const char* format) {
  eng::log(format, debugCounter_, static_cast<double>(touchPoint_.x),
           static_cast<double>(touchPoint_.y));
  ++debugCounter_;
}

void Screen::pressMenuButton(eng::Sprite* button) {
  TapSound();
  button->runAction(pressPulse(0.7f));
  routes::backToLevels();
}

void Screen::prepareMenuButton(eng::Sprite* button) {
  // The box is in the parent's space, so the button must be a direct child of the screen.
  // onTouchBegan does not store the point by default: call refreshTouchPoint first.
  if (button->getBoundingBox().contains(touchPoint_)) routes::prepare(routes::Place::Levels);
}

void Screen::pressAndLeave(eng::Sprite* button, std::function<void()> then, const char* name) {
  button->runAction(pressPulse(0.7f));
  // The pulse takes 0.3 + 0.3 = 0.6 s, so the button rests 0.4 s before `then` runs. Input is not
  // held meanwhile.
  scheduleOnce([then = std::move(then)](float) { then(); }, 1.0, name);
  TapSound();
}
