#pragma once
#include "platform/ReviewKit.h"

namespace platform {

class MainThreadQueue;

// The store review flow with no store: each step completes at the start of the next frame
// with the outcome set for it (success unless told otherwise), which then goes back to
// success.
class HeadlessReviewKit : public ReviewKit {
 public:
  explicit HeadlessReviewKit(MainThreadQueue& mainThread) : mainThread_(mainThread) {}

  void requestReview(std::function<void(ReviewResult, ReviewInfo)> done) override;
  void launchReview(const ReviewInfo& info, std::function<void(ReviewResult)> done) override;

  void setNextErrorCode(int errorCode) { nextError_ = errorCode; }
  int requestCount() const { return requests_; }
  int launchCount() const { return launches_; }

 private:
  ReviewResult takeOutcome();

  MainThreadQueue& mainThread_;
  int nextError_ = 0;
  int requests_ = 0;
  int launches_ = 0;
};

}  // namespace platform
