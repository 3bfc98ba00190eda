/*
 * Queues touch and key input and hands it to listeners, those on the nodes drawn last coming
 * first. deliverQueued() passes the queued events to dispatchTouch() and dispatchKey(), which ask
 * ordered() for the listeners to call. An open touch stays in touches_, and a listener whose
 * onTouchBegan returns true notes its id in claimed_; later phases go only to listeners holding
 * that claim. Handlers can change the listeners during a walk, so registration and the enabled
 * flag are checked again before each call.
 */
#include "input/event_dispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "base/log.h"
#include "scene/director.h"
#include "scene/layer.h"
#include "scene/node.h"

namespace eng {

TouchListener* TouchListener::create() {
  auto* l = new TouchListener();
  l->autorelease();
  return l;
}

KeyListener* KeyListener::create() {
  auto* l = new KeyListener();
  l->autorelease();
  return l;
}

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::addListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
  // A listener sits on one node at a time: adding it again does nothing until it is removed.
  if (!listener || !node || listener->registered_) return;
  listener->node_ = node;
  listener->registered_ = true;
  listener->order_ = ++nextOrder_;
  listeners_.emplace_back(listener);
}

void EventDispatcher::removeListener(EventListener* listener) {
  for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
    if (it->get() == listener) {
      // The fields are reset before the erase, which may release the last reference and destroy
      // the listener.
      listener->registered_ = false;
      listener->node_ = nullptr;
      listeners_.erase(it);
      return;
    }
}

void EventDispatcher::removeListenersForNode(const Node* node) {
  std::erase_if(listeners_, [node](const RefPtr<EventListener>& l) {
    if (l->node_ != node) return false;
    l->registered_ = false;
    l->node_ = nullptr;
    return true;
  });
}

void EventDispatcher::removeAllListeners() {
  for (auto& l : listeners_) {
    l->registered_ = false;
    l->node_ = nullptr;
  }
  listeners_.clear();
  // Open touches are forgotten without a cancel, so later moves or ends of those fingers find no
  // touch and are ignored.
  touches_.clear();
}

std::size_t EventDispatcher::listenerCount() const {
  return listeners_.size();
}

namespace {
// Position of every node of the running scene in drawing order.
void rankNodes(const Node* n, std::unordered_map<const Node*, int>& rank, int& next) {
  if (!n) return;
  auto kids = n->sortedChildren();
  std::size_t i = 0;
  // Children with a negative z order are drawn before their parent, the others after it. With
  // children at -1, 0 and 2, the ranks are 0 for the first child, 1 for the parent, then 2 and 3.
  // This relies on the children arriving in ascending z order.
  for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) rankNodes(kids[i], rank, next);
  rank[n] = next++;
  for (; i < kids.size(); ++i) rankNodes(kids[i], rank, next);
}
}  // namespace

// Ranks are rebuilt for each call, so a scene change made by a handler shows in the order of the
// next event. The returned RefPtrs keep a listener alive even if a handler removes it during the
// walk.
template <class L>
std::vector<RefPtr<L>> EventDispatcher::ordered() const {
  std::unordered_map<const Node*, int> rank;
  int next = 0;
  rankNodes(Director::instance().getRunningScene(), rank, next);
  std::vector<std::pair<std::pair<int, uint64_t>, RefPtr<L>>> found;
  for (const auto& l : listeners_) {
    auto* typed = dynamic_cast<L*>(l.get());
    if (!typed || !typed->enabled_ || !typed->node_ || !typed->node_->isRunning()) continue;
    auto it = rank.find(typed->node_);
    if (it == rank.end()) continue;
    // The negated rank makes an ascending sort put the last drawn first: ranks 5 and 2 become -5
    // and -2. Listeners on the same node go in the order they were added.
    found.push_back({{-it->second, typed->order_}, RefPtr<L>(typed)});
  }
  std::sort(found.begin(), found.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<RefPtr<L>> out;
  out.reserve(found.size());
  for (auto& f : found) out.push_back(std::move(f.second));
  return out;
}

void EventDispatcher::queueTouch(TouchPhase phase, int id, Vec2 viewPos) {
  queue_.push_back({false, phase, id, viewPos, KeyCode::None, false});
}

void EventDispatcher::queueKey(KeyCode code, bool pressed) {
  queue_.push_back({true, TouchPhase::Began, 0, {}, code, pressed});
}

void EventDispatcher::clearQueue() {
  queue_.clear();
}

void EventDispatcher::cancelAllTouches() {
  std::erase_if(queue_, [](const Queued& q) { return !q.key; });
  // With input off dispatchTouch() would return at once, so touches and claims are cleared
  // directly and no cancel handler runs.
  if (!enabled_) {
    touches_.clear();
    for (const auto& l : listeners_)
      if (auto* t = dynamic_cast<TouchListener*>(l.get())) t->claimed_.clear();
    return;
  }
  // Oldest first. The handlers run game code, so the walk goes over a copy of the ids.
  std::vector<std::pair<int, Vec2>> held;
  for (const auto& t : touches_) held.emplace_back(t->getId(), t->getLocationInView());
  for (const auto& [id, view] : held) dispatchTouch(TouchPhase::Cancelled, id, view);
}

void EventDispatcher::deliverQueued() {
  std::vector<Queued> batch;
  // Events queued by a handler land in the emptied queue_ and wait for the next call.
  batch.swap(queue_);
  for (const Queued& q : batch) {
    if (q.key) {
      dispatchKey(q.code, q.pressed);
    } else {
      dispatchTouch(q.phase, q.id, q.pos);
    }
  }
}

// The switch is read when an event starts: turning input off in a handler stops the events after
// this one, while the listeners still waiting for this event get it.
void EventDispatcher::dispatchTouch(TouchPhase phase, int id, Vec2 viewPos) {
  if (!enabled_) return;
  TouchLogScope touchLines;
  Vec2 world = viewToWorld_ ? viewToWorld_(viewPos) : Director::instance().viewToWorld(viewPos);
  auto it = std::find_if(touches_.begin(), touches_.end(),
                         [id](const std::unique_ptr<Touch>& t) { return t->getId() == id; });
  Event event(Event::Type::Touch);
  if (phase == TouchPhase::Began) {
    // A second began for the same id replaces the old touch.
    if (it != touches_.end()) touches_.erase(it);
    if (touches_.size() >= kMaxOpenTouches) {
      const Touch& oldest = *touches_.front();
      int lost = oldest.getId();
      warn("touch %d never ended; cancelled for touch %d (at most %zu fingers)", lost, id,
           kMaxOpenTouches);
      // New touches are appended, so the front one is the oldest. Its id and position are passed
      // by value because the nested call destroys that touch.
      dispatchTouch(TouchPhase::Cancelled, lost, oldest.getLocationInView());
      // A cancel handler may have switched input off: this touch is then dropped like any other.
      if (!enabled_) return;
    }
    touches_.push_back(std::make_unique<Touch>(id, viewPos, world));
    Touch* touch = touches_.back().get();
    for (auto& l : ordered<TouchListener>()) {
      // A replaced touch can leave its claim behind; without this, a listener that refuses the new
      // touch would still get its moves.
      l->claimed_.erase(id);
      if (!l->isRegistered() || !l->isEnabled()) continue;
      // A claim does not end the walk, so several listeners can hold the same touch.
      if (l->onTouchBegan && l->onTouchBegan(touch, &event)) l->claimed_.insert(id);
    }
    return;
  }
  if (it == touches_.end()) return;  // never began (or began while input was off)
  std::unique_ptr<Touch> ended;
  Touch* touch = it->get();
  touch->moveTo(viewPos, world);
  if (phase != TouchPhase::Moved) {
    ended = std::move(*it);  // keep it alive through the handlers
    touches_.erase(it);
  }
  for (auto& l : ordered<TouchListener>()) {
    if (!l->claimed_.count(id)) continue;
    // Dropped before the check below, so a listener disabled by now does not keep the claim after
    // the touch is over.
    if (phase != TouchPhase::Moved) l->claimed_.erase(id);
    if (!l->isRegistered() || !l->isEnabled()) continue;
    switch (phase) {
      case TouchPhase::Moved:
        if (l->onTouchMoved) l->onTouchMoved(touch, &event);
        break;
      case TouchPhase::Ended:
        if (l->onTouchEnded) l->onTouchEnded(touch, &event);
        break;
      case TouchPhase::Cancelled:
        if (l->onTouchCancelled) l->onTouchCancelled(touch, &event);
        break;
      case TouchPhase::Began:
        break;
    }
  }
}

void EventDispatcher::dispatchKey(KeyCode code, bool pressed) {
  if (!enabled_) return;
  Event event(Event::Type::Key);
  // Keys have no claims: a release also reaches listeners that never saw the press.
  for (auto& l : ordered<KeyListener>()) {
    if (!l->isRegistered() || !l->isEnabled()) continue;
    auto& fn = pressed ? l->onKeyPressed : l->onKeyReleased;
    if (fn) fn(code, &event);
  }
}

}  // namespace eng
