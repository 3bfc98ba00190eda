// Timed callbacks keyed by (target, name): one-shot calls, repeating timers and per-frame updates.
//
// Timing: a callback scheduled between ticks (from a touch handler, at start-up) counts the next
// tick's time; one scheduled during a tick (from another callback) starts counting at the tick
// after. A one-shot with delay d therefore runs exactly d seconds of game time after the moment it
// was scheduled, and delay 0 means the next tick. Entries of a paused target keep their time and
// go on when the target resumes (a node's entries are paused while it is not in the running scene).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

using TimerFn = std::function<void(float dt)>;

class Scheduler {
 public:
  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Runs fn once after `delay` seconds. If (target, name) is already pending as a one-shot, the
  // call is ignored: the first time stays. Replaces a repeating timer of the same key.
  void scheduleOnce(const void* target, const std::string& name, TimerFn fn, double delay,
                    bool paused = false);
  // Runs fn every `interval` seconds (0: every tick), the first time one interval from now. If the
  // key already runs a repeating timer, only its interval changes.
  void schedule(const void* target, const std::string& name, TimerFn fn, double interval,
                bool paused = false);
  // Calls fn(dt) every tick, after all timers. One per target.
  void scheduleUpdate(const void* target, TimerFn fn, bool paused = false);

  void unschedule(const void* target, const std::string& name);
  void unscheduleUpdate(const void* target);
  // Removes every timer and the update of a target.
  void unscheduleAll(const void* target);
  void unscheduleEverything();

  bool isScheduled(const void* target, const std::string& name) const;
  bool hasUpdate(const void* target) const;

  void pauseTarget(const void* target);
  void resumeTarget(const void* target);
  bool isTargetPaused(const void* target) const;

  // One tick: due timers and one-shots in the order they were scheduled, then the updates.
  void tick(double dt);

 private:
  struct Entry;
  void add(std::shared_ptr<Entry> e);
  std::shared_ptr<Entry> findTimer(const void* target, const std::string& name) const;

  std::vector<std::shared_ptr<Entry>> timers_;   // in order of scheduling
  std::vector<std::shared_ptr<Entry>> updates_;  // in order of scheduling
  std::vector<std::shared_ptr<Entry>> added_;    // scheduled during a tick, join after it
  std::unordered_map<const void*, bool> paused_;
  bool ticking_ = false;
};

}  // namespace eng
