#pragma once
#include <functional>
#include <string>

namespace platform {

// The outcome of a step of the store review flow: error code 0 is success.
struct ReviewResult {
  int errorCode = 0;
  bool ok() const { return errorCode == 0; }
};

// What the request step returns and the launch step needs.
struct ReviewInfo {
  std::string token;
};

// The store's in-app review flow. Each step completes later, on the main thread.
class ReviewKit {
 public:
  virtual ~ReviewKit() = default;
  virtual void requestReview(std::function<void(ReviewResult, ReviewInfo)> done) = 0;
  virtual void launchReview(const ReviewInfo& info, std::function<void(ReviewResult)> done) = 0;
};

}  // namespace platform
