/*
 * Ties a screen's reward handler to a rewarded advert request. Both offer forms get their callback
 * from one helper, so the sequence of check, log and grant is the same; they differ in whether the
 * handler is attached at setUp or at each show, which needs an earlier renew.
 */
#include "services/RewardedOffer.h"

#include "platform/AdsKit.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Weak.h"
#include "services/AnalyticsEvents.h"

namespace services {

namespace {

platform::RewardedRequest::RewardCallback rewardCallback(platform::Component& owner,
                                                         RewardHandler handler) {
  return [owner = platform::Weak<platform::Component>(&owner), handler = std::move(handler)](
             const std::string&, const platform::Reward&) {
    platform::Component* screen = owner.get();
    // The owner is tested first, so takes() does not run for a screen that is gone.
    if (!screen || !handler.takes()) return;
    logEvent(screen->engine(), "rv_complete", handler.describe());
    handler.grant();
  };
}

}  // namespace

void BoundRewardedOffer::setUp(platform::Component& owner, RewardHandler handler) {
  owner_ = &owner;
  request_ = platform::RewardedRequest();
  request_.setRewardCallback(rewardCallback(owner, std::move(handler)));
  request_.enableAdEvents();
}

void BoundRewardedOffer::show() {
  if (owner_) owner_->engine().ads().showRewarded(request_, -1);
}

void PerPressRewardedOffer::renew(platform::Component& owner) {
  owner_ = &owner;
  request_ = platform::RewardedRequest();
  request_.enableAdEvents();
}

void PerPressRewardedOffer::show(RewardHandler handler) {
  // A press before the first renew does nothing.
  if (!owner_) return;
  request_.setRewardCallback(rewardCallback(*owner_, std::move(handler)));
  owner_->engine().ads().showRewarded(request_, -1);
}

}  // namespace services
