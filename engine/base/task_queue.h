// Work that other threads hand to the main thread. The frame loop runs it at the start of a frame.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace eng {

class TaskQueue {
 public:
  static TaskQueue& main();
  // Thread-safe.
  void post(std::function<void()> task);
  // Main thread: runs everything posted so far (tasks posted while running wait for the next call).
  std::size_t runPending();
  std::size_t pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> tasks_;
};

}  // namespace eng
