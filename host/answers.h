// What a host backend beneath the game says back to it: the game's native entry points
// (app/entry_points.h) as a backend reaches them without knowing the game above it. Start-up
// installs them before the first screen; an answer that comes before that is dropped. Each may be
// given on any thread: the entry point behind it hands its work to the main thread.
#pragma once

#include <atomic>

struct HostAnswers {
  std::atomic<void (*)()> videoOver{nullptr};               // a video finished
  std::atomic<void (*)()> rewardGiven{nullptr};             // the rewarded video was watched
  std::atomic<void (*)()> rewardNotAvailable{nullptr};      // no rewarded video could be played
  std::atomic<void (*)(float ratio)> bannerShown{nullptr};  // squeeze the screen to `ratio`
};

HostAnswers& hostAnswers();

// Gives an answer if one is installed.
inline void answer(const std::atomic<void (*)()>& a) {
  if (auto f = a.load()) f();
}
