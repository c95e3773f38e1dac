/*
 * Collects work from any thread under a mutex and runs it in batches on the thread that drains.
 */
#include "platform/MainThreadQueue.h"

#include "platform/Guarded.h"

namespace platform {

void MainThreadQueue::post(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(work));
}

void MainThreadQueue::drainPosted(Log& log) {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    // Swapped out so that work runs unlocked and may itself call post().
    batch.swap(pending_);
  }
  for (auto& work : batch) guardCall(log, nullptr, "a kit callback", work);
}

bool MainThreadQueue::empty() const {
  std::lock_guard lock(mutex_);
  return pending_.empty();
}

}  // namespace platform
