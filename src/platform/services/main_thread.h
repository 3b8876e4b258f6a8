#pragma once
// Work handed to the game's main thread. A service backend that runs on another thread (a web
// client's worker, an advert network's own thread) posts its events here; the frame loop runs
// them in the order posted, so every call-back reaches the game on the main thread.
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

class MainThreadQueue {
 public:
  /// The thread that constructs the queue is the main thread.
  MainThreadQueue() : main_(std::this_thread::get_id()) {}

  /// Queues `fn` to run on the main thread; safe from any thread.
  void post(std::function<void()> fn);
  /// Runs everything posted so far (main thread only); work posted meanwhile waits for the next run.
  void run_posted();
  bool has_posted() const { return count_.load(std::memory_order_acquire) > 0; }
  bool on_main_thread() const { return std::this_thread::get_id() == main_; }

 private:
  std::thread::id main_;
  std::mutex mutex_;
  std::vector<std::function<void()>> posted_;
  std::vector<std::function<void()>> running_;  // kept to reuse its capacity
  std::atomic<std::size_t> count_{0};
};

}  // namespace eng
