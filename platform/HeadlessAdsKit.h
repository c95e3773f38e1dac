#pragma once
#include <map>

#include "platform/AdsKit.h"
#include "platform/AnalyticsJournal.h"
#include "platform/KeptNewest.h"

namespace platform {

class MainThreadQueue;

// The advertising kit with no network: tests and the driver decide what adverts do. Every
// logged event is written to the analytics journal, kept until taken (the newest
// kKeptEvents of them) and the newest few are shown on the debug panel's "Analytics" page.
// The consent dialog shows itself through the window it is given (none: opening it only
// notifies), at the start of the next frame, right before its listeners hear that it opened.
// A rewarded advert likewise plays in the advert window it is given (the desktop's overlay):
// then the player, not the next outcome, decides whether the reward comes. Without one (tests
// and the driver) it ends at once as the next outcome says.
class HeadlessAdsKit : public AdsKit {
 public:
  enum class Outcome { Reward, Close, Fail };
  static constexpr std::size_t kKeptEvents = 10000;

  HeadlessAdsKit(MainThreadQueue& mainThread, const double& clock, std::string journalPath = {})
      : mainThread_(mainThread), clock_(clock), journal_(std::move(journalPath)) {}

  // The first one opens the consent dialog when told to at first start.
  void initialize() override;
  void logEvent(const std::string& name, const EventParams& params) override;
  // With an advert ready and the next outcome Reward, the reward reaches the request's
  // callback at the start of a later frame (the next one unless a longer advert was set).
  // The outcome then goes back to Reward. With an advert window, a ready advert plays there
  // and its reward reaches the callback at the start of the frame after it was watched.
  void showRewarded(const RewardedRequest& request, int levelNumber) override;
  bool isRewardedReady() const override { return ready_; }
  void openConsentDialog() override;
  ListenerId addConsentOpenedListener(std::function<void()> listener) override;
  void removeConsentOpenedListener(ListenerId id) override;
  DebugPanel& debugPanel() override { return debugPanel_; }

  void setConsentWindow(std::function<void()> show) { showConsent_ = std::move(show); }
  // Plays an advert and calls finished(true) once it was watched to the end, finished(false)
  // when it was closed first.
  using AdvertWindow = std::function<void(std::function<void(bool watched)> finished)>;
  void setAdvertWindow(AdvertWindow window) { advertWindow_ = std::move(window); }
  // Where consent applies and was never given on this device.
  void setOpenConsentAtFirstStart(bool open) { consentAtFirstStart_ = open; }
  int consentOpenCount() const { return consentOpenCount_; }

  void setReady(bool ready) { ready_ = ready; }
  void setNextOutcome(Outcome outcome) { next_ = outcome; }
  // How many frames an advert plays before its reward comes; at least 1.
  void setAdvertFrames(int frames) { advertFrames_ = frames < 1 ? 1 : frames; }
  // The kept events, oldest first; droppedEvents() says how many older ones went unread.
  std::vector<AnalyticsEvent> takeEvents() { return events_.take(); }
  const std::deque<AnalyticsEvent>& events() const { return events_.items(); }
  std::size_t droppedEvents() const { return events_.dropped(); }
  int showCount() const { return showCount_; }
  int initializeCount() const { return initializeCount_; }
  std::size_t consentListenerCount() const { return consentListeners_.size(); }

 private:
  void deliverReward(std::weak_ptr<RewardedRequest::State> state, int framesLeft);

  MainThreadQueue& mainThread_;
  const double& clock_;
  AnalyticsJournal journal_;
  std::vector<DebugPanel::EntryId> eventLines_;
  bool ready_ = true;
  Outcome next_ = Outcome::Reward;
  int advertFrames_ = 1;
  int showCount_ = 0;
  int initializeCount_ = 0;
  KeptNewest<AnalyticsEvent> events_{kKeptEvents};
  std::map<ListenerId, std::function<void()>> consentListeners_;
  std::function<void()> showConsent_;
  AdvertWindow advertWindow_;
  bool consentAtFirstStart_ = false;
  int consentOpenCount_ = 0;
  ListenerId nextListener_ = 1;
  DebugPanel debugPanel_;
};

}  // namespace platform
