#include "screens/FireQuestionUIController.h"

#include "data/SceneNames.h"
#include "data/Settings.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ReferenceMap.h"
#include "screens/AnswerButtons.h"
#include "screens/LevelRun.h"
#include "screens/ScreenEffects.h"

namespace Vantorel::Managers {

using platform::GameObject;
using Vantorel::Models::Option;

void FireQuestionUIController::onEnable() {
  answered_ = false;
  screens::playOpeningPunch(*PanelForPunch);
  LevelAndCharacterController = engine().findComponentWithTag<LevelRun>(screens::kGameManagerTag);
  Settings = engine().findComponentWithTag<Managers::Settings>(data::kSettingsTag);
  screens::buildTextAnswers(
      *OriginalYesOption, *OriginalNoOption, *OptionContainer, Options, SpawnedOptions,
      [this](const Option& option, GameObject& answer) { answerWith(option, answer); });
}

void FireQuestionUIController::answerWith(const Option& option, GameObject& answer) {
  if (answered_ || !LevelAndCharacterController) return;
  answered_ = true;
  screens::lockAnswersKeeping(SpawnedOptions, answer);
  screens::playFeedback(Settings ? Settings->SelectionFeedBack : nullptr);
  LevelAndCharacterController->SetQuestionAnswer(option, &gameObject());
}

void FireQuestionUIController::onDisable() { screens::destroyAnswers(SpawnedOptions); }

void FireQuestionUIController::remapReferences(platform::ReferenceMap& map) {
  map(OptionContainer);
  map(OriginalYesOption);
  map(OriginalNoOption);
  map(PanelForPunch);
  for (GameObject*& spawned : SpawnedOptions) map(spawned);
}

}  // namespace Vantorel::Managers
