/*
 * Passes jobs from posting threads to one consumer by swapping two vectors, so the mutex is held
 * only for the exchange.
 */
#include "platform/services/main_thread.h"

namespace eng {

void MainThreadQueue::post(std::function<void()> fn) {
  std::lock_guard<std::mutex> lock(mutex_);
  posted_.push_back(std::move(fn));
  count_.store(posted_.size(), std::memory_order_release);
}

void MainThreadQueue::run_posted() {
  if (!has_posted()) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    running_.swap(posted_);
    count_.store(0, std::memory_order_release);
  }
  // Runs unlocked, so a job may call post() without deadlocking.
  for (auto& fn : running_) fn();
  running_.clear();
}

}  // namespace eng
