/*
 * Completes both review steps by posting their callbacks to the main-thread queue, so neither runs
 * inside the call that asked.
 */
#include "platform/HeadlessReviewKit.h"

#include "platform/MainThreadQueue.h"

namespace platform {

ReviewResult HeadlessReviewKit::takeOutcome() {
  const ReviewResult result{nextError_};
  nextError_ = 0;
  return result;
}

void HeadlessReviewKit::requestReview(std::function<void(ReviewResult, ReviewInfo)> done) {
  ++requests_;
  // Taken now, not in the callback, so a code set in between goes to the next step.
  const ReviewResult result = takeOutcome();
  mainThread_.post(
      [done = std::move(done), result] { done(result, ReviewInfo{"headless-review"}); });
}

void HeadlessReviewKit::launchReview(const ReviewInfo&, std::function<void(ReviewResult)> done) {
  ++launches_;
  const ReviewResult result = takeOutcome();
  mainThread_.post([done = std::move(done), result] { done(result); });
}

}  // namespace platform
