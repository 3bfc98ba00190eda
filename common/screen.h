// What every screen of the game shares: a layer alone in its own scene, created by create() and
// createScene(), one touch listener (touches are not swallowed) and one key listener, the latest
// touch point in the screen's own space, input holds, and the back key.
#pragma once

#include <functional>
#include <new>

#include "base/geometry.h"
#include "input/event_dispatcher.h"
#include "input/touch.h"
#include "scene/layer.h"

namespace eng {
class Sprite;
}

class Screen : public eng::Layer {
 public:
  // The virtual operations, in the order every screen shares.
  ~Screen() override;
  void update(float dt) override {}
  bool init() override;
  virtual void onKeyReleased(eng::KeyCode code, eng::Event* event) {}
  virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event) { return true; }
  virtual void onTouchMoved(eng::Touch* touch, eng::Event* event) { refreshTouchPoint(touch); }
  virtual void onTouchEnded(eng::Touch* touch, eng::Event* event) { refreshTouchPoint(touch); }
  // A cancelled touch is handled exactly like one that ended at the same place.
  virtual void onTouchCancelled(eng::Touch* touch, eng::Event* event) {
    onTouchEnded(touch, event);
  }

  // Registers the touch and key listeners with the screen as their node.
  void setTouchRegister();
  // The engine's single, global input switch.
  void EnableTouch();
  void DisableTouch();
  // Blocks all input for `seconds`; a second hold during a hold restarts it from now.
  void HoldTouchOFF(float seconds);
  // Schedules setTouchRegister once after `delay` seconds (0: the first tick).
  void registerTouchAfter(double delay);

  eng::Vec2 touchPoint() const { return touchPoint_; }
  // The screen whose input hold is in force, if any.
  static Screen* inputHolder() { return inputHolder_; }

  // Leaving: a screen that goes while it holds input gives input back (its scheduled
  // EnableTouch goes with it), and the scene's screen stops the loops still playing, which only
  // a tool's release would otherwise stop.
  void onExit() override;

 protected:
  // View -> world -> the screen's node space, kept in the touch point.
  void refreshTouchPoint(eng::Touch* touch);
  // The menu button of an activity: the tap, the press (to 0.7) and back to the level screen at
  // once.
  void pressMenuButton(eng::Sprite* button);
  // For a menu button that leaves when the touch ends on it, at the touch's start: a touch that
  // begins on it has the level screen's sheet decoded in the background from then on, so the
  // change finds it ready.
  void prepareMenuButton(eng::Sprite* button);
  // A button that leaves after its press has shown: the press (to 0.7), `then` 1.0 s later under
  // the timer `name`, and the tap.
  void pressAndLeave(eng::Sprite* button, std::function<void()> then, const char* name);
  // "pos[%d]=Vec2(%0.2f,%0.2f);" with the debug counter, then the counter goes up.
  void logTouchPosition(const char* format = "pos[%d]=Vec2(%0.2f,%0.2f);");

  eng::Vec2 touchPoint_;
  int debugCounter_ = 0;

 private:
  static Screen* inputHolder_;
};

// The Android back key.
inline constexpr eng::KeyCode kBackKey = eng::KeyCode::Back;

// create(): allocates without throwing, runs set-up; null when allocation or set-up fails;
// otherwise the screen is handed to the autorelease pool and lives on only if something adds it.
template <class T>
T* createScreen() {
  T* s = new (std::nothrow) T();
  if (!s) return nullptr;
  if (!s->init()) {
    delete s;
    return nullptr;
  }
  s->autorelease();
  return s;
}

// createScene(): an empty scene with the screen as its only child.
template <class T>
eng::Scene* createSceneWith() {
  eng::Scene* scene = eng::Scene::create();
  if (T* s = T::create()) scene->addChild(s);
  return scene;
}

// Declares the two static creation functions of a screen class.
#define QM_SCREEN_CREATE(T)           \
  static T* create() {                \
    return createScreen<T>();         \
  }                                   \
  static eng::Scene* createScene() {  \
    return createSceneWith<T>();      \
  }                                   \
  std::string kind() const override { \
    return #T;                        \
  }
