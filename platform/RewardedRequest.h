#pragma once
#include <functional>
#include <memory>
#include <string>

namespace platform {

// What the advertising kit hands to a reward callback; the game ignores both.
struct Reward {
  std::string type;
  int amount = 0;
};

// A rewarded show request: what a screen shows its adverts through. The kit holds it only
// weakly, so a reward that arrives after the request (or its screen) is gone is dropped.
class RewardedRequest {
 public:
  using RewardCallback = std::function<void(const std::string& adUnitId, const Reward&)>;

  RewardedRequest() : state_(std::make_shared<State>()) {}

  void enableAdEvents() { state_->adEvents = true; }
  bool adEventsEnabled() const { return state_->adEvents; }
  // Replaces the callback; there is one callback per request.
  void setRewardCallback(RewardCallback callback) { state_->callback = std::move(callback); }
  bool hasRewardCallback() const { return static_cast<bool>(state_->callback); }

  struct State {
    bool adEvents = false;
    RewardCallback callback;
  };
  std::weak_ptr<State> state() const { return state_; }

 private:
  std::shared_ptr<State> state_;
};

}  // namespace platform
