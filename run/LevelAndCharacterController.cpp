#include "run/LevelAndCharacterController.h"

namespace Vantorel::Managers {

// Being written: every operation does nothing yet.
std::int32_t LevelAndCharacterController::GetQuestionOrder() const { return 0; }
void LevelAndCharacterController::SetQuestionAnswer(const Models::Option&, platform::GameObject*) {}
platform::Routine LevelAndCharacterController::WaitForFeedbackQuestionUI(std::int32_t,
                                                                         Models::Option, bool) {
  co_return;
}
void LevelAndCharacterController::SetChanceCardAnswer(std::optional<Models::ChanceCard>) {}
void LevelAndCharacterController::SetUnlockedAnswer(bool) {}
void LevelAndCharacterController::ClassCompletedContinue(bool) {}
void LevelAndCharacterController::ContinueGame(std::optional<bool>, std::int32_t) {}
void LevelAndCharacterController::BuildUniverse() {}
platform::Routine LevelAndCharacterController::SpawnGhost(std::int32_t) { co_return; }
platform::Routine LevelAndCharacterController::WaitForEnvironmentInit() { co_return; }
platform::GameObject* LevelAndCharacterController::FindObject(platform::GameObject*,
                                                              const std::string&) {
  return nullptr;
}
platform::Routine LevelAndCharacterController::ShowTapAndHolUI(std::int32_t) { co_return; }
platform::Routine LevelAndCharacterController::WaitForAutoMoveCharacter(std::int32_t,
                                                                        Helpers::MoveType) {
  co_return;
}
void LevelAndCharacterController::StopAutoMoveCharacter() {}
platform::Routine LevelAndCharacterController::WaitForSliding() { co_return; }
platform::Routine LevelAndCharacterController::HittingObject(StopPointController*,
                                                             platform::GameObject*) {
  co_return;
}
void LevelAndCharacterController::HittingObjectWhenAutoMove(StopPointController*,
                                                            platform::GameObject*) {}
platform::Routine LevelAndCharacterController::WaitForFeedbackChanceUI(
    std::optional<Models::ChanceCard>) {
  co_return;
}
platform::Routine LevelAndCharacterController::WaitForFireFighting(Models::Option) { co_return; }
platform::Routine LevelAndCharacterController::WaitForMoodFeedback(Helpers::CharacterMood) {
  co_return;
}
void LevelAndCharacterController::remapReferences(platform::ReferenceMap&) {}
void LevelAndCharacterController::onStart() {}
void LevelAndCharacterController::onUpdate() {}

}  // namespace Vantorel::Managers
