// The detention screens and the scores on the heads-up display in the real game scene, built
// from the shipped pack, with the first female Nerd level: the stop point or the start that
// opens each screen, and its answer reaching the level run. Presses land where a player's
// finger would, on the scene as it is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ShippedGameScene.h"
#include "data/SceneNames.h"
#include "platform/Button.h"
#include "platform/Input.h"
#include "platform/PointerArea.h"
#include "platform/UiLayout.h"
#include "run/LevelAndCharacterController.h"
#include "run/PressHandler.h"
#include "screens/DetentionAlertUIController.h"
#include "screens/DetentionOverUIController.h"
#include "screens/DetentionUIController.h"
#include "screens/LevelRun.h"
#include "screens/PersonalityBuyButton.h"
#include "screens/PersonalityBuyUIController.h"
#include "screens/PersonalityManager.h"
#include "screens/PersonalityUIController.h"
#include "screens/RecoverUIController.h"
#include "screens/ScreenEffects.h"
#include "services/SceneShell.h"

namespace {

using platform::GameObject;
using Vantorel::Helpers::PersonalityType;
using Vantorel::Helpers::StopType;
using Vantorel::Models::PersonalityScore;
using P = PersonalityType;
namespace M = Vantorel::Managers;

class RunStopScreens : public testing_support::ShippedGameScene {
 protected:
  // The recovery test ends in this scene and then reads the saved profile, so the scene is built
  // as a scene shell, which holds the data store.
  RunStopScreens() {
    engine.scenes().add(data::kSadEndingScene,
                        [this](platform::Engine& e) { services::createSceneShell(e, *pack); });
  }

  // The first female Nerd level, saved at that step with those scores (and pending gains).
  void start(int step, std::vector<PersonalityScore> scores) {
    startNerdAt(0, step, std::move(scores));
    ads().takeEvents();
  }
  // Punishment at 0 makes the level start on the detention screen and a trait at 0 on the recovery
  // screen; values above 0 start it without a stop. pendingD fills Diligence's pending gain, the
  // only one a test here needs.
  static std::vector<PersonalityScore> scores(int d, int k, int s, int p, int pendingD = 0) {
    return {{P::Diligence, d, pendingD},
            {P::Kindness, k, 0},
            {P::Sociability, s, 0},
            {P::Punishment, p, 0}};
  }

  // Reads the banked Score and leaves TempScore out. saved() returns a profile by value, so a
  // pointer from score() must not be kept past the statement that made it.
  int savedScore(P type) { return saved().score(type)->Score; }
  template <class T>
  T& find() {
    auto* found = engine.findComponent<T>(true);
    if (!found) throw std::logic_error("the game scene lacks a component it should hold");
    return *found;
  }

  // A finger down and up on the button's centre as the scene is drawn, then one frame.
  void tap(platform::Button* button) {
    // An ASSERT returns from tap alone: a failed press is recorded, but the calling test goes on
    // with its next line.
    ASSERT_NE(button, nullptr);
    const auto& widgets = engine.input().layOut();
    const auto it = std::find_if(widgets.begin(), widgets.end(),
                                 [&](const auto& w) { return w.object == &button->gameObject(); });
    ASSERT_NE(it, widgets.end()) << button->gameObject().path() << " is not on screen";
    // A rectangle at x 100 with width 40 is pressed at x 120.
    const platform::Vec2 centre{it->rect.x + it->rect.width / 2, it->rect.y + it->rect.height / 2};
    // Asks what a press at that point would hit, so a widget lying over the button fails the test
    // by name instead of swallowing the press.
    const GameObject* target = platform::pressTargetAt(widgets, centre);
    ASSERT_EQ(target, &button->gameObject())
        << button->gameObject().path() << " is covered by " << (target ? target->path() : "none");
    engine.input().pointerDown(centre);
    engine.input().pointerUp(centre);
    frames(1);
  }
  void walkToNextStop() {
    // The press goes straight to the pointer area, without a hit test. It is held until a screen
    // shows and lifted afterwards; with a screen already open no frame would run.
    auto* area = run().pressHandler->gameObject().getComponent<platform::PointerArea>();
    area->deliverDown();
    framesUntil([this] { return run().shownScreen() != nullptr; }, "a screen opens");
    area->deliverUp();
  }
};

// The fifth question (position 101) offers a detention at its second option.
constexpr int kBeforeFifthQuestion = 96;

TEST_F(RunStopScreens, AnAnswerWithADetentionOpensTheAlertAndEachButtonReachesTheRun) {
  for (const bool ridIt : {false, true}) {
    SCOPED_TRACE(ridIt ? "rid it" : "take it");
    start(kBeforeFifthQuestion, scores(20, 20, 20, 3));
    walkToNextStop();
    ASSERT_EQ(run().ActivePoint->StopType, StopType::Question);
    // A copy, since ActivePoint can move on before the option's Move is compared at the end.
    const auto option = run().ActivePoint->Options.at(1);
    ASSERT_EQ(option.Scores.at(0).PersonalityType, P::Punishment);
    const int at = run()._UserProfile->ActiveStep;
    run().SetQuestionAnswer(option, run().shownScreen());  // the question screen's answer
    auto& alert = find<M::DetentionAlertUIController>();
    ASSERT_TRUE(alert.gameObject().activeInHierarchy());
    frames(static_cast<int>(screens::kHeldBackSeconds * 60));
    tap(ridIt ? alert.RidItButton : alert.IgnoreButton);
    frames(1);
    EXPECT_FALSE(alert.gameObject().activeInHierarchy());
    // Taking the detention costs one point of the allowance, 3 to 2; ridding it keeps 3.
    EXPECT_EQ(savedScore(P::Punishment), ridIt ? 3 : 2);
    framesUntil([this] { return !run().UIOpened && !run().AutoMove; }, "the run goes on");
    EXPECT_EQ(run()._UserProfile->ActiveStep, at + option.Move) << "the answer's move ran";
  }
}

TEST_F(RunStopScreens, ALevelStartedInDetentionOffersOneMoreChanceAndTheMarksFollow) {
  // The allowance is 0 and the traits are not, so the detention screen is already open after the
  // two frames that start runs.
  start(30, scores(20, 20, 20, 0));
  auto& over = find<M::DetentionOverUIController>();
  ASSERT_EQ(run().shownScreen(), &over.gameObject());
  ASSERT_NE(over.figure(), nullptr) << "the student's figure stands in the detention group";
  EXPECT_EQ(over.figure()->layer(), screens::kPreviewLayer);
  // The marks count what is used of an allowance of three: 3 - 0 = 3 here, and 3 - 1 = 2 once the
  // extra chance is granted.
  EXPECT_EQ(find<M::DetentionUIController>().lastDetentionCount(), 3);

  tap(over.ContinueButton);
  frames(1);
  EXPECT_EQ(savedScore(P::Punishment), 1);
  EXPECT_FALSE(over.gameObject().activeInHierarchy());
  EXPECT_FALSE(run().UIOpened) << "the run goes on";
  EXPECT_FALSE(over.DetentionOverGroup->activeInHierarchy());
  frames(1);
  EXPECT_EQ(find<M::DetentionUIController>().lastDetentionCount(), 2);
}

TEST_F(RunStopScreens, TheRecoveryRescuesTheRunOrRestartsIntoTheSadEnding) {
  start(30, scores(20, 0, 20, 3));
  auto& recover = find<M::RecoverUIController>();
  ASSERT_EQ(run().shownScreen(), &recover.gameObject());
  tap(recover.ContinueButton);
  frames(1);
  EXPECT_EQ(savedScore(P::Kindness), 20);
  EXPECT_FALSE(run().UIOpened);

  // The first half left Kindness saved at 20, so the restart half has to save 0 again.
  start(30, scores(20, 0, 20, 3));
  frames(static_cast<int>(screens::kHeldBackSeconds * 60));
  tap(find<M::RecoverUIController>().RestartButton);
  // The press has already loaded the ending scene and the level run went with the old one, so only
  // the engine and the data store are read from here on.
  EXPECT_EQ(engine.sceneName(), data::kSadEndingScene);
  EXPECT_EQ(savedScore(P::Kindness), 0);
}

TEST_F(RunStopScreens, TheScoresOnTheHudFitAPortraitScreenAndTakeAFinger) {
  start(30, scores(20, 20, 20, 3));
  int buttons = 0;
  for (const auto& w : engine.input().layOut()) {
    const std::string path = w.object->path();
    // rfind with position 0 matches only at the start of the path, so this keeps the widgets under
    // the meters and the money.
    if (path.rfind("HUD/Meters", 0) != 0 && path.rfind("HUD/Money", 0) != 0) continue;
    EXPECT_TRUE(w.rect.x >= 0 && w.rect.y >= 0 && w.rect.x + w.rect.width <= 720)
        << path << " leaves the screen";
    if (!w.object->getComponent<platform::Button>()) continue;
    ++buttons;
    EXPECT_TRUE(w.rect.width >= 90 && w.rect.height >= 90) << path << " is too small to press";
  }
  // The total also fails the test when a renamed path would leave the loop with nothing to check.
  EXPECT_EQ(buttons, 9) << "four meters, four boosts and the money";
}

TEST_F(RunStopScreens, TheHudBanksNothingAtLoadingAndOpensThePanelAndTheBoostsOnAPress) {
  // Diligence has 30 banked and 6 pending; the meter adds them to 36 while the save still holds
  // them apart.
  start(30, scores(30, 20, 20, 3, 6));
  frames(3);
  EXPECT_EQ(saved().score(P::Diligence)->TempScore, 6) << "loading the level banks nothing";
  for (auto* m : engine.findComponents<M::PersonalityManager>(true))
    if (m->PersonalityType == P::Diligence) {
      EXPECT_EQ(m->lastScore(), 36) << "the meter shows the running total";
      tap(m->OpenButton);
    }
  auto& panel = find<M::PersonalityUIController>();
  EXPECT_TRUE(panel.gameObject().activeInHierarchy());
  // Opening the panel banks the pending gain: 30 + 6 = 36, with 0 left pending.
  EXPECT_EQ(*saved().score(P::Diligence), (PersonalityScore{P::Diligence, 36, 0}));
  // The panel is closed first, as tap fails for a button that is covered.
  tap(panel.CloseButton);

  for (auto* b : engine.findComponents<M::PersonalityBuyButton>(true))
    if (b->PersonalityType == P::Punishment) tap(b->Button);
  frames(1);
  tap(find<M::PersonalityBuyUIController>().GetButton);
  frames(1);
  // A bought boost goes past the three at which an answer's raise stops: 3 + 1 = 4.
  EXPECT_EQ(savedScore(P::Punishment), 4);
}

}  // namespace
