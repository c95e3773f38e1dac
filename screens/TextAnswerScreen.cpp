/*
 * Lays out the answers of an opening, passes the first one pressed to the level run and removes
 * them on closing. openAnswers clears answered_ and gives the spawned answers answerWith as their
 * action. A derived screen has to call openAnswers from its own onEnable, as nothing here does.
 */
#include "screens/TextAnswerScreen.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ReferenceMap.h"
#include "screens/AnswerButtons.h"
#include "screens/LevelRun.h"
#include "screens/ScreenEffects.h"

namespace Vantorel::Managers {

using platform::GameObject;
using Vantorel::Models::Option;

void TextAnswerScreen::openAnswers() {
  answered_ = false;
  screens::playOpeningPunch(*PanelForPunch);
  LevelAndCharacterController = engine().findComponentWithTag<LevelRun>(screens::kGameManagerTag);
  screens::buildTextAnswers(
      *OriginalYesOption, *OriginalNoOption, *OptionContainer, Options, SpawnedOptions,
      [this](const Option& option, GameObject& answer) { answerWith(option, answer); });
}

void TextAnswerScreen::answerWith(const Option& option, GameObject& answer) {
  if (answered_ || !LevelAndCharacterController) return;
  // Set before the feedback and the level run are called, so a further press meanwhile is ignored.
  answered_ = true;
  screens::lockAnswersKeeping(SpawnedOptions, answer);
  playAnswered();
  LevelAndCharacterController->SetQuestionAnswer(option, &gameObject());
}

void TextAnswerScreen::onDisable() { screens::destroyAnswers(SpawnedOptions); }

void TextAnswerScreen::remapReferences(platform::ReferenceMap& map) {
  map(OptionContainer);
  map(OriginalYesOption);
  map(OriginalNoOption);
  map(PanelForPunch);
  // Taken by reference, so that the map can rewrite the pointers in the list itself.
  for (GameObject*& spawned : SpawnedOptions) map(spawned);
}

}  // namespace Vantorel::Managers
