#pragma once
// The detention alert, opened before an answer's punishment is applied. The rid-it button
// shows a rewarded advert that applies the answer without its punishment; the ignore button,
// held back for 2 s, takes the punishment. One answer per opening: the first decision (a
// press of the ignore button or the advert's reward) hands the answer to the level run and
// closes the alert; whatever comes after it changes nothing.
// The level run shows the screen's object, then sets the inputs below; the screen answers
// through LevelRun (screens/LevelRun.h).
#include <cstdint>

#include "data/Option.h"
#include "platform/Component.h"
#include "platform/Tween.h"
#include "screens/AnswerLatch.h"
#include "screens/LevelRun.h"
#include "services/RewardedOffer.h"

namespace platform {
class Button;
}

namespace Vantorel::Managers {

class DetentionAlertUIController : public platform::ComponentOf<DetentionAlertUIController> {
 public:
  // Scene.
  platform::Button* RidItButton = nullptr;
  platform::Button* IgnoreButton = nullptr;

  // Set by the level run right after showing the screen.
  LevelRun* LevelAndCharacterController = nullptr;
  Vantorel::Models::Option QuestionOption = {};
  std::int32_t qOrder = 0;

  // The rid-it advert's reward: the answer goes on without its punishment.
  void RewardCompleted();

  void remapReferences(platform::ReferenceMap& map) override;

 protected:
  void onCreate() override;
  void onEnable() override;

 private:
  void answerOnce(bool ignorePunishment);

  services::BoundRewardedOffer offer_;
  platform::Tween pulse_;
  screens::AnswerLatch answer_;
};

}  // namespace Vantorel::Managers
