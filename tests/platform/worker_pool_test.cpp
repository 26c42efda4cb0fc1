// The worker threads run every task once, spread over more than the
// calling thread, and hand a task's failure back to the caller.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/WorkerPool.h"

namespace {

struct ThreadLimit {
  explicit ThreadLimit(size_t threads) { pellora::workers::LimitThreads(threads); }
  ~ThreadLimit() { pellora::workers::LimitThreads(0); }
};

TEST(WorkerPool, EveryTaskRunsOnceOnSeveralThreads) {
  ThreadLimit limit(4);
  ASSERT_EQ(pellora::workers::ThreadCount(), 4u);
  for (size_t count : {0u, 1u, 3u, 1000u}) {
    std::vector<std::atomic<int>> runs(count);
    std::mutex mutex;
    std::set<std::thread::id> threads;
    pellora::workers::RunEach(count, [&](size_t i) {
      runs[i].fetch_add(1);
      // Long enough that the other threads take some of the tasks.
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      std::lock_guard lock(mutex);
      threads.insert(std::this_thread::get_id());
    });
    for (size_t i = 0; i < count; ++i) {
      ASSERT_EQ(runs[i].load(), 1) << "task " << i << " of " << count;
    }
    if (count >= 1000) EXPECT_GT(threads.size(), 1u);
    EXPECT_LE(threads.size(), 4u);
  }
}

TEST(WorkerPool, OneThreadRunsEveryTaskOnTheCaller) {
  ThreadLimit limit(1);
  const std::thread::id caller = std::this_thread::get_id();
  int ran = 0;
  pellora::workers::RunEach(50, [&](size_t) {
    EXPECT_EQ(std::this_thread::get_id(), caller);
    ++ran;
  });
  EXPECT_EQ(ran, 50);
}

TEST(WorkerPool, AFailedTaskIsThrownToTheCallerAfterTheOthersRan) {
  ThreadLimit limit(3);
  std::atomic<int> ran{0};
  EXPECT_THROW(pellora::workers::RunEach(200,
                                         [&](size_t i) {
                                           ran.fetch_add(1);
                                           if (i == 17) throw std::runtime_error("task 17");
                                         }),
               std::runtime_error);
  EXPECT_EQ(ran.load(), 200);
  // The pool serves the next call as before.
  std::atomic<int> again{0};
  pellora::workers::RunEach(64, [&](size_t) { again.fetch_add(1); });
  EXPECT_EQ(again.load(), 64);
}

}  // namespace
