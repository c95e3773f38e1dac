#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "platform/AdsKit.h"
#include "services/GameDataDebugPage.h"

namespace {

using testing_support::FlowFixture;
using Vantorel::Helpers::ProfileType;
using Vantorel::Managers::GameDataDebugPage;

class DebugPage : public FlowFixture {
 protected:
  std::vector<std::string> page() {
    std::vector<std::string> texts;
    for (const auto* entry : engine.ads().debugPanel().page(GameDataDebugPage::kPage))
      texts.push_back(entry->text);
    return texts;
  }
  void press(const std::string& label) {
    ASSERT_TRUE(engine.ads().debugPanel().pressButton(GameDataDebugPage::kPage, label)) << label;
    frames(1);
  }
  void selectMaleCool() {
    engine.loadSceneNow("Scenes/Onboarding");
    store().SetSelectedProfile(store().GetUserProfile(ProfileType::Cool, true));
    engine.loadSceneNow("Scenes/Onboarding");
    frames(1);
  }
};

TEST_F(DebugPage, ListsTheToolsAndAJumpButtonPerStopPointOfTheSelectedLine) {
  selectMaleCool();
  EXPECT_EQ(page(), (std::vector<std::string>{
                        "-general-", "Remove All Game Data", "Unlock All Characters",
                        "-cool-male-settings-", "-cool level 1-", "C0 - Question (step 8) ",
                        "C0 - Chance (step 13) ", "C0 - ChapterCompleted (step 33) "}));
}

TEST_F(DebugPage, AJumpLandsWhereItsLabelSaysAndNeverBelowZero) {
  cool1.StopPoints[0].Step = 1;  // a stop point one step from the start: label (step -1)
  selectMaleCool();
  struct Jump {
    std::string label;
    int activeStep;
  };
  for (const Jump& jump :
       {Jump{"C0 - Chance (step 4) ", 4}, Jump{"C0 - ChapterCompleted (step 24) ", 24},
        Jump{"C0 - Question (step -1) ", 0}}) {
    press(jump.label);
    EXPECT_EQ(engine.sceneName(), "Scenes/Start");
    EXPECT_EQ(store().GetUserProfile(ProfileType::Cool, true)->ActiveStep, jump.activeStep)
        << jump.label;
    EXPECT_EQ(store().SelectedProfile->ActiveStep, jump.activeStep);
    frames(2);  // the start scene routes on
  }
}

TEST_F(DebugPage, RemovingAllGameDataLeadsTheStartRoutingToTheOnboarding) {
  selectMaleCool();
  press("Remove All Game Data");
  frames(2);
  EXPECT_EQ(engine.sceneName(), "Scenes/Onboarding");
  EXPECT_TRUE(store().FirstPlay);
}

TEST_F(DebugPage, UnlockingAllCharactersUnlocksSixFilesAndKeepsEverythingElse) {
  selectMaleCool();
  auto rich = store().GetUserProfile(ProfileType::Rich, false);
  rich->ActiveStep = 21;
  rich->CharacterItems = std::vector<std::string>{"guitar"};
  store().SetUserProfile(rich);
  press("Unlock All Characters");
  for (ProfileType type : Vantorel::Helpers::kProfileTypes)
    for (bool male : {true, false}) EXPECT_FALSE(store().GetUserProfile(type, male)->Locked);
  const auto richAfter = store().GetUserProfile(ProfileType::Rich, false);
  EXPECT_EQ(richAfter->ActiveStep, 21);
  EXPECT_EQ(richAfter->CharacterItems, rich->CharacterItems);
}

TEST_F(DebugPage, HoldsOnlyTheLiveStoresEntriesAcrossSceneLoadsAndEveryButtonWorks) {
  selectMaleCool();
  const auto firstPage = page();
  for (const char* scene :
       {"Scenes/Onboarding", "Scenes/Outdoor-1", "Scenes/GameScene", "Scenes/Onboarding"}) {
    engine.loadSceneNow(scene);
    frames(1);
    EXPECT_EQ(page(), firstPage) << "after loading " << scene;
  }
  for (const std::string& label : firstPage) {
    if (label.front() == '-') continue;
    engine.loadSceneNow("Scenes/Onboarding");
    frames(1);
    selectMaleCool();
    press(label);
    frames(3);
  }
  EXPECT_EQ(page().size(), firstPage.size());
}

}  // namespace
