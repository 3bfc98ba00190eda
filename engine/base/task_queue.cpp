/*
 * Passes tasks between threads through one deque; the mutex covers only the deque, and tasks are
 * moved out under it, then run or destroyed after it is released.
 */
#include "base/task_queue.h"

#include <iterator>

namespace eng {

TaskQueue& TaskQueue::main() {
  static TaskQueue q;
  return q;
}

void TaskQueue::post(std::function<void()> task) {
  std::lock_guard<std::mutex> lock(mutex_);
  tasks_.push_back(std::move(task));
}

std::size_t TaskQueue::runPending(std::size_t most) {
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (tasks_.size() <= most) {
      batch.swap(tasks_);
    } else {
      auto end = tasks_.begin() + static_cast<std::ptrdiff_t>(most);
      batch.assign(std::make_move_iterator(tasks_.begin()), std::make_move_iterator(end));
      tasks_.erase(tasks_.begin(), end);
    }
  }
  // The mutex is free here, so a task may call post() without deadlock. With five tasks queued and
  // a limit of two, the two oldest run and three stay in order.
  for (auto& t : batch) t();
  return batch.size();
}

std::size_t TaskQueue::dropPending() {
  std::deque<std::function<void()>> dropped;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    dropped.swap(tasks_);
  }
  return dropped.size();  // destroyed outside the lock: a task's captures may post again
}

std::size_t TaskQueue::pending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return tasks_.size();
}

}  // namespace eng
