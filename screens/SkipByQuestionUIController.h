#pragma once
// The skip-by quiz round: any answer moves on to the next question; after the last one the
// result page offers 20 steps forward for watching a rewarded advert, or 4 steps without.
// The level run sets the inputs (screens/QuizRoundScreen.h), then shows the screen's object;
// the screen hands the outcome back through LevelRun::ContinueGame, once per opening.
#include <cstdint>
#include <vector>

#include "screens/QuizRoundScreen.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace Vantorel::Managers {

class SkipByQuestionUIController
    : public platform::ComponentOf<SkipByQuestionUIController, QuizRoundScreen> {
 public:
  // Scene: set by the layout. The answer plates (OriginalOptions) mark where a question's
  // answers go, all hidden; the first is the template the answers are copied from, and a
  // question shows at most this many answers.
  platform::Button* GetItButton = nullptr;
  platform::Button* LoseItButton = nullptr;
  platform::GameObject* OptionContainer = nullptr;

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

  std::vector<platform::GameObject*> SpawnedOptions;
  platform::GameObject* OptionSample = nullptr;
};

}  // namespace Vantorel::Managers
