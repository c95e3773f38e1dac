/*
 * Runs both forms of rewarded offer against a headless adverts kit. A test attaches a handler with
 * setUp or renew, asks for adverts with show, then steps the engine; the reward arrives during a
 * step, not inside show. The grants noted on the screen are then compared with the events the kit
 * recorded, so a missing, doubled or misplaced event shows up.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/HeadlessAdsKit.h"
#include "services/RewardedOffer.h"

namespace {

using platform::Engine;
using platform::HeadlessAdsKit;
using services::RewardHandler;

constexpr float kFrame = 1.0f / 60;

// A screen with both forms of offer; each grant notes whether "rv_complete" was already
// logged when it ran.
struct OfferScreen : platform::ComponentOf<OfferScreen> {
  services::BoundRewardedOffer bound;
  services::PerPressRewardedOffer perPress;
  std::vector<std::string> granted;

  RewardHandler handler(std::string name) {
    return {
        [name] {
          return platform::EventParams{{"Description", name}};
        },
        [this, name] {
          const auto& events = dynamic_cast<HeadlessAdsKit&>(engine().ads()).events();
          const bool loggedFirst = !events.empty() && events.back().name == "rv_complete";
          granted.push_back(name + (loggedFirst ? " after rv_complete" : " BEFORE rv_complete"));
        }};
  }
};

struct Offers : ::testing::Test {
  Engine engine;
  // The members initialise in this order, so the engine exists before the references into it. The
  // reference cast throws std::bad_cast should the engine hold another adverts kit.
  HeadlessAdsKit& kit = dynamic_cast<HeadlessAdsKit&>(engine.ads());
  platform::GameObject& object = engine.create("Screen");
  OfferScreen& screen = object.addComponent<OfferScreen>();
};

TEST_F(Offers, FormALogsRvCompleteOnceBeforeEachGrant) {
  screen.bound.setUp(screen, screen.handler("Bully Reward"));
  screen.bound.show();
  screen.bound.show();
  engine.step(kFrame);
  EXPECT_EQ(screen.granted, (std::vector<std::string>{"Bully Reward after rv_complete",
                                                      "Bully Reward after rv_complete"}));
  // The grant texts alone can't prove this: the first rv_complete would still be last in the log
  // if the second grant ran without its own.
  EXPECT_EQ(kit.takeEvents().size(), 2u);
}

TEST_F(Offers, ARewardTheScreenNoLongerTakesIsDroppedUnlogged) {
  bool answered = false;
  RewardHandler once = screen.handler("Class Completed Reward");
  once.takes = [&] { return !answered; };
  // The init-capture copies the original grant before the assignment replaces it; calling
  // once.grant from inside the body would recurse.
  once.grant = [&, grant = once.grant] {
    grant();
    answered = true;
  };
  screen.bound.setUp(screen, once);
  screen.bound.show();
  screen.bound.show();
  engine.step(kFrame);
  EXPECT_EQ(screen.granted, std::vector<std::string>{"Class Completed Reward after rv_complete"});
  EXPECT_EQ(kit.takeEvents().size(), 1u);
}

TEST_F(Offers, FormBGrantsWithTheHandlerOfThePressThatShowedTheAdvert) {
  screen.perPress.renew(screen);
  // This outcome is spent on the next advert, so the first press ends unrewarded and only the
  // second handler may run.
  kit.setNextOutcome(HeadlessAdsKit::Outcome::Close);
  screen.perPress.show(screen.handler("first option"));
  screen.perPress.show(screen.handler("second option"));
  engine.step(kFrame);
  EXPECT_EQ(screen.granted, (std::vector<std::string>{"second option after rv_complete"}));
}

TEST_F(Offers, FormBDropsWhatThePreviousOpeningAttached) {
  screen.perPress.renew(screen);
  screen.perPress.show(screen.handler("old opening"));
  screen.perPress.renew(screen);  // the screen opened again before the reward came
  engine.step(kFrame);
  EXPECT_TRUE(screen.granted.empty());
  EXPECT_TRUE(kit.takeEvents().empty());
}

TEST_F(Offers, NoAdvertMeansNoEventAndNoChange) {
  screen.bound.setUp(screen, screen.handler("Chance Card Reward"));
  kit.setReady(false);
  screen.bound.show();
  engine.step(kFrame);
  EXPECT_TRUE(screen.granted.empty());
  EXPECT_TRUE(kit.takeEvents().empty());
}

TEST_F(Offers, ARewardArrivingAfterTheScreenWasDestroyedIsDropped) {
  screen.bound.setUp(screen, screen.handler("Chapter Completed"));
  kit.setAdvertFrames(3);
  screen.bound.show();
  engine.destroy(object);  // the scene changes while the advert plays
  // Four steps carry the engine past the three-frame advert. The screen may be gone by now, so
  // only the kit is read.
  for (int i = 0; i < 4; ++i) engine.step(kFrame);
  EXPECT_TRUE(kit.takeEvents().empty());
}

}  // namespace
