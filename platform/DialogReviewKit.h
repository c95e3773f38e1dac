#pragma once
#include "platform/KitDialog.h"
#include "platform/ReviewKit.h"

namespace platform {

class Engine;

// The store's review flow as a small in-game window, for a front end with no store: the
// request succeeds at the start of the next frame, and the launch opens the window, which
// reports success when the player rates and kDismissed when the window is dismissed.
class DialogReviewKit : public ReviewKit {
 public:
  static constexpr int kDismissed = 1;

  DialogReviewKit(Engine& engine, SceneStyle style) : engine_(engine), style_(std::move(style)) {}

  void requestReview(std::function<void(ReviewResult, ReviewInfo)> done) override;
  void launchReview(const ReviewInfo& info, std::function<void(ReviewResult)> done) override;

 private:
  Engine& engine_;
  SceneStyle style_;
};

}  // namespace platform
