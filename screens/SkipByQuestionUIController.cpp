/*
 * Runs a quiz round in which the choice of answer makes no difference: every answer leads to the
 * next question, and running past the last one swaps the question page for the result page.
 * Opening binds the two result buttons afresh and starts at question 0; each question first
 * destroys the answers of the one before, then copies new ones from a template. Both result
 * buttons log the round and hand it back with a step count, one of them only after the advert, and
 * both look at handedBack_ first.
 */
#include "screens/SkipByQuestionUIController.h"

#include <algorithm>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "screens/CatalogFeedback.h"
#include "screens/LevelRun.h"
#include "screens/QuizRound.h"
#include "screens/ScreenEffects.h"
#include "services/RewardDescriptions.h"

namespace Vantorel::Managers {

using platform::GameObject;

void SkipByQuestionUIController::onEnable() {
  openRound("the skip-by quiz", "screens::buildSkipByQuestionUI");
  // The buttons outlive an opening, so without this a second round would run the first round's
  // actions as well.
  GetItButton->removeAllActions();
  LoseItButton->removeAllActions();
  // Done at the first opening only. The plates stay in the list after being hidden, because
  // ShowQuestion still reads their places; front() needs at least one plate.
  if (!OptionSample) {
    OptionSample = OriginalOptions.front();
    for (GameObject* o : OriginalOptions) o->setActive(false);
  }
  ShowQuestion(0);

  GetItButton->addAction([this] {
    offer_.show({[this] {
                   return services::rewards::skipByQuestion(
                       *LevelAndCharacterController->_UserProfile, qOrder);
                 },
                 [this] {
                   // A reward that arrives once the round is handed back neither logs nor moves
                   // the player again.
                   if (handedBack_) return;
                   logAnswered();
                   screens::playFeedback(Settings, &Settings::SelectionFeedBack);
                   handBack(true, kRewardedSteps);
                 }});
  });
  LoseItButton->addAction([this] {
    if (handedBack_) return;
    logAnswered();
    handBack(true, kPlainSteps);
  });
  if (!pulse_.isActive()) pulse_ = screens::playAdvertPulse(GetItButton->gameObject());
}

void SkipByQuestionUIController::onDisable() { destroySpawnedOptions(); }

void SkipByQuestionUIController::ShowQuestion(int index) {
  destroySpawnedOptions();
  if (index >= questionCount) {
    QuestionUI->setActive(false);
    ResultUI->setActive(true);
    return;
  }
  ProgressText->text = screens::quizProgress(index, questionCount);
  const Content::StopPoint& question = Questions[static_cast<std::size_t>(index)];
  const platform::Localization& texts = engine().localization();
  QuestionText->text = texts.text(question.QuestionTitle);
  // With 3 plates, a question with 4 options shows its first 3, and one with 2 options leaves the
  // third place empty.
  const std::size_t shown = std::min(question.Options.size(), OriginalOptions.size());
  for (std::size_t k = 0; k < shown; ++k) {
    GameObject& answer = engine().instantiate(*OptionSample, OptionContainer);
    answer.setName("Option" + std::to_string(k));
    // Every copy comes from the first plate, so answer k has to take its place from plate k.
    screens::copyPlace(*OriginalOptions[k], answer);
    answer.findChild("AnswerTex")->getComponent<platform::Text>()->text =
        texts.text(question.Options[k].Title);
    answer.setActive(true);
    // Bound to its own question: pressed twice, it still moves on to the next one only.
    answer.getComponent<platform::Button>()->addAction([this, index] { ShowQuestion(index + 1); });
    SpawnedOptions.push_back(&answer);
  }
}

void SkipByQuestionUIController::destroySpawnedOptions() {
  for (GameObject* answer : SpawnedOptions) engine().destroy(*answer);
  // Emptying the list keeps a later call, such as onDisable after the result page, from destroying
  // the same answers twice.
  SpawnedOptions.clear();
}

}  // namespace Vantorel::Managers
