#include "screens/YesNoQuestionUIController.h"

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

void YesNoQuestionUIController::onEnable() {
  answered_ = false;
  screens::playOpeningPunch(*PanelForPunch);
  LevelAndCharacterController = engine().findComponentWithTag<LevelRun>(screens::kGameManagerTag);
  TitleText->text = QuestionTitle;
  ImageSlot->picture = Image;
  ImageSlot->gameObject().setActive(!Image.empty());
  screens::buildTextAnswers(
      *OriginalYesOption, *OriginalNoOption, *OptionContainer, Options, SpawnedOptions,
      [this](const Option& option, GameObject& answer) { answerWith(option, answer); });
}

void YesNoQuestionUIController::answerWith(const Option& option, GameObject& answer) {
  if (answered_ || !LevelAndCharacterController) return;
  answered_ = true;
  screens::lockAnswersKeeping(SpawnedOptions, answer);
  LevelAndCharacterController->SetQuestionAnswer(option, &gameObject());
}

void YesNoQuestionUIController::onDisable() { screens::destroyAnswers(SpawnedOptions); }

void YesNoQuestionUIController::remapReferences(platform::ReferenceMap& map) {
  map(TitleText);
  map(ImageSlot);
  map(OptionContainer);
  map(OriginalYesOption);
  map(OriginalNoOption);
  map(PanelForPunch);
  for (GameObject*& spawned : SpawnedOptions) map(spawned);
}

}  // namespace Vantorel::Managers
