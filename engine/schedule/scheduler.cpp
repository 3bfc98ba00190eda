/*
 * Runs timed callbacks from tick(), keeping them as shared entries in three lists. Outside a tick,
 * add() appends to the timer or update list; during one it appends to added_, which tick() merges
 * in at its end, so the lists being walked do not grow. Cancelling marks entries dead and leaves
 * them in place until tick() sweeps them, which keeps the indices of a running loop valid. A pause
 * is stored both on the entries and per target, so an entry added later for a paused target starts
 * paused.
 */
#include "schedule/scheduler.h"

#include <algorithm>

namespace eng {

namespace {
// Sums of 1/60 steps land a hair below round numbers; this keeps "after 1.0 s" at frame 60.
constexpr double kEpsilon = 1e-7;
// A repeating timer fires at most this often in one tick (a huge step must not hang the game).
constexpr int kMaxFiresPerTick = 64;
}  // namespace

struct Scheduler::Entry {
  const void* target = nullptr;
  std::string name;
  TimerFn fn;
  enum Kind { Once, Repeat, Update } kind = Once;
  double interval = 0;  // delay for one-shots
  // Counted game time, with paused ticks left out; a repeating timer keeps the remainder here
  // after a fire.
  double elapsed = 0;
  bool paused = false;
  bool dead = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

// Looks in added_ too, so a timer scheduled earlier in the same tick is found. Updates share that
// list and have an empty name; the kind test keeps them from matching a timer whose name is empty.
std::shared_ptr<Scheduler::Entry> Scheduler::findTimer(const void* target,
                                                       const std::string& name) const {
  for (const auto* list : {&timers_, &added_})
    for (const auto& e : *list)
      if (!e->dead && e->kind != Entry::Update && e->target == target && e->name == name) return e;
  return nullptr;
}

void Scheduler::add(std::shared_ptr<Entry> e) {
  e->paused = e->paused || isTargetPaused(e->target);
  if (ticking_) {
    added_.push_back(std::move(e));
  } else if (e->kind == Entry::Update) {
    updates_.push_back(std::move(e));
  } else {
    timers_.push_back(std::move(e));
  }
}

void Scheduler::scheduleOnce(const void* target, const std::string& name, TimerFn fn, double delay,
                             bool paused) {
  if (auto old = findTimer(target, name)) {
    if (old->kind == Entry::Once) return;
    old->dead = true;
  }
  auto e = std::make_shared<Entry>();
  e->target = target;
  e->name = name;
  e->fn = std::move(fn);
  e->kind = Entry::Once;
  e->paused = paused;
  e->interval = std::max(0.0, delay);
  add(std::move(e));
}

void Scheduler::schedule(const void* target, const std::string& name, TimerFn fn, double interval,
                         bool paused) {
  // A running repeating timer takes the new interval and callback but keeps its elapsed time: with
  // 0.8 s counted, a change from 1 s to 0.5 s makes it due at the next tick. The paused argument
  // is not used in this case.
  if (auto old = findTimer(target, name)) {
    if (old->kind == Entry::Repeat) {
      old->interval = std::max(0.0, interval);
      old->fn = std::move(fn);
      return;
    }
    old->dead = true;
  }
  auto e = std::make_shared<Entry>();
  e->target = target;
  e->name = name;
  e->fn = std::move(fn);
  e->kind = Entry::Repeat;
  e->paused = paused;
  e->interval = std::max(0.0, interval);
  add(std::move(e));
}

void Scheduler::scheduleUpdate(const void* target, TimerFn fn, bool paused) {
  if (hasUpdate(target)) return;
  auto e = std::make_shared<Entry>();
  e->target = target;
  e->fn = std::move(fn);
  e->kind = Entry::Update;
  e->paused = paused;
  add(std::move(e));
}

void Scheduler::unschedule(const void* target, const std::string& name) {
  if (auto e = findTimer(target, name)) e->dead = true;
}

void Scheduler::unscheduleUpdate(const void* target) {
  for (const auto* list : {&updates_, &added_})
    for (const auto& e : *list)
      if (e->kind == Entry::Update && e->target == target) e->dead = true;
}

void Scheduler::unscheduleAll(const void* target) {
  for (const auto* list : {&timers_, &updates_, &added_})
    for (const auto& e : *list)
      if (e->target == target) e->dead = true;
  // The target is just an address; without this, a later object at the same address would start
  // paused.
  paused_.erase(target);
}

void Scheduler::unscheduleEverything() {
  for (const auto* list : {&timers_, &updates_, &added_})
    for (const auto& e : *list) e->dead = true;
  paused_.clear();
}

bool Scheduler::isScheduled(const void* target, const std::string& name) const {
  return findTimer(target, name) != nullptr;
}

bool Scheduler::hasUpdate(const void* target) const {
  for (const auto* list : {&updates_, &added_})
    for (const auto& e : *list)
      if (!e->dead && e->kind == Entry::Update && e->target == target) return true;
  return false;
}

void Scheduler::pauseTarget(const void* target) {
  paused_[target] = true;
  for (const auto* list : {&timers_, &updates_, &added_})
    for (const auto& e : *list)
      if (e->target == target) e->paused = true;
}

void Scheduler::resumeTarget(const void* target) {
  paused_.erase(target);
  for (const auto* list : {&timers_, &updates_, &added_})
    for (const auto& e : *list)
      if (e->target == target) e->paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const {
  auto it = paused_.find(target);
  return it != paused_.end() && it->second;
}

void Scheduler::tick(double dt) {
  ticking_ = true;
  // Entries are shared so a callback may unschedule anything (itself included) mid-tick.
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    auto e = timers_[i];
    if (e->dead || e->paused) continue;
    e->elapsed += dt;
    if (e->kind == Entry::Once) {
      if (e->elapsed + kEpsilon >= e->interval) {
        // Dead before the call, so the callback can schedule the same key again without being
        // ignored as a duplicate.
        e->dead = true;
        TimerFn fn = std::move(e->fn);
        fn(static_cast<float>(e->elapsed));
      }
      continue;
    }
    // With interval 0.5 and 1.2 s counted, the timer fires twice and keeps 0.2 s. Past the cap the
    // remaining time stays in elapsed for later ticks, and the loop ends early if the callback
    // cancels or pauses the entry.
    for (int n = 0; n < kMaxFiresPerTick && !e->dead && !e->paused; ++n) {
      if (e->elapsed + kEpsilon < e->interval) break;
      double step = e->interval > 0 ? e->interval : e->elapsed;
      e->elapsed = std::max(0.0, e->elapsed - step);
      TimerFn fn = e->fn;  // the callback may replace or cancel its own entry
      fn(static_cast<float>(step));
      if (e->interval <= 0) break;
    }
  }
  for (std::size_t i = 0; i < updates_.size(); ++i) {
    auto e = updates_[i];
    if (e->dead || e->paused) continue;
    TimerFn fn = e->fn;
    fn(static_cast<float>(dt));
  }
  ticking_ = false;
  auto isDead = [](const std::shared_ptr<Entry>& e) { return e->dead; };
  std::erase_if(timers_, isDead);
  std::erase_if(updates_, isDead);
  // These join with no time counted, so they start at the next tick; ones cancelled in the tick
  // that scheduled them are dropped.
  for (auto& e : added_) {
    if (e->dead) continue;
    (e->kind == Entry::Update ? updates_ : timers_).push_back(std::move(e));
  }
  added_.clear();
}

}  // namespace eng
