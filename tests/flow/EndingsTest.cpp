/*
 * Plays the happy and the sad ending scenes frame by frame and checks what is shown, paid, logged
 * and saved. A test selects a profile at a level index, opens an ending and reads the scene's
 * manager component; its buttons are run directly, and a further frame carries out the scene
 * change. The happy ending is entered with the index already moved on, so it speaks of the level
 * before, while the sad ending speaks of the level at the index. Frame counts rest on 60 frames a
 * second, the first of them run by open.
 */
#include <gtest/gtest.h>

#include "AroundTheCorridorFixture.h"
#include "platform/Button.h"
#include "platform/CameraBrain.h"
#include "platform/RawImage.h"
#include "platform/Text.h"
#include "platform/VirtualCamera.h"
#include "screens/GameStyle.h"

namespace {

using platform::EventParams;
using testing_support::AroundTheCorridorFixture;
using Vantorel::Helpers::PersonalityType;
using Vantorel::Helpers::ProfileType;
using Vantorel::Managers::EndingHappyManager;
using Vantorel::Managers::EndingSadManager;

class Endings : public AroundTheCorridorFixture {
 protected:
  // Gives each chapter an icon named after its title before a scene is loaded, so a test can tell
  // which chapter's icon is on show: the second level's is "icon-Cool Level 2".
  Endings() {
    for (auto& chapter : pack.chapters) chapter.CurrentLevelIcon = {"icon-" + chapter.LevelTitle};
  }
  // The happy ending after the level before levelIndex, of the male Cool line of four.
  EndingHappyManager& happyEnding(int levelIndex, bool male = true) {
    selectProfile(ProfileType::Cool, male, levelIndex);
    open(data::kHappyEndingScene);
    return component<EndingHappyManager>();
  }
  const platform::VirtualCamera* liveCamera() { return engine.cameras().live(); }
};

// Arriving at level index 3 completed the third level (index 2) of the four.
TEST_F(Endings, TheCompletedLevelsCertificateSlidesInTheEarlierStayAndTheLaterHide) {
  auto& ending = happyEnding(3);
  ASSERT_EQ(ending.Certificates.size(), 4u);
  for (int i : {0, 1}) {
    EXPECT_TRUE(shown(ending.Certificates[i])) << i;
    EXPECT_FLOAT_EQ(ending.Certificates[i]->transform().localPosition().x, -2.49f) << i;
  }
  EXPECT_FALSE(shown(ending.Certificates[3]));
  platform::GameObject& sliding = *ending.Certificates[2];
  EXPECT_GT(sliding.transform().localPosition().x, -2.49f + 2.8f) << "3 units off, and moving";
  // The opening frame, these 58 and one last make 60, the full second of the slide; one frame
  // sooner the certificate must still be short of its place.
  frames(58);
  EXPECT_GT(sliding.transform().localPosition().x, -2.49f);
  frames(1);
  EXPECT_FLOAT_EQ(sliding.transform().localPosition().x, -2.49f) << "in place after 1 s";
}

TEST_F(Endings, OpensOnTheCertificatesTurnsToTheStudentAfterTwoSecondsAndOffersHalfASecondLater) {
  auto& ending = happyEnding(3);
  EXPECT_EQ(liveCamera(), ending.AwardCamera);
  // Counted after the opening frame, the camera turns with frame 120 and the offer replaces the
  // continue panel with frame 150: 2 s and 2.5 s.
  frames(119);
  EXPECT_EQ(liveCamera(), ending.AwardCamera);
  frames(1);
  EXPECT_EQ(liveCamera(), ending.MainCamera);
  frames(29);
  EXPECT_TRUE(shown(ending.ContinuePanelUI));
  EXPECT_FALSE(shown(ending.LevelCompleteUI));
  frames(1);
  EXPECT_FALSE(shown(ending.ContinuePanelUI));
  EXPECT_TRUE(shown(ending.LevelCompleteUI));
  EXPECT_EQ(review().requestCount(), 0) << "only after the first level";
}

// After the first level the store review is asked for once per device, 2.5 s in; each step of
// it reports back at the start of the next frame.
struct Review {
  const char* name;
  int levelIndexOnArrival;
  bool reviewedBefore;
  // 0 lets a step succeed and 1 makes it fail. Where the request fails no launch follows, so the
  // launch code goes unused.
  int requestError, launchError;
  int requests, launches;
  bool reviewedAfter;
  // Without a review the offer comes in frame 151, 2.5 s after the opening frame. A request that
  // fails holds it back one frame, to 152; a request followed by a launch holds it back two, to
  // 153, whether the launch works or not.
  int offerFrame;  // counted from the scene's first
};
void PrintTo(const Review& r, std::ostream* os) { *os << r.name; }
class ReviewAfterTheFirstLevel : public Endings, public ::testing::WithParamInterface<Review> {};

TEST_P(ReviewAfterTheFirstLevel, IsAskedOncePerDeviceAndAnErrorEndsItQuietly) {
  const Review& r = GetParam();
  engine.loadSceneNow(data::kGameScene);
  store().UserData->InAppReviewCompleted = r.reviewedBefore;
  store().SaveGame(store().UserData);
  review().setNextErrorCode(r.requestError);
  auto& ending = happyEnding(r.levelIndexOnArrival);
  for (int frame = 2; frame <= 160; ++frame) {
    // The request goes out in frame 151 and its answer starts the launch in frame 152, so the
    // launch's code is set between the two; any earlier it would replace the request's.
    if (frame == 152) review().setNextErrorCode(r.launchError);  // after the request went out
    frames(1);
    EXPECT_EQ(shown(ending.LevelCompleteUI), frame >= r.offerFrame) << "frame " << frame;
  }
  EXPECT_EQ(review().requestCount(), r.requests);
  EXPECT_EQ(review().launchCount(), r.launches);
  engine.loadSceneNow(data::kGameScene);
  EXPECT_EQ(store().UserData->InAppReviewCompleted, r.reviewedAfter) << "as saved";
}

// A failed request or launch leaves the flag false, as it was, so the review stays open for
// another first level. Arriving at index 2 leaves it false too, without a request.
INSTANTIATE_TEST_SUITE_P(Flow, ReviewAfterTheFirstLevel,
                         ::testing::Values(Review{"FirstLevel", 1, false, 0, 0, 1, 1, true, 153},
                                           Review{"ReviewedBefore", 1, true, 0, 0, 0, 0, true, 151},
                                           Review{"LaterLevel", 2, false, 0, 0, 0, 0, false, 151},
                                           Review{"RequestFails", 1, false, 1, 0, 1, 0, false, 152},
                                           Review{"LaunchFails", 1, false, 0, 1, 1, 1, false, 153}),
                         [](const auto& info) { return std::string(info.param.name); });

// The offer: 100 money for an advert that rewards, then on as when declining; an advert that
// grants nothing leaves the offer up.
struct Offer {
  const char* name;
  bool takeAdvert;
  // Has no bearing when takeAdvert is false: the declined row carries Reward and still earns
  // nothing.
  platform::HeadlessAdsKit::Outcome outcome;
  int money;
  bool leaves;
  std::vector<std::string> events;
};
void PrintTo(const Offer& o, std::ostream* os) { *os << o.name; }
class TheOffer : public Endings, public ::testing::WithParamInterface<Offer> {};

TEST_P(TheOffer, PaysOnlyForARewardAndGoesBackToTheStartSavingTheProfile) {
  const Offer& o = GetParam();
  auto& ending = happyEnding(2, false);
  const int moneyBefore = store().UserData->MoneyAmount;
  frames(150);
  ASSERT_TRUE(shown(ending.LevelCompleteUI));
  ads().setNextOutcome(o.outcome);
  auto* button = o.takeAdvert ? ending.GetRewardButton : ending.NoThanksButton;
  ASSERT_TRUE(button->canBePressed());
  button->runActions();
  frames(1);  // an advert's reward comes at the start of the next frame
  EXPECT_EQ(engine.sceneName(), o.leaves ? data::kStartScene : data::kHappyEndingScene);
  // "Level Completed" does not wait for the offer's result: the closed advert has it too. The
  // reward adds "rv_complete".
  EXPECT_EQ(eventNames(), o.events);
  engine.loadSceneNow(data::kGameScene);
  EXPECT_EQ(store().UserData->MoneyAmount, moneyBefore + o.money);
  // The index was moved on before the ending opened, so neither taking nor declining the offer may
  // move it again: 2 stays 2.
  EXPECT_EQ(saved(ProfileType::Cool, false).LevelIndex, 2);
}

INSTANTIATE_TEST_SUITE_P(Flow, TheOffer,
                         ::testing::Values(Offer{"Rewarded",
                                                 true,
                                                 platform::HeadlessAdsKit::Outcome::Reward,
                                                 100,
                                                 true,
                                                 {"Level Completed", "rv_complete"}},
                                           Offer{"Declined",
                                                 false,
                                                 platform::HeadlessAdsKit::Outcome::Reward,
                                                 0,
                                                 true,
                                                 {"Level Completed"}},
                                           Offer{"AdvertClosed",
                                                 true,
                                                 platform::HeadlessAdsKit::Outcome::Close,
                                                 0,
                                                 false,
                                                 {"Level Completed"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Endings, TheHappyEndingShowsTheCompletedChapterAndLogsItAndItsReward) {
  auto& ending = happyEnding(2, false);
  // Arrival at index 2 means index 1 was completed; titles and events count from one, so it
  // appears as level 2.
  EXPECT_EQ(ending.LastLevelIndex, 1);
  EXPECT_EQ(ending.CongratulationsText->text, "Cool Level 2") << "the title's text (none here)";
  EXPECT_EQ(ending.ChapterIcon->texture.id, "icon-Cool Level 2");
  EXPECT_EQ(
      ending.NoThanksButton->gameObject().findChild("Label")->getComponent<platform::Text>()->text,
      "where is question - result page - button");
  frames(150);
  ending.GetRewardButton->runActions();
  frames(1);
  const auto& events = ads().events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].params, (EventParams{{"Level", 2},
                                           {"Description", std::string("Cool Level 2")},
                                           {"Profile", std::string("Cool")},
                                           {"Profile_Gender", std::string("Female")}}));
  EXPECT_EQ(events[1].params, (EventParams{{"Description", std::string("Chapter Completed")},
                                           {"Profile", std::string("Cool")},
                                           {"Profile_Gender", std::string("Female")},
                                           {"Level", 2}}));
}

TEST_F(Endings, TheStudentOfTheLevelTakesTheStandInsPlaceWithTheAnimationOfItsGender) {
  struct Case {
    const char* scene;
    bool male;
    const char* model;
    const char* controller;
  };
  // The happy ending at index 2 shows student-1, of the level just completed, and the sad one
  // student-2, of the failed level itself. The model follows the level, the controller the ending
  // and the gender.
  for (const Case& c : {Case{data::kHappyEndingScene, true, "student-1", "EndingHappyMale"},
                        Case{data::kHappyEndingScene, false, "student-1", "EndingHappyFemale"},
                        Case{data::kSadEndingScene, true, "student-2", "EndingSadMale"}}) {
    auto profile = selectProfile(ProfileType::Cool, c.male, 2);
    // Gives the sad ending a score at 0 to show; the happy rows take the same profile.
    profile.score(PersonalityType::Kindness)->Score = 0;
    saveSelected(profile);
    engine.loadSceneNow(c.scene);
    platform::GameObject* standIn = nullptr;
    engine.visitObjects(true, [&](platform::GameObject& o) {
      if (o.name() == "CharacterOnScene") standIn = &o;
      return standIn == nullptr;
    });
    ASSERT_NE(standIn, nullptr);
    const platform::Vec3 at = standIn->transform().position();
    const platform::Quat turned = standIn->transform().rotation();
    frames(1);
    platform::GameObject* student = nullptr;
    engine.visitObjects(false, [&](platform::GameObject& o) {
      if (o.name() == c.model) student = &o;
      return student == nullptr;
    });
    ASSERT_NE(student, nullptr) << c.scene << " " << c.model;
    EXPECT_EQ(student->transform().position(), at);
    EXPECT_EQ(student->transform().rotation(), turned);
    EXPECT_EQ(student->getComponent<platform::Animator>()->controller, c.controller);
    bool standInGone = true;
    engine.visitObjects(true, [&](platform::GameObject& o) {
      standInGone = standInGone && o.name() != "CharacterOnScene";
      return true;
    });
    EXPECT_TRUE(standInGone) << c.scene;
  }
}

// The weakest score: lowest first, list order among equals, the first at 0 or below.
struct Weakest {
  const char* name;
  int diligence, kindness, sociability, punishment;
  PersonalityType shows;
  const char* value;
};
void PrintTo(const Weakest& w, std::ostream* os) { *os << w.name; }
class SadEnding : public Endings, public ::testing::WithParamInterface<Weakest> {};

TEST_P(SadEnding, ShowsTheWeakestScoreAndRestartsTheSameLevelWithFreshScores) {
  const Weakest& w = GetParam();
  // Step 17, index 2 and an item give the restart something to reset and something to keep: the
  // step goes back to 0, the index and the item stay.
  auto profile = selectProfile(ProfileType::Cool, true, 2, 17);
  profile.CharacterItems = std::vector<std::string>{"guitar"};
  // Sets all four scores, so that the outcome depends on the row alone and not on what a selected
  // profile starts with. The first element fixes the pair type for the bare braces after it.
  for (auto [type, score] : {std::pair{PersonalityType::Diligence, w.diligence},
                             {PersonalityType::Kindness, w.kindness},
                             {PersonalityType::Sociability, w.sociability},
                             {PersonalityType::Punishment, w.punishment}})
    profile.score(type)->Score = score;
  saveSelected(profile);
  open(data::kSadEndingScene);
  auto& ending = component<EndingSadManager>();
  EXPECT_EQ(ending.ScoreSlot->text, w.value);
  EXPECT_EQ(ending.PersonalityIconSlot->texture, screens::personalityIcon(w.shows));

  ending.RestartButton->runActions();
  frames(1);
  EXPECT_EQ(engine.sceneName(), data::kStartScene);
  const auto after = saved(ProfileType::Cool, true);
  EXPECT_EQ(after.LevelIndex, 2);
  EXPECT_EQ(after.ActiveStep, 0);
  EXPECT_EQ(after.PersonalityScores, Vantorel::Models::freshScores());
  EXPECT_EQ(after.CharacterItems, profile.CharacterItems);
  const auto& events = ads().events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].name, "Level Failed");
  // Index 2 is logged as level 3. The restart event repeats the level and the profile but has no
  // description.
  EXPECT_EQ(events[0].params, (EventParams{{"Level", 3},
                                           {"Description", std::string("Cool Level 3")},
                                           {"Profile", std::string("Cool")},
                                           {"Profile_Gender", std::string("Male")}}));
  EXPECT_EQ(events[1].name, "Level Restart");
  EXPECT_EQ(events[1].params, (EventParams{{"Level", 3},
                                           {"Profile", std::string("Cool")},
                                           {"Profile_Gender", std::string("Male")}}));
}

// In the first row Diligence at 0 would qualify and stands earlier in the list, but -3 is lower.
// In the second Kindness and Sociability tie at 0, and Kindness comes first. In the third the 20s
// are above 0, which leaves Punishment.
INSTANTIATE_TEST_SUITE_P(
    Flow, SadEnding,
    ::testing::Values(Weakest{"KindnessBelowZero", 0, -3, 20, 3, PersonalityType::Kindness, "-3"},
                      Weakest{"TwoAtZeroTheFirstInTheList", 20, 0, 0, 3, PersonalityType::Kindness,
                              "0"},
                      Weakest{"NoDetentionLeft", 20, 20, 20, 0, PersonalityType::Punishment, "0"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
