#pragma once
// The advertising and analytics kit as the game sees it.
#include <cstdint>
#include <functional>

#include "platform/AnalyticsEvent.h"
#include "platform/DebugPanel.h"
#include "platform/RewardedRequest.h"

namespace platform {

class AdsKit {
 public:
  using ListenerId = std::uint64_t;

  virtual ~AdsKit() = default;

  virtual void initialize() = 0;
  virtual void logEvent(const std::string& name, const EventParams& params) = 0;
  // Shows a rewarded advert through the request. The level number is -1 for none. Whether
  // an advert shows and whether its reward comes is the kit's matter; a reward reaches the
  // request's callback on the main thread, at the start of a later frame.
  virtual void showRewarded(const RewardedRequest& request, int levelNumber) = 0;
  virtual bool isRewardedReady() const = 0;
  virtual void openConsentDialog() = 0;
  // Called on the main thread whenever the consent dialog opens.
  virtual ListenerId addConsentOpenedListener(std::function<void()> listener) = 0;
  virtual void removeConsentOpenedListener(ListenerId id) = 0;
  virtual DebugPanel& debugPanel() = 0;
};

}  // namespace platform
