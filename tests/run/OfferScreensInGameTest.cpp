// The item, bully, award and class completed screens in the game scene built from the shipped
// pack: walking into a stop point of each kind opens its screen, and its answer reaches the
// level run.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ShippedGameScene.h"
#include "data/ContentPack.h"
#include "platform/Button.h"
#include "platform/PointerArea.h"
#include "run/LevelAndCharacterController.h"
#include "run/PressHandler.h"

namespace {

using platform::GameObject;
using Vantorel::Helpers::PersonalityType;
using Vantorel::Helpers::ProfileType;
using Vantorel::Helpers::StopType;
using Vantorel::Models::PersonalityScore;

class OfferScreensInGame : public testing_support::ShippedGameScene {
 protected:
  // Saves the female Nerd two steps before the first stop point of that kind in her chapter
  // levelIndex, with those scores, and starts the game scene there.
  void startBefore(StopType type, int levelIndex, std::vector<PersonalityScore> scores) {
    // Adds up the distances between stops until the first of the wanted kind. Stops of 20 and 15
    // steps with the second one wanted give 35, so she starts at 33. The chapter must hold such a
    // stop, or the sum runs on to its last one.
    const auto line = pack->line(ProfileType::Nerd, false);
    int position = 0;
    for (const auto& stop : line.at(static_cast<std::size_t>(levelIndex))->StopPoints) {
      position += stop.Step;
      if (stop.StopType == type) break;
    }
    startNerdAt(levelIndex, position - 2, std::move(scores));
  }
  // Walks until the screen opens, within 10 s for each half.
  void walkInto(GameObject* screen) {
    // Presses go to the area itself, as a finger's would. The finger stays down until the run
    // marks a screen as opening and lifts before the wait for the screen, so the hold does not
    // carry on.
    auto* area = run().pressHandler->gameObject().getComponent<platform::PointerArea>();
    area->deliverDown();
    framesUntil([&] { return run().UIOpened; }, "the student reaches the stop point", kTenSeconds);
    area->deliverUp();
    framesUntil([&] { return screen->activeInHierarchy(); }, "the screen opens", kTenSeconds);
  }
  // Runs the button's actions directly instead of through a pointer, so it must first check that a
  // player could press it. The frame afterwards lets the run react before the test looks.
  void press(GameObject* screen, const char* button) {
    auto* b = screen->findInSubtree(button)->getComponent<platform::Button>();
    ASSERT_TRUE(b->canBePressed()) << b->gameObject().path();
    b->runActions();
    frames(1);
  }
  bool handedBack() { return !run().UIOpened && !run().shownScreen(); }

  // Only diligence varies. The others stay above zero, because a score at zero would open a
  // recovery or detention screen at the start and block the walk.
  static std::vector<PersonalityScore> scores(int diligence, int diligencePending) {
    return {{PersonalityType::Diligence, diligence, diligencePending},
            {PersonalityType::Kindness, 20, 0},
            {PersonalityType::Sociability, 20, 0},
            {PersonalityType::Punishment, 3, 0}};
  }

  static constexpr int kTenSeconds = 60 * 10;
};

TEST_F(OfferScreensInGame, AnItemTakenForAnAdvertJoinsTheProfile) {
  startBefore(StopType::GainCharacterItem, 0, scores(20, 0));
  walkInto(run().UnlockedUI);
  // Read while the screen is still open, since the active point names the item on offer.
  const auto* item = run().ActivePoint->CharacterItem;
  ASSERT_NE(item, nullptr);
  press(run().UnlockedUI, "GetIt");
  EXPECT_TRUE(handedBack());
  EXPECT_EQ(saved().CharacterItems, std::vector<std::string>{item->ItemUniqName});
}

TEST_F(OfferScreensInGame, DecliningTheBullySendsTheStudentThirtyStepsBack) {
  startBefore(StopType::BullyQuestion, 1, scores(20, 0));
  walkInto(run().BullyQuestionUI);
  // Taken before the answer, as the walk back changes the saved step.
  const int stood = saved().ActiveStep;
  frames(120);
  press(run().BullyQuestionUI, "LoseIt");
  EXPECT_FALSE(run().BullyQuestionUI->activeSelf());
  framesUntil([this] { return !run().AutoMove; }, "the walk back ends", kTenSeconds);
  // Holds only for a stop at least 30 steps into the chapter, since an automatic move never goes
  // below step 0.
  EXPECT_EQ(saved().ActiveStep, stood - 30);
}

TEST_F(OfferScreensInGame, TheClassEndBanksThePendingGainOnceAndTheRunGoesOn) {
  startBefore(StopType::SchoolClassCompleted, 0, scores(20, 5));
  walkInto(run().ClassCompletedUI);
  frames(120);
  press(run().ClassCompletedUI, "LoseIt");
  EXPECT_TRUE(handedBack());
  const PersonalityScore diligence = *saved().score(PersonalityType::Diligence);
  // 20 + 5 = 25, with the pending part cleared so that it cannot be added again. At 25 no award is
  // due, so the run has control back at once.
  EXPECT_EQ(diligence.Score, 25);
  EXPECT_EQ(diligence.TempScore, 0);
}

TEST_F(OfferScreensInGame, AScoreBankedPastItsAwardPointOffersTheAwardWhichTheAdvertGives) {
  // 44 + 5 = 49 passes the award point only once the pending gain is banked, so the award screen
  // follows the class screen instead of the run going on.
  startBefore(StopType::SchoolClassCompleted, 0, scores(44, 5));
  walkInto(run().ClassCompletedUI);
  frames(120);
  press(run().ClassCompletedUI, "LoseIt");
  ASSERT_TRUE(run().PersonalityUnlockedUI->activeInHierarchy()) << "the crown is offered";
  EXPECT_TRUE(run().CrownForDiligence->activeInHierarchy());
  press(run().PersonalityUnlockedUI, "GetIt");
  EXPECT_TRUE(handedBack());
  // The crown preview is shown only for the offer and must be hidden again when the screen closes.
  EXPECT_FALSE(run().CrownForDiligence->activeSelf());
  EXPECT_EQ(saved().PersonlityAwards, std::vector<std::string>{"Diligence"});
}

}  // namespace
