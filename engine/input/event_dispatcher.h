// Delivers touches and keys to listeners.
//
// Listeners are registered with a node ("scene-graph priority"): a listener works only while its
// node is in the running scene, and goes away when the node is cleaned up (removed from its
// parent, its scene replaced) or destroyed. Among listeners the one whose node is drawn on top is
// served first; listeners of the same node in the order they were added.
//
// Touches are not swallowed: every listener sees every touch that begins. A listener whose
// began-handler returns false (or that has none) gets no moved, ended or cancelled event for that
// touch. Touches of different ids are independent.
//
// At most ten touches are open at once, as many as a phone's screen reports fingers. A touch that
// begins while ten are open means one of them ended without its end reaching us (a lost up), so
// the oldest is cancelled first: its listeners get a cancel, and the new finger is served.
//
// The dispatcher has one global switch: while it is off, no touch and no key reaches anyone, and
// input arriving in that time is dropped.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "base/ref.h"
#include "input/touch.h"

namespace eng {

class Node;

class EventListener : public Ref {
 public:
  Node* node() const { return node_; }
  bool isRegistered() const { return registered_; }
  void setEnabled(bool on) { enabled_ = on; }
  bool isEnabled() const { return enabled_; }

 private:
  friend class EventDispatcher;
  Node* node_ = nullptr;
  bool registered_ = false;
  bool enabled_ = true;
  uint64_t order_ = 0;
};

class TouchListener : public EventListener {
 public:
  static TouchListener* create();
  std::function<bool(Touch*, Event*)> onTouchBegan;
  std::function<void(Touch*, Event*)> onTouchMoved;
  std::function<void(Touch*, Event*)> onTouchEnded;
  std::function<void(Touch*, Event*)> onTouchCancelled;

 private:
  friend class EventDispatcher;
  std::set<int> claimed_;
};

class KeyListener : public EventListener {
 public:
  static KeyListener* create();
  std::function<void(KeyCode, Event*)> onKeyPressed;
  std::function<void(KeyCode, Event*)> onKeyReleased;
};

class EventDispatcher {
 public:
  EventDispatcher();
  ~EventDispatcher();
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  // Registers (retains) the listener for the node.
  void addListenerWithSceneGraphPriority(EventListener* listener, Node* node);
  void removeListener(EventListener* listener);
  void removeListenersForNode(const Node* node);
  void removeAllListeners();
  std::size_t listenerCount() const;

  // The global switch.
  void setEnabled(bool on) { enabled_ = on; }
  bool isEnabled() const { return enabled_; }

  // Queues input for the next frame (view coordinates, pixels, origin top left).
  void queueTouch(TouchPhase phase, int id, Vec2 viewPos);
  void queueKey(KeyCode code, bool pressed);
  // Frame step: delivers (or, while switched off, drops) everything queued.
  void deliverQueued();
  void clearQueue();
  // The app leaving: every touch in progress is taken away now, as a cancel at its last place
  // to the listeners that claimed it (so each screen puts back what it held), and touch events
  // still queued are dropped, so no half a touch is delivered when the app comes back. Keys
  // stay queued. While the switch is off the touches are dropped unheard, as any touch event
  // then is.
  void cancelAllTouches();
  std::size_t touchesInProgress() const { return touches_.size(); }

  // Immediate delivery (what deliverQueued does for each queued event).
  void dispatchTouch(TouchPhase phase, int id, Vec2 viewPos);
  void dispatchKey(KeyCode code, bool pressed);

  // The most touches open at once.
  static constexpr std::size_t kMaxOpenTouches = 10;
  std::size_t openTouchCount() const { return touches_.size(); }

  // The view -> world conversion (the design-resolution policy). Set by the director.
  void setViewToWorld(std::function<Vec2(Vec2)> fn) { viewToWorld_ = std::move(fn); }

 private:
  struct Queued {
    bool key;
    TouchPhase phase;
    int id;
    Vec2 pos;
    KeyCode code;
    bool pressed;
  };
  // Active listeners of a kind, top-most node first.
  template <class L>
  std::vector<RefPtr<L>> ordered() const;

  std::vector<RefPtr<EventListener>> listeners_;
  std::vector<Queued> queue_;
  std::vector<std::unique_ptr<Touch>> touches_;  // the touches in progress
  std::function<Vec2(Vec2)> viewToWorld_;
  uint64_t nextOrder_ = 0;
  bool enabled_ = true;
};

}  // namespace eng
