/*
 * Records analytics events and simulates rewarded adverts and the consent dialog without a
 * network. An event goes to the journal, the debug panel and the kept list, all from one call.
 * Rewards and consent notices are posted to the main-thread queue, so they arrive after the call
 * that caused them has returned.
 */
#include "platform/HeadlessAdsKit.h"

#include "platform/MainThreadQueue.h"

namespace platform {

namespace {
constexpr std::size_t kEventsOnPanel = 20;
}  // namespace

void HeadlessAdsKit::logEvent(const std::string& name, const EventParams& params) {
  const AnalyticsEvent event{name, params};
  journal_.append(event, clock_);
  eventLines_.push_back(debugPanel_.addInfo(eventLine(event, clock_), "Analytics"));
  events_.push(event);
  // The 21st line pushes out the first, on the panel and in the list together.
  if (eventLines_.size() > kEventsOnPanel) {
    debugPanel_.remove(eventLines_.front());
    eventLines_.erase(eventLines_.begin());
  }
}

void HeadlessAdsKit::showRewarded(const RewardedRequest& request, int) {
  ++showCount_;
  // Taken before the ready check, so a call with no advert ready uses up the outcome too.
  const Outcome outcome = next_;
  next_ = Outcome::Reward;
  if (!ready_) return;
  if (advertWindow_) {
    advertWindow_([this, state = request.state()](bool watched) {
      if (watched) deliverReward(state, 1);
    });
    return;
  }
  if (outcome != Outcome::Reward) return;
  deliverReward(request.state(), advertFrames_);
}

void HeadlessAdsKit::deliverReward(std::weak_ptr<RewardedRequest::State> state, int framesLeft) {
  // Work posted while the queue drains waits for the next frame's drain.
  mainThread_.post([this, state, framesLeft] {
    // With 3 frames set, the job runs with 3, then 2, then 1, and the third run calls back.
    if (framesLeft > 1) return deliverReward(state, framesLeft - 1);
    auto live = state.lock();
    if (live && live->callback) live->callback("headless-rewarded", Reward{"reward", 1});
  });
}

void HeadlessAdsKit::initialize() {
  if (++initializeCount_ == 1 && consentAtFirstStart_) openConsentDialog();
}

void HeadlessAdsKit::openConsentDialog() {
  mainThread_.post([this] {
    ++consentOpenCount_;
    if (showConsent_) showConsent_();
    // Iterating a copy lets listeners add or remove others; the count check skips one removed by
    // an earlier listener.
    const auto listeners = consentListeners_;
    for (auto& [id, listener] : listeners)
      if (consentListeners_.count(id)) listener();
  });
}

AdsKit::ListenerId HeadlessAdsKit::addConsentOpenedListener(std::function<void()> listener) {
  const ListenerId id = nextListener_++;
  consentListeners_.emplace(id, std::move(listener));
  return id;
}

void HeadlessAdsKit::removeConsentOpenedListener(ListenerId id) { consentListeners_.erase(id); }

}  // namespace platform
