/*
 * Steps the running actions once per frame and keeps its lists intact while callbacks start or
 * stop actions in the middle of a pass. A new action is started at once and queued in entries_, or
 * in added_ while update() runs. Removal marks an entry dead and stops its action; dead entries
 * are swept out when no pass is running. At the end of update() the live entries of added_ join
 * entries_ for the next frame.
 */
#include "actions/action_manager.h"

#include <algorithm>

#include "scene/node.h"

namespace eng {

struct ActionManager::Entry {
  RefPtr<Action> action;
  Node* target = nullptr;
  bool paused = false;
  bool zeroFirstStep = false;
  bool dead = false;
};

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) return;
  if (action->target()) return;  // already running somewhere
  auto e = std::make_shared<Entry>();
  e->action = action;
  e->target = target;
  e->paused = paused || (paused_.count(target) && paused_[target]);
  // In the tick but outside a pass means the clock had already moved on when the action was
  // started, so this frame's dt passed before it existed.
  e->zeroFirstStep = inTick_ && !updating_;
  action->start(target);
  (updating_ ? added_ : entries_).push_back(std::move(e));
}

void ActionManager::removeAction(Action* action) {
  if (!action) return;
  for (auto* list : {&entries_, &added_})
    for (auto& e : *list)
      if (!e->dead && e->action.get() == action) {
        e->dead = true;
        if (e->action->target()) e->action->stop();
      }
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
  for (auto* list : {&entries_, &added_})
    for (auto& e : *list)
      if (!e->dead && e->target == target && e->action->tag() == tag) {
        e->dead = true;
        if (e->action->target()) e->action->stop();
        // Only the first live match goes; others with the same tag run on.
        return;
      }
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
  for (auto* list : {&entries_, &added_})
    for (auto& e : *list)
      if (!e->dead && e->target == target) {
        e->dead = true;
        if (e->action->target()) e->action->stop();
      }
  // The map is keyed by address, so a stale entry would pause a later node created at the same
  // place.
  paused_.erase(target);
  // Erasing during a pass would shift the entries that update() is indexing and make it skip one.
  if (!updating_) {
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return e->dead; });
  }
}

void ActionManager::removeAll() {
  for (auto* list : {&entries_, &added_})
    for (auto& e : *list)
      if (!e->dead) {
        e->dead = true;
        if (e->action->target()) e->action->stop();
      }
  paused_.clear();
  if (!updating_) {
    entries_.clear();
    added_.clear();
  }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  for (const auto* list : {&entries_, &added_})
    for (const auto& e : *list)
      if (!e->dead && e->target == target && e->action->tag() == tag) return e->action.get();
  return nullptr;
}

std::size_t ActionManager::numberOfRunningActions(const Node* target) const {
  std::size_t n = 0;
  for (const auto* list : {&entries_, &added_})
    for (const auto& e : *list)
      if (!e->dead && e->target == target) ++n;
  return n;
}

void ActionManager::pauseTarget(const Node* target) {
  paused_[target] = true;
  for (auto* list : {&entries_, &added_})
    for (auto& e : *list)
      if (e->target == target) e->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
  paused_.erase(target);
  for (auto* list : {&entries_, &added_})
    for (auto& e : *list)
      if (e->target == target) e->paused = false;
}

void ActionManager::update(double dt) {
  updating_ = true;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    std::shared_ptr<Entry> e = entries_[i];
    if (e->dead || e->paused) continue;
    double step = e->zeroFirstStep ? 0.0 : dt;
    e->zeroFirstStep = false;
    // Keep the node and the action alive through the step: a callback may remove the node.
    RefPtr<Node> keepNode(e->target);
    RefPtr<Action> keepAction(e->action);
    e->action->step(step);
    // A callback may have removed the action during its own step; it is then dead and already
    // stopped.
    if (!e->dead && e->action->isDone()) {
      e->dead = true;
      if (e->action->target()) e->action->stop();
    }
  }
  updating_ = false;
  std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return e->dead; });
  // An action started and removed within the same pass is dropped here without ever stepping.
  for (auto& e : added_)
    if (!e->dead) entries_.push_back(std::move(e));
  added_.clear();
  // Whatever was started in this tick has now had its first step.
  for (auto& e : entries_) e->zeroFirstStep = false;
}

}  // namespace eng
