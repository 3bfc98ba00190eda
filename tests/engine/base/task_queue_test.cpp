// The queue other threads hand the main thread's work to.
#include "base/task_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using eng::TaskQueue;

// Two posting threads keep posting while this thread keeps running the queue: every task runs
// once, here, each thread's tasks in the order it posted them.
TEST(TaskQueue, TasksPostedWhileTheQueueRunsEachRunOnceInOrder) {
  TaskQueue queue;
  constexpr int kEach = 2000;
  const std::thread::id self = std::this_thread::get_id();
  std::vector<int> ran[2];  // only touched by the tasks, on this thread
  int elsewhere = 0;
  std::atomic<int> done{0};
  auto poster = [&](int which) {
    for (int i = 0; i < kEach; ++i)
      queue.post([&, which, i] {
        if (std::this_thread::get_id() != self) ++elsewhere;
        ran[which].push_back(i);
      });
    done.fetch_add(1);
  };
  std::thread a(poster, 0), b(poster, 1);
  std::size_t runs = 0;
  while (done.load() < 2) runs += queue.runPending();
  a.join();
  b.join();
  runs += queue.runPending();
  EXPECT_EQ(runs, 2u * kEach);
  EXPECT_EQ(elsewhere, 0);
  for (const auto& r : ran) {
    ASSERT_EQ(r.size(), static_cast<std::size_t>(kEach));
    for (int i = 0; i < kEach; ++i) ASSERT_EQ(r[i], i);
  }
  EXPECT_EQ(queue.pending(), 0u);
}

TEST(TaskQueue, ATaskPostedByARunningTaskWaitsForTheNextRun) {
  TaskQueue queue;
  int second = 0;
  queue.post([&] { queue.post([&] { ++second; }); });
  EXPECT_EQ(queue.runPending(), 1u);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(queue.pending(), 1u);
  EXPECT_EQ(queue.runPending(), 1u);
  EXPECT_EQ(second, 1);
}
