#pragma once
// The skip-by quiz round: any answer moves on to the next question; after the last one the
// result page offers 20 steps forward for watching a rewarded advert, or 4 steps without.
// The level run sets the inputs below, then shows the screen's object; the screen hands the
// outcome back through LevelRun::ContinueGame, once per opening.
#include <cstdint>
#include <string>
#include <vector>

#include "data/StopPoint.h"
#include "platform/Component.h"
#include "platform/Tween.h"
#include "screens/LevelRun.h"
#include "services/RewardedOffer.h"

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform

namespace Vantorel::Managers {

class Settings;

class SkipByQuestionUIController : public platform::ComponentOf<SkipByQuestionUIController> {
 public:
  // Inputs.
  std::int32_t qOrder = 0;
  std::string Title = {};  // already localized
  std::vector<Vantorel::Content::StopPoint> Questions = {};

  // Scene: set by the layout.
  platform::GameObject* QuestionUI = nullptr;
  platform::GameObject* ResultUI = nullptr;
  platform::Button* GetItButton = nullptr;
  platform::Button* LoseItButton = nullptr;
  platform::Text* ProgressText = nullptr;
  platform::Text* TitleText = nullptr;
  platform::Text* QuestionText = nullptr;
  platform::GameObject* OptionContainer = nullptr;
  // The answer plates where a question's answers go, all hidden; the first is the template
  // the answers are copied from, and a question shows at most this many answers.
  std::vector<platform::GameObject*> OriginalOptions;

  // Steps forward with the advert, and without it.
  static constexpr std::int32_t kRewardedSteps = 20;
  static constexpr std::int32_t kPlainSteps = 4;

  // Shows question `index` with copies of the template for its answers, or the result page
  // once every question is answered.
  void ShowQuestion(int index);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void destroySpawnedOptions();
  void logAnswered();
  // Hands the outcome to the level run; only the first call of an opening does.
  void handBack(std::int32_t steps);

  std::vector<platform::GameObject*> SpawnedOptions;
  platform::GameObject* OptionSample = nullptr;
  LevelRun* LevelAndCharacterController = nullptr;
  Vantorel::Managers::Settings* Settings = nullptr;
  std::int32_t questionCount = 0;
  services::PerPressRewardedOffer offer_;
  platform::Tween pulse_;
  platform::Tween punch_;
  bool handedBack_ = false;
};

}  // namespace Vantorel::Managers
