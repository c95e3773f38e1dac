/*
 * Shows a question answered by picking a picture and passes the choice to the level run.
 * QuestionTitle, Image and Options are read in onEnable, so they must be set before the screen is
 * shown. Each option becomes a copy of a sample button; the first press locks the answers and,
 * after a pause, Continue hands the option over. onDisable destroys the copies.
 */
#include "screens/EmojiQuestionUIController.h"

#include <stdexcept>

#include "data/SceneNames.h"
#include "data/Settings.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/ReferenceMap.h"
#include "platform/Text.h"
#include "screens/AnswerButtons.h"
#include "screens/LevelRun.h"
#include "screens/ScreenEffects.h"

namespace Vantorel::Managers {

using platform::GameObject;
using Vantorel::Models::Option;

namespace {
constexpr double kHandBackSeconds = 1.3;
}  // namespace

void EmojiQuestionUIController::onEnable() {
  answered_ = false;
  LevelAndCharacterController = engine().findComponentWithTag<LevelRun>(screens::kGameManagerTag);
  Settings = engine().findComponentWithTag<Managers::Settings>(data::kSettingsTag);
  // The first original becomes the sample and all originals are hidden, as the answers shown are
  // copies. Later openings find the sample set and skip this.
  if (!OptionSample && !OriginalOptions.empty()) {
    for (GameObject* original : OriginalOptions) original->setActive(false);
    OptionSample = OriginalOptions.front();
  }

  TitleText->text = QuestionTitle;
  if (ImageSlot && !Image.empty()) ImageSlot->picture = Image;

  if (!Options.empty() && !OptionSample)
    throw std::logic_error("the emoji screen " + gameObject().path() +
                           " has no answer to copy: its layout must set OriginalOptions");
  for (std::size_t i = 0; i < Options.size(); ++i) {
    GameObject& answer = screens::copyAnswer(*OptionSample, *OptionContainer, OriginalOptions, i);
    screens::answerPart(answer, "Image").getComponent<platform::Image>()->picture =
        Options[i].Emoji;
    answer.setActive(true);
    // The handler holds its own copy of the option, so a later change to Options does not alter
    // what the button answers.
    answer.getComponent<platform::Button>()->addAction(
        [this, option = Options[i], &answer] { answerWith(option, answer); });
    SpawnedOptions.push_back(&answer);
  }
  screens::playOpeningPunch(*PanelForPunch);
}

void EmojiQuestionUIController::answerWith(const Option& option, GameObject& answer) {
  // A press without a level run leaves answered_ false, so it does not use up the opening's
  // answer.
  if (answered_ || !LevelAndCharacterController) return;
  answered_ = true;
  screens::lockAnswersKeeping(SpawnedOptions, answer);
  screens::playFeedback(Settings ? Settings->SelectionFeedBack : nullptr);
  startRoutine(Continue(option, &gameObject()));
}

// The option is taken by value because the routine outlives the press: a reference into the
// button's handler could dangle if the answers are destroyed during the wait.
platform::Routine EmojiQuestionUIController::Continue(Option questionOption,
                                                      GameObject* gameObject) {
  co_await platform::wait(kHandBackSeconds);
  screens::playFeedback(Settings ? Settings->EmojiSelectionFeedBack : nullptr);
  LevelAndCharacterController->SetQuestionAnswer(questionOption, gameObject);
}

void EmojiQuestionUIController::onDisable() { screens::destroyAnswers(SpawnedOptions); }

void EmojiQuestionUIController::remapReferences(platform::ReferenceMap& map) {
  map(TitleText);
  map(ImageSlot);
  map(OptionContainer);
  map(PanelForPunch);
  map(OptionSample);
  // The loops take references to the stored pointers, so the map can replace the entries
  // themselves.
  for (GameObject*& original : OriginalOptions) map(original);
  for (GameObject*& spawned : SpawnedOptions) map(spawned);
}

}  // namespace Vantorel::Managers
