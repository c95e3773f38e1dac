/*
 * Turns either of the alert's buttons into one call to the level run. The ignore button answers
 * directly, while the rid-it button goes through the offer and answers only when its reward
 * arrives; both paths meet in answerOnce, guarded by a latch that onEnable reopens.
 */
#include "screens/DetentionAlertUIController.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/ReferenceMap.h"
#include "screens/ScreenEffects.h"
#include "services/RewardDescriptions.h"

namespace Vantorel::Managers {

void DetentionAlertUIController::onCreate() {
  // The callbacks read the fields when they are called, not here, since the level run fills in its
  // inputs only after showing the screen.
  offer_.setUp(*this, {[this] {
                         return services::rewards::detentionAlert(
                             *LevelAndCharacterController->_UserProfile, qOrder);
                       },
                       [this] { RewardCompleted(); },
                       [this] { return !answer_.taken() && isActiveAndEnabled(); }});
  if (RidItButton) RidItButton->addAction([this] { offer_.show(); });
  if (IgnoreButton) IgnoreButton->addAction([this] { answerOnce(false); });
}

void DetentionAlertUIController::onEnable() {
  answer_.reopen();
  if (IgnoreButton) startRoutine(screens::showAfterHoldingBack(&IgnoreButton->gameObject()));
  // A pulse still active from an earlier opening is kept rather than doubled.
  if (RidItButton && !pulse_.isActive())
    pulse_ = screens::playAdvertPulse(RidItButton->gameObject());
}

void DetentionAlertUIController::RewardCompleted() { answerOnce(true); }

void DetentionAlertUIController::answerOnce(bool ignorePunishment) {
  if (!answer_.take(*this)) return;
  // The answer runs on the level run, so the alert can close now and let the result show.
  startRoutine(LevelAndCharacterController->WaitForFeedbackQuestionUI(
      QuestionOption.Move, QuestionOption, ignorePunishment));
  gameObject().setActive(false);
}

void DetentionAlertUIController::remapReferences(platform::ReferenceMap& map) {
  map(RidItButton);
  map(IgnoreButton);
}

}  // namespace Vantorel::Managers
