/*
 * Exercises the headless ads and review kits, the debug panel, feedback recording, string tables
 * and the analytics journal without a real device or service. Most kit tests share one pattern:
 * make a request, check that nothing has been answered yet, then step the engine and look at the
 * result. That order matters, because the kits answer through the frame and not inside the call.
 * The string table and journal tests need no engine, apart from the one that reads events back
 * from the debug panel.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/AnalyticsJournal.h"
#include "platform/Engine.h"
#include "platform/FeedbackPlayer.h"
#include "platform/HeadlessAdsKit.h"
#include "platform/HeadlessReviewKit.h"
#include "platform/Localization.h"
#include "platform/RecordingFeedbackKit.h"
#include "platform/StringTable.h"

namespace {

using platform::Engine;
using platform::HeadlessAdsKit;
using platform::RewardedRequest;

constexpr float kFrame = 1.0f / 60;

// Relies on a new Engine coming with the headless kit; with any other kind the reference cast
// throws std::bad_cast and the test fails.
HeadlessAdsKit& adsOf(Engine& e) { return dynamic_cast<HeadlessAdsKit&>(e.ads()); }

TEST(AdsKit, ARewardReachesTheRequestAtTheStartOfTheNextFrame) {
  Engine e;
  RewardedRequest request;
  request.enableAdEvents();
  int rewards = 0;
  request.setRewardCallback([&](const std::string&, const platform::Reward&) { ++rewards; });
  e.ads().showRewarded(request, -1);
  EXPECT_EQ(rewards, 0) << "never inside the show call";
  e.step(kFrame);
  EXPECT_EQ(rewards, 1);
  // An extra frame shows that the reward is handed out once and not repeated.
  e.step(kFrame);
  EXPECT_EQ(rewards, 1);
}

TEST(AdsKit, NoRewardWhenNotReadyClosedOrFailedAndTheOutcomeIsForOneAdvertOnly) {
  Engine e;
  RewardedRequest request;
  int rewards = 0;
  request.setRewardCallback([&](const std::string&, const platform::Reward&) { ++rewards; });
  // The first show happens while the kit is not ready, and setting it ready afterwards must not
  // bring that advert back.
  adsOf(e).setReady(false);
  e.ads().showRewarded(request, -1);
  adsOf(e).setReady(true);
  for (auto outcome : {HeadlessAdsKit::Outcome::Close, HeadlessAdsKit::Outcome::Fail}) {
    // The outcome is set again for each advert because it holds for one show only; the fourth show
    // below relies on that to get its reward.
    adsOf(e).setNextOutcome(outcome);
    e.ads().showRewarded(request, -1);
  }
  // One frame answers all three shows so far, so a reward from any of them would appear here.
  e.step(kFrame);
  EXPECT_EQ(rewards, 0);
  e.ads().showRewarded(request, -1);  // back to rewarding
  e.step(kFrame);
  EXPECT_EQ(rewards, 1);
  // Counts every call, also the one made while not ready: 1 + 2 + 1 = 4.
  EXPECT_EQ(adsOf(e).showCount(), 4);
}

TEST(AdsKit, ARewardForARequestThatIsGoneIsDropped) {
  Engine e;
  int rewards = 0;
  {
    // The inner scope destroys the request after the show but before the frame that would deliver
    // its reward. The counter lives outside, so a wrongly delivered reward would still be seen.
    RewardedRequest request;
    request.setRewardCallback([&](const std::string&, const platform::Reward&) { ++rewards; });
    e.ads().showRewarded(request, -1);
  }
  e.step(kFrame);
  EXPECT_EQ(rewards, 0);
}

TEST(AdsKit, EventsKeepTheirParametersInOrderUntilTaken) {
  Engine e;
  e.ads().logEvent("Level Started", {{"Level", 1}, {"Description", std::string("Nerd 1")}});
  // Taking the events also empties the kit's list, which the last check confirms with a second
  // call.
  const auto events = adsOf(e).takeEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].params[0].first, "Level");
  // std::get throws if the value is not held as an int, so this checks the type as well as the
  // number.
  EXPECT_EQ(std::get<int>(events[0].params[0].second), 1);
  EXPECT_TRUE(adsOf(e).takeEvents().empty());
}

TEST(MainThread, WorkPostedFromAnotherThreadRunsInsideTheNextFrameOnTheMainThread) {
  Engine e;
  const auto mainThread = std::this_thread::get_id();
  std::thread::id ranOn;
  // The join ends the other thread before ranOn is read, so there is no race and the work is
  // certain to be queued by then.
  std::thread([&] { e.mainThread().post([&] { ranOn = std::this_thread::get_id(); }); }).join();
  // A default thread id belongs to no thread, so this means the work has not run yet.
  EXPECT_EQ(ranOn, std::thread::id());
  e.step(kFrame);
  EXPECT_EQ(ranOn, mainThread);
}

TEST(ConsentDialog, ListenersHearItOpenUntilRemoved) {
  Engine e;
  int heard = 0;
  const auto id = e.ads().addConsentOpenedListener([&] { ++heard; });
  e.ads().openConsentDialog();
  e.step(kFrame);
  // Removed between two openings: the first has been heard by then, and the second must leave the
  // count at 1.
  e.ads().removeConsentOpenedListener(id);
  e.ads().openConsentDialog();
  e.step(kFrame);
  EXPECT_EQ(heard, 1);
}

TEST(ReviewKit, EachStepCompletesInTheNextFrameWithTheOutcomeSetForIt) {
  Engine e;
  auto& kit = dynamic_cast<platform::HeadlessReviewKit&>(e.review());
  std::vector<int> codes;
  // Applies to the next call only, so requestReview gets 7 and the launchReview after it is back
  // to 0.
  kit.setNextErrorCode(7);
  e.review().requestReview(
      [&](platform::ReviewResult r, platform::ReviewInfo) { codes.push_back(r.errorCode); });
  e.review().launchReview({}, [&](platform::ReviewResult r) { codes.push_back(r.errorCode); });
  EXPECT_TRUE(codes.empty());
  e.step(kFrame);
  // Both answers come in the same frame and in the order of the calls.
  EXPECT_EQ(codes, (std::vector<int>{7, 0}));
}

TEST(DebugPanel, EntriesStayInOrderAndGoWithTheirIds) {
  Engine e;
  auto& panel = e.ads().debugPanel();
  int presses = 0;
  panel.addInfo("-general-", "Game Data");
  // The returned id is kept because entries are removed by id, not by their text.
  const auto button = panel.addButton(
      "Unlock", [&] { ++presses; }, "Game Data");
  panel.addInfo("elsewhere", "Other");
  // The third entry went to another page, so this one holds just the info line and the button.
  ASSERT_EQ(panel.page("Game Data").size(), 2u);
  EXPECT_TRUE(panel.pressButton("Game Data", "Unlock"));
  EXPECT_FALSE(panel.pressButton("Game Data", "-general-")) << "a line is no button";
  panel.remove(button);
  // Once removed, the button cannot be found, so the press returns false and the count stays at 1.
  EXPECT_FALSE(panel.pressButton("Game Data", "Unlock"));
  EXPECT_EQ(presses, 1);
  // Game Data is still listed because its info line remains.
  EXPECT_EQ(panel.pageNames(), (std::vector<std::string>{"Game Data", "Other"}));
}

TEST(FeedbackPlayers, PlaysAreRecordedWithTheItemsActiveAtTheTime) {
  Engine e;
  auto& player = e.create("Good Choice").addComponent<platform::FeedbackPlayer>();
  // Only Haptics is active, so the recorded play must name it and leave Scale out.
  player.items = {{"Haptics", true}, {"Scale", false}};
  player.initialize();
  player.play();
  auto& kit = dynamic_cast<platform::RecordingFeedbackKit&>(e.feedbacks());
  ASSERT_EQ(kit.plays().size(), 1u);
  EXPECT_EQ(kit.plays()[0].player, "Good Choice");
  EXPECT_EQ(kit.plays()[0].activeItems, (std::vector<std::string>{"Haptics"}));
  EXPECT_EQ(player.initializeCount(), 1);
}

TEST(Localization, CountedTextsTakeTheFormOfTheirCount) {
  platform::Log log;
  platform::StringTable table(log);
  // Back has a form for one and a form for all other counts, while Class is a plain string that
  // serves every count.
  table.loadJson(R"({"Back": {"one": "[number] step back", "other": "[number] steps back"},
                     "Class": "Class [number]"})",
                 "en.json");
  struct Case {
    const char* key;
    long long count;
    const char* shows;
  };
  // The singular goes with 1 and -1 only; 21 takes the plural although it ends in 1, and so does
  // 0.
  for (Case c : {Case{"Back", 0, "0 steps back"}, Case{"Back", 1, "1 step back"},
                 Case{"Back", 2, "2 steps back"}, Case{"Back", -1, "-1 step back"},
                 Case{"Back", 11, "11 steps back"}, Case{"Back", 21, "21 steps back"},
                 Case{"Class", 1, "Class 1"}, Case{"Class", 2, "Class 2"}})
    EXPECT_EQ(table.textWithNumber(c.key, c.count), c.shows) << c.key << " " << c.count;
  // Asked for without a count, a counted text gives its other form with the placeholder left in.
  EXPECT_EQ(table.text("Back"), "[number] steps back");
}

TEST(Localization, TextsByKeyWithNumbersAndClearFaults) {
  platform::Log log;
  platform::StringTable table(log);
  table.loadJson(R"({"Back": "Oops! [number] steps back, [number]!"})", "en.json");
  EXPECT_EQ(table.textWithNumber("Back", 3), "Oops! 3 steps back, 3!");
  // An unknown key comes back as its own text, so a missing entry shows on screen, and the next
  // check finds it in the log.
  EXPECT_EQ(table.text("Missing key"), "Missing key");
  EXPECT_NE(log.lines().back().text.find("Missing key"), std::string::npos);
  // Every placeholder is replaced, and the minus sign is kept each time.
  EXPECT_EQ(platform::replaceNumber("[number][number]", -12), "-12-12");

  struct Bad {
    const char* json;
    const char* says;
  };
  // The first two are wrong as a whole and the rest have a bad value: a counted text needs exactly
  // one and other, both strings, so a missing, extra or non-string form is refused.
  for (Bad bad : {Bad{"{", "not valid JSON"}, Bad{"[1]", "expected an object"},
                  Bad{R"({"k": 3})", "\"k\" must be a string"},
                  Bad{R"({"k": {"other": "[number] steps"}})", "its two plural forms"},
                  Bad{R"({"k": {"one": "a", "other": "b", "few": "c"}})", "its two plural forms"},
                  Bad{R"({"k": {"one": 1, "other": "b"}})", "its two plural forms"}}) {
    try {
      table.loadJson(bad.json, "en.json");
      // Reached only when the bad text was accepted. It records the failure without leaving the
      // loop, so the remaining cases still run.
      ADD_FAILURE() << bad.json;
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(bad.says), std::string::npos) << error.what();
      // The file name given to loadJson must be in the message too, so that a fault can be traced
      // to its file.
      EXPECT_NE(std::string(error.what()).find("en.json"), std::string::npos);
    }
  }
}

}  // namespace

namespace {

TEST(AnalyticsJournal, KeepsEveryEventAsAJsonLineAndOnlyTheNewestWhenFull) {
  // The process id in the name keeps test runs at the same time from writing to one file.
  const auto path =
      std::filesystem::temp_directory_path() / ("hallpass-journal-" + std::to_string(::getpid()));
  // A file left by an earlier run would otherwise add its lines to the count.
  std::filesystem::remove(path);
  // The limit is far below what the loop writes: a hundred lines of about 80 characters come to
  // some 8000.
  platform::AnalyticsJournal journal(path.string(), 2000);
  for (int i = 0; i < 100; ++i)
    journal.append({"Level Started", {{"Level", i}, {"Profile", std::string("Nerd")}}}, i);
  // The journal is still alive here, so its lines must reach the file at each append and not only
  // when it is destroyed.
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::filesystem::remove(path);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(),
            R"({"time":99.0,"name":"Level Started","params":[["Level",99],["Profile","Nerd"]]})");
  EXPECT_LT(lines.size(), 100u) << "the oldest went";
  // A lower bound as well, so that a journal which threw away nearly everything when full would
  // fail.
  EXPECT_GT(lines.size(), 10u);
}

TEST(AnalyticsJournal, TheKitShowsTheNewestEventsOnTheDebugPanel) {
  Engine e;
  for (int i = 0; i < 30; ++i) e.ads().logEvent("Question Answered", {{"question_order", i}});
  const auto page = e.ads().debugPanel().page("Analytics");
  // The page holds 20 of the 30 events, and the last one must be number 29, so it is the oldest
  // that were dropped.
  ASSERT_EQ(page.size(), 20u);
  EXPECT_NE(page.back()->text.find("[\"question_order\",29]"), std::string::npos);
}

}  // namespace
