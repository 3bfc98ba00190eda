// Work that other threads hand to the main thread. The frame loop runs it at the start of a frame.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <limits>
#include <mutex>

namespace eng {

class TaskQueue {
 public:
  static TaskQueue& main();
  // Thread-safe.
  void post(std::function<void()> task);
  // Main thread: runs the tasks posted so far, oldest first, at most `most` of them; the rest, and
  // tasks posted while running, wait for the next call. Returns how many ran.
  std::size_t runPending(std::size_t most = std::numeric_limits<std::size_t>::max());
  // Main thread: forgets every task posted so far without running it. Returns how many.
  std::size_t dropPending();
  std::size_t pending() const;

 private:
  mutable std::mutex mutex_;
  std::deque<std::function<void()>> tasks_;
};

}  // namespace eng
