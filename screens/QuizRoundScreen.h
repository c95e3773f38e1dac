#pragma once
// What the skip-by and where-is quiz rounds share: the inputs the level run sets, the question
// page and the result page, the rewarded offer with its pulse and the opening punch, the
// "Question Answered" event, and the outcome handed back through LevelRun::ContinueGame once
// per opening.
#include <cstdint>
#include <string>
#include <vector>

#include "data/StopPoint.h"
#include "platform/Component.h"
#include "platform/Tween.h"
#include "services/RewardedOffer.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace Vantorel::Managers {

class LevelRun;
class Settings;

class QuizRoundScreen : public platform::Component {
 public:
  // Inputs.
  std::int32_t qOrder = 0;
  std::string Title = {};  // already localized
  std::vector<Vantorel::Content::StopPoint> Questions = {};

  // Scene: set by the layout.
  platform::GameObject* QuestionUI = nullptr;
  platform::GameObject* ResultUI = nullptr;
  platform::Text* ProgressText = nullptr;
  platform::Text* TitleText = nullptr;
  platform::Text* QuestionText = nullptr;
  // The answer plates of the question page, each with "AnswerTex".
  std::vector<platform::GameObject*> OriginalOptions;

 protected:
  // The start of an opening: a fresh offer, the question page punched in with the title and the
  // result page hidden, the level run and the settings found. Throws, naming the round and its
  // builder, when the screen was not laid out.
  void openRound(const char* round, const char* builder);
  void logAnswered();
  // Hands the outcome to the level run; only the first call of an opening does.
  void handBack(bool gained, std::int32_t steps);

  LevelRun* LevelAndCharacterController = nullptr;
  Vantorel::Managers::Settings* Settings = nullptr;
  std::int32_t questionCount = 0;
  services::PerPressRewardedOffer offer_;
  platform::Tween pulse_;
  bool handedBack_ = false;

 private:
  platform::Tween punch_;
};

}  // namespace Vantorel::Managers
