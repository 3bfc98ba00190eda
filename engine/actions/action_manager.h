// Runs every action of every node, one step per frame, in the order they were started. The
// manager keeps each running action alive (a reference) until it ends or is stopped.
//
// Timing follows the scheduler: an action started between frames (from a touch handler) counts
// the whole next step; one started during a frame's tick, after the clock moved on (from a timer),
// takes a step of zero in that frame's action pass, so it applies its start (and a zero-length
// action its end) at once; one started by another action's step joins at the next frame.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "actions/action.h"

namespace eng {

class ActionManager {
 public:
  ActionManager();
  ~ActionManager();
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  // Starts the action on the node (read start values now). A paused target's actions wait.
  void addAction(Action* action, Node* target, bool paused);
  void removeAction(Action* action);
  void removeActionByTag(int tag, const Node* target);
  void removeAllActionsFromTarget(const Node* target);
  void removeAll();
  Action* getActionByTag(int tag, const Node* target) const;
  // Actions started on the node that have not ended or been stopped (paused ones count).
  std::size_t numberOfRunningActions(const Node* target) const;

  void pauseTarget(const Node* target);
  void resumeTarget(const Node* target);

  // The director marks the part of a frame in which the clock has already moved on.
  void setInTick(bool inTick) { inTick_ = inTick; }
  // One step of every running action.
  void update(double dt);

 private:
  struct Entry;
  std::vector<std::shared_ptr<Entry>> entries_;  // in order of starting
  std::vector<std::shared_ptr<Entry>> added_;    // started during update()
  std::unordered_map<const Node*, bool> paused_;
  bool inTick_ = false;
  bool updating_ = false;
};

}  // namespace eng
