#pragma once
// The two forms of a rewarded offer. Both log "rv_complete" exactly once per reward
// callback, before the reward is granted, and drop a reward whose screen is gone (the
// request dies with the offer, which is a member of its screen's component).
//
// Form A, reward bound once: set up at the screen's first start, shown by the offer button.
// Form B, reward bound per press: renewed at every enabling (dropping what the previous
// opening attached); each press attaches its own reward handler, then shows.
#include <functional>

#include "platform/AnalyticsEvent.h"
#include "platform/RewardedRequest.h"

namespace platform {
class Component;
}

namespace services {

// What a reward grants, and the "rv_complete" parameters to log first.
struct RewardHandler {
  std::function<platform::EventParams()> describe;
  std::function<void()> grant;
  // Whether the screen still takes a reward. One it no longer takes, such as a second
  // advert's after the opening has answered, is dropped unlogged.
  std::function<bool()> takes = [] { return true; };
};

class BoundRewardedOffer {
 public:
  // Makes the request with the kit's advert events on and binds the handler.
  void setUp(platform::Component& owner, RewardHandler handler);
  // Shows a rewarded advert through the request, with no level number.
  void show();
  bool isSetUp() const { return owner_ != nullptr; }

 private:
  platform::Component* owner_ = nullptr;
  platform::RewardedRequest request_;
};

class PerPressRewardedOffer {
 public:
  // A new request with the kit's advert events on and no handler.
  void renew(platform::Component& owner);
  // Attaches the handler of this press to the current request, then shows.
  void show(RewardHandler handler);

 private:
  platform::Component* owner_ = nullptr;
  platform::RewardedRequest request_;
};

}  // namespace services
