// A thread of the host's own that keeps calling in while the game's frames go on, as the phone's
// UI and advertising threads do: a round of calls when it starts, then one every `everyFrames`
// frames the main thread reports, until it is stopped. Nothing on the main thread waits for it,
// so its calls land on whichever frame they reach; what they leave behind must not depend on that.
#pragma once

#include <atomic>
#include <functional>
#include <thread>

class HostThread {
 public:
  // `round` gets the number of rounds made before it.
  HostThread(std::function<void(long round)> round, int everyFrames);
  ~HostThread();
  HostThread(const HostThread&) = delete;
  HostThread& operator=(const HostThread&) = delete;

  // Main thread: a frame has run.
  void frameDone();
  // Main thread: ends the thread after its current round; the number of rounds it made (1 or more).
  long stop();

 private:
  void run();

  std::function<void(long)> round_;
  const long everyFrames_;
  std::atomic<long> frames_{0};
  std::atomic<bool> stopping_{false};
  long rounds_ = 0;  // the thread's own until it is joined
  std::thread thread_;
};
