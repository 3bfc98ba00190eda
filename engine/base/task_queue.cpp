/*
 * Collects callbacks under a mutex and runs them in posting order on the thread that calls
 * runPending.
 */
#include "base/task_queue.h"

namespace eng {

TaskQueue& TaskQueue::main() {
  static TaskQueue q;
  return q;
}

void TaskQueue::post(std::function<void()> task) {
  std::lock_guard<std::mutex> lock(mutex_);
  tasks_.push_back(std::move(task));
}

std::size_t TaskQueue::runPending() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Tasks run from the swapped-out batch without the lock, so they can post again.
    batch.swap(tasks_);
  }
  for (auto& t : batch) t();
  return batch.size();
}

std::size_t TaskQueue::pending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return tasks_.size();
}

}  // namespace eng
