#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

class Log;

// Work handed to the main thread from any thread (a kit's callbacks); the engine runs it at
// the start of the next frame, in the order posted.
class MainThreadQueue {
 public:
  void post(std::function<void()> work);
  // Runs what was posted before this call; work posted meanwhile waits for the next drain.
  // A throw from one piece of work is logged to log and the rest still runs.
  void drainPosted(Log& log);
  bool empty() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace platform
