// The onboarding and the journey map share their profile choice; the tables run each case on
// both, and the tests after them show where the two differ.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "data/Settings.h"
#include "platform/FeedbackPlayer.h"

namespace {

using testing_support::MenuFixture;
using Vantorel::Helpers::ProfileType;
using Vantorel::Managers::JourneyUIController;
using Vantorel::Managers::OnBoardingManager;
using Vantorel::Managers::ProfileChoice;

// The two screens that offer the choice; as a test parameter it runs one body on both.
enum class Screen { Onboarding, Journey };

// Used in the names of the test cases, so it must stay free of spaces and punctuation.
std::string nameOf(Screen screen) {
  return screen == Screen::Onboarding ? "Onboarding" : "Journey";
}

// Opens the play scene at once, because the helpers that save profiles, keys and the selection go
// through store(), which needs a scene that holds one.
class ProfileChoiceOn : public MenuFixture {
 protected:
  ProfileChoiceOn() { open(testing_support::kPlayScene); }

  // The profile choice of a gender on the screen, from the save files as they are now. The
  // journey opens on the selected profile's gender, so the male or female Nerd is selected.
  ProfileChoice& openChoice(Screen screen, bool male) {
    // Either branch loads a scene, so whatever a test wants on the screen has to be saved before
    // this call. References into an earlier scene are out of date afterwards.
    if (screen == Screen::Onboarding) {
      open("Test/Onboarding");
      auto& onboarding = component<OnBoardingManager>();
      press(male ? onboarding.SelectMaleButton : onboarding.SelectFemaleButton);
      return onboarding;
    }
    // Must come before the journey opens, as the panel reads the selection then.
    selectProfile(ProfileType::Nerd, male);
    return openJourney();
  }
};

class ProfileChoiceOnBoth : public ProfileChoiceOn, public ::testing::WithParamInterface<Screen> {};

TEST_P(ProfileChoiceOnBoth, ACleanDeviceOffersNerdAndLocksCoolAndRichForEitherGender) {
  for (bool male : {true, false}) {
    // Each pass loads the screen again, so the second gender is not judged on widgets left from
    // the first.
    auto& c = openChoice(GetParam(), male);
    EXPECT_TRUE(shown(c.NerdSelectButton));
    EXPECT_FALSE(shown(c.NerdSelectPassiveButton));
    EXPECT_FALSE(shown(c.NerdLockImage));
    // Cool and Rich follow the same rule: the passive button and the lock are in view and the
    // select button is hidden.
    for (auto [passive, select, lock, label] :
         {std::tuple{c.CoolSelectPassiveButton, c.CoolSelectButton, c.CoolLockImage,
                     "Character selection button 2"},
          std::tuple{c.RichSelectPassiveButton, c.RichSelectButton, c.RichLockImage,
                     "Character selection button 3"}}) {
      EXPECT_TRUE(shown(passive) && shown(lock) && !shown(select)) << passive->gameObject().path();
      EXPECT_EQ(passive->gameObject().findChild("Label")->getComponent<platform::Text>()->text,
                label);
    }
    EXPECT_EQ(c.KeyValue->text, "0");
    EXPECT_EQ(c.NerdImageSlot->picture,
              engine.findComponent<Vantorel::Managers::Settings>(true)->GetCharacterSprite(
                  ProfileType::Nerd, male, 0));
    EXPECT_EQ(c.GenderSpriteSlot->picture, male ? c.MaleSprite : c.FemaleSprite);
  }
}

TEST_P(ProfileChoiceOnBoth, ShowsHowFarIntoAllItsLevelsAProfileHasComeAndNothingForALockedOne) {
  // The male Nerd line is nerd1 alone: 35 steps.
  saveProfile(ProfileType::Nerd, true, false, 7, 3);
  // The steps are there on purpose: unlocked, 21 of the Cool line's 95 steps would show as about
  // 0.22, so the zero can only come from the lock.
  saveProfile(ProfileType::Cool, true, true, 21);
  auto& c = openChoice(GetParam(), true);
  // nerd1 has stop points of 10, 5 and 20 steps, so 7 of 35 gives 0.2. A LevelIndex of 3 lies
  // beyond the line's single level and must not disturb that.
  EXPECT_FLOAT_EQ(c.NerdProgress->value(), 0.2f) << "LevelIndex plays no part";
  EXPECT_FLOAT_EQ(c.CoolProgress->value(), 0.0f) << "locked";
}

// One attempt to buy a profile: the keys held before, the profile wanted, whether it opens and the
// keys held after.
struct Unlock {
  int keys;
  ProfileType type;
  bool unlocks;
  int keysLeft;
};

// gtest finds this through the argument's namespace and prints it for a failing case; without it
// the struct would appear as raw bytes.
void PrintTo(const Unlock& u, std::ostream* os) {
  *os << u.keys << " keys for " << Vantorel::Helpers::toString(u.type);
}

class UnlockingOnBoth : public ProfileChoiceOn,
                        public ::testing::WithParamInterface<std::tuple<Screen, Unlock>> {};

TEST_P(UnlockingOnBoth, TakesThePriceAndEntersTheProfileOrChangesNothingWithTooFewKeys) {
  const auto [screen, u] = GetParam();
  // Saved before the screen opens, because the scene it loads brings its own store, which reads
  // the file.
  saveKeys(u.keys);
  auto& c = openChoice(screen, true);
  // For a locked profile the passive button is the one in view, and its press is the attempt to
  // buy.
  press(u.type == ProfileType::Cool ? c.CoolSelectPassiveButton : c.RichSelectPassiveButton);
  // One more frame than press() runs, so that a load the press asked for has finished. Without an
  // unlock the scene must still be the same.
  frames(1);
  const std::string stays =
      screen == Screen::Onboarding ? "Test/Onboarding" : testing_support::kPlayScene;
  EXPECT_EQ(engine.sceneName(), u.unlocks ? "Scenes/Outdoor-1" : stays);
  EXPECT_EQ(store().UserData->KeyCount, u.keysLeft);
  EXPECT_EQ(store().GetUserProfile(u.type, true)->Locked, !u.unlocks);
  // Only a successful purchase enters the profile; in the refused case there is no new selection
  // to compare.
  if (u.unlocks) {
    EXPECT_EQ(store().SelectedProfile->ProfileType, u.type);
  }
}

// Two screens by three purchases make six cases. Cool takes 2 keys; Rich leaves 2 of 5, so it
// takes 3, and with only 2 in hand nothing is taken.
INSTANTIATE_TEST_SUITE_P(
    Flow, UnlockingOnBoth,
    ::testing::Combine(::testing::Values(Screen::Onboarding, Screen::Journey),
                       ::testing::Values(Unlock{2, ProfileType::Cool, true, 0},
                                         Unlock{2, ProfileType::Rich, false, 2},
                                         Unlock{5, ProfileType::Rich, true, 2})),
    [](const auto& info) {
      // The key count is part of the name because Rich occurs twice, and gtest needs each name to
      // be unique.
      const Unlock& u = std::get<1>(info.param);
      return nameOf(std::get<0>(info.param)) + Vantorel::Helpers::toString(u.type) +
             std::to_string(u.keys);
    });

// A saved position in the Cool line, the scene its press must lead to, and the level index
// expected in the save afterwards.
struct Entry {
  int activeStep;
  int levelIndex;
  const char* scene;
  int savedLevelIndex;
};

class EnteringOnBoth : public ProfileChoiceOn,
                       public ::testing::WithParamInterface<std::tuple<Screen, Entry>> {};

TEST_P(EnteringOnBoth, GoesWhereTheStartRoutingWouldWithItsGuardOnTheOutdoorScenes) {
  const auto [screen, e] = GetParam();
  saveProfile(ProfileType::Cool, false, false, e.activeStep, e.levelIndex);
  // The profile was saved unlocked, so it is the select button that can be pressed here, not the
  // passive one.
  press(openChoice(screen, false).CoolSelectButton);
  frames(1);
  EXPECT_EQ(engine.sceneName(), e.scene);
  // The saved profile and the selected one are separate records, so an index that was put right
  // has to reach both.
  EXPECT_EQ(store().GetUserProfile(ProfileType::Cool, false)->LevelIndex, e.savedLevelIndex);
  EXPECT_EQ(store().SelectedProfile->LevelIndex, e.savedLevelIndex) << "both copies agree";
}

// A step above 0 resumes in the game scene. At step 0 the level index picks the outdoor scene
// counting from 0, so 2 leads to Outdoor-3. Index 9 is past the four scenes, so the first one is
// loaded and the index is saved as 0.
INSTANTIATE_TEST_SUITE_P(Flow, EnteringOnBoth,
                         ::testing::Combine(::testing::Values(Screen::Onboarding, Screen::Journey),
                                            ::testing::Values(Entry{12, 2, "Scenes/GameScene", 2},
                                                              Entry{0, 2, "Scenes/Outdoor-3", 2},
                                                              Entry{0, 9, "Scenes/Outdoor-1", 0})),
                         [](const auto& info) {
                           const Entry& e = std::get<1>(info.param);
                           return nameOf(std::get<0>(info.param)) + "Step" +
                                  std::to_string(e.activeStep) + "Level" +
                                  std::to_string(e.levelIndex);
                         });

TEST_P(ProfileChoiceOnBoth, RebindsEachButtonOnceHoweverOftenTheChoiceOpens) {
  auto& c = openChoice(GetParam(), true);
  // Opens for male, female and male again on top of the first opening, which makes four bindings
  // on the same buttons.
  for (int i = 0; i < 3; ++i) c.openProfileChoice(i % 2 == 0);
  for (auto* button : {c.NerdSelectButton, c.CoolSelectPassiveButton, c.RichSelectPassiveButton})
    EXPECT_EQ(button->actionCount(), 1u) << button->gameObject().path();
  // The hidden counterparts must carry no action at all, so a button left over from another state
  // cannot enter or buy a profile.
  for (auto* button : {c.CoolSelectButton, c.RichSelectButton, c.NerdSelectPassiveButton})
    EXPECT_EQ(button->actionCount(), 0u) << button->gameObject().path();
}

INSTANTIATE_TEST_SUITE_P(Flow, ProfileChoiceOnBoth,
                         ::testing::Values(Screen::Onboarding, Screen::Journey),
                         [](const auto& info) { return nameOf(info.param); });

// --- The key reward ---------------------------------------------------------------------------

// Notes the key count the store holds whenever an event is logged.
class KeyWatchingAds : public platform::HeadlessAdsKit {
 public:
  KeyWatchingAds(platform::Engine& engine)
      : HeadlessAdsKit(engine.mainThread(), clock_), engine_(engine) {}
  // Reads the store before passing the event on, so the count is the one that held at the moment
  // of logging. With no store in the scene it notes -1, which cannot be mistaken for an empty
  // purse.
  void logEvent(const std::string& name, const platform::EventParams& params) override {
    auto* store = engine_.findComponentWithTag<Vantorel::Managers::GameDataController>("GameData");
    keysAtLog.push_back(store ? store->UserData->KeyCount : -1);
    HeadlessAdsKit::logEvent(name, params);
  }
  // One entry for each event logged, so the latest is at the back.
  std::vector<int> keysAtLog;

 private:
  double clock_ = 0;
  platform::Engine& engine_;
};

// The same reward is logged with different parameters on each screen, so they belong to the test
// case.
struct KeyReward {
  Screen screen;
  platform::EventParams params;
};

class KeyRewardOn : public ProfileChoiceOn, public ::testing::WithParamInterface<KeyReward> {};

TEST_P(KeyRewardOn, LogsRvCompleteFirstThenAddsOneKeyAndSavesIt) {
  auto watching = std::make_unique<KeyWatchingAds>(engine);
  // Taken before the kit is moved into the engine. The move passes on ownership but leaves the
  // object where it is, so the reference stays good while the engine keeps the kit.
  auto& ads = *watching;
  // In place before the screen opens, so that the screen's adverts and events go through it.
  engine.setAdsKit(std::move(watching));
  saveProfile(ProfileType::Nerd, false, false, 0, 1);  // the journey's selected profile
  auto& c = openChoice(GetParam().screen, false);
  // Throws away what opening the scenes logged, so the single event counted below is the one from
  // the press.
  ads.takeEvents();
  press(c.GetkeyButton);  // the reward comes at the start of the next frame
  frames(1);
  const auto events = ads.takeEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "rv_complete");
  EXPECT_EQ(events[0].params, GetParam().params);
  EXPECT_EQ(ads.keysAtLog.back(), 0) << "logged before the key is added";
  EXPECT_EQ(c.KeyValue->text, "1");
  // A new scene reads the file, so the key must have been saved and not only added in memory.
  open(testing_support::kPlayScene);
  EXPECT_EQ(store().UserData->KeyCount, 1) << "saved";
}

// The onboarding has no profile yet and logs level 0 without one. The journey logs the selected
// profile with its level counted from 1, so the saved index 1 becomes 2.
INSTANTIATE_TEST_SUITE_P(Flow, KeyRewardOn,
                         ::testing::Values(KeyReward{Screen::Onboarding,
                                                     {{"Description", "Key OnBoarding"},
                                                      {"Level", 0}}},
                                           KeyReward{Screen::Journey,
                                                     {{"Description", "Key Journey UI"},
                                                      {"Level", 2},
                                                      {"Profile", "Nerd"},
                                                      {"Profile_Gender", "Female"}}}),
                         [](const auto& info) { return nameOf(info.param.screen); });

TEST_F(ProfileChoiceOn, AnAdvertClosedBeforeItsRewardGivesNoKeyAndLogsNothing) {
  open("Test/Onboarding");
  auto& onboarding = component<OnBoardingManager>();
  ads().takeEvents();
  // Applies to the next advert, so it has to be set before the press.
  ads().setNextOutcome(platform::HeadlessAdsKit::Outcome::Close);
  press(onboarding.GetkeyButton);
  frames(2);
  EXPECT_TRUE(ads().takeEvents().empty());
  EXPECT_EQ(store().UserData->KeyCount, 0);
}

// --- Where the two differ -----------------------------------------------------------------------

TEST_F(ProfileChoiceOn, TheOnboardingEndsTheFirstPlayWhenAProfileIsChosen) {
  open("Test/Onboarding");
  auto& onboarding = component<OnBoardingManager>();
  ASSERT_TRUE(store().FirstPlay);
  press(onboarding.SelectFemaleButton);
  EXPECT_TRUE(shown(onboarding.JourneyUI));
  // Going back must not count as a choice; the gender has to be picked again before a profile can
  // be.
  press(onboarding.SwitchGenderButton);
  EXPECT_FALSE(shown(onboarding.JourneyUI)) << "back to the gender choice";
  press(onboarding.SelectFemaleButton);
  press(onboarding.NerdSelectButton);
  // Checked before the extra frame and again after the load: first as the store in use, then as
  // the next scene works it out from the files.
  EXPECT_FALSE(store().FirstPlay);
  frames(1);
  EXPECT_EQ(engine.sceneName(), "Scenes/Outdoor-1");
  EXPECT_FALSE(store().FirstPlay) << "the next scene finds the selected-profile file";
  EXPECT_FALSE(store().SelectedProfile->Male);
}

TEST_F(ProfileChoiceOn, TheJourneyMarksTheCurrentProfileWhosePressOnlyClosesThePanel) {
  saveProfile(ProfileType::Cool, true, false, 0);
  selectProfile(ProfileType::Cool, true);
  auto& journey = openJourney();
  EXPECT_TRUE(shown(journey.JourneyUI));
  EXPECT_FALSE(shown(journey.GenderUI));
  // The picture on the button itself, which is how the journey tells the current profile from the
  // others.
  const auto plate = [](platform::Button* b) {
    return b->gameObject().getComponent<platform::Image>()->picture;
  };
  EXPECT_EQ(plate(journey.CoolSelectButton), journey.SelectedButton);
  EXPECT_EQ(plate(journey.NerdSelectButton), journey.SelectButton);
  EXPECT_EQ(journey.NerdSelectButton->gameObject()
                .findChild("Label")
                ->getComponent<platform::Text>()
                ->text,
            "Character selection button 1");

  // Cool is the current profile, so there is nothing to enter. The extra frame would let a load
  // show itself if one had been asked for by mistake.
  press(journey.CoolSelectButton);
  frames(1);
  EXPECT_FALSE(shown(&journey)) << "the panel closed";
  EXPECT_EQ(engine.sceneName(), testing_support::kPlayScene) << "and nothing was loaded";

  // The play scene is opened afresh, and this time another profile is pressed, which does load its
  // scene.
  auto& again = openJourney();
  press(again.NerdSelectButton);
  frames(1);
  EXPECT_EQ(engine.sceneName(), "Scenes/Outdoor-1");
  EXPECT_EQ(store().SelectedProfile->ProfileType, ProfileType::Nerd);
}

TEST_F(ProfileChoiceOn, TheJourneyClosesFromItsCornerOnEitherPageWithoutEnteringAProfile) {
  selectProfile(ProfileType::Nerd, true);
  // The corner button has to work on the page the journey opens on and on the gender overview
  // behind it.
  for (const bool overview : {false, true}) {
    auto& journey = openJourney();
    if (overview) press(journey.SwitchGenderButton);
    // Looked up by its object's name, so renaming that object in the scene breaks this test.
    press(journey.gameObject().findInSubtree("CloseButton")->getComponent<platform::Button>());
    frames(1);
    EXPECT_FALSE(shown(&journey)) << (overview ? "the gender overview" : "the profile choice");
    EXPECT_EQ(engine.sceneName(), testing_support::kPlayScene) << "nothing was loaded";
  }
}

TEST_F(ProfileChoiceOn, TheJourneysGenderOverviewTotalsEachGendersStepsOverAllItsLevels) {
  // Each gender's list is nerd1 and cool1 (35 steps each) and three levels of 20: 130 steps.
  saveProfile(ProfileType::Nerd, true, false, 13);
  saveProfile(ProfileType::Cool, true, false, 26);
  saveProfile(ProfileType::Rich, false, false, 65);
  selectProfile(ProfileType::Nerd, true);
  auto& journey = openJourney();
  press(journey.SwitchGenderButton);
  EXPECT_FALSE(shown(journey.JourneyUI));
  EXPECT_TRUE(shown(journey.GenderUI));
  // The male profiles add up: 13 and 26 make 39 of 130 steps, which is 0.3. For the female side
  // Rich alone has 65, which is 0.5.
  EXPECT_FLOAT_EQ(journey.TotalMaleProgress->value(), 0.3f);
  EXPECT_FLOAT_EQ(journey.TotalFemaleProgress->value(), 0.5f);
  // From the overview a gender button leads back to the profile page, now showing that gender.
  press(journey.SelectFemaleButton);
  EXPECT_TRUE(shown(journey.JourneyUI));
  EXPECT_FALSE(shown(journey.GenderUI));
  EXPECT_EQ(journey.GenderSpriteSlot->picture, journey.FemaleSprite);
}

TEST_F(ProfileChoiceOn, TheJourneyLeavesTheFirstPlayAsItWas) {
  saveProfile(ProfileType::Cool, false, false, 0);
  auto& journey = openJourney();  // nothing selected yet: the empty record's female Nerd
  ASSERT_TRUE(store().FirstPlay);
  // Run directly, since press() would also run a frame and the scene change would no longer be
  // pending when it is checked.
  journey.CoolSelectButton->runActions();
  EXPECT_TRUE(store().FirstPlay) << "while the profile's scene is on its way";
  EXPECT_EQ(engine.pendingSceneName(), "Scenes/Outdoor-1");
}

}  // namespace
