// The quiz rounds and the chance card in the game scene as the game builds it from the shipped
// pack: the student walks into a stop point of the kind, its screen opens, and the answer given
// there reaches the level run, which closes the screen and moves the student on.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "ShippedGameScene.h"
#include "data/ContentPack.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/PointerArea.h"
#include "platform/StringTable.h"
#include "platform/Text.h"
#include "run/LevelAndCharacterController.h"
#include "run/PressHandler.h"
#include "screens/ChanceUIController.h"
#include "screens/SkipByQuestionUIController.h"
#include "screens/WhereIsQuestionUIController.h"

namespace {

using platform::GameObject;
using Vantorel::Helpers::ProfileType;
using Vantorel::Helpers::StopType;
namespace M = Vantorel::Managers;

class QuizAndChanceInGame : public testing_support::ShippedGameScene {
 protected:
  QuizAndChanceInGame() {
    // The texts the screens show, as the game session loads them.
    static_cast<platform::StringTable&>(engine.localization())
        .loadFile(std::string(HALLPASS_CONTENT_DIR) + "/localization/en.json");
  }

  // Walks a Nerd girl into the first stop point of that kind along her line; returns the
  // step she stands at when its screen is open.
  int walkInto(StopType kind) {
    const auto line = pack->line(ProfileType::Nerd, false);
    for (std::size_t level = 0; level < line.size(); ++level) {
      int position = 0;
      for (const auto& stop : line[level]->StopPoints) {
        position += stop.Step;
        if (stop.StopType != kind) continue;
        startNerdAt(static_cast<int>(level), position - 1);
        auto* area = run().pressHandler->gameObject().getComponent<platform::PointerArea>();
        area->deliverDown();
        framesUntil([this] { return run().UIOpened; }, "the student reaches the stop point");
        area->deliverUp();
        framesUntil([this] { return run().shownScreen() != nullptr; }, "its screen opens");
        return run()._UserProfile->ActiveStep;
      }
    }
    ADD_FAILURE() << "the Nerd girl's line has no such stop point";
    return 0;
  }
  void press(platform::Button* button) {
    ASSERT_TRUE(button && button->canBePressed())
        << (button ? button->gameObject().path() : "no button") << " cannot be pressed";
    button->runActions();
    frames(1);
  }
  bool logged(const std::string& name) {
    const auto& events = ads().events();
    return std::any_of(events.begin(), events.end(),
                       [&](const auto& event) { return event.name == name; });
  }
  // The screen is closed, the student free, and she moves on to that step.
  void expectHandedBackMovingTo(GameObject* screen, std::optional<int> target) {
    EXPECT_FALSE(screen->activeSelf()) << screen->name() << " is still open";
    EXPECT_FALSE(run().UIOpened);
    EXPECT_EQ(run().autoMoveTarget(), target);
  }
};

TEST_F(QuizAndChanceInGame, ASkipByRoundPlayedToItsEndRunsTheStudentFourStepsWithoutTheAdvert) {
  const int step = walkInto(StopType::SkipByQuestion);
  GameObject* screen = run().SkipByQuestionUI;
  ASSERT_EQ(run().shownScreen(), screen);
  auto& ui = *screen->getComponent<M::SkipByQuestionUIController>();
  EXPECT_FALSE(ui.Questions.empty());
  while (ui.QuestionUI->activeSelf()) {
    GameObject* answer = nullptr;
    for (GameObject* shown : ui.OptionContainer->children())
      if (shown->activeSelf() && !shown->isPendingDestroy()) answer = shown;
    ASSERT_NE(answer, nullptr) << "a question without answers";
    press(answer->getComponent<platform::Button>());
  }
  press(ui.LoseItButton);
  expectHandedBackMovingTo(screen, step + M::SkipByQuestionUIController::kPlainSteps);
}

TEST_F(QuizAndChanceInGame, AWhereIsRoundWhoseResultsAreWatchedRunsTheStudentFiveSteps) {
  const int step = walkInto(StopType::WhereIsQuestion);
  GameObject* screen = run().WhereIsQuestionUI;
  ASSERT_EQ(run().shownScreen(), screen);
  auto& ui = *screen->getComponent<M::WhereIsQuestionUIController>();
  while (ui.QuestionUI->activeSelf())
    press(ui.OriginalOptions.front()->getComponent<platform::Button>());
  press(ui.YesButton);
  frames(1);
  ASSERT_TRUE(ui.ResultUI->activeSelf());
  EXPECT_FALSE(ui.ResultTitle->text.empty());
  press(ui.ContinueButton);
  expectHandedBackMovingTo(screen, step + M::WhereIsQuestionUIController::kContinueSteps);
}

TEST_F(QuizAndChanceInGame, TheFirstLevelsChanceCardRunsTheStudentTenStepsAfterContinue) {
  ads().setReady(false);
  const int step = walkInto(StopType::Chance);
  ASSERT_EQ(run()._UserProfile->LevelIndex, 0);
  GameObject* screen = run().ChanceCardUI;
  ASSERT_EQ(run().shownScreen(), screen);
  auto& ui = *screen->getComponent<M::ChanceUIController>();
  press(ui.Buttons.front());
  EXPECT_TRUE(ui.Forward->activeSelf());
  EXPECT_EQ(ui.Text->text, "Lucky you! Move 10 steps forward.");
  press(ui.Continue);
  EXPECT_TRUE(logged("Chance Card Choosed"));
  frames(10);  // with the press's own frame, one short of 0.2 s
  EXPECT_TRUE(screen->activeSelf()) << "the run closes it after a fifth of a second";
  frames(1);
  expectHandedBackMovingTo(screen, step + 10);
}

}  // namespace
