/*
 * Stands in for a store review: a request is answered through the main thread's queue, and a
 * launch opens a dialog whose outcome becomes the result code.
 */
#include "platform/DialogReviewKit.h"

#include "platform/Engine.h"

namespace platform {

void DialogReviewKit::requestReview(std::function<void(ReviewResult, ReviewInfo)> done) {
  // Posted rather than called, so done does not run inside the request.
  engine_.mainThread().post(
      [done = std::move(done)] { done(ReviewResult{}, ReviewInfo{"dialog"}); });
}

// The dialog's true gives code 0 and its false gives kDismissed, which is 1.
void DialogReviewKit::launchReview(const ReviewInfo&, std::function<void(ReviewResult)> done) {
  openKitDialog(
      engine_, style_,
      {"ReviewDialog", "Enjoying Hall Pass?",
       "Tell other players what you think: rate the game ⭐⭐⭐⭐⭐", "Rate", "Not now"},
      [done = std::move(done)](bool rated) { done(ReviewResult{rated ? 0 : kDismissed}); });
}

}  // namespace platform
