#include "platform/WorkerPool.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace pellora::workers {

namespace {

constexpr size_t kMostThreads = 8;

// The processors this process may run on (a container or taskset may
// allow fewer than the machine has).
size_t DefaultThreads() {
  size_t processors = std::thread::hardware_concurrency();
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) processors = static_cast<size_t>(CPU_COUNT(&allowed));
  return std::clamp<size_t>(processors, 1, kMostThreads);
}

// One call of RunEach: the pool's threads hold it while they take tasks,
// so it outlives a caller that returned while a thread was still looking.
struct Job {
  std::function<void(size_t)> task;
  size_t count = 0;
  std::atomic<size_t> next{0};
  std::atomic<size_t> done{0};
  std::mutex failedMutex;
  std::exception_ptr failed;

  // Runs tasks until none is left; true when this thread ran the last.
  bool RunTasks() {
    size_t ran = 0;
    for (size_t i; (i = next.fetch_add(1)) < count; ++ran) {
      try {
        task(i);
      } catch (...) {
        std::lock_guard lock(failedMutex);
        if (!failed) failed = std::current_exception();
      }
    }
    return ran > 0 && done.fetch_add(ran) + ran == count;
  }
};

class Pool {
 public:
  ~Pool() {
    {
      std::lock_guard lock(m_mutex);
      m_stop = true;
    }
    m_wake.notify_all();
    for (std::thread& t : m_threads) t.join();
  }

  void RunEach(size_t count, const std::function<void(size_t)>& task) {
    if (count == 0) return;
    // One job at a time: a second caller waits for the first.
    std::lock_guard running(m_running);
    const size_t helpers = std::min(Threads(), count) - 1;
    if (helpers == 0) {
      for (size_t i = 0; i < count; ++i) task(i);
      return;
    }
    auto job = std::make_shared<Job>();
    job->task = task;
    job->count = count;
    {
      std::lock_guard lock(m_mutex);
      while (m_threads.size() < helpers) m_threads.emplace_back([this] { Serve(); });
      m_job = job;
      ++m_generation;
    }
    m_wake.notify_all();
    if (!job->RunTasks() || job->done.load() != count) {
      std::unique_lock lock(m_mutex);
      m_finished.wait(lock, [&] { return job->done.load() == count; });
    }
    {
      std::lock_guard lock(m_mutex);
      m_job.reset();
    }
    if (job->failed) std::rethrow_exception(job->failed);
  }

  size_t Threads() {
    std::lock_guard lock(m_mutex);
    static const size_t processors = DefaultThreads();
    return m_limit ? m_limit : processors;
  }
  void Limit(size_t threads) {
    std::lock_guard lock(m_mutex);
    m_limit = threads;
  }

 private:
  void Serve() {
    unsigned long long seen = 0;
    for (;;) {
      std::shared_ptr<Job> job;
      {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [&] { return m_stop || (m_job && m_generation != seen); });
        if (m_stop) return;
        seen = m_generation;
        job = m_job;
      }
      if (job->RunTasks()) {
        // Under the lock: the caller checks and waits under it.
        std::lock_guard lock(m_mutex);
        m_finished.notify_all();
      }
    }
  }

  std::mutex m_running;
  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::condition_variable m_finished;
  std::vector<std::thread> m_threads;
  std::shared_ptr<Job> m_job;
  unsigned long long m_generation = 0;
  size_t m_limit = 0;
  bool m_stop = false;
};

Pool& ThePool() {
  static Pool pool;
  return pool;
}

}  // namespace

void RunEach(size_t count, const std::function<void(size_t index)>& task) { ThePool().RunEach(count, task); }

size_t ThreadCount() { return ThePool().Threads(); }

void LimitThreads(size_t threads) { ThePool().Limit(threads); }

}  // namespace pellora::workers
