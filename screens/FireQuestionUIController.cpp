/*
 * Looks the settings up again on every enable, before the answers open, so a press finds their
 * selection feedback ready; without settings it passes null instead.
 */
#include "screens/FireQuestionUIController.h"

#include "data/SceneNames.h"
#include "data/Settings.h"
#include "platform/Engine.h"
#include "screens/AnswerButtons.h"

namespace Vantorel::Managers {

void FireQuestionUIController::onEnable() {
  Settings = engine().findComponentWithTag<Managers::Settings>(data::kSettingsTag);
  openAnswers();
}

void FireQuestionUIController::playAnswered() {
  screens::playFeedback(Settings ? Settings->SelectionFeedBack : nullptr);
}

}  // namespace Vantorel::Managers
